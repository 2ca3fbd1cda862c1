/*
 * Keeps a dimension as attributes of its feature and brings it up to date from the elements it
 * measures. Define checks the selections, then stores type, elements, placement and measure.
 * RecomputeContent reloads elements and placement, measures again and lets the inherited
 * annotation follow the new layout; if that fails, the last stored measure remains. Drawing and
 * the line components work from the stored measure, not from the elements. Moving the annotation
 * changes the placement, which the next recompute turns into a new position.
 */
#include "host/annotation/dimensions/VYRDrwDimensionExt.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "host/annotation/AnnotationCatalog.h"
#include "host/annotation/VYRDftAnnotationToolBox.h"
#include "host/annotation/core/ViewContext.h"
#include "host/annotation/dimensions/DimensionLines.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/features/early/VYRIEarlySpec.h"
#include "host/math/VYRTolerances.h"
#include "host/projection/connectors/VYRDrwConnectorFactory.h"
#include "host/projection/connectors/VYREConnector.h"
#include "host/system/VYRRegistration.h"

namespace {

using Keys = DimensionKeys;

// In millimetres on paper.
constexpr double kValueLift = 1;
// Both are divided by the view scale when used, to give the same distance on paper in any view.
constexpr double kUsualDistanceOffset = 10;
constexpr double kUsualAngleRadius = 20;

constexpr double kUsualSpokeDegrees = 45;
constexpr int kDecimals = 2;

VYRUnicodeString FormatValue(double value) {
  // Room for the largest double in fixed notation: 309 digits, a sign, a point and two decimals
  // make 313 characters, one less than the buffer. The conversion therefore cannot run out of
  // space.
  std::array<char, std::numeric_limits<double>::max_exponent10 + kDecimals + 4> buffer{};
  const char* end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed, kDecimals).ptr;
  std::string_view digits(buffer.data(), end);
  while (digits.ends_with('0')) digits.remove_suffix(1);
  // Stripping zeros is harmless only because the fixed format writes a decimal point: 12.50
  // becomes 12.5, and 100.00 stops at the point and becomes 100. With no decimals, 100 would
  // shrink to 1.
  if (digits.ends_with('.')) digits.remove_suffix(1);
  return digits;
}

VYRUnicodeString FormatWithSign(DimensionType type, double value) {
  switch (type) {
    case DimensionType::kAngle: return FormatValue(value) + "°";
    case DimensionType::kRadius: return "R" + FormatValue(value);
    case DimensionType::kDiameter: return "Ø" + FormatValue(value);
    default: return FormatValue(value);
  }
}

// A connector is asked for its own view; any other element is looked up by where it stands.
VYRIView_var FindViewOfMeasured(const VYRISpecObject_var& element) {
  const VYREConnector_var connector(element);
  return connector ? connector->GetView() : FindViewOf(element);
}

DimensionModelType ModelTypeOf(const VYRDimensionDefinition& definition) {
  using Model = DimensionModelType;
  switch (definition.type) {
    case DimensionType::kAngle: return Model::kAngle;
    case DimensionType::kRadius: return Model::kRadius;
    case DimensionType::kDiameter: return Model::kDiameter;
    case DimensionType::kChamfer: return Model::kChamfer;
    default:
      // One selection means the length of a single element, more than one the distance between
      // them.
      if (definition.selections.size() == 1) return definition.cumulated ? Model::kCumulatedLength : Model::kLength;
      return definition.cumulated ? Model::kCumulatedDistance : Model::kDistance;
  }
}

// Empty when one of them has no geometry. Each leg of an angle runs from the vertex towards its pick, or its middle,
// as the view draws them.
MeasuredShapes ShapesOf(DimensionType type, const std::vector<VYRAnnSelection>& selections,
                        const std::optional<VYRBrokenLayout>& layout) {
  std::vector<MeasuredShape> shapes;
  for (const VYRAnnSelection& selection : selections) {
    const std::optional<MeasuredShape> shape = MeasuredShape::Of(selection.element, selection.part);
    // One unusable selection empties the whole result, which Define answers with E_INVALIDARG.
    if (!shape) return {};
    shapes.push_back(*shape);
  }
  // A first arrangement, used just to find the vertex and the picks as drawn. The flags go onto
  // the original shapes, which are arranged again at the end; arranging the drawn ones would shift
  // them twice.
  const std::vector<MeasuredShape> drawn = MeasuredShapes::Arrange(type, shapes, layout).drawn;
  if (const std::optional<VYRMathPoint2D> vertex = FindVertex(drawn)) {
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      // Without a pick the shape's own middle shows which side of the vertex is meant.
      const VYRMathVector2D towardsPick = selections[i].point.value_or(drawn[i].point) - *vertex;
      // A negative product means that the line's own direction leads away from the pick. For a
      // line along (1, 0) with its vertex at (5, 0) and a pick at (2, 0), it is -3, and the leg is
      // reversed.
      shapes[i].reversed = towardsPick.Dot(drawn[i].curve->TangentAt(0)) < 0;
    }
  }
  return MeasuredShapes::Arrange(type, shapes, layout);
}

double ChooseSpoke(const MeasuredShape& circle, const std::optional<VYRMathPoint2D>& pick) {
  if (pick) return VYRMathI2D.AngleTo(*pick - circle.point);
  // An open arc gets the direction of its middle, so the line meets the arc itself: from 90 to 180
  // degrees that is 135. A full circle has no such middle.
  return !circle.curve || circle.curve->IsClosed() ? kUsualSpokeDegrees : VYRToDegrees(circle.curve->Range().Middle());
}

// A position given by the caller wins over the defaults. The shapes and selections must not be
// empty, since the first of each is read for a radius or a diameter; Define checks this
// beforehand.
DimensionPlacement ChoosePlacement(const VYRDimensionDefinition& definition, std::span<const MeasuredShape> shapes,
                                   double viewScale) {
  DimensionPlacement placement{definition.representation};
  if (definition.position) return PlaceThrough(*definition.position, definition.type, shapes, placement);
  if (IsRadial(definition.type)) {
    placement.direction = ChooseSpoke(shapes.front(), definition.selections.front().point);
  } else {
    // A paper length in view units: 10 mm at a scale of 0.5 is an offset of 20.
    placement.offset =
        (definition.type == DimensionType::kAngle ? kUsualAngleRadius : kUsualDistanceOffset) / viewScale;
  }
  return placement;
}

const VYRRegistration<VYRDrwDimensionExt, VYRIDrwDimDimension> registration{VYRClassKind::kDataExtension,
                                                                            DfDrwDimension};

// A distance kept from its last measure: its extension lines leave its feet at the slant, up to its dimension line.
DimensionMeasure Slanted(DimensionMeasure measure, double slant) {
  const VYRMathVector2D along = measure.line.second - measure.line.first;
  // Without a direction there is nothing to slant against, so the measure comes back as it was.
  if (along.Norm() <= LengthTolerance()) return measure;
  const VYRMathVector2D across = along.Normalized().Perpendicular();
  const VYRMathVector2D extension = across.Rotated(VYRToRadians(slant));
  const VYRMathPoint2D onLine = measure.line.first;
  const auto endAbove = [&](const VYRMathPoint2D& foot) {
    // The same construction as in MeasureDistance, except that the dimension line is the stored
    // one. The ends slide along that line, so repeating it with the same slant changes nothing.
    return foot + extension * (across.Dot(onLine - foot) / across.Dot(extension));
  };
  measure.line.first = endAbove(measure.feet.first);
  measure.line.second = endAbove(measure.feet.second);
  return measure;
}

}  // namespace

HRESULT VYRDrwDimensionExt::Define(VYRDimensionDefinition definition, const VYRIView_var& view) {
  // Comes first because it replaces drawn items in the selections by connectors, and both the
  // shapes and the stored elements below must refer to those.
  VYR_RETURN_IF_FAILED(ConnectItems(definition.selections, view));
  const MeasuredShapes measured = ShapesOf(definition.type, definition.selections, VYRBrokenLayout::Of(view));
  // The drawn list matches the selections one to one. The unbroken list may hold two points for a
  // single length, so it could not be paired with them.
  const std::vector<MeasuredShape>& shapes = measured.drawn;
  if (shapes.empty()) return E_INVALIDARG;
  double viewScale = 1;
  VYRIDftViewPositioning_var(view)->GetScale(viewScale);
  const DimensionPlacement placement = ChoosePlacement(definition, shapes, viewScale);
  const std::optional<DimensionMeasure> measure = Measure(definition.type, measured, placement);
  // Types that are only stored may go on without a measure; for the others a missing one is an
  // error.
  if (!measure && IsMeasurable(definition.type)) return E_INVALIDARG;
  // An invalid funnel is refused here, before the type, the elements and the measure are written.
  if (definition.funnel) VYR_RETURN_IF_FAILED(SetFunnel(definition.funnel));

  StoreInteger(Attributes(), Keys::kType, static_cast<int>(definition.type));
  StoreInteger(Attributes(), Keys::kModelType, static_cast<int>(ModelTypeOf(definition)));
  StoreInteger(Attributes(), Keys::kCumulated, definition.cumulated ? 1 : 0);
  StoreInteger(Attributes(), Keys::kRequestedRepresentation, static_cast<int>(definition.requestedRepresentation));
  StoreElements(definition, shapes);
  StorePlacement(placement);
  StoreMeasure(measure);
  // Calls the inherited method on purpose: with a measure now stored, the override would compute a
  // new placement instead of moving the annotation.
  VYRDrwAnnotationExt::FollowAnchor(definition.position.value_or(shapes.front().point));
  // Must follow the storing of the type, from which it chooses the shape of the line.
  InitializeEarlyData();
  return S_OK;
}

DimensionType VYRDrwDimensionExt::GetDimensionType() {
  return static_cast<DimensionType>(Attributes().GetInteger(Keys::kType));
}

double VYRDrwDimensionExt::GetValue() { return Attributes().GetDouble(Keys::kValue); }

VYRIDrwDimExtensionLine_var VYRDrwDimensionExt::GetExtensionLines() {
  // Null while no measure is stored, since the component would have no points to show.
  return GetMeasure() ? MakeExtensionLines(*this) : nullptr;
}

VYRIDrwDimDimensionLine_var VYRDrwDimensionExt::GetDimensionLine() {
  return GetMeasure() ? MakeDimensionLine(*this) : nullptr;
}

HRESULT VYRDrwDimensionExt::SetPrefix(const VYRUnicodeString& prefix) {
  return Attributes().SetString(Keys::kPrefix, prefix);
}

double VYRDrwDimensionExt::GetOffset() { return Attributes().GetDouble(Keys::kOffset); }

// Refuses NaN and infinity. The meaning depends on the type: distance from the first shape, radius
// of an angle's arc, or overhang of the value of a radius or a diameter.
HRESULT VYRDrwDimensionExt::SetOffset(double offset) {
  return std::isfinite(offset) ? StoreReal(Attributes(), Keys::kOffset, offset) : E_INVALIDARG;
}

// Reads the points in the order in which StoreMeasure writes them: three feet, then three of the
// line. Fewer than six means that there is no measure.
std::optional<DimensionMeasure> VYRDrwDimensionExt::GetMeasure() const {
  const std::vector<VYRMathPoint2D> points = LoadPoints(Attributes(), Keys::kPoints);
  constexpr std::size_t kPointCount = 6;
  if (points.size() < kPointCount) return std::nullopt;
  return DimensionMeasure{
      {points[0], points[1], points[2]}, {points[3], points[4], points[5]}, Attributes().GetDouble(Keys::kValue)};
}

DimensionLayout VYRDrwDimensionExt::GetLayout() {
  const std::optional<DimensionMeasure> measure = GetMeasure();
  if (!measure) return {};
  const DimensionType type = GetDimensionType();
  // One paper millimetre is the inverse of the view scale, so a scale of 0.5 gives a unit of 2.
  // The offset counts as an overhang for radial types alone; elsewhere it has already gone into
  // the measure as the position of the line.
  const DimensionStyle style{1 / GetViewScaleOf(this), MeasureLabel(GetUnit()).x, IsRadial(type) ? GetOffset() : 0,
                             GetFunnel()};
  return LayOutDimension(type, *measure, style);
}

std::optional<VYRDimFunnel> VYRDrwDimensionExt::GetFunnel() const {
  const VYRRawColldouble size = Attributes().GetDoubles(Keys::kFunnelSize);
  // An empty size list is the mark of having no funnel; the other funnel attributes are not
  // consulted. Its indices start at 1.
  if (size.IsEmpty()) return std::nullopt;
  return VYRDimFunnel{size[1], size[2], Attributes().GetBoolean(Keys::kFunnelInside),
                      static_cast<FunnelSide>(Attributes().GetInteger(Keys::kFunnelSide))};
}

HRESULT VYRDrwDimensionExt::SetFunnel(const std::optional<VYRDimFunnel>& funnel) {
  // Clearing the size is enough to remove the funnel. Its side and inside flag stay behind unread.
  if (!funnel) return StoreReals(Attributes(), Keys::kFunnelSize, {});
  // The sum is not finite as soon as either size is NaN or infinite, so one test covers both. Zero
  // and negative sizes are refused too.
  if (!std::isfinite(funnel->height + funnel->width) || funnel->height <= 0 || funnel->width <= 0) return E_INVALIDARG;
  StoreInteger(Attributes(), Keys::kFunnelInside, funnel->inside ? 1 : 0);
  StoreInteger(Attributes(), Keys::kFunnelSide, static_cast<int>(funnel->side));
  return StoreReals(Attributes(), Keys::kFunnelSize, {funnel->height, funnel->width});
}

void VYRDrwDimensionExt::Draw(VYR2DCustomRep& rep) {
  // The unit must be the one used by GetLayout, or heads and overruns would not match the room
  // computed for them.
  DrawDimension(rep, GetLayout(), 1 / GetViewScaleOf(this));
  VYRDrwAnnotationExt::Draw(rep);
}

VYRListValVYRISpecObject_var VYRDrwDimensionExt::ListSources() const {
  VYRListValVYRISpecObject_var elements = Attributes().GetSpecObjects(Keys::kElements);
  // A distance between the start and the end of one element stores that element twice, but it is a
  // single source.
  elements.RemoveDuplicates();
  return elements;
}

void VYRDrwDimensionExt::Announce() {
  VYRDrwAnnotationExt::Announce();
  // Objects that do not offer this interface have no listeners to tell.
  if (const VYRIDrwAssociativeObservable_var observable(this); observable) observable->NotifyAssociativeListeners();
}

VYRUnicodeString VYRDrwDimensionExt::GetLabel() {
  // With no points stored there is no value to show, so the prefix is left out as well. Otherwise
  // a prefix "2x " and a radius of 5 give "2x R5".
  if (!Attributes().IsValuated(Keys::kPoints)) return {};
  return Attributes().GetString(Keys::kPrefix) + FormatWithSign(GetDimensionType(), GetValue());
}

void VYRDrwDimensionExt::RecomputeContent() {
  // Fails when the elements cannot be loaded, and also for a dimension that is not associative, as
  // it has no stored elements. The last measure is then kept.
  if (const auto measure = Measure(GetDimensionType(), LoadShapes(), LoadPlacement())) {
    StoreMeasure(measure);
  } else if (const auto kept = GetMeasure(); kept && GetDimensionType() == DimensionType::kDistance) {
    // A kept distance can still take a new slant, because its feet and its dimension line are
    // enough for that.
    const DimensionMeasure slanted = Slanted(*kept, LoadPlacement().slant);
    const bool moves = kept->line.first.DistanceTo(slanted.line.first) > LengthTolerance() ||
                       kept->line.second.DistanceTo(slanted.line.second) > LengthTolerance();
    // Writes only if an end really moves, so a recompute without a change leaves the stored
    // measure untouched.
    if (moves) StoreMeasure(slanted);
  }
  if (!GetMeasure()) return;
  // The layout reads the stored measure, so it has to come after the storing above.
  const DimensionLayout layout = GetLayout();
  // The inherited method again: the override would turn the computed position of the value into a
  // new placement on every recompute.
  VYRDrwAnnotationExt::FollowAnchor(layout.valuePosition);
  VYRDrwAnnotationExt::FollowDirection(layout.valueDirection);
}

void VYRDrwDimensionExt::FollowAnchor(const VYRMathPoint2D& anchor) {
  if (GetMeasure()) {
    // A move is kept as a placement and not as a free position, so a distance remembers just its
    // offset and its value is centred again on recompute. If the shapes cannot be loaded, the
    // placement stays as it was.
    StorePlacement(PlaceThrough(anchor, GetDimensionType(), LoadShapes().drawn, LoadPlacement()));
  } else {
    VYRDrwAnnotationExt::FollowAnchor(anchor);
  }
}

VYRMathVector2D VYRDrwDimensionExt::LocateAnchor(const AnnotationBox& box) {
  // Half way along the box and one paper millimetre below its origin, which lifts the value off
  // the line. For a box 10 wide at a scale of 0.5 this is (5, -2).
  return {box.size.x / 2, -kValueLift * GetUnit()};
}

// An item that its view made before a change of the part may show a face that the part no longer has.
HRESULT VYRDrwDimensionExt::ConnectItems(std::vector<VYRAnnSelection>& selections, const VYRIView_var& view) {
  const auto isStale = [](const VYRAnnSelection& selection) {
    const VYRIDrawItem_var item = selection.element;
    return item && !VYRDrwConnectorFactory::CanConnect(item->GetProduct(), item->GetCell(), item->GetBody());
  };
  // All selections are checked before the first connector is created, so a stale one does not
  // leave others half made.
  if (std::ranges::any_of(selections, isStale)) return E_INVALIDARG;
  VYRListValVYRISpecObject_var connectors;
  for (VYRAnnSelection& selection : selections) {
    const VYRIDrawItem_var item = selection.element;
    // Points, curves and existing connectors are kept as they were selected.
    if (!item) continue;
    const VYRAnnAssociativity onItem{.isOnGeneratedGeometry = true, .silhouetteRank = item->GetSilhouetteRank()};
    selection.element = VYRDrwConnectorFactory::CreateDrwConnector(GetFeatContainer(), item->GetProduct(),
                                                                   item->GetCell(), item->GetBody(), view, onItem);
    connectors.Append(selection.element);
  }
  // Lists just the connectors created here, while kElements names everything that is measured.
  // Without new ones the attribute is not written.
  if (!connectors.IsEmpty()) Attributes().SetSpecObjects(Keys::kConnectors, connectors);
  return S_OK;
}

// Empty when an element is gone, or stayed behind in another view when the dimension was pasted.
MeasuredShapes VYRDrwDimensionExt::LoadShapes() const {
  const VYRIView_var view = FindViewOf(this);
  std::vector<MeasuredShape> shapes;
  // The lists of elements, parts and reversed legs run in parallel, with indices from 1.
  // StoreElements writes them together to keep them in step.
  for (int i = 1; i <= Attributes().GetListSize(Keys::kElements); ++i) {
    const VYRISpecObject_var element = Attributes().GetSpecObject(Keys::kElements, i);
    if (!element || FindViewOfMeasured(element) != view) return {};
    const auto part = static_cast<MeasuredPart>(Attributes().GetInteger(Keys::kMeasuredParts, i));
    std::optional<MeasuredShape> shape = MeasuredShape::Of(element, part);
    if (!shape) return {};
    // The leg's side is read back instead of worked out again, because the user's picks are not
    // stored with the elements.
    shape->reversed = Attributes().GetInteger(Keys::kReversedLegs, i) != 0;
    shapes.push_back(*shape);
  }
  const auto type = static_cast<DimensionType>(Attributes().GetInteger(Keys::kType));
  // Arranged anew on each load, so a change of the view's breaks reaches the dimension at its next
  // recompute.
  return MeasuredShapes::Arrange(type, shapes, VYRBrokenLayout::Of(view));
}

DimensionPlacement VYRDrwDimensionExt::LoadPlacement() const {
  return {static_cast<DimRepresentation>(Attributes().GetInteger(Keys::kRepresentation)),
          Attributes().GetDouble(Keys::kOffset), Attributes().GetDouble(Keys::kDirection),
          Attributes().GetDouble(Keys::kSlant)};
}

void VYRDrwDimensionExt::StorePlacement(const DimensionPlacement& placement) {
  StoreInteger(Attributes(), Keys::kRepresentation, static_cast<int>(placement.representation));
  StoreReal(Attributes(), Keys::kOffset, placement.offset);
  StoreReal(Attributes(), Keys::kDirection, placement.direction);
  StoreReal(Attributes(), Keys::kSlant, placement.slant);
}

// An absent measure clears the points and sets the value to 0, after which GetMeasure returns
// nothing.
void VYRDrwDimensionExt::StoreMeasure(const std::optional<DimensionMeasure>& measure) {
  std::vector<VYRMathPoint2D> points;
  if (measure) {
    const auto& [feet, line, value] = *measure;
    points = {feet.first, feet.second, feet.center, line.first, line.second, line.center};
  }
  StorePoints(Attributes(), Keys::kPoints, points);
  StoreReal(Attributes(), Keys::kValue, measure ? measure->value : 0);
}

void VYRDrwDimensionExt::StoreElements(const VYRDimensionDefinition& definition,
                                       std::span<const MeasuredShape> shapes) {
  VYRListValVYRISpecObject_var elements;
  VYRRawCollint parts;
  VYRRawCollint reversedLegs;
  // Without associativity the loop does not run and empty lists are stored. Any former elements
  // are thus forgotten, and the dimension lives on its stored measure.
  for (std::size_t i = 0; definition.associative && i < shapes.size(); ++i) {
    elements.Append(definition.selections[i].element);
    parts.Append(static_cast<int>(definition.selections[i].part));
    reversedLegs.Append(shapes[i].reversed ? 1 : 0);
  }
  Attributes().SetSpecObjects(Keys::kElements, elements);
  Attributes().SetIntegers(Keys::kMeasuredParts, parts);
  Attributes().SetIntegers(Keys::kReversedLegs, reversedLegs);
}

// Each block is selected before its values are set, since the setters name no block themselves.
// Angles get a curved line, all other types a straight one.
void VYRDrwDimensionExt::InitializeEarlyData() {
  const VYRIEarlySpec_var data = Attributes().GetSpecObject(Keys::kEarlyData);
  data->SelectBlock(DimensionLineBlock::kName);
  const bool isCurved = GetDimensionType() == DimensionType::kAngle;
  data->SetInteger(DimensionLineBlock::kShape, isCurved ? DimensionLineBlock::kCurved : DimensionLineBlock::kStraight);
  data->SelectBlock(DimensionInstanceBlock::kName);
  data->SetFeature(DimensionInstanceBlock::kInstance, this);
  VYRDrwAnnComponentServices::SetCurrentVersionNumber(data);
}
