#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/system/VYRHandle.h"

// Values that are costly to compute, kept for each feature until a view is generated.
class VYRDrwGenBuffer {
 public:
  // Null when nothing is kept for the feature, or when it is deleted. Valid until the buffers are cleared.
  const std::vector<double>* Find(const VYRBaseUnknown& feature) const;
  void Store(const VYRBaseUnknown& feature, std::vector<double> values);

 private:
  std::unordered_map<std::uint64_t, std::vector<double>> valuesBySerial_;
};

class VYRDrwGenBufferMgr {
 public:
  // Makes the buffer at first need. The reference is valid until the buffers are cleared.
  static VYRDrwGenBuffer& GetDrwGenBuffer(std::string_view name);
  static void ClearBuffers();
};
