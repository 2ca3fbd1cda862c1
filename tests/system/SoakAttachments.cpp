// The soak's edits of attachments: texts and dimensions resting, by their position and their orientation, on every
// kind of reference that an annotation can follow, at each part of it that a mode names, and the changes that a user
// or the platform makes to an attachment afterwards. Each also passes, now and then, what a caller should not: null,
// NaN, an infinity, a mode out of range, an element of the wrong kind or of another view.

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "host/annotation/interfaces/VYRDimensionDefinition.h"
#include "host/annotation/interfaces/VYRI2DAssocSelection.h"
#include "host/annotation/interfaces/VYRIAnnFactory.h"
#include "host/annotation/interfaces/VYRIAnnIsolate.h"
#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/annotation/interfaces/VYRIDrwMarkupable.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/elements/VYRIDrwAxisLines.h"
#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"
#include "host/drawing/interfaces/elements/VYRIDrwTextProperties.h"
#include "host/features/VYRISpecObject.h"
#include "host/math/VYRMathLine2D.h"
#include "host/math/VYRTolerances.h"
#include "host/projection/VYRAnnServices.h"
#include "host/projection/connectors/VYRDrwConnectorFactory.h"
#include "host/projection/interfaces/VYRIDrwConnector.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/sketch/interfaces/VYRI2DWFFactory.h"
#include "host/solid/interfaces/VYRIBRepAccess.h"
#include "host/solid/topology/VYRCell.h"
#include "orvane/associativity/references/VYR2DAssocSelectionFactory.h"
#include "orvane/associativity/references/VYRDrwBagOfItems.h"
#include "tests/support/Annotations.h"
#include "tests/system/Soak.h"

namespace {

// The modes that name a part of a dimension, and those of any reference.
constexpr std::array kDimensionModes{VYRAssProjectingMode::kExtensionLine, VYRAssProjectingMode::kDimensionLineEnd,
                                     VYRAssProjectingMode::kValueBox,      VYRAssProjectingMode::kDimensionLine,
                                     VYRAssProjectingMode::kValueLine,     VYRAssProjectingMode::kNearestEnd,
                                     VYRAssProjectingMode::kAlongDirection};

// What an orientation reports of a kind of reference that it does not take.
constexpr const char* kNotOrientable = "Feature type not yet";

VYRIView_var ViewOf(const VYRBaseUnknown_var& element) {
  const VYRIDrwEltInView_var inView(element);
  return inView ? inView->GetElementView() : nullptr;
}

// The kinds of reference that hang an anchor each in a way of their own, in the order of the test.
int KindOf(const VYRBaseUnknown_var& element) {
  const std::array kinds{
      +[](const VYRBaseUnknown_var& e) { return e.Answers<IDMPoint2D>(); },
      +[](const VYRBaseUnknown_var& e) { return e.Answers<IDMLine2D>(); },
      +[](const VYRBaseUnknown_var& e) { return e.Answers<IDMCircle2D>(); },
      +[](const VYRBaseUnknown_var& e) { return e.Answers<IDMEllipse2D>(); },
      +[](const VYRBaseUnknown_var& e) { return e.Answers<VYRIDrawItem>(); },
      +[](const VYRBaseUnknown_var& e) { return e.Answers<IDMCurve2D>(); },
      +[](const VYRBaseUnknown_var& e) { return e.Answers<VYRIDrwDatumTarget>(); },
      +[](const VYRBaseUnknown_var& e) { return e.Answers<VYRIDrwDimDimension>(); },
      +[](const VYRBaseUnknown_var& e) { return e.Answers<VYRIDrwAnnotationComponent>(); },
      +[](const VYRBaseUnknown_var& e) { return e.Answers<VYRIDrwAxisLine>() || e.Answers<VYRIDrwCenterLine>(); },
      +[](const VYRBaseUnknown_var& e) { return e.Answers<VYRI2DAssocSelection>(); },
      +[](const VYRBaseUnknown_var& e) { return e.Answers<VYRIDrwConnector>(); },
  };
  for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
    if (kinds[kind](element)) return static_cast<int>(kind);
  }
  return static_cast<int>(kinds.size());
}

// A selection of a drawn line without length: the line that it projects has no direction to project a point on, and
// the curve's adapter says so.
bool SelectsLineWithoutLength(const VYRBaseUnknown_var& reference) {
  const VYRI2DAssocSelection_var selection = reference;
  VYRBaseUnknown_var selected;
  if (!selection || FAILED(selection->GetSelectedElement(selected)) || !selected.Answers<IDMLine2D>()) return false;
  VYRMathPoint2D start;
  VYRMathPoint2D end;
  return SUCCEEDED(IDMCurve2D_var(selected)->GetEndPoints(start, end)) &&
         VYRMathLine2D(start, end).GetScale() <= LengthTolerance();
}

// What the curve's adapter reports of a point that it cannot project.
constexpr const char* kNotProjected = "[File: VYR2DCurveMarkupableAdapter.cpp";

// What the angle criteria report of a missing origin or angle.
constexpr const char* kNoCriteria = "[File: VYRDrwAssociativeOrientationCompute.cpp";

// The annotation that owns an associative feature.
// Frames offer hot points by their code; a code past the last of the first set is the twin of one of it.
constexpr int kTwinShapeOffset = 50;
constexpr int kLastShape = 71;
// Above the base by its height over this.
constexpr double kHeightOverRaise = 2.2285749912261963;

VYRMathPoint2D Middle(const VYRMathPoint2D& first, const VYRMathPoint2D& second) {
  return {(first.x + second.x) * 0.5, (first.y + second.y) * 0.5};
}

// The points that an annotation's box offers, in their order, given its corners as the box query lists them (lower
// left, lower right, upper left, upper right): by the code of a text's frame, or those of a datum target.
std::vector<VYRMathPoint2D> FrameHotPoints(const VYRAnnCorners& corners, std::optional<int> shape) {
  const auto& [c1, c2, c3, c4] = corners;
  const std::vector<VYRMathPoint2D> middles{Middle(c1, c3), Middle(c3, c4), Middle(c2, c4), Middle(c1, c2)};
  if (!shape) {
    const VYRMathPoint2D center = Middle(c1, c4);
    return {middles[0], middles[1], middles[2], middles[3], Middle(middles[1], center), Middle(middles[3], center)};
  }
  if (*shape < 0 || *shape > kLastShape) return {};
  switch (*shape > kTwinShapeOffset ? *shape - kTwinShapeOffset : *shape) {
    case 0:
    case 1:
    case 2:
    case 20: return {middles[0], middles[1], middles[2], middles[3], c1, c3, c4, c2};
    case 6: return {c1, middles[1], c2, middles[3]};
    case 7:
    case 12: return {middles[0], c3, middles[2], c1};
    case 8:
    case 13: return {middles[0], c4, middles[2], c2};
    case 14: {
      const double raise = c2.DistanceTo(c4) / kHeightOverRaise;
      return {{c1.x, c1.y + raise}, {c2.x, c2.y + raise}};
    }
    case 21: return {c1, c4};
    case 3:
    case 4:
    case 5:
    case 9:
    case 10:
    case 11:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19: return middles;
    default: return {};
  }
}

// What a text or a datum target offers now.
std::vector<VYRMathPoint2D> FrameHotPointsOf(const VYRBaseUnknown_var& annotation) {
  const VYRIDrwAnnotationComponent_var component(annotation);
  if (annotation.Answers<VYRIDrwDatumTarget>()) return FrameHotPoints(component->GetBoxCorners(), std::nullopt);
  const VYRIDrwFrame_var frame = component->GetFrame();
  return FrameHotPoints(VYRIDrwPrivateText_var(annotation)->GetTextBoxCorners(), frame ? frame->GetShapeCode() : 0);
}

VYRISpecObject_var OwnerOf(const VYRBaseUnknown_var& feature) {
  const VYRISpecObject_var spec(feature);
  return spec ? spec->GetFather() : nullptr;
}

}  // namespace

// Two lines at a right angle with their length and angle dimensioned, the length with a funnel; an arc, a spline and
// a point; a framed text and a datum target.
void Soak::AddAttachmentScene() {
  const VYRIView_var& plate = drawing_.view;
  const VYRI2DWFFactory_var sketch(plate);
  const VYRI2DLine_var foot = drawing_.Line({-45, -35}, {-15, -35});
  const VYRI2DLine_var side = drawing_.Line({-45, -35}, {-45, -12});
  const VYRIDrwDimDimension_var length = AddDimension(plate, DimensionType::kDistance, {foot}, {-30, -38});
  const VYRDimFunnel funnel{2, 3, false, FunnelSide::kBoth};
  VYRIDrwDimExtensionLineLinear_var(length->GetExtensionLines())->SetFunnel(&funnel);
  VYRISpecObject_var(length)->Build();
  AddDimension(plate, DimensionType::kAngle, {foot, side}, {-36, -26});

  sketch->CreateCurve(VYRCurve2D::Arc({35, -25}, 8, 0.3, 2.5));
  const std::array<VYRMathPoint2D, 4> knots{{{10, 15}, {18, 24}, {26, 12}, {34, 22}}};
  sketch->CreateCurve(VYRCurve2D::Spline(knots));
  sketch->CreatePoint({-20, 25});

  const VYRIDrwAnnotationFactory_var factory(plate);
  const VYRIDrwText_var framed = factory->CreateText(20, -5, "Framed");
  if (const VYRIDrwTextProperties_var properties = framed) properties->SetFrameShape(6);
  VYRISpecObject_var(framed)->Build();
  framedTexts_.emplace_back(framed);
  framedTexts_.emplace_back(factory->CreateDatumTarget(-5, -20, 5, -12, u"10", u"A1", /*withLeader=*/true));
  // Frames whose hot points are the middles with the corners of the left or the right side, the raised corners of
  // the base, or two opposite corners.
  for (const auto& [shape, x, y] : {std::tuple{7, -50, 30}, std::tuple{8, -30, 30}, std::tuple{13, 45, 30},
                                    std::tuple{14, 45, 5}, std::tuple{21, -50, 5}}) {
    const VYRIDrwText_var text = factory->CreateText(x, y, "Shape");
    if (const VYRIDrwTextProperties_var properties = text) properties->SetFrameShape(shape);
    VYRISpecObject_var(text)->Build();
    framedTexts_.emplace_back(text);
  }
}

// A point about what a view shows: one of the plate for a view that generates nothing.
VYRMathPoint2D Soak::PointNear(const VYRIView_var& view) {
  return view && view->GetGenerativeSpec() ? PointIn(view) : PointInPlate();
}

VYRBaseUnknown_var Soak::PickOfAnyKind(const std::vector<VYRBaseUnknown_var>& elements) {
  std::map<int, std::vector<VYRBaseUnknown_var>> byKind;
  for (const VYRBaseUnknown_var& element : elements) byKind[KindOf(element)].push_back(element);
  if (byKind.empty()) return nullptr;
  auto kind = byKind.begin();
  std::advance(kind, Below(static_cast<int>(byKind.size())));
  return *Pick(kind->second);
}

// What a reference says that an annotation cannot rest on.
void Soak::ExpectReferenceNotes() { ExpectReported(kNotOrientable); }

std::vector<Soak::Edit> Soak::AttachmentEdits() {
  return {
      {"attach to a dimension", &Soak::AttachToDimension, 3},
      {"attach at a hot point", &Soak::AttachAtHotPoint, 4},
      {"attach at a hot point of a frame", &Soak::AttachAtFrameHotPoint, 2},
      {"attach where two cross", &Soak::AttachAtCrossing, 2},
      {"attach across a face", &Soak::AttachAcrossFace, 3},
      {"rest on a point of the part", &Soak::RestOnPartPoint, 2},
      {"re-anchor an attachment", &Soak::ReanchorAttachment, 2},
      {"re-aim an orientation", &Soak::ReaimOrientation, 2},
      {"isolate an attachment", &Soak::IsolateAttachment, 1},
      {"change what a text rests on", &Soak::ChangeAttachedReference, 2},
      {"read what a reference offers", &Soak::ReadReference, 2},
      {"attach at a hot point of a rarer reference", &Soak::AttachAtRarerReference, 2},
  };
}

// A text by a dimension of any view, on the part of it that a mode names, or turned along one.
void Soak::AttachToDimension() {
  std::vector<VYRBaseUnknown_var> dimensions;
  for (const VYRBaseUnknown_var& element : ListElements()) {
    if (element->Answers<VYRIDrwDimDimension>()) dimensions.push_back(element);
  }
  // The lengths and angles have extension lines of their own, which the radii drawn by other edits have not.
  std::vector<VYRBaseUnknown_var> legged;
  for (const VYRBaseUnknown_var& element : dimensions) {
    const DimensionType type = VYRIDrwDimDimension_var(element)->GetDimensionType();
    if (type == DimensionType::kDistance || type == DimensionType::kAngle) legged.push_back(element);
  }
  const std::optional<VYRBaseUnknown_var> dimension = Pick(Below(2) == 0 && !legged.empty() ? legged : dimensions);
  if (!dimension) return;
  const VYRIView_var view = ViewOf(*dimension);
  const VYRMathPoint2D near = VYRIDrwAnnotation_var(*dimension)->GetPosition();
  const VYRMathPoint2D at{near.x + Between(-15, 15), near.y + Between(-15, 15)};
  // Now and then a text of another view, which may not rest on it.
  const VYRIView_var home = Below(12) == 0 ? *Pick(Views()) : view;
  const VYRIDrwAnnotation_var text =
      VYRIDrwAnnotation_var(VYRIDrwAnnotationFactory_var(home)->CreateText(at.x, at.y, "By"));
  if (!text) return Refused(E_FAIL);

  if (Below(3) == 0) {
    // The orientation's modes of a dimension, and now and then one that it does not serve.
    const auto mode = Below(8) == 0
                          ? static_cast<VYRAssProjectingMode>(Below(11))
                          : *Pick(std::vector{VYRAssProjectingMode::kExtensionLine, VYRAssProjectingMode::kValueBox,
                                              VYRAssProjectingMode::kDimensionLine, VYRAssProjectingMode::kValueLine,
                                              VYRAssProjectingMode::kNearestEnd});
    Refused(text->AttachOrientation(*dimension, mode));
    ExpectReferenceNotes();
    // A right angle turns the direction of an extension line a quarter turn.
    if (const VYRIDrwAssociativeOrientation_var orientation = text->GetAssociativeOrientation(); orientation) {
      const double angle = Below(2) == 0 ? 90.0 : Between(-180, 180);
      orientation->SetAngleCriteria2D(&at, &angle);
      Refused(orientation->ComputeOrientation());
      Refused(VYRISpecObject_var(text)->Build());
      ExpectReferenceNotes();
    }
    return;
  }
  VYRAnnAttachment attachment;
  attachment.mode = Below(10) == 0 ? static_cast<VYRAssProjectingMode>(Below(12))
                                   : *Pick(std::vector(kDimensionModes.begin(), kDimensionModes.end()));
  attachment.behavior = Below(2) == 0 ? VYRAssPositioningBehavior::kProportional : VYRAssPositioningBehavior::kAbsolute;
  attachment.keepOffset = Below(3) != 0;
  attachment.direction = {OddOr(Between(-1, 1)), Between(-1, 1)};
  const HRESULT status = text->AttachPosition(*dimension, attachment);
  const bool isAlong = attachment.mode == VYRAssProjectingMode::kAlongDirection;
  if (isAlong && !std::isfinite(attachment.direction.x)) {
    ExpectStatus(status, E_INVALIDARG, "AttachPosition along a direction that is not finite");
    Expect(!text->GetAssociativePosition(), "a refused attachment left its position");
  } else {
    Refused(status);
  }
}

// A text on any reference at its nearest hot point, or projected on it: the ends and middles of 2D geometry, the
// points of a box of each frame, those of a datum target, of an axis line and of a detail callout, of a generated item
// and of what a selection projects.
void Soak::AttachAtHotPoint() {
  // The drawn view holds geometry of every kind, and the section the callout of the detail.
  const int where = Below(6);
  const VYRIView_var view = where < 3 ? drawing_.view : where == 3 ? section_->view : *Pick(Views());
  std::vector<VYRBaseUnknown_var> references = ListAttachable(view);
  for (const VYRI2DPoint_var& point : view->GetSketch()->GetComponents<VYRI2DPoint>()) references.emplace_back(point);
  // What a selection makes of the element: drawn geometry projected, or the cell of a generated item.
  if (const VYRBaseUnknown_var selected = PickOfAnyKind(references); selected && Below(3) == 0) {
    VYRI2DAssocSelection_var selection;
    if (SUCCEEDED(VYR2DAssocSelectionFactory::Create2DAssocSelection(selected, nullptr, selection))) {
      VYRBaseUnknown_var context;
      ExpectStatus(selection->GetContext(context), E_FAIL, "GetContext of a selection made without one");
      references.emplace_back(selection);
    }
    // It reports an element that it cannot select.
    ExpectReferenceNotes();
  }
  // A connector to an item of any generated view: a silhouette stands for its face, which may show as several items.
  if (const VYRIHlrView_var hlr = VYRGetHlrView(view); hlr && Below(3) == 0) {
    if (const std::optional<VYRIDrawItem_var> item = Pick(hlr->GetItems().Items())) {
      VYRIDrwConnector_var connector;
      if (SUCCEEDED(VYRAnnServices::CreateCntrFromGenItem(*item, drawing_.container, connector))) {
        references.emplace_back(connector);
      }
    }
  }
  // What a platform selects in the part: the edge behind a generated item, or one of its vertices.
  std::vector<VYRIDrawItem_var> items;
  for (const VYRBaseUnknown_var& element : references) {
    if (const VYRIDrawItem_var item = element; item && item->GetCell()) items.push_back(item);
  }
  if (const std::optional<VYRIDrawItem_var> item = Pick(items); item && Below(3) == 0) {
    VYRCell_var cell = item->get()->GetCell();
    if (const VYREdge_var edge = cell; edge && Below(2) == 0) {
      cell = Below(2) == 0 ? edge->GetVertices().first : edge->GetVertices().second;
    }
    VYRI2DAssocSelection_var selection;
    const VYRIBRepAccess_var access = VYRBRepDecodeCellInBody(cell, item->get()->GetBody());
    if (access && SUCCEEDED(VYR2DAssocSelectionFactory::Create2DAssocSelection(access, nullptr, selection))) {
      references.emplace_back(selection);
    }
    ExpectReferenceNotes();
  }
  // Of each kind as often as of any other, since the drawn view holds many more lines and circles than points.
  VYRBaseUnknown_var reference = Below(20) == 0 ? nullptr : PickOfAnyKind(references);
  // Now and then what a selection of the view's own geometry projects, of any kind.
  if (Below(4) == 0) {
    std::vector<VYRBaseUnknown_var> drawn;
    for (const VYRI2DCurve_var& curve : view->GetSketch()->GetComponents<VYRI2DCurve>()) drawn.emplace_back(curve);
    for (const VYRI2DPoint_var& point : view->GetSketch()->GetComponents<VYRI2DPoint>()) drawn.emplace_back(point);
    VYRI2DAssocSelection_var selection;
    if (const VYRBaseUnknown_var selected = PickOfAnyKind(drawn);
        selected && SUCCEEDED(VYR2DAssocSelectionFactory::Create2DAssocSelection(selected, nullptr, selection))) {
      reference = selection;
    }
  }

  // Now and then the reference's frame changes first, and with it the points of its box.
  if (const VYRIDrwTextProperties_var properties = reference; properties && Below(3) != 0) {
    properties->SetFrameShape(Below(24));
    Refused(VYRISpecObject_var(reference)->Build());
  }
  // Now and then, in the drawn view, a text of the scene as it is framed, or its datum target.
  if (const std::optional<VYRBaseUnknown_var> framed = Pick(framedTexts_);
      framed && view == drawing_.view && !(*framed)->IsNull() && Below(4) == 0) {
    reference = *framed;
  }
  // A text mostly; now and then a roughness symbol or a balloon, which rest on generated edges in their own ways.
  const VYRMathPoint2D at = PointNear(view);
  const VYRIDrwAnnotationFactory_var factory(view);
  VYRIDrwAnnotation_var text;
  switch (Below(6)) {
    case 0: text = VYRIDrwAnnotation_var(factory->CreateRoughness(at.x, at.y, u"3.2")); break;
    case 1: text = VYRIDrwAnnotation_var(factory->CreateBalloon(at.x, at.y, at.x + 10, at.y + 10, u"1")); break;
    default: text = VYRIDrwAnnotation_var(factory->CreateText(at.x, at.y, "Hot"));
  }
  if (!text) return Refused(E_FAIL);
  if (Below(4) == 0) {
    Refused(text->AttachOrientation(
        reference, Below(2) == 0 ? VYRAssProjectingMode::kProject : static_cast<VYRAssProjectingMode>(Below(11))));
    return ExpectReferenceNotes();
  }
  VYRAnnAttachment attachment;
  attachment.mode = Below(4) == 0 ? VYRAssProjectingMode::kProject : VYRAssProjectingMode::kHotPoint;
  attachment.behavior = Below(2) == 0 ? VYRAssPositioningBehavior::kProportional : VYRAssPositioningBehavior::kAbsolute;
  attachment.keepOffset = Below(2) == 0;
  const HRESULT status = text->AttachPosition(reference, attachment);
  if (!reference) return ExpectStatus(status, E_INVALIDARG, "AttachPosition without a reference");
  if (attachment.mode == VYRAssProjectingMode::kProject && SelectsLineWithoutLength(reference)) {
    ExpectStatus(status, E_FAIL, "AttachPosition projected on a line without length", {kNotProjected});
    Expect(!text->GetAssociativePosition(), "a refused projection on a line without length left its position");
  } else {
    Refused(status);
  }
  ExpectReferenceNotes();
}

// A text at a hot point of a framed text or of a datum target: it lands on the point nearest to where it stood, and
// is refused, changing nothing, when the frame offers none or every point is beyond reach. The frame then changes, and
// the text takes the point of the same rank, or the first when the new frame offers fewer.
void Soak::AttachAtFrameHotPoint() {
  const VYRIView_var view = Below(2) == 0 ? drawing_.view : *Pick(Views());
  const VYRIDrwAnnotationFactory_var factory(view);
  const VYRMathPoint2D at = PointNear(view);
  const bool isDatumTarget = Below(5) == 0;
  // Every other time a code of each way of offering points in turn, twins and codes that no frame has among them.
  constexpr std::array kShapesInTurn{0, 3, 6, 7, 8, 14, 21, 30, 51, 57, 63, 64, 71, -1, kLastShape + 1};
  const int shape = Below(2) == 0 ? kShapesInTurn[frameInTurn_++ % kShapesInTurn.size()] : Below(kLastShape + 1);
  VYRBaseUnknown_var reference;
  if (isDatumTarget) {
    const bool withLeader = Below(2) == 0;
    reference = factory->CreateDatumTarget(at.x - 8, at.y - 8, at.x, at.y, u"6", u"C2", withLeader);
  } else {
    reference = factory->CreateText(at.x, at.y, "Framed");
    if (const VYRIDrwTextProperties_var properties = reference) {
      properties->SetFrameShape(shape);
      Refused(VYRISpecObject_var(reference)->Build());
    }
  }
  if (!reference) return Refused(E_FAIL);
  const std::vector<VYRMathPoint2D> points = FrameHotPointsOf(reference);

  // By one of the points, or beyond reach of all.
  const std::optional<VYRMathPoint2D> near = Pick(points);
  const bool isOutOfReach = !near || Below(8) == 0;
  const double nudgeX = Between(-0.5, 0.5);
  const VYRMathVector2D nudge(nudgeX, Between(-0.5, 0.5));
  const VYRMathPoint2D place = isOutOfReach ? at + VYRMathVector2D(1e7, 0) : *near + nudge;
  const VYRIDrwAnnotation_var text = VYRIDrwAnnotation_var(factory->CreateText(place.x, place.y, "On"));
  if (!text) return Refused(E_FAIL);
  const VYRAnnAttachment attachment{.mode = VYRAssProjectingMode::kHotPoint, .keepOffset = false};
  HRESULT status = E_FAIL;
  ExpectNoChange(
      [&] {
        status = text->AttachPosition(reference, attachment);
        return FAILED(status);
      },
      "after a refused attachment at a hot point of a frame");
  if (points.empty() || isOutOfReach) {
    Expect(FAILED(status) && !text->GetAssociativePosition(),
           "a text rests on a frame that offers no hot point in reach");
    return Refused(status);
  }
  ExpectStatus(status, S_OK, "AttachPosition at a hot point of a frame");
  const auto distance = [&place](const VYRMathPoint2D& point) { return point.DistanceTo(place); };
  const auto nearest = std::ranges::min_element(points, {}, distance);
  Expect(text->GetPosition().DistanceTo(*nearest) < 1e-6, "a text did not land on the nearest hot point of a frame");
  if (isDatumTarget) return;

  // The rank stays; past the last of the new frame, it is the first.
  const auto rank = static_cast<std::size_t>(nearest - points.begin());
  VYRIDrwTextProperties_var(reference)->SetFrameShape(Below(kLastShape + 1));
  Refused(VYRISpecObject_var(reference)->Build());
  Refused(VYRISpecObject_var(text)->Build());
  const std::vector<VYRMathPoint2D> after = FrameHotPointsOf(reference);
  if (after.empty()) return;
  const VYRMathPoint2D expected = rank < after.size() ? after[rank] : after.front();
  Expect(text->GetPosition().DistanceTo(expected) < 1e-6, "a text did not follow its hot point to the new frame");
}

// A text where two curves of its view cross, or where a curve meets a generated item.
void Soak::AttachAtCrossing() {
  const VYRIView_var view = Below(2) == 0 ? drawing_.view : *Pick(Views());
  const std::vector<VYRBaseUnknown_var> curves = ListCurvesOf(view);
  std::optional<VYRBaseUnknown_var> first = Pick(curves);
  if (!first) return;
  // Now and then what a platform selects of the part: a connector to the cell behind a generated item, whose face may
  // show as several items, each a curve that may cross the other reference.
  if (const VYRIHlrView_var hlr = VYRGetHlrView(view); hlr && Below(4) == 0) {
    if (const std::optional<VYRIDrawItem_var> item = Pick(hlr->GetItems().Items())) {
      VYRIDrwConnector_var connector;
      if (SUCCEEDED(VYRAnnServices::CreateCntrFromGenItem(*item, drawing_.container, connector))) first = connector;
    }
  }
  // Now and then the second one is of another kind, which has no curve to cross.
  VYRBaseUnknown_var second = *Pick(curves);
  if (Below(8) == 0) second = Pick(ListAttachable(view)).value_or(nullptr);
  const VYRMathPoint2D at = PointNear(view);
  const VYRIDrwAnnotation_var text =
      VYRIDrwAnnotation_var(VYRIDrwAnnotationFactory_var(view)->CreateText(at.x, at.y, "X"));
  if (!text) return Refused(E_FAIL);
  VYRAnnAttachment attachment;
  attachment.secondary = second;
  Refused(text->AttachPosition(*first, attachment));
  // A secondary reference must be markupable, and the position reports one that is not.
  ExpectReported("[File: VYRDrwAssociativePositionReferences.cpp");
  ExpectReferenceNotes();
}

namespace {

VYRMathPoint2D MiddleOf(const IDMCurve2D_var& curve) {
  double start = 0;
  double end = 0;
  curve->GetParameterRange(start, end);
  const double middle = (start + end) / 2;
  VYRMathPoint2D point;
  curve->EvaluatePoints(std::span(&middle, 1), std::span(&point, 1));
  return point;
}

bool IsParallelLine(const VYRBaseUnknown_var& curve, const VYRMathVector2D& direction) {
  const IDMLine2D_var line(curve);
  if (!line) return false;
  VYRMathPoint2D origin;
  VYRMathVector2D along;
  line->GetLineData(origin, along);
  return std::abs(along.Normalized().Cross(direction.Normalized())) < 1e-9;
}

}  // namespace

// A text where a line drawn across a face of a generated view meets it. The face shows as several items, a wall as its
// silhouettes and a turned face as its outlines, and a connector to the face holds them with the edges that bound it.
// Of the crossings, those on both curves win over those on an extension, and of those the nearest to where the text
// stood; the one through the middle of an item is such a crossing. A line along the silhouettes of a wall meets none
// of them: the text rests only where it meets an edge, or stays where it stood, unattached.
void Soak::AttachAcrossFace() {
  // The views that see walls and turned faces from the side, and those that the edits made.
  std::vector<VYRIView_var> views{front_->view,   flangeSide_->view, knob_->view,
                                  section_->view, detail_->view,     auxiliary_->view};
  for (const VYRIView_var& view : ShapedViews()) views.push_back(view);
  const VYRIView_var view = *Pick(views);
  const VYRIHlrView_var hlr = VYRGetHlrView(view);
  if (view->IsNull() || !hlr) return;
  std::vector<std::pair<VYRCell_var, std::vector<VYRIDrawItem_var>>> faces;
  for (const VYRIDrawItem_var& item : hlr->GetItems()) {
    const VYRCell_var cell = item->GetCell();
    if (!item->Answers<IDMCurve2D>() || !VYRFace_var(cell)) continue;
    const auto face = std::ranges::find(faces, cell, [](const auto& entry) { return entry.first; });
    if (face == faces.end()) {
      faces.emplace_back(cell, std::vector{item});
    } else {
      face->second.push_back(item);
    }
  }
  std::erase_if(faces, [](const auto& entry) { return entry.second.size() < 2; });
  const std::optional<std::pair<VYRCell_var, std::vector<VYRIDrawItem_var>>> face = Pick(faces);
  if (!face) return Refused(E_FAIL);
  const std::vector<VYRIDrawItem_var>& items = face->second;
  const int first = Below(static_cast<int>(items.size()));
  const int second = (first + 1 + Below(static_cast<int>(items.size()) - 1)) % static_cast<int>(items.size());
  const VYRMathPoint2D aimed = MiddleOf(IDMCurve2D_var(items[first]));
  const VYRMathPoint2D other = MiddleOf(IDMCurve2D_var(items[second]));
  const VYRMathVector2D across = other - aimed;
  if (across.Norm() < 0.5) return Refused(E_FAIL);
  // Mostly to the face, whose connector holds all of its items; now and then to the one silhouette of an item.
  VYRBaseUnknown_var connector;
  if (Below(4) == 0) {
    VYRIDrwConnector_var silhouette;
    if (FAILED(VYRAnnServices::CreateCntrFromGenItem(items[first], drawing_.container, silhouette))) {
      return Refused(E_FAIL);
    }
    connector = silhouette;
  } else {
    const VYRIProduct_var product = items[first]->GetProduct();
    if (!product || !VYRDrwConnectorFactory::CanConnect(product, face->first, nullptr)) return Refused(E_FAIL);
    connector = VYRDrwConnectorFactory::CreateDrwConnector(drawing_.container, product, face->first, nullptr, view);
  }
  const VYRI2DWFFactory_var draw(view);
  const double nearX = Between(-2, 2);
  const VYRMathPoint2D near = aimed + VYRMathVector2D(nearX, Between(-2, 2));
  const VYRIDrwAnnotation_var text =
      VYRIDrwAnnotation_var(VYRIDrwAnnotationFactory_var(view)->CreateText(near.x, near.y, "Across"));
  if (!text) return Refused(E_FAIL);
  const VYRMathPoint2D stood = text->GetPosition();

  const VYRIDrawItem_var& aimedItem = items[first];
  if (const IDMLine2D_var line = aimedItem; line && Below(5) == 0) {
    VYRMathPoint2D origin;
    VYRMathVector2D along;
    line->GetLineData(origin, along);
    const VYRMathVector2D aside = VYRMathVector2D(-along.y, along.x).Normalized() * 3;
    const VYRBaseUnknown_var parallel = draw->CreateLine(aimed + aside - along, aimed + aside + along);
    const HRESULT status = text->AttachPosition(connector, {.secondary = parallel});
    ExpectReferenceNotes();
    if (FAILED(status)) {
      Expect(!text->GetAssociativePosition(), "a refused crossing left its position");
      return Expect(text->GetPosition().DistanceTo(stood) < 1e-9, "a refused crossing moved its text");
    }
    // It meets what else the connector holds, such as the edges that bound the wall.
    VYRIDrwMarkupable_var held;
    text->GetAssociativePosition()->GetReferenceMarkupable(VYRISpecObject_var(connector), held);
    const VYRIDrwBagOfItems_var bag(held);
    const bool meetsOne = bag && std::ranges::any_of(bag->GetItemList(), [&](const VYRBaseUnknown_var& item) {
                            return item.Answers<IDMCurve2D>() && !IsParallelLine(item, along);
                          });
    return Expect(meetsOne || text->GetPosition().DistanceTo(stood) < 1e-9,
                  "a text rests where a line along a wall meets none of what its connector holds");
  }
  const VYRI2DLine_var line = draw->CreateLine(aimed - across * 0.25, other + across * 0.25);
  const HRESULT status = text->AttachPosition(connector, {.secondary = VYRBaseUnknown_var(line)});
  ExpectReferenceNotes();
  if (FAILED(status)) return Refused(status);
  // Where the connector holds the item aimed at and the line crosses it, the crossing is a point of the line drawn,
  // found as near as the one aimed at or nearer.
  VYRIDrwMarkupable_var held;
  text->GetAssociativePosition()->GetReferenceMarkupable(VYRISpecObject_var(connector), held);
  const VYRIDrwBagOfItems_var bag(held);
  // A line that runs along the item aimed at, as between two silhouettes in line, does not cross it there.
  if (!bag || !bag->GetItemList().Contains(items[first]) || IsParallelLine(items[first], across)) return;
  const VYRMathPoint2D at = text->GetPosition();
  const double onLine = std::abs(across.Normalized().Cross(at - aimed));
  const double scale = 1e-6 * (1 + across.Norm() + std::abs(aimed.x) + std::abs(aimed.y));
  Expect(onLine < scale && at.DistanceTo(near) <= aimed.DistanceTo(near) + scale,
         "a text across a face rests at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ") instead of (" +
             std::to_string(aimed.x) + ", " + std::to_string(aimed.y) + ")");
}

namespace {

std::optional<VYRMathPoint2D> PointOfPart(const VYRIHlrView_var& hlr, const VYRMathPoint2D& near) {
  std::optional<VYRMathPoint2D> nearest;
  for (const IDMPoint2D_var& item : VYRQueryAll<IDMPoint2D>(hlr->GetItems())) {
    VYRMathPoint2D point;
    if (SUCCEEDED(item->GetPointData(point)) && (!nearest || point.DistanceTo(near) < nearest->DistanceTo(near))) {
      nearest = point;
    }
  }
  return nearest;
}

}  // namespace

// A text on a point of the part, which each view of the knob draws as a generated item of its own, and then the mark
// moved in the part. The text follows the point and keeps its offset from it, however it rests on it: on the item,
// or through a connector to the vertex behind it. Now and then the text is of another view, which does not draw the
// point, so that it has nothing to follow.
void Soak::RestOnPartPoint() {
  const GeneratedView& shown = Below(2) == 0 ? *knob_ : *knobBelow_;
  if (shown.view->IsNull()) return;
  const VYRList<IDMPoint2D_var> points = VYRQueryAll<IDMPoint2D>(shown.hlr->GetItems());
  const std::optional<IDMPoint2D_var> item = Pick(std::vector(points.begin(), points.end()));
  if (!item) return Refused(E_FAIL);
  VYRMathPoint2D point;
  if (FAILED((*item)->GetPointData(point))) return Refused(E_FAIL);
  VYRBaseUnknown_var reference = *item;
  if (Below(3) == 0) {
    VYRIDrwConnector_var connector;
    if (FAILED(VYRAnnServices::CreateCntrFromGenItem(VYRIDrawItem_var(*item), drawing_.container, connector))) {
      return Refused(E_FAIL);
    }
    reference = connector;
  }
  const bool isAway = Below(10) == 0;
  const VYRIView_var home = isAway ? *Pick(Views()) : shown.view;
  const double atX = Between(-6, 6);
  const VYRMathPoint2D at = point + VYRMathVector2D(atX, Between(-6, 6));
  const VYRIDrwAnnotation_var text =
      VYRIDrwAnnotation_var(VYRIDrwAnnotationFactory_var(home)->CreateText(at.x, at.y, "Mark"));
  if (!text) return Refused(E_FAIL);
  const HRESULT status = text->AttachPosition(reference);
  ExpectReferenceNotes();
  if (FAILED(status) || isAway) return Refused(status);
  const VYRMathVector2D offset = text->GetPosition() - point;

  const double movedX = Between(13, 16);
  const double movedY = Between(-3, 3);
  const VYRMathPoint moved(movedX, movedY, Between(15, 21));
  Refused(knobMarks_->SetBody(
      VYRMake<VYRBody>(VYRBodyDefinition{.id = "Marks", .vertices = {{"Point", {moved.x, moved.y, moved.z}}}})));
  for (const GeneratedView* generated : {&*knob_, &*knobBelow_}) {
    if (!generated->view->IsNull()) Refused(VYRISpecObject_var(generated->view)->Update());
  }
  Refused(VYRISpecObject_var(text)->Build());
  const std::optional<VYRMathPoint2D> followed = PointOfPart(shown.hlr, point);
  if (!followed) return Refused(E_FAIL);
  const VYRMathVector2D kept = text->GetPosition() - *followed;
  Expect((kept - offset).Norm() < 1e-6, "a text on a point of the part keeps (" + std::to_string(kept.x) + ", " +
                                            std::to_string(kept.y) + ") from it instead of (" +
                                            std::to_string(offset.x) + ", " + std::to_string(offset.y) + ")");
}

// What a platform asks of a position when it re-anchors an annotation on its reference, or moves it in space, and what
// it reads back.
void Soak::ReanchorAttachment() {
  std::vector<VYRIDrwAssociativePosition_var> positions;
  for (const VYRBaseUnknown_var& element : ListElements()) {
    if (const VYRIDrwAnnotation_var annotation = element) {
      if (const VYRIDrwAssociativePosition_var position = annotation->GetAssociativePosition()) {
        positions.push_back(position);
      }
    }
  }
  const std::optional<VYRIDrwAssociativePosition_var> picked = Pick(positions);
  if (!picked) return;
  const VYRIDrwAssociativePosition_var& position = *picked;
  const VYRMathPoint2D point = PointNear(ViewOf(OwnerOf(position)));
  switch (Below(4)) {
    case 0: Refused(position->UpdateReferenceData({OddOr(point.x), point.y})); break;
    case 1: {
      // No 2D reference moves in space: the position says so and keeps what it had.
      const VYRMathPoint spot(OddOr(point.x), point.y, Between(-5, 5));
      const HRESULT status = position->Set3DViewPoint(spot, Below(2) == 0);
      if (!std::isfinite(spot.x)) {
        ExpectStatus(status, E_INVALIDARG, "Set3DViewPoint to a point that is not finite");
      } else {
        Refused(status);
        ExpectReported("[File: VYRDrwAssociativePositionCompute.cpp");
      }
      Refused(position->Update3DReferenceData(spot));
      break;
    }
    case 2: {
      VYRBaseUnknown_var positional;
      VYRBaseUnknown_var secondary;
      Refused(position->GetReferencedObjects(positional, secondary));
      VYRMathPoint anchor;
      Refused(position->Get3DViewPoint(anchor));
      int version = 0;
      Refused(position->GetModelVersion(version));
      Refused(position->CheckReferences());
      // What the reference stands for: the items of a bag, when the reference is a connector to generated ones.
      VYRIDrwMarkupable_var markupable;
      if (SUCCEEDED(position->GetReferenceMarkupable(position->GetPositionalReference(), markupable))) {
        if (const VYRIDrwBagOfItems_var bag = markupable) {
          for (int item = 1; item <= bag->GetNumberOfItems(); ++item) bag->GetItem(item);
          bag->EmptyBag();
        }
      }
      break;
    }
    default: {
      // As a list of what the position points at, for a copy.
      VYRListValVYRBaseUnknown_var pointed;
      VYRListValVYRBaseUnknown_var others;
      if (const VYRIDrwElement_var element = position) Refused(element->GetPointedElements(pointed, others));
      // The platform's update of a feature that is out of date.
      Refused(VYRISpecObject_var(position)->Update());
    }
  }
  Refused(position->ComputePosition());
  if (const VYRISpecObject_var owner = OwnerOf(position)) Refused(owner->Build());
}

// What a platform asks of an orientation: another angle or point of view, another delta or criteria, a reference in
// space, and what it reads back.
void Soak::ReaimOrientation() {
  std::vector<VYRIDrwAssociativeOrientation_var> orientations;
  for (const VYRBaseUnknown_var& element : ListElements()) {
    if (const VYRIDrwAnnotation_var annotation = element) {
      if (const VYRIDrwAssociativeOrientation_var orientation = annotation->GetAssociativeOrientation()) {
        orientations.push_back(orientation);
      }
    }
  }
  const std::optional<VYRIDrwAssociativeOrientation_var> picked = Pick(orientations);
  if (!picked) return;
  const VYRIDrwAssociativeOrientation_var& orientation = *picked;
  const VYRIView_var view = ViewOf(OwnerOf(orientation));
  const VYRMathPoint2D point = PointNear(view);
  switch (Below(5)) {
    case 0: {
      const double angle = OddOr(Between(-180, 180));
      const bool withPoint = Below(8) != 0;
      IgnoreIfBad(!withPoint || !std::isfinite(angle),
                  [&] { orientation->SetAngleCriteria2D(withPoint ? &point : nullptr, &angle); });
      if (!withPoint) ExpectReported(kNoCriteria);
      break;
    }
    case 1: {
      const VYRMathPoint spot(point.x, point.y, Between(-5, 5));
      const double angle = OddOr(Between(-180, 180));
      const bool withAngle = Below(8) != 0;
      IgnoreIfBad(!withAngle || !std::isfinite(angle),
                  [&] { orientation->SetAngleCriteria3D(&spot, withAngle ? &angle : nullptr); });
      if (!withAngle) ExpectReported(kNoCriteria);
      std::vector<VYRMathPoint> points;
      std::vector<VYRMathVector> directions;
      Refused(orientation->PreviewDirections3D(points, directions));
      VYRMathPoint start;
      VYRMathPoint end;
      Refused(orientation->GetResultSegment3D(start, end));
      // A reference of the view, seen from a point in space.
      if (const std::optional<VYRBaseUnknown_var> reference = Pick(ListAttachable(view ? view : drawing_.view))) {
        Refused(orientation->SetOrientationReference(*reference, 0, &spot));
        ExpectReferenceNotes();
        // A detail callout hands over the curve of its profile nearest to a point of the view, which this has not.
        ExpectReported("[File: VYRDrwAssociativeObjectConnectors.cpp");
      }
      break;
    }
    case 2: {
      const double delta = OddOr(Between(-10, 10));
      const HRESULT status = orientation->SetProjectingDelta(delta);
      if (!std::isfinite(delta)) {
        ExpectStatus(status, E_INVALIDARG, "SetProjectingDelta of a value that is not finite");
      } else {
        ExpectStatus(status, S_OK, "SetProjectingDelta");
      }
      orientation->GetProjectingDelta();
      break;
    }
    case 3: {
      // These criteria are only stored; one of them stops the recomputation.
      switch (Below(5)) {
        case 0: Refused(orientation->SetCriteria2()); break;
        case 1: Refused(orientation->SetCriteria3()); break;
        case 2: Refused(orientation->SetCriteria4()); break;
        case 3: Refused(orientation->SetCriteria5()); break;
        default: break;
      }
      Refused(Below(2) == 0 ? orientation->SetCriteriaFlag() : orientation->ClearCriteriaFlag());
      orientation->GetCriteriaFlag();
      break;
    }
    default: {
      VYRBaseUnknown_var object;
      Refused(orientation->GetReferenceObject(object));
      int version = 0;
      Refused(orientation->GetModelVersion(version));
      orientation->IsInvalid();
      VYRListValVYRBaseUnknown_var pointed;
      VYRListValVYRBaseUnknown_var others;
      if (const VYRIDrwElement_var element = orientation) Refused(element->GetPointedElements(pointed, others));
      Refused(VYRISpecObject_var(orientation)->Update());
    }
  }
  Refused(orientation->ComputeOrientation());
  if (const VYRISpecObject_var owner = OwnerOf(orientation)) Refused(owner->Build());
  ExpectReferenceNotes();
}

// Cuts a position or an orientation from its references, as the platform does for an isolated copy: only from a
// connector to 3D, or from any.
void Soak::IsolateAttachment() {
  std::vector<VYRIAnnIsolate_var> features;
  for (const VYRBaseUnknown_var& element : ListElements()) {
    if (const VYRIDrwAnnotation_var annotation = element) {
      if (const VYRIAnnIsolate_var position = annotation->GetAssociativePosition()) features.push_back(position);
      if (const VYRIAnnIsolate_var orientation = annotation->GetAssociativeOrientation()) {
        features.push_back(orientation);
      }
    }
  }
  const std::optional<VYRIAnnIsolate_var> feature = Pick(features);
  if (!feature) return;
  const VYRISpecObject_var owner = OwnerOf(*feature);
  const bool onlyIfIsolable = Below(2) == 0;
  const bool isIsolable = feature->get()->HasIsolableReference();
  // A position that has lost its reference has nothing to be cut from.
  const VYRIDrwAssociativePosition_var position = *feature;
  const bool isLost = position && !position->GetPositionalReference();
  const HRESULT status = feature->get()->Isolate(onlyIfIsolable);
  if (onlyIfIsolable && !isIsolable && !isLost) {
    ExpectStatus(status, S_FALSE, "Isolate of what rests on no connector");
  } else if (!isLost) {
    ExpectStatus(status, S_OK, "Isolate of an attachment");
  } else {
    Refused(status);
  }
  if (owner) Refused(owner->Build());
}

// Points an attached text at another reference of any kind, now and then a wrong one: of another view, no
// annotation's, or none; and then changes the reference itself as a user would.
void Soak::ChangeAttachedReference() {
  std::vector<VYRIDrwAnnotation_var> attached;
  for (const VYRBaseUnknown_var& element : ListElements()) {
    if (const VYRIDrwAnnotation_var annotation = element;
        annotation && (annotation->GetAssociativePosition() || annotation->GetAssociativeOrientation())) {
      attached.push_back(annotation);
    }
  }
  const std::optional<VYRIDrwAnnotation_var> annotation = Pick(attached);
  if (!annotation) return;
  const VYRIView_var view = ViewOf(*annotation);
  if (!view) return;
  if (const VYRIDrwAssociativeOrientation_var orientation = annotation->get()->GetAssociativeOrientation();
      orientation && Below(2) == 0) {
    const VYRBaseUnknown_var reference =
        Below(10) == 0 ? VYRBaseUnknown_var(view) : Pick(ListAttachable(view)).value_or(nullptr);
    const VYRMathPoint2D point = annotation->get()->GetPosition();
    const HRESULT status = orientation->SetOrientationReference2D(reference, 0, Below(4) == 0 ? nullptr : &point);
    if (!reference) {
      ExpectStatus(status, E_UNEXPECTED, "SetOrientationReference2D without a reference");
    } else if (reference == VYRBaseUnknown_var(view)) {
      ExpectStatus(status, E_INVALIDARG, "SetOrientationReference2D on a view", {kNotOrientable});
    } else {
      Refused(status);
    }
    ExpectReferenceNotes();
    ExpectReported("[File: VYRDrwAssociativeOrientation");
    // A detail callout hands over the curve of its profile nearest to the point, and reports a missing one.
    ExpectReported("[File: VYRDrwAssociativeObjectConnectors.cpp");
    return Refused(VYRISpecObject_var(*annotation)->Build());
  }
  const VYRIDrwAssociativePosition_var position = annotation->get()->GetAssociativePosition();
  if (!position) return;
  // The reference changes as a user changes it, and the text follows, or what it rests on is given a frame anew.
  VYRISpecObject_var positional;
  VYRISpecObject_var secondary;
  position->GetPositionReferences(positional, secondary);
  if (const VYRIDrwDimDimension_var dimension = positional; dimension && Below(2) == 0) {
    const VYRIDrwDimExtensionLineLinear_var legs(dimension->GetExtensionLines());
    if (legs && Below(2) == 0) {
      const VYRDimFunnel funnel{Between(0.5, 4), Between(0.5, 4), Below(2) == 0, static_cast<FunnelSide>(Below(3))};
      Refused(legs->SetFunnel(Below(3) == 0 ? nullptr : &funnel));
    } else if (legs) {
      Refused(legs->SetSlantAngle(OddOr(Between(-60, 60))));
    }
    Refused(VYRISpecObject_var(dimension)->Build());
    return ExpectReferenceNotes();
  }
  // What a platform stores itself: a feature of the drawing, or the reference of another position; now and then the
  // view, which no position can rest on.
  std::vector<VYRBaseUnknown_var> features;
  for (const VYRBaseUnknown_var& element : ListAttachable(view)) {
    if (!element->Answers<VYRIDrawItem>() && element->Answers<VYRISpecObject>()) features.push_back(element);
  }
  for (const VYRBaseUnknown_var& element : ListElements()) {
    if (const VYRIDrwAnnotation_var other = element; other && other->GetAssociativePosition()) {
      if (const VYRISpecObject_var taken = other->GetAssociativePosition()->GetPositionalReference();
          taken && !taken.Answers<VYRIDrawItem>()) {
        features.emplace_back(taken);
      }
    }
  }
  const VYRBaseUnknown_var reference = Below(12) == 0 ? VYRBaseUnknown_var(view) : Pick(features).value_or(nullptr);
  const HRESULT status = position->SetPositionReferences(reference, nullptr);
  Refused(status);
  ExpectReported("[File: VYRDrwAssociativePositionReferences.cpp");
  Refused(VYRISpecObject_var(*annotation)->Build());
}

// What a platform reads of a reference while the user places an annotation on it: the points that it snaps to, the
// hole or thread behind it, where it proposes a note, the data that an anchor would keep and the direction that it
// gives. Now and then at a point that is not finite. Reading changes nothing.
void Soak::ReadReference() {
  const VYRIView_var view = Below(2) == 0 ? drawing_.view : *Pick(Views());
  std::vector<VYRBaseUnknown_var> references = ListAttachable(view);
  for (const VYRI2DPoint_var& point : view->GetSketch()->GetComponents<VYRI2DPoint>()) references.emplace_back(point);
  const VYRBaseUnknown_var reference = PickOfAnyKind(references);
  if (!reference) return;
  const VYRMathPoint2D near = PointNear(view);
  const VYRMathPoint2D at{OddOr(near.x), near.y};
  const auto mode = static_cast<VYRAssProjectingMode>(Below(10));
  const auto behavior = static_cast<VYRAssPositioningBehavior>(Below(2));
  ExpectNoChange(
      [&] {
        if (const VYRIDrwMarkupable_var markupable = reference) {
          std::vector<VYRMathPoint2D> hotPoints;
          Refused(markupable->GetHotPoints(hotPoints));
          Refused(markupable->ComputeHotPoints(kCurrentAssociativeVersion, hotPoints));
          VYRBaseUnknown_var techno;
          Refused(markupable->GetTechnoObject(techno));
          VYRMathPoint2D text;
          VYRMathPoint2D leader;
          Refused(markupable->GetTextAndLeaderPositions(&text, Below(2) == 0 ? &leader : nullptr, &at));
          VYRMathPoint2D local;
          double shift = 0;
          double delta = 0;
          if (SUCCEEDED(markupable->ComputeReferenceData(local, shift, delta, at, behavior, mode, Below(2) == 0,
                                                         kCurrentAssociativeVersion))) {
            VYRMathPoint2D back;
            Refused(markupable->ComputeViewPointFromReferenceData(back, local, shift, delta, behavior, mode,
                                                                  kCurrentAssociativeVersion));
          }
        }
        if (const VYRIDrwOrientable_var orientable = reference) {
          std::vector<VYRMathPoint2D> points;
          std::vector<VYRMathDirection2D> directions;
          orientable->ComputeDirections(at, Below(2) == 0 ? 90.0 : Between(-180, 180), points, directions, mode,
                                        kCurrentAssociativeVersion);
          orientable->ComputeDirectionThroughPoint(at, Between(-3, 3), points, directions);
          orientable->ComputeDirectionAtAngle(Between(-3, 3), points, directions);
        }
        return true;
      },
      "after reading a reference");
  ExpectReferenceNotes();
}

// A text on the references that the other attachments meet too seldom to count on, each in turn: the edge of the part
// behind a generated item and one of its vertices, as a platform selects them; the arc that an angle draws; the
// generated items behind a connector, asked for what they stand for; an ellipse at its centre and at a point of it
// that is the origin of its view; and what a caller should not give.
void Soak::AttachAtRarerReference() {
  switch (rarerInTurn_++ % 7) {
    case 0: return AttachToCellBehindItem(/*toVertex=*/false);
    case 1: return AttachToCellBehindItem(/*toVertex=*/true);
    case 2: return AttachToArcOfAngle();
    case 3: return AskItemsWhatTheyStandFor();
    case 4: return AttachToEllipseAt(/*throughOrigin=*/false);
    case 5: return AttachToEllipseAt(/*throughOrigin=*/true);
    default: return AttachToWhatCannotHoldIt();
  }
}

// The views of a block, a flange and a knob that can still take a text: a delete may have taken one, with its dress-up.
std::vector<const GeneratedView*> Soak::PartViewsToAnnotate() const {
  std::vector<const GeneratedView*> views;
  for (const GeneratedView* generated : {&*top_, &*flange_, &*knob_}) {
    if (generated->view->GetDressUp()) views.push_back(generated);
  }
  return views;
}

// A selection of the cell behind an item of a generated view: the anchor rests on a connector to the part.
void Soak::AttachToCellBehindItem(bool toVertex) {
  const std::optional<const GeneratedView*> picked = Pick(PartViewsToAnnotate());
  if (!picked) return;
  const GeneratedView& generated = **picked;
  // A closed edge has no vertex.
  const auto hasVertices = [](const VYREdge_var& edge) {
    return edge->GetVertices().first && edge->GetVertices().second;
  };
  std::vector<VYRIDrawItem_var> items;
  const auto generatedItems = generated.hlr->GetItems();
  for (const VYRIDrawItem_var& item : generatedItems.Items()) {
    if (const VYREdge_var edge = item->GetCell(); edge && (!toVertex || hasVertices(edge))) items.push_back(item);
  }
  const std::optional<VYRIDrawItem_var> item = Pick(items);
  if (!item) return;
  VYRCell_var cell = item->get()->GetCell();
  if (toVertex) {
    const std::pair<VYRVertex_var, VYRVertex_var> ends = VYREdge_var(cell)->GetVertices();
    cell = Below(2) == 0 ? VYRCell_var(ends.first) : VYRCell_var(ends.second);
  }
  const VYRIBRepAccess_var access = VYRBRepDecodeCellInBody(cell, item->get()->GetBody());
  VYRI2DAssocSelection_var selection;
  Expect(access && SUCCEEDED(VYR2DAssocSelectionFactory::Create2DAssocSelection(access, nullptr, selection)),
         "no selection of the cell behind a generated item");
  const VYRMathPoint2D at = PointNear(generated.view);
  const VYRIDrwAnnotation_var text =
      VYRIDrwAnnotation_var(VYRIDrwAnnotationFactory_var(generated.view)->CreateText(at.x, at.y, "Cell"));
  if (!text) return Refused(E_FAIL);
  VYRAnnAttachment attachment;
  attachment.mode = Below(2) == 0 ? VYRAssProjectingMode::kProject : VYRAssProjectingMode::kHotPoint;
  attachment.keepOffset = Below(2) == 0;
  const HRESULT status = text->AttachPosition(selection, attachment);
  Refused(status);
  if (SUCCEEDED(status)) {
    const VYRIDrwAssociativePosition_var position = text->GetAssociativePosition();
    Expect(position && position->GetPositionalReference().Answers<VYRIDrwConnector>(),
           "a text on a selected cell of the part rests on no connector");
  }
  ExpectReferenceNotes();
}

// A text on the line of an angle's value: an angle draws no line of its own under its value, so the anchor follows the
// arc of the angle, and the view point comes back from what it keeps.
void Soak::AttachToArcOfAngle() {
  std::vector<VYRBaseUnknown_var> angles;
  for (const VYRBaseUnknown_var& element : ListElements()) {
    if (const VYRIDrwDimDimension_var dimension = element;
        dimension && dimension->GetDimensionType() == DimensionType::kAngle) {
      angles.push_back(element);
    }
  }
  // Once a delete has taken them all, an angle of two lines drawn for it.
  if (angles.empty()) {
    VYRDimensionDefinition definition(DimensionType::kAngle);
    for (const VYRI2DLine_var& line : {drawing_.Line({-55, 35}, {-35, 35}), drawing_.Line({-55, 35}, {-45, 52})}) {
      definition.selections.push_back({drawing_.view, line});
    }
    definition.position = VYRMathPoint2D(-40, 42);
    VYRIDrwDimDimension_var angle;
    const HRESULT status = VYRIAnnFactory_var(drawing_.view)->CreateDimensionFromDefinition(definition, angle);
    if (FAILED(status)) return Refused(status);
    angles.emplace_back(angle);
  }
  const VYRBaseUnknown_var angle = *Pick(angles);
  const VYRIDrwMarkupable_var markupable = angle;
  const VYRMathPoint2D near = VYRIDrwAnnotation_var(angle)->GetPosition();
  const VYRMathPoint2D at{near.x + Between(-10, 10), near.y + Between(-10, 10)};
  const auto behavior = static_cast<VYRAssPositioningBehavior>(Below(2));
  ExpectNoChange(
      [&] {
        VYRMathPoint2D local;
        double shift = 0;
        double delta = 0;
        const HRESULT made = markupable->ComputeReferenceData(
            local, shift, delta, at, behavior, VYRAssProjectingMode::kValueLine, false, kCurrentAssociativeVersion);
        Refused(made);
        if (SUCCEEDED(made)) {
          VYRMathPoint2D back;
          ExpectStatus(
              markupable->ComputeViewPointFromReferenceData(
                  back, local, shift, delta, behavior, VYRAssProjectingMode::kValueLine, kCurrentAssociativeVersion),
              S_OK, "ComputeViewPointFromReferenceData on the arc of an angle");
          Expect(back.DistanceTo(at) < 1e-6, "a point on the arc of an angle did not come back from its anchor");
        }
        // A point or a shift that is not finite is read as well, and changes nothing.
        const VYRMathPoint2D odd{BadReal(), at.y};
        if (SUCCEEDED(markupable->ComputeReferenceData(local, shift, delta, odd, behavior,
                                                       VYRAssProjectingMode::kValueLine, false,
                                                       kCurrentAssociativeVersion))) {
          VYRMathPoint2D back;
          markupable->ComputeViewPointFromReferenceData(back, local, BadReal(), delta, behavior,
                                                        VYRAssProjectingMode::kValueLine, kCurrentAssociativeVersion);
        }
        return true;
      },
      "after reading the arc of an angle");
  const VYRIDrwAnnotation_var text =
      VYRIDrwAnnotation_var(VYRIDrwAnnotationFactory_var(ViewOf(angle))->CreateText(at.x, at.y, "Arc"));
  if (!text) return Refused(E_FAIL);
  VYRAnnAttachment attachment;
  attachment.mode = VYRAssProjectingMode::kValueLine;
  attachment.behavior = behavior;
  ExpectStatus(text->AttachPosition(angle, attachment), S_OK, "AttachPosition on the arc of an angle");
  Expect(text->GetPosition().DistanceTo(at) < 1e-6, "a text kept at its offset from the arc of an angle moved");
  ExpectReferenceNotes();
}

// What the items behind a connector stand for: the first item's own object, else its product; asked with an answer
// already in hand, or of no item, it says so and gives nothing.
void Soak::AskItemsWhatTheyStandFor() {
  const std::optional<const GeneratedView*> picked = Pick(PartViewsToAnnotate());
  if (!picked) return;
  const GeneratedView& generated = **picked;
  const std::optional<VYRIDrawItem_var> item = Pick(generated.hlr->GetItems().Items());
  if (!item) return;
  VYRIDrwConnector_var connector;
  if (FAILED(VYRAnnServices::CreateCntrFromGenItem(*item, drawing_.container, connector))) return Refused(E_FAIL);
  const VYRMathPoint2D at = PointNear(generated.view);
  const VYRIDrwAnnotation_var text =
      VYRIDrwAnnotation_var(VYRIDrwAnnotationFactory_var(generated.view)->CreateText(at.x, at.y, "Item"));
  if (!text) return Refused(E_FAIL);
  const HRESULT status = text->AttachPosition(connector);
  Refused(status);
  ExpectReferenceNotes();
  const VYRIDrwAssociativePosition_var position = text->GetAssociativePosition();
  VYRIDrwMarkupable_var markupable;
  if (FAILED(status) || !position ||
      FAILED(position->GetReferenceMarkupable(position->GetPositionalReference(), markupable))) {
    return;
  }
  const VYRIDrwBagOfItems_var bag = markupable;
  if (!bag) return;
  ExpectNoChange(
      [&] {
        VYRBaseUnknown_var object;
        const HRESULT found = markupable->GetTechnoObject(object);
        if (bag->GetNumberOfItems() == 0) {
          ExpectStatus(found, E_FAIL, "GetTechnoObject of no item");
        } else {
          const VYRIDrawItem_var first = bag->GetItem(1);
          VYRBaseUnknown_var own;
          if (FAILED(first->GetTechnoObject(own)) || !own) own = first->GetProduct();
          ExpectStatus(found, own ? S_OK : E_FAIL, "GetTechnoObject of generated items");
          Expect(object == own, "generated items stand for another object than their first");
        }
        VYRBaseUnknown_var held = generated.view;
        ExpectStatus(markupable->GetTechnoObject(held), E_UNEXPECTED, "GetTechnoObject into a held answer",
                     {"[File: GeneratedItemAdapters.cpp"});
        Expect(held == VYRBaseUnknown_var(generated.view), "GetTechnoObject replaced an answer in hand");
        bag->EmptyBag();
        VYRBaseUnknown_var none;
        ExpectStatus(markupable->GetTechnoObject(none), E_FAIL, "GetTechnoObject of an empty bag");
        Expect(!none, "an empty bag stood for an object");
        return true;
      },
      "after asking generated items what they stand for");
}

// A text at the centre of a selected ellipse, or at the point of it that is the origin of the view: the anchor of one
// is kept as the origin without offset, so the text stays where it was put in both cases, and follows the centre.
void Soak::AttachToEllipseAt(bool throughOrigin) {
  const VYRIView_var& plate = drawing_.view;
  std::vector<VYRBaseUnknown_var> ellipses;
  for (const VYRI2DCurve_var& curve : plate->GetSketch()->GetComponents<VYRI2DCurve>()) {
    if (const IDMEllipse2D_var ellipse = curve) {
      VYRMathPoint2D center;
      VYRMathVector2D major;
      double ratio = 0;
      // Through the origin: along its major axis.
      if (FAILED(ellipse->GetEllipseData(center, major, ratio)) || major.Norm() * ratio < 1) continue;
      if (!throughOrigin || (center + major).DistanceTo(VYRMathO2D) == 0) ellipses.emplace_back(curve);
    }
  }
  if (ellipses.empty()) {
    const VYRMathPoint2D center = throughOrigin ? VYRMathPoint2D(-6, 0) : VYRMathPoint2D(-30, 20);
    const VYRI2DCurve_var drawn = VYRI2DWFFactory_var(plate)->CreateCurve(VYRCurve2D::Ellipse(center, {6, 0}, 0.5));
    if (!drawn) return Refused(E_FAIL);
    ellipses.emplace_back(drawn);
  }
  const VYRBaseUnknown_var ellipse = *Pick(ellipses);
  VYRMathPoint2D center;
  VYRMathVector2D major;
  double ratio = 0;
  IDMEllipse2D_var(ellipse)->GetEllipseData(center, major, ratio);
  const VYRMathPoint2D at = throughOrigin ? VYRMathO2D : center;
  VYRI2DAssocSelection_var selection;
  if (FAILED(VYR2DAssocSelectionFactory::Create2DAssocSelection(ellipse, nullptr, selection))) return Refused(E_FAIL);
  const VYRIDrwAnnotation_var text =
      VYRIDrwAnnotation_var(VYRIDrwAnnotationFactory_var(plate)->CreateText(at.x, at.y, "Ellipse"));
  if (!text) return Refused(E_FAIL);
  VYRAnnAttachment attachment;
  attachment.mode = Below(2) == 0 ? VYRAssProjectingMode::kProject : VYRAssProjectingMode::kHotPoint;
  ExpectStatus(text->AttachPosition(selection, attachment), S_OK, "AttachPosition on a selected ellipse");
  Expect(text->GetPosition().DistanceTo(at) < 1e-6, "a text put on a selected ellipse moved");
  Refused(VYRISpecObject_var(text)->Build());
  Expect(text->GetPosition().DistanceTo(at) < 1e-6, "a text on a selected ellipse moved when built again");
  ExpectReferenceNotes();
}

// What a caller should not give: no reference, the view itself, a face of the part, which no selection takes, or a
// selection of an edge of the part in another view than the text's. A refusal changes nothing.
void Soak::AttachToWhatCannotHoldIt() {
  const VYRMathPoint2D at = PointInPlate();
  const VYRIDrwAnnotation_var text =
      VYRIDrwAnnotation_var(VYRIDrwAnnotationFactory_var(drawing_.view)->CreateText(at.x, at.y, "None"));
  if (!text) return Refused(E_FAIL);
  VYRBaseUnknown_var reference;
  const int bad = badInTurn_++ % 4;
  if (bad == 1) reference = drawing_.view;
  if (bad >= 2) {
    const auto generatedItems = top_->hlr->GetItems();
    std::vector<VYRIDrawItem_var> items;
    for (const VYRIDrawItem_var& item : generatedItems.Items()) {
      if (item->GetCell() && (bad == 2) == !VYREdge_var(item->GetCell())) items.push_back(item);
    }
    const std::optional<VYRIDrawItem_var> item = Pick(items);
    if (!item) return;
    VYRI2DAssocSelection_var selection;
    const HRESULT selected = VYR2DAssocSelectionFactory::Create2DAssocSelection(
        VYRBRepDecodeCellInBody(item->get()->GetCell(), item->get()->GetBody()), nullptr, selection);
    if (bad == 2) {
      return ExpectStatus(selected, E_INVALIDARG, "Create2DAssocSelection of a face",
                          {"Feature type not yet supported"});
    }
    Expect(SUCCEEDED(selected), "no selection of an edge of the part");
    reference = selection;
  }
  HRESULT status = E_FAIL;
  ExpectNoChange(
      [&] {
        status = text->AttachPosition(reference, {.mode = VYRAssProjectingMode::kHotPoint});
        return FAILED(status);
      },
      "after a refused attachment to what cannot hold it");
  if (!reference) return ExpectStatus(status, E_INVALIDARG, "AttachPosition without a reference");
  Refused(status);
  if (FAILED(status)) Expect(!text->GetAssociativePosition(), "a refused attachment left its position");
  ExpectReferenceNotes();
  ExpectReported("[File: VYRDrwAssociativePositionReferences.cpp");
}
