/*
 * Keeps computed values by buffer name and feature serial in one static map, which the session
 * reset and each view build empty, so a Find result must not be held across a build.
 */
#include "host/projection/view/VYRDrwGenBuffer.h"

#include <map>
#include <string>

#include "host/system/session/VYRSessionReset.h"

namespace {

std::map<std::string, VYRDrwGenBuffer>& Buffers() {
  static std::map<std::string, VYRDrwGenBuffer> buffers;
  return buffers;
}

const VYRSessionReset reset{VYRDrwGenBufferMgr::ClearBuffers};

}  // namespace

const std::vector<double>* VYRDrwGenBuffer::Find(const VYRBaseUnknown& feature) const {
  const auto found = valuesBySerial_.find(feature.GetSerial());
  // Values stored for a feature that was deleted since stay in the map but are withheld.
  return found == valuesBySerial_.end() || feature.IsNull() ? nullptr : &found->second;
}

void VYRDrwGenBuffer::Store(const VYRBaseUnknown& feature, std::vector<double> values) {
  valuesBySerial_[feature.GetSerial()] = std::move(values);
}

VYRDrwGenBuffer& VYRDrwGenBufferMgr::GetDrwGenBuffer(std::string_view name) { return Buffers()[std::string(name)]; }

void VYRDrwGenBufferMgr::ClearBuffers() { Buffers().clear(); }
