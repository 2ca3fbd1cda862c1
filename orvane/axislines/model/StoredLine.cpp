/*
 * Converts the stored attribute lists of axis lines and center lines to geometry values and back.
 * An axis line has the same six values in store and at the model interface. A center line is
 * stored as six values, with the direction multiplied by the radius, but passed as seven, so
 * FromValues and ReadCenterGeometry are not interchangeable. Both store functions refuse values
 * that are not finite before they write.
 */
#include "orvane/axislines/model/StoredLine.h"

#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/math/VYRMathConstants.h"

namespace {

using Keys = VYRKeySetDraftCatalog;

constexpr int kCenterListSize = 6;
// Older drawings hold six values for each half-axis.
constexpr int kOlderCenterListSize = 24;

const VYRAttrKey kOwner = "Owner";

}  // namespace

// Positions count from 1. The size is not checked here, so a caller must first make sure that
// there are six values.
AxisGeometry AxisGeometry::FromValues(const VYRRawColldouble& values) {
  return {.origin = {values[1], values[2]}, .direction = {values[3], values[4]}, .start = values[5], .end = values[6]};
}

std::optional<AxisGeometry> ReadAxisGeometry(const VYRISpecAttrAccess& attributes) {
  const VYRRawColldouble values = attributes.GetDoubles(Keys::GetKeyDrwAxisLineCoordVectList());
  if (values.IsEmpty()) return std::nullopt;
  return values.Size() == AxisGeometry::kValueCount ? AxisGeometry::FromValues(values) : AxisGeometry();
}

std::optional<VYRMathLine2D> ReadAxisLine(const VYRISpecAttrAccess& attributes) {
  const VYRRawColldouble values = attributes.GetDoubles(Keys::GetKeyDrwAxisLineCoordVectList());
  // Unlike ReadAxisGeometry, this gives none for a list of the wrong size, so a caller never takes
  // the default direction for a stored line.
  if (values.Size() != AxisGeometry::kValueCount) return std::nullopt;
  const AxisGeometry axis = AxisGeometry::FromValues(values);
  return VYRMathLine2D(axis.origin, VYRMathDirection2D(axis.direction));
}

// Geometry beyond the reals, which references far off can give, is not stored: the line keeps what it had.
HRESULT StoreAxisGeometry(VYRISpecAttrAccess& attributes, const AxisGeometry& axis) {
  const VYRRawColldouble values = axis.ToValues();
  if (!VYRAreFinite(values)) return E_INVALIDARG;
  return attributes.SetDoubles(Keys::GetKeyDrwAxisLineCoordVectList(), values);
}

CenterGeometry CenterGeometry::FromValues(const VYRRawColldouble& values) {
  return {.center = {values[1], values[2]},
          .direction = {values[3], values[4]},
          .radius = values[5],
          .secondaryExtent = values[6],
          .threadRadius = values[7]};
}

std::optional<CenterGeometry> ReadCenterGeometry(const VYRISpecAttrAccess& attributes) {
  const VYRRawColldouble values = attributes.GetDoubles(Keys::GetKeyDrwCenterLineCoordVectList());
  if (values.Size() != kCenterListSize && values.Size() != kOlderCenterListSize) return std::nullopt;

  CenterGeometry geometry{.center = {values[1], values[2]}, .direction = {values[3], values[4]}};
  // The older list has four groups of six. The radius comes from the first group and the secondary
  // extent from the end of the second, at position 12. It has no thread radius of its own, so that
  // equals the radius.
  if (values.Size() == kOlderCenterListSize) {
    geometry.radius = geometry.threadRadius = values[5];
    geometry.secondaryExtent = values[12];
    return geometry;
  }
  // A stored half-axis of (3, 4) reads as radius 5 and direction (0.6, 0.8). A zero half-axis is
  // not divided, so its direction stays zero.
  geometry.radius = geometry.direction.Norm();
  if (geometry.radius > 0) geometry.direction = geometry.direction / geometry.radius;
  geometry.secondaryExtent = values[5];
  geometry.threadRadius = values[6];
  return geometry;
}

HRESULT StoreCenterGeometry(VYRISpecAttrAccess& attributes, const CenterGeometry& geometry) {
  // The direction must have unit length, because the radius is read back as the length of this
  // product: (2, 0) with radius 5 would come back as radius 10.
  const VYRMathVector2D halfAxis = geometry.direction * geometry.radius;
  const VYRRawColldouble values{geometry.center.x, geometry.center.y,        halfAxis.x,
                                halfAxis.y,        geometry.secondaryExtent, geometry.threadRadius};
  if (!VYRAreFinite(values)) return E_INVALIDARG;
  return attributes.SetDoubles(Keys::GetKeyDrwCenterLineCoordVectList(), values);
}

// The word keeps a reference to the attributes, so it must not outlive them.
AppNoShowWord::AppNoShowWord(VYRISpecAttrAccess& attributes)
    : attributes_(attributes), key_(Keys::GetKeyDrwAxisLineAppNoShow()) {}

VYRUnicodeString GetOwnerOf(const VYRBaseUnknown_var& line) {
  VYRUnicodeString name;
  if (const VYRIOwner_var owner = line) owner->GetOwnerName(name);
  return name;
}

void UnsetOwner(VYRISpecAttrAccess& attributes) {
  if (attributes.HasAttribute(kOwner)) attributes.Unset(kOwner);
}
