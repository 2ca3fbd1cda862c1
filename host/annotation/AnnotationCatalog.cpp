/*
 * Declares the late types of annotations, dimensions and leaders with their attributes, and gives
 * the helpers that store and load those attributes. Each row of the table names a catalog, a type,
 * the type it derives from and what it adds, so the derived types get the common attributes
 * through DfDrwAnnotationComponent. The store helpers compare with the present value first and
 * write only a difference. Points are kept as a flat list of reals, and StorePoints and LoadPoints
 * must agree on that layout.
 */
#include "host/annotation/AnnotationCatalog.h"

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/features/VYRCatalog.h"
#include "host/features/early/VYRIEarlySpec.h"

namespace {

using Attr = VYRAttrDeclaration;
using Attrs = std::vector<Attr>;

constexpr double kStandardFontSize = 3.5;

// What is declared here reaches all the types derived from the component, dimensions included. The
// position starts as a pair of zeros, so that a new annotation already has both coordinates.
Attrs ComponentAttributes() {
  using Keys = AnnotationKeys;
  return {
      Attr::Link("WuboGen1Elt"),
      Attr::Reals(Keys::kPosition).Initially(VYRRawColldouble{0, 0}),
      Attr::Real(Keys::kAngle),
      Attr::Boolean(Keys::kAngleOnSheet),
      Attr::Boolean(Keys::kMirrored),
      Attr::Reals(Keys::kSize),
      Attr::Reals(Keys::kBox),
      Attr::OwnedList(Keys::kLeaders),
      Attr::String(Keys::kFontName),
      Attr::Real(Keys::kFontSize).Initially(kStandardFontSize),
      Attr::Integer(Keys::kFrameShape),
      Attr::Integer(Keys::kAnchorPoint).Initially(static_cast<int>(TextAnchorPoint::kLowerLeft)),
      Attr::Integer(Keys::kScaleMode),
      Attr::Integer(Keys::kLayoutOption),
      Attr::Strings(Keys::kRuns),
      Attr::Integers(Keys::kLinkedRuns),
      Attr::Links(Keys::kParameters),
  };
}

// Declares again two attributes that the component already has, with other initial values: the
// given frame, and an anchor in the center in place of the lower left.
Attrs FramedSymbol(int frameShape) {
  return {
      Attr::Integer(AnnotationKeys::kFrameShape).Initially(frameShape),
      Attr::Integer(AnnotationKeys::kAnchorPoint).Initially(static_cast<int>(TextAnchorPoint::kCenter)),
  };
}

// The early data is an owned feature that is born with the dimension. Its type is the last row of
// the table, the only one without a catalog.
Attrs DimensionAttributes() {
  using Keys = DimensionKeys;
  return {
      Attr::Integer(Keys::kType),
      Attr::Integer(Keys::kModelType),
      Attr::Boolean(Keys::kClipDriven),
      Attr::Boolean(Keys::kCumulated),
      Attr::Owned(Keys::kEarlyData).BornWith(kDimensionEarlyType),
      Attr::Links(Keys::kElements),
      Attr::OwnedList(Keys::kConnectors),
      Attr::Integers(Keys::kMeasuredParts),
      Attr::Integers(Keys::kReversedLegs),
      Attr::Integer(Keys::kRepresentation),
      Attr::Integer(Keys::kRequestedRepresentation),
      Attr::Real(Keys::kOffset),
      Attr::Real(Keys::kDirection),
      Attr::Real(Keys::kSlant),
      Attr::Reals(Keys::kFunnelSize),
      Attr::Boolean(Keys::kFunnelInside),
      Attr::Integer(Keys::kFunnelSide),
      Attr::String(Keys::kPrefix),
      Attr::Reals(Keys::kPoints),
      Attr::Real(Keys::kValue),
  };
}

// Shared by the drawing leader and the 3D leader, so a change here alters both. The four zeros are
// two points, the least that makes a line.
Attrs LeaderAttributes() {
  using Keys = LeaderKeys;
  return {
      Attr::Owned("PointAssoc"),
      Attr::Owned("OrientAssoc"),
      Attr::Reals(Keys::kPoints).Initially(VYRRawColldouble{0, 0, 0, 0}),
      Attr::Integer(Keys::kHeadSymbol).Initially(static_cast<int>(HeadSymbol::kFilled)),
      Attr::Integer(Keys::kAnchorPoint).Initially(1),
      Attr::Link(Keys::kOwnerElement),
      Attr::Real(Keys::kHeadLength),
  };
}

// The keys are inline variables of the included header, defined ahead of this table, so they are
// initialized before it reads them.
const VYRTypeDeclaration kTypes[] = {
    {kDraftCatalog,
     DfDrwAnnotation,
     {},
     {Attr::Owned("AssocPos"), Attr::Owned("AssocOri"), Attr::String("DrwAliasName")}},
    {kDraftCatalog, DfDrwAnnotationComponent, DfDrwAnnotation, ComponentAttributes()},
    {kDraftCatalog, DfDrwText, DfDrwAnnotationComponent},
    {kDraftCatalog, DfDrwSimpleText, DfDrwAnnotationComponent},
    {kDraftCatalog, DfDrwTable, DfDrwAnnotationComponent},
    {kDraftCatalog, DfDrwDimension, DfDrwAnnotationComponent, DimensionAttributes()},
    {kDraftCatalog, DfDrwWelding, DfDrwAnnotationComponent},
    {kDraftCatalog, DfDrwAnnBroken, DfDrwAnnotationComponent},
    {kDraftCatalog, DfDrwTextBroken, DfDrwAnnotationComponent},
    {kDraftCatalog, DfDrwBalloon, DfDrwAnnotationComponent, FramedSymbol(FrameShape::kCircle)},
    {kDraftCatalog, DfDftBalloon, DfDrwAnnotationComponent, FramedSymbol(FrameShape::kCircle)},
    {kDraftCatalog, DfDrwDatumFeature, DfDrwAnnotationComponent, FramedSymbol(FrameShape::kRectangle)},
    {kDraftCatalog, DfDftDatumFeature, DfDrwAnnotationComponent, FramedSymbol(FrameShape::kRectangle)},
    {kDraftCatalog, DfDrwDatumTarget, DfDrwAnnotationComponent, FramedSymbol(FrameShape::kCircle)},
    {kDraftCatalog, DfDftDatumTarget, DfDrwAnnotationComponent, FramedSymbol(FrameShape::kCircle)},
    {kDraftCatalog, DfDrwGDT, DfDrwAnnotationComponent, FramedSymbol(FrameShape::kRectangle)},
    {kDraftCatalog, DfDftGDT, DfDrwAnnotationComponent, FramedSymbol(FrameShape::kRectangle)},
    {kDraftCatalog, DfDrwRough, DfDrwAnnotationComponent, {Attr::Integers(AnnotationKeys::kRoughnessCodes)}},
    {kDraftCatalog, DfDftRough, DfDrwAnnotationComponent, {Attr::Integers(AnnotationKeys::kRoughnessCodes)}},
    {kDraftCatalog, DfDrwDimSystem, {}, {Attr::OwnedList(DimensionKeys::kSystemMembers)}},
    {kDraftCatalog, DfDrwLeader, {}, LeaderAttributes()},
    {kDraftCatalog, DfAnn3DLeader, {}, LeaderAttributes()},
    {kDraftCatalog, DfDftArrow},
    {kDraftCatalog, DfAnnCallout},
    {{}, kDimensionEarlyType, kEarlySpecType},
};

}  // namespace

// An equal value counts as success and leaves the feature untouched, so callers can store after
// every build without marking it as changed.
HRESULT StoreInteger(VYRISpecAttrAccess& attributes, VYRAttrKey key, int value) {
  return attributes.GetInteger(key) == value ? S_OK : attributes.SetInteger(key, value);
}

// The comparison is exact, without a tolerance. A NaN differs even from itself and is written each
// time, while -0.0 equals 0.0 and is not.
HRESULT StoreReal(VYRISpecAttrAccess& attributes, VYRAttrKey key, double value) {
  return attributes.GetDouble(key) == value ? S_OK : attributes.SetDouble(key, value);
}

HRESULT StoreReals(VYRISpecAttrAccess& attributes, VYRAttrKey key, const VYRRawColldouble& values) {
  return attributes.GetDoubles(key) == values ? S_OK : attributes.SetDoubles(key, values);
}

// The points (1, 2) and (3, 4) become 1, 2, 3, 4. Going through StoreReals keeps the rule that
// equal values are not written.
HRESULT StorePoints(VYRISpecAttrAccess& attributes, VYRAttrKey key, std::span<const VYRMathPoint2D> points) {
  VYRRawColldouble coordinates;
  for (const VYRMathPoint2D& point : points) coordinates.AppendAll({point.x, point.y});
  return StoreReals(attributes, key, coordinates);
}

std::vector<VYRMathPoint2D> LoadPoints(const VYRISpecAttrAccess& attributes, VYRAttrKey key) {
  const VYRRawColldouble coordinates = attributes.GetDoubles(key);
  std::vector<VYRMathPoint2D> points;
  // The list counts from 1, and each step takes a pair. Four numbers give the pairs at 1 and 3;
  // with five, the loop stops at 5 and the odd last number is left out.
  for (int i = 1; i < coordinates.Size(); i += 2) points.emplace_back(coordinates[i], coordinates[i + 1]);
  return points;
}
