// The stored values of an associative position.

#include "orvane/associativity/features/VYRDrwAssociativePosition.h"

#include <algorithm>
#include <cmath>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/math/VYRTolerances.h"
#include "host/system/VYRRegistration.h"
#include "orvane/support/VYRAssert.h"

namespace {

using Keys = VYRKeySetDraftCatalog;

// The word "PositioningBehavior" holds the positioning mode twice: as one bit, for older readers, and as a code.
constexpr PackedField kBehaviorField{0, 1};
// The two flags tell a mode that was never written from one written as zero. Free mode sets bits
// 1, 2 and 3 and puts code 1 at bit 4, which adds 2 + 4 + 8 + 16 = 30 to the word.
constexpr PackedField kHasModeBitField{1, 1};
constexpr PackedField kModeBitField{2, 1};
constexpr PackedField kHasModeCodeField{3, 1};
constexpr PackedField kModeCodeField{4, 4};

// The position in this table is the code that is stored, so entries may be added at the end but
// not moved. The field has four bits, which leaves room for codes up to 15. The first entry is
// also the fallback.
constexpr VYRAssPositioningMode kModesByCode[] = {VYRAssPositioningMode::kAssociative, VYRAssPositioningMode::kFree,
                                                  VYRAssPositioningMode::kRigid};

constexpr const char* kTangentDeltaProperty = "tangentDelta";

const VYRRegistration<VYRDrwAssociativePosition, VYRDrwAssociativeObject, VYRIDrwAssociativeListener,
                      VYRIDrwAssociativePosition, VYRIDrwSubscriber, VYRIDrwUndoRedo, VYRISpecObject, LifeCycleObject>
    registration{VYRClassKind::kDataExtension, DfDrwAssociativePosition};

// Small moves leave the attribute untouched. The distance is taken from the stored value and not
// from the last one offered, so slow drift does not get lost: with steps of 0.6 of the tolerance,
// the first is skipped and the second, 1.2 away, is stored. A NaN fails the comparison and is not
// stored.
void StoreIfMoved(VYRISpecAttrAccess& attributes, VYRAttrKey key, double coordinate) {
  const double move = std::abs(coordinate - attributes.GetDouble(key));
  if (move > LengthTolerance()) attributes.SetDouble(key, coordinate);
}

}  // namespace

// Restores hasReference_ from the stored data when the object is created over an existing feature.
VYRDrwAssociativePosition::VYRDrwAssociativePosition() { hasReference_ = GetPrimaryReference() != nullptr; }

int VYRDrwAssociativePosition::ReadBehaviorWord(PackedField field) const {
  return field.Read(Attributes().GetInteger(Keys::GetKeyDrwAssociativePositionPositioningBehavior()));
}

HRESULT VYRDrwAssociativePosition::WriteBehaviorWord(PackedField field, int value) {
  const VYRAttrKey key = Keys::GetKeyDrwAssociativePositionPositioningBehavior();
  // The behavior, both forms of the mode and the model version share this word, so a write must
  // start from its current value to keep the others.
  return Attributes().SetInteger(key, field.Write(Attributes().GetInteger(key), value));
}

int VYRDrwAssociativePosition::GetVersion() const { return ReadBehaviorWord(kAssociativeVersionField); }

HRESULT VYRDrwAssociativePosition::GetModelVersion(int& version) {
  version = GetVersion();
  return S_OK;
}

HRESULT VYRDrwAssociativePosition::SetModelVersion() {
  return WriteBehaviorWord(kAssociativeVersionField, kCurrentAssociativeVersion);
}

VYRAssPositioningBehavior VYRDrwAssociativePosition::GetPositioningBehavior() {
  return static_cast<VYRAssPositioningBehavior>(ReadBehaviorWord(kBehaviorField));
}

HRESULT VYRDrwAssociativePosition::SetPositioningBehavior(VYRAssPositioningBehavior behavior) {
  const bool isKnown =
      behavior == VYRAssPositioningBehavior::kProportional || behavior == VYRAssPositioningBehavior::kAbsolute;
  // The field is one bit wide and could not hold a third value, so an unknown behavior is refused
  // before the word is touched.
  return isKnown ? WriteBehaviorWord(kBehaviorField, static_cast<int>(behavior)) : E_FAIL;
}

HRESULT VYRDrwAssociativePosition::GetPositioningMode(VYRAssPositioningMode& mode) {
  int code = 0;
  // The code comes first because it can express all three modes; the bit counts only where no code
  // was written. With neither, the code stays 0, which is kAssociative.
  if (ReadBehaviorWord(kHasModeCodeField) != 0) {
    code = ReadBehaviorWord(kModeCodeField);
  } else if (ReadBehaviorWord(kHasModeBitField) != 0) {
    // Stored drawings rely on the bit being read in the opposite sense to that in which it is written.
    code = 1 - ReadBehaviorWord(kModeBitField);
  }
  // Four bits can hold codes up to 15, but the table ends at 2. A larger one is reported and read
  // as kAssociative, and the caller still gets S_OK.
  mode = kModesByCode[VYRCheck(code < std::ssize(kModesByCode), "Corrupted Model", kAssertPlain) ? code : 0];
  return S_OK;
}

HRESULT VYRDrwAssociativePosition::SetPositioningMode(VYRAssPositioningMode mode) {
  const auto* const entry = std::ranges::find(kModesByCode, mode);
  // Checked before the first write, so an unknown mode leaves the word as it was.
  VYR_REQUIRE(entry != std::end(kModesByCode), "", E_INVALIDARG);
  WriteBehaviorWord(kHasModeBitField, 1);
  // The bit separates free from the rest: kRigid is written as 0, just like kAssociative, and only
  // the code tells those two apart.
  WriteBehaviorWord(kModeBitField, mode == VYRAssPositioningMode::kFree ? 1 : 0);
  WriteBehaviorWord(kHasModeCodeField, 1);
  // The distance from the start of the table is the code, so kRigid is stored as 2.
  WriteBehaviorWord(kModeCodeField, static_cast<int>(entry - std::begin(kModesByCode)));
  // The stored position was obtained under the former mode, so it is marked as out of date.
  SetUpToDate(false);
  return S_OK;
}

double VYRDrwAssociativePosition::GetRelativeShift() {
  return Attributes().GetDouble(Keys::GetKeyDrwAssociativePositionRelativeShift());
}

HRESULT VYRDrwAssociativePosition::SetRelativeShift(double shift) {
  // A shift that is not finite is refused, and the stored one remains.
  if (!std::isfinite(shift)) return E_INVALIDARG;
  return Attributes().SetDouble(Keys::GetKeyDrwAssociativePositionRelativeShift(), shift);
}

VYRAssProjectingMode VYRDrwAssociativePosition::GetProjectingMode() {
  return static_cast<VYRAssProjectingMode>(Attributes().GetInteger(Keys::GetKeyDrwAssociativePositionProjectingMode()));
}

HRESULT VYRDrwAssociativePosition::SetProjectingMode(VYRAssProjectingMode mode) {
  return Attributes().SetInteger(Keys::GetKeyDrwAssociativePositionProjectingMode(), static_cast<int>(mode));
}

bool VYRDrwAssociativePosition::IsType3D() const {
  return Attributes().GetBoolean(Keys::GetKeyDrwAssociativePositionType3D());
}

HRESULT VYRDrwAssociativePosition::GetViewPoint(VYRMathPoint2D& point) {
  point = {Attributes().GetDouble(Keys::GetKeyDrwAssociativePositionXViewCoord()),
           Attributes().GetDouble(Keys::GetKeyDrwAssociativePositionYViewCoord())};
  return S_OK;
}

HRESULT VYRDrwAssociativePosition::Get3DViewPoint(VYRMathPoint& point) {
  // The x and y of the point in space are the same attributes as those of the planar point; z has
  // its own.
  VYRMathPoint2D inPlane;
  GetViewPoint(inPlane);
  point = {inPlane.x, inPlane.y, Attributes().GetDouble(Keys::GetKeyDrwAssociativePositionZViewCoord())};
  return S_OK;
}

void VYRDrwAssociativePosition::StoreViewPoint(const VYRMathPoint2D& point) {
  // Each coordinate is judged by itself, so a move along x leaves the stored y unwritten.
  StoreIfMoved(Attributes(), Keys::GetKeyDrwAssociativePositionXViewCoord(), point.x);
  StoreIfMoved(Attributes(), Keys::GetKeyDrwAssociativePositionYViewCoord(), point.y);
}

void VYRDrwAssociativePosition::StoreViewPoint(const VYRMathPoint& point) {
  // Going through the planar form keeps one rule for x and y; z is then held to the same
  // tolerance.
  StoreViewPoint(VYRMathPoint2D(point.x, point.y));
  StoreIfMoved(Attributes(), Keys::GetKeyDrwAssociativePositionZViewCoord(), point.z);
}

VYRMathPoint2D VYRDrwAssociativePosition::GetLocalPoint() const {
  return {Attributes().GetDouble(Keys::GetKeyDrwAssociativePositionXLocal()),
          Attributes().GetDouble(Keys::GetKeyDrwAssociativePositionYLocal())};
}

VYRMathPoint VYRDrwAssociativePosition::GetLocalPoint3D() const {
  const VYRMathPoint2D inPlane = GetLocalPoint();
  return {inPlane.x, inPlane.y, Attributes().GetDouble(Keys::GetKeyDrwAssociativePositionZLocal())};
}

void VYRDrwAssociativePosition::StoreLocalPoint(const VYRMathPoint2D& point) {
  // Unlike the view point, the local point is written without a tolerance, so even the smallest
  // change is kept.
  Attributes().SetDouble(Keys::GetKeyDrwAssociativePositionXLocal(), point.x);
  Attributes().SetDouble(Keys::GetKeyDrwAssociativePositionYLocal(), point.y);
}

void VYRDrwAssociativePosition::StoreLocalPoint(const VYRMathPoint& point) {
  StoreLocalPoint(VYRMathPoint2D(point.x, point.y));
  Attributes().SetDouble(Keys::GetKeyDrwAssociativePositionZLocal(), point.z);
}

double VYRDrwAssociativePosition::GetTangentDelta() const {
  // A feature without the property reads as a delta of 0.0.
  return VYRIProperty_var(this)->GetRealProperty(kTangentDeltaProperty).value_or(0.0);
}

// A zero never creates the property.
void VYRDrwAssociativePosition::StoreTangentDelta(double delta) {
  // Once the property exists, going from 2.5 back to 0 writes the zero and does not remove the
  // property.
  if (delta != GetTangentDelta()) VYRIProperty_var(this)->SetRealProperty(kTangentDeltaProperty, delta);
}
