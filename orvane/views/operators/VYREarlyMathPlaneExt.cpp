/*
 * Stores a plane as nine doubles in an early spec and reads it back on each request. SetPlane and
 * GetPlane share the same start indices, which keeps the two layouts in step. The factory function
 * at the end creates a spec of the very type on which the extension is registered.
 */
#include "host/features/VYRCatalog.h"
#include "host/system/VYRRegistration.h"
#include "orvane/views/operators/VYRIEarlyMathPlane.h"

namespace {

constexpr const char* kPlaneType = "VYREarlyMathPlane";

// The index of the x of each triple.
constexpr int kOrigin = 1;
// Each triple takes three consecutive indices: the origin 1 to 3, this direction 4 to 6, the
// second one 7 to 9.
constexpr int kFirstDirection = 4;
constexpr int kSecondDirection = 7;

template <class Triple>
Triple Read(const VYRIEarlySpec& data, int index) {
  return {data.GetDouble(index), data.GetDouble(index + 1), data.GetDouble(index + 2)};
}

template <class Triple>
void Write(VYRIEarlySpec& data, int index, const Triple& triple) {
  data.SetDouble(index, triple.x);
  data.SetDouble(index + 1, triple.y);
  data.SetDouble(index + 2, triple.z);
}

// It keeps no copy of the plane, which an undo would leave stale.
class VYREarlyMathPlaneExt : public VYRIEarlyMathPlane {
 public:
  void SetPlane(const VYRMathPlane& plane) override {
    const VYRIEarlySpec_var data(this);
    if (!data) return;
    Write(*data, kOrigin, plane.GetOrigin());
    Write(*data, kFirstDirection, plane.GetFirstDirection());
    Write(*data, kSecondDirection, plane.GetSecondDirection());
  }

  VYRMathPlane GetPlane() override {
    const VYRIEarlySpec_var data(this);
    if (!data) return {};
    return {Read<VYRMathPoint>(*data, kOrigin), Read<VYRMathVector>(*data, kFirstDirection),
            Read<VYRMathVector>(*data, kSecondDirection)};
  }
};

// Static objects of one source file are initialised from top to bottom, so the type is declared
// before the extension is registered on it.
const VYRTypeDeclaration planeType{{}, kPlaneType, kEarlySpecType};
const VYRRegistration<VYREarlyMathPlaneExt, VYRIEarlyMathPlane> registration{VYRClassKind::kDataExtension, kPlaneType};

}  // namespace

VYRIEarlyMathPlane_var VYREarlyDataVYRMathPlaneData::Create(const VYRIContainer_var& container) {
  return container ? VYRCreateEarlySpec(container, kPlaneType, kPlaneType) : nullptr;
}
