// The soak's edits of generated views, their operators and their callouts. Each edit also tries, now and then, the
// arguments that a careless caller passes: null, NaN, infinite, out of range, or an element of the wrong kind. A
// refusal must leave the document as it was; an acceptance must leave it sound, which the walk after each step sees.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "host/annotation/VYRDrwTextFactory.h"
#include "host/annotation/interfaces/VYRIAnnFactory.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/VYRIDftPublic.h"
#include "host/drawing/interfaces/VYRIDftStyle.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIDrwRelation.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"
#include "host/drawing/interfaces/elements/VYRIDrwImageBase.h"
#include "host/drawing/interfaces/elements/VYRIDrwPicture.h"
#include "host/drawing/interfaces/generative/VYRIDftGenVersion.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/drawing/standard/VYRDftGVSToolbox.h"
#include "host/drawing/standard/VYRDftStandardToolbox.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/links/VYRIExternalLink.h"
#include "host/features/undo/VYRJournal.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/math/VYRMathLine2D.h"
#include "host/projection/interfaces/VYRIDrawItem.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/sketch/features/VYRSketchExt.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/sketch/interfaces/VYRI2DConstraint.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "host/solid/geometry/VYRGeometry.h"
#include "host/system/VYRError.h"
#include "host/system/VYRFaultPoint.h"
#include "host/system/VYRIUnknownList.h"
#include "host/system/VYRScope.h"
#include "orvane/pictures/VYRDrwPictureServicesPrivate.h"
#include "orvane/views/operators/OperatorLinks.h"
#include "orvane/views/profiles/VYRDftGenModelToolbox.h"
#include "orvane/views/styles/VYRDftGVSPrivateServices.h"
#include "tests/support/Snapshot.h"
#include "tests/system/Soak.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Beyond it, the edit that shapes a view deletes the oldest that it made, so that each update stays cheap.
constexpr int kMostShapedViews = 5;

// One edit in this many passes a bad argument.
constexpr int kBadOneIn = 4;

// The planes from which a new view may look at the part.
const std::array kPlanes{kTopView, kFrontView, kRightView, kIsometricView};

// The sketches of the part that a section may follow, in the order of the scene: whether the chain closes, and
// whether a stepped section refuses it, as it refuses a step that is not square or a line that comes back over the
// first.
struct PartSketch {
  std::vector<VYRMathPoint2D> chain;
  bool isClosed = false;
  bool isRefusedWhenStepped = false;
};

// A straight cut, a stepped one, one with an oblique step that only an unfolded section can take, a stepped one drawn
// with a line in two, which the copy takes as one, a straight one in three, a stepped one drawn from its far end, one
// that folds back over its first line, a closed one, a straight one in two that turns once at its end, and one that
// folds back past the start of its first line, so that no end of its last line lies over the first.
const std::vector<PartSketch>& PartSketches() {
  static const std::vector<PartSketch> sketches{
      {{{-20, 30}, {120, 30}}},
      {{{-10, 20}, {30, 20}, {30, 40}, {110, 40}}},
      {{{-10, 15}, {40, 15}, {60, 45}, {110, 45}}, false, true},
      {{{-10, 25}, {20, 25}, {45, 25}, {45, 35}, {110, 35}}},
      {{{-10, 32}, {30, 32}, {70, 32}, {110, 32}}},
      {{{110, 20}, {30, 20}, {30, 40}, {-10, 40}}},
      {{{-10, 20}, {60, 20}, {60, 40}, {20, 40}}, false, true},
      {{{0, 10}, {100, 10}, {100, 50}, {0, 50}}, true, true},
      {{{-10, 28}, {25, 28}, {50, 28}, {50, 45}}, false, true},
      {{{-10, 22}, {60, 22}, {60, 42}, {-30, 42}}, false, true},
  };
  return sketches;
}

// The style of each kind of callout that the scene adds to the standard, beside its default.
constexpr const char* kOwnStyle = "Compact";

// The interfaces that say which kind of dress-up a generated view makes.
constexpr std::array kDressUpKinds{"VYRIDrwCenterLine", "VYRIDrwAxisLine", "VYRIDrwThread"};

}  // namespace

// An auxiliary view of the top view, seen across its lower edge, and the part from the front, broken once; each with
// its callout, and a style of each kind of callout.
void Soak::AddViewScene() {
  auxiliary_.emplace(drawing_.AddView(), top_->part, kTopView);
  const VYRIView_var auxiliaryProfile = drawing_.AddView();
  auxiliaryProfile->GetGenerativeSpec()->SetProjectionPlane(kTopView);
  VYRI2DWFFactory_var(auxiliaryProfile)->CreateLine({0, -5}, {100, -5});
  const VYRIGenerSpec_var auxiliary = auxiliary_->view->GetGenerativeSpec();
  auxiliary->AddProjection(auxiliaryProfile, -VYRMathJ, top_->view);
  auxiliary->SetProjectionPlane(VYRIDrwProjectionDriver_var(auxiliary->GetProjectionFeature())->ComputeViewPlane());
  auxiliary_->Update();

  front_.emplace(drawing_.AddView(), top_->part, kFrontView);
  const VYRIView_var breakProfile = drawing_.AddView();
  breakProfile->GetGenerativeSpec()->SetProjectionPlane(kFrontView);
  const VYRISpecObject_var first = drawing_.Line({35, -5}, {35, 25}, breakProfile);
  const VYRISpecObject_var second = drawing_.Line({60, -5}, {60, 25}, breakProfile);
  const VYRIGenerSpec_var front = front_->view->GetGenerativeSpec();
  front->AddBreakView(breakProfile, VYRMathI2D, {first}, {second});
  VYRIUnknownList_var brokenLines;
  VYRIDrwBreakView_var(front->GetBreakViewFeature())->GetBrokenLines(brokenLines);
  VYRIDrwBrokenLines_var(brokenLines->Item(0))->SetTranslation(0, -20);
  front_->Update();

  VYRIDrwCallout_var callout;
  if (SUCCEEDED(drawing_.factory->CreateCalloutForView(auxiliary->GetProjectionFeature(), 0, callout))) {
    top_->view->AddCallout(callout);
  }
  if (SUCCEEDED(drawing_.factory->CreateBreakCallout(front->GetBreakViewFeature(), 1, callout))) {
    front_->view->AddCallout(callout);
  }
  for (const char* type : {kDetailCalloutStyle, kProjectionCalloutStyle, kSectionCalloutStyle}) {
    const VYRIDftStyle_var style = drawing_.Styles()->AddStyle(kOwnStyle, type);
    style->SetString("Type", kStyleOccurrence, type == kDetailCalloutStyle ? "Arrowed circle" : "Corners ans arrows");
    style->SetDouble("Corners.Length", kStyleOccurrence, 3);
    style->SetDouble("Arrows.Length", kStyleOccurrence, 6);
    style->SetInteger("Profile.LineType", kStyleOccurrence, 4);
  }
  for (const GeneratedView* view : {&*auxiliary_, &*front_, &*top_}) view->Update();

  for (const PartSketch& partSketch : PartSketches()) {
    const VYRISketch_var sketch = VYRCreateSketch(VYRISpecObject_var(top_->part)->GetFeatContainer());
    sketch->SetAxisData({0, 0, 10}, VYRMathI, VYRMathJ);
    VYRI2DWFFactory_var(sketch)->CreateChain(partSketch.chain, partSketch.isClosed);
    partSketches_.push_back(sketch);
  }
  elsewhere_.emplace();
}

void Soak::AddFeaturesAside(int features) {
  aside_ = drawing_.AddView();
  const VYRI2DWFFactory_var aside(aside_);
  VYRTransaction transaction(drawing_.document);
  for (int count = CountFeatures(), point = 0; count < features; count = CountFeatures(), ++point) {
    for (int batch = 0; batch < 100; ++batch) aside->CreatePoint({point % 200 + batch * 0.01, point / 200.0});
  }
  transaction.Commit();
  drawing_.document->GetJournal().ClearHistory();
}

std::vector<Soak::Edit> Soak::ViewEdits() {
  return {
      {"shape a view", &Soak::ShapeView, 4},
      {"change a view's options", &Soak::ChangeViewOptions, 3},
      {"place a view", &Soak::PlaceView, 2},
      {"remove an operator", &Soak::RemoveOperator, 1},
      {"break a view", &Soak::BreakView, 2},
      {"ask whether a detail reaches a break", &Soak::AskWhetherDetailReachesBreak, 2},
      {"update every view", &Soak::UpdateEveryView, 2},
      {"dimension a generated view", &Soak::DimensionGeneratedView, 2},
      {"mark an operator", &Soak::MarkOperator, 2},
      {"move a callout's arrow", &Soak::MoveCalloutArrow, 2},
      {"move a callout's text", &Soak::MoveCalloutText, 2},
      {"change a callout's look", &Soak::ChangeCalloutLook, 3},
      {"label a detail with a simple text", &Soak::LabelDetailSimply, 1},
      {"apply a callout style", &Soak::ApplyCalloutStyle, 2},
      {"embed a view's style", &Soak::EmbedViewStyle, 2},
      {"read a view's operators and options", &Soak::ReadViewSpec, 2},
      {"bound a section by the part", &Soak::BoundSectionByPart, 2},
      {"move, scale or turn a view", &Soak::PositionView, 2},
      {"place a view on one of an older release", &Soak::PlaceOnOlderView, 1},
      {"switch a view's styles", &Soak::SwitchViewStyles, 2},
      {"cut and paste", &Soak::CutAndPaste, 2},
      {"paste a generated view", &Soak::PasteGeneratedView, 1},
  };
}

// What the edits of views pick from.

std::vector<VYRIView_var> Soak::GeneratedViews() const {
  std::vector<VYRIView_var> views;
  for (const VYRIView_var view : drawing_.sheet->GetViews()) {
    if (view && VYRGetHlrView(view)) views.push_back(view);
  }
  return views;
}

std::vector<VYRIView_var> Soak::ShapedViews() const {
  std::vector<VYRIView_var> shaped;
  for (const VYRIView_var& view : GeneratedViews()) {
    const bool isOfTheScene = view == top_->view || view == section_->view || view == detail_->view ||
                              view == auxiliary_->view || view == front_->view || view == flange_->view ||
                              view == flangeSide_->view || view == knob_->view || view == knobBelow_->view ||
                              view == pinTop_->view || view == pinCut_->view || view == rimDetail_->view ||
                              view == domeDetail_->view;
    if (!isOfTheScene) shaped.push_back(view);
  }
  return shaped;
}

std::vector<VYRIDrwCallout_var> Soak::ListCallouts() const {
  std::vector<VYRIDrwCallout_var> callouts;
  for (const VYRIView_var& view : GeneratedViews()) {
    for (const VYRIDrwCallout_var callout : view->GetCallouts()) {
      if (callout) callouts.push_back(callout);
    }
  }
  return callouts;
}

bool Soak::IsBad() { return Below(kBadOneIn) == 0; }

double Soak::BadReal() {
  const std::array values{kNaN, kInfinity, -kInfinity, -1e300};
  return values[Below(static_cast<int>(values.size()))];
}

// A refusal must change nothing; what an accepted call did is left to the walk and to the undo.
void Soak::TryBad(const std::function<HRESULT()>& call) {
  HRESULT status = E_FAIL;
  ExpectNoChange(
      [&] {
        status = call();
        return FAILED(status);
      },
      "after a refusal");
  Refused(status);
}

// A setter that answers no status must ignore a bad argument and change nothing.
void Soak::IgnoreIfBad(bool isBad, const std::function<void()>& call) {
  if (!isBad) return call();
  ExpectNoChange(
      [&] {
        call();
        return true;
      },
      "after a bad argument that is to be ignored");
}

// Every change of the store passes the fault point, so a call that passed it none changed nothing. One that made and
// dropped a feature of its own, as a factory does whose definition fails, is compared with the store as it was, which
// a run with checks keeps for that.
void Soak::ExpectNoChange(const std::function<bool()>& call, const char* when) {
  const std::optional<std::string> before = isChecked_ ? std::optional(::Snapshot(drawing_.document)) : std::nullopt;
  VYRFaultPoint::Arm();
  bool isToChangeNothing = false;
  try {
    isToChangeNothing = call();
  } catch (const VYRError&) {
    VYRFaultPoint::Disarm();
    throw;
  }
  const int changes = VYRFaultPoint::Disarm();
  if (isToChangeNothing && changes != 0 && before) ExpectSame(*before, ::Snapshot(drawing_.document), when);
}

// A point about what a generated view shows, in its coordinates.
VYRMathPoint2D Soak::PointIn(const VYRIView_var& view) {
  const std::optional<VYRMathBox2D> box = view->GetGenerativeSpec()->GetBBoxOf2DGeneratedGeom();
  // A view that shows nothing, or that has lost its sense of size, gets a point of the plate.
  if (!box || box->IsEmpty() || !(box->GetDiagonal() < 1000)) return PointInPlate();
  const VYRMathPoint2D low = box->GetLow();
  const VYRMathPoint2D high = box->GetHigh();
  return {Between(std::floor(low.x) - 5, std::ceil(high.x) + 5), Between(std::floor(low.y) - 5, std::ceil(high.y) + 5)};
}

// A profile is drawn as a view that lies on its parent, and the operator takes it off the sheet.
VYRI2DWFFactory_var Soak::StartProfileOn(const VYRIView_var& parent) {
  const VYRIView_var profile = drawing_.AddView();
  profile->GetGenerativeSpec()->SetProjectionPlane(parent->GetGenerativeSpec()->GetProjectionPlane());
  return profile;
}

// The edits of views.

void Soak::ShapeView() {
  const std::vector<VYRIView_var> shaped = ShapedViews();
  if (static_cast<int>(shaped.size()) >= kMostShapedViews) return Refused(VYRDeleteFeature(shaped.front()));
  const VYRIView_var parent = *Pick(GeneratedViews());
  const GeneratedView made(drawing_.AddView(), top_->part, parent->GetGenerativeSpec()->GetProjectionPlane());
  const VYRIGenerSpec_var spec = made.view->GetGenerativeSpec();
  const VYRI2DWFFactory_var profile = StartProfileOn(parent);
  const bool isBad = IsBad();
  const VYRMathPoint2D from = PointIn(parent);
  const VYRMathPoint2D to = PointIn(parent);
  const VYRMathVector side = Below(2) == 0 ? VYRMathJ : -VYRMathI;
  // A third of them follow a sketch of the part, since each sketch takes a way of its own into the profile.
  const int shape = Below(9);
  // Half of the sections are cut in a view that has an axis system already, which the section then follows.
  const bool followsAxis = Below(2) == 0;
  const bool isSection = shape == 0 || shape == 5 || shape >= 7;
  if (isSection && followsAxis) {
    const VYRMathPoint origin{Between(-20, 20), Between(-20, 20), Between(0, 20)};
    Refused(spec->SetAxisSysteme(nullptr, VYRMake<VYRPoint>(origin)));
  }
  switch (shape < 7 ? shape : 5) {
    case 0: {
      // A section along a line, a stepped chain at right angles, or a circle, which no section can take.
      if (isBad && Below(2) == 0) {
        profile->CreateCircle(from, Between(2, 20));
      } else if (Below(3) == 0) {
        const double middle = (from.x + to.x) / 2;
        const std::vector<VYRMathPoint2D> steps{from, {middle, from.y}, {middle, to.y}, to};
        profile->CreateChain(steps, /*closed=*/false);
      } else {
        // Now and then fixed where it lies, as a user fixes a cutting line: a move of the view's axis frees it.
        const VYRISpecObject_var line = profile->CreateLine(from, to);
        if (Below(2) == 0) VYRI2DConstraintFactory_var(profile)->CreateConstraint({{{line}}}, ConstraintType::kFixed);
      }
      {
        const VYRISketch_var cut = Below(3) == 0 ? nullptr : VYRISketch_var(profile);
        const bool unfold = Below(2) == 0;
        const int type = Below(2);
        const VYRMathVector looking = isBad ? VYRMathVector(BadReal(), 0, 0) : side;
        const VYRIView_var calloutView = isBad && Below(2) == 0 ? nullptr : parent;
        const int mode = isBad ? 7 : Below(3);
        TryBad([&] { return spec->AddSection(cut, unfold, type, looking, calloutView, mode, nullptr, nullptr); });
      }
      if (const VYRIDrwProjectionDriver_var driver = spec->GetSectionFeature()) {
        spec->SetProjectionPlane(driver->ComputeViewPlane());
      }
      if (followsAxis) MoveAxisUnderSection(made.view);
      break;
    }
    case 1:
      profile->CreateLine(from, to);
      spec->AddProjection(isBad && Below(2) == 0 ? nullptr : VYRISketch_var(profile),
                          isBad ? VYRMathVector(0, kNaN, 0) : side, parent);
      if (const VYRIDrwProjectionDriver_var driver = spec->GetProjectionFeature()) {
        spec->SetProjectionPlane(driver->ComputeViewPlane());
      }
      break;
    case 2:
    case 3: {
      // A detail, or a quick one, about a circle or inside a polygon; an open chain encloses nothing.
      const double radius = Between(3, 20);
      if (Below(2) == 0) {
        profile->CreateCircle(from, radius);
      } else {
        const std::vector<VYRMathPoint2D> corners{from, from + VYRMathVector2D(radius, 0),
                                                  from + VYRMathVector2D(0, radius)};
        profile->CreateChain(corners, /*closed=*/!isBad);
      }
      const bool quick = Below(2) == 0;
      if (Below(3) == 0) {
        RegisterOperator(spec, VYRBaseUnknown_var(profile), parent, quick, isBad);
        break;
      }
      TryBad([&] {
        return spec->AddClipping(isBad && Below(2) == 0 ? VYRBaseUnknown_var(made.view) : VYRBaseUnknown_var(profile),
                                 parent, quick);
      });
      break;
    }
    case 4: {
      // Broken across the view, or with its two curves on one side only.
      const VYRMathPoint2D low = PointIn(made.view);
      const double width = Between(5, 30);
      const VYRISpecObject_var first = profile->CreateLine({low.x, low.y - 50}, {low.x, low.y + 50});
      const VYRISpecObject_var second = profile->CreateLine({low.x + width, low.y - 50}, {low.x + width, low.y + 50});
      VYRListValVYRISpecObject_var afterBreak;
      if (!isBad || Below(2) == 0) afterBreak.Append(second);
      spec->AddBreakView(profile, isBad ? VYRMathVector2D(kNaN, 0) : VYRMathI2D, {first}, afterBreak);
      break;
    }
    case 5: {
      // A section that follows a sketch of the part, stepped or unfolded; a stepped one refuses an oblique step, a
      // fold and a closed chain when the view is updated, and the wrong kind of element links nothing.
      const VYRISpecObject_var line = profile->CreateLine(from, to);
      const bool unfold = Below(2) == 0;
      // Each sketch in turn: the corners and runs of each take their own way into the section's profile.
      const int followed = followedInTurn_++ % static_cast<int>(partSketches_.size());
      // A line of the drawing is no sketch: the section is made, and follows nothing.
      const VYRBaseUnknown_var sketch3D =
          isBad && Below(2) == 0 ? VYRBaseUnknown_var(line) : VYRBaseUnknown_var(partSketches_[followed]);
      const int mode = Below(3);
      if (!unfold && PartSketches()[followed].isRefusedWhenStepped && sketch3D != line) {
        expectedRaise_ = "VYRDrwError.Invalid3DProfile";
      }
      TryBad([&] { return spec->AddSection(profile, unfold, 0, side, parent, mode, sketch3D, nullptr); });
      if (const VYRISection_var section = spec->GetSectionFeature(); section && sketch3D == line) {
        VYRISpecObject_var link;
        Expect(FAILED(section->QueryLinkTo3DSketch(link)), "a section follows a line of the drawing");
      }
      if (const VYRIDrwProjectionDriver_var driver = spec->GetSectionFeature()) {
        spec->SetProjectionPlane(driver->ComputeViewPlane());
      }
      if (followsAxis) MoveAxisUnderSection(made.view);
      break;
    }
    default: {
      // Cut towards the viewer, between two planes square to the view.
      profile->CreateCircle(from, Between(3, 15));
      const VYRMathPlane plane = spec->GetProjectionPlane();
      const VYRMathVector normal = plane.GetNormal();
      const VYRMathPlane near(plane.GetOrigin() + normal * Between(-20, 20), plane.GetFirstDirection(),
                              plane.GetSecondDirection());
      const VYRMathPlane far(plane.GetOrigin() - normal * 100, plane.GetFirstDirection(), plane.GetSecondDirection());
      TryBad([&] {
        return spec->AddBreakOut(isBad && Below(2) == 0 ? nullptr : VYRBaseUnknown_var(profile),
                                 isBad ? VYRMathVector(kInfinity, 0, 0) : normal, near, far);
      });
    }
  }
  Refused(VYRISpecObject_var(made.view)->Update());
  Expect(!expectedRaise_, std::string("the view was made without raising ") + (expectedRaise_ ? expectedRaise_ : ""));
}

// The axis system of a section's view moved, as a user moves the origin of the view: the cutting line keeps its place
// on the sheet, though the plane of its profile follows the origin across, and one that the user fixed loses that
// constraint.
void Soak::MoveAxisUnderSection(const VYRIView_var& view) {
  const VYRIGenerSpec_var spec = view->GetGenerativeSpec();
  const VYRISection_var section = spec->GetSectionFeature();
  const VYRISketch_var profile = section ? section->GetSketch() : nullptr;
  if (!profile) return;
  const auto cut = [&section] {
    std::vector<VYRMathPoint> points;
    bool isUnfolded = false;
    VYRMathVector direction;
    section->GetProfilePoints(points, isUnfolded, direction);
    return points;
  };
  const std::vector<VYRMathPoint> before = cut();
  VYRMathPoint formerOrigin;
  VYRMathVector horizontal;
  VYRMathVector vertical;
  Refused(profile->GetAxisData(formerOrigin, horizontal, vertical));
  const VYRMathPoint origin{Between(-20, 20), Between(-20, 20), Between(0, 20)};
  Refused(spec->SetAxisSysteme(nullptr, VYRMake<VYRPoint>(origin)));
  const std::vector<VYRMathPoint> after = cut();
  VYRMathPoint profileOrigin;
  Refused(profile->GetAxisData(profileOrigin, horizontal, vertical));
  const VYRMathVector normal = horizontal.Cross(vertical).Normalized();
  // A profile drawn on a view whose axis lies far off keeps its points only to the precision of that distance, and so
  // does the shift back of its curves: the tolerance grows with the largest of the coordinates involved. The gap is
  // measured in that scale, since the square of so large a length is no number.
  const auto reachOf = [](const VYRMathPoint& point) {
    return std::max({std::abs(point.x), std::abs(point.y), std::abs(point.z)});
  };
  const double reach = std::max(reachOf(formerOrigin), reachOf(profileOrigin));
  const auto isNear = [&](const VYRMathPoint& first, const VYRMathPoint& second) {
    const double scale = std::max({1.0, reach, reachOf(first), reachOf(second)});
    const VYRMathVector shift = (second - first) * (1 / scale);
    return (shift - normal * shift.Dot(normal)).Norm() < 1e-6 / scale + 1e-9;
  };
  Expect(std::ranges::equal(before, after, isNear), "a cutting line moved on the sheet with the axis of its view");

  VYRListValVYRI2DConstraint_var own;
  VYRListValVYRI2DConstraint_var toOthers;
  Refused(
      VYRI2DConstraintAnalysis_var(profile)->GetConstraints(profile->GetComponents(kIid<VYRI2DCurve>), own, toOthers));
  Expect(std::ranges::find(own, ConstraintType::kFixed, &VYRI2DConstraint::GetConstraintType) == own.end(),
         "a cutting line stays fixed after a move of the axis of its view");
}

void Soak::ChangeViewOptions() {
  const VYRIView_var view = *Pick(GeneratedViews());
  const VYRIGenerSpec_var spec = view->GetGenerativeSpec();
  const bool isBad = IsBad();
  switch (Below(12)) {
    case 0: spec->SetHiddenLinesMode(isBad ? -3 : Below(2)); break;
    case 1: TryBad([&] { return spec->SetFilletRep(static_cast<FilletRep>(isBad ? 9 : Below(5))); }); break;
    case 2: {
      const char* const kind = isBad ? "VYRIDrwText" : kDressUpKinds[Below(3)];
      const bool generate = Below(2) == 0;
      TryBad([&] { return spec->SetDressUpGeneration(kind, generate); });
      break;
    }
    case 3:
      TryBad([&] { return spec->SetRepresentationMode(static_cast<RepresentationMode>(isBad ? 3 : Below(3))); });
      break;
    case 4: {
      const std::array modes{0, 1, 3, 32};
      const int mode = isBad ? 2 : modes[Below(4)];
      const bool on = Below(2) == 0;
      TryBad([&] { return spec->SetImageMode(mode, on); });
      break;
    }
    case 5: {
      const double screen = isBad ? BadReal() : Between(50, 300);
      const int screenMode = Below(3);
      const int printMode = Below(3);
      const double print = Between(100, 600);
      TryBad([&] { return spec->SetImageDPIPrecision(screenMode, printMode, screen, print); });
      break;
    }
    case 6: TryBad([&] { return spec->SetLimitBoundingBox(isBad ? BadReal() : Between(0, 5)); }); break;
    case 7: spec->SetWireframeExtractionMode(isBad ? 5 : Below(3)); break;
    case 8: {
      // What the wireframe and points of the part look like, and whether the view cuts what the part says.
      const bool on = Below(2) == 0;
      switch (Below(4)) {
        case 0: Refused(spec->Set3DColorInheritance(on)); break;
        case 1: Refused(spec->Set3DPointsSymbol(isBad ? -1 - Below(100) : Below(10))); break;
        case 2: spec->Set3DPointExtractionMode(on); break;
        default: spec->SetUse3DSpec(Below(2));
      }
      break;
    }
    case 9: {
      const bool on = Below(2) == 0;
      Refused(Below(2) == 0 ? spec->SetOcclusionCullingMode(on) : spec->SetHRVparameters(Below(3)));
      break;
    }
    case 10: {
      // The resolutions with their flags packed, as a stored view holds them.
      const int flags = Below(8);
      const double screen = Between(50, 300);
      const double print = isBad ? BadReal() : Between(100, 600);
      TryBad([&] { return spec->SetImageDPIPrecision(flags, screen, print); });
      break;
    }
    default: TryBad([&] { return spec->InitViewAttributes(); });
  }
  Refused(VYRISpecObject_var(view)->Update());
}

// A new plane, a new axis system, or both.
void Soak::PlaceView() {
  const VYRIView_var view = *Pick(GeneratedViews());
  const VYRIGenerSpec_var spec = view->GetGenerativeSpec();
  const bool isBad = IsBad();
  const int choice = Below(6);
  if (choice < 2) {
    const VYRMathPlane plane = kPlanes[Below(static_cast<int>(kPlanes.size()))];
    spec->SetProjectionPlane(
        isBad ? VYRMathPlane(VYRMathPoint(kNaN, 0, 0), plane.GetFirstDirection(), plane.GetSecondDirection()) : plane);
  } else if (choice == 2) {
    // Where the view's 2D origin lies in space; a vector that is not finite is ignored.
    const double x = Between(-50, 50);
    const std::array notFinite{kNaN, kInfinity, -kInfinity};
    const VYRMathVector2D shift{x, isBad ? notFinite[Below(static_cast<int>(notFinite.size()))] : Between(-50, 50)};
    IgnoreIfBad(isBad, [&] { spec->Set2Dto3DVector(shift); });
  } else if (choice == 3) {
    // The axis system of another view, copied; what is no feature gives none.
    std::vector<VYRISpecObject_var> axisSystems;
    for (const VYRIView_var& other : GeneratedViews()) {
      VYRISpecObject_var axisSystem;
      if (other != view && SUCCEEDED(other->GetGenerativeSpec()->GetDrwAxisSysteme(axisSystem))) {
        axisSystems.push_back(axisSystem);
      }
    }
    const std::optional<VYRISpecObject_var> source = isBad ? std::nullopt : Pick(axisSystems);
    if (!isBad && !source) return;
    TryBad([&] { return spec->SetDrwAxisSysteme(source ? VYRBaseUnknown_var(*source) : nullptr); });
  } else {
    const VYRMathPoint origin{Between(-20, 20), Between(-20, 20), isBad ? BadReal() : Between(0, 20)};
    TryBad([&] {
      return spec->SetAxisSysteme(
          nullptr, isBad && Below(2) == 0 ? VYRBaseUnknown_var(view) : VYRBaseUnknown_var(VYRMake<VYRPoint>(origin)));
    });
  }
  Refused(VYRISpecObject_var(view)->Update());
}

void Soak::RemoveOperator() {
  std::vector<std::pair<VYRIView_var, VYRISpecObject_var>> operators;
  std::vector<std::pair<VYRIView_var, VYRIDetail_var>> details;
  for (const VYRIView_var& view : GeneratedViews()) {
    for (const VYRISpecObject_var& viewOperator : view->GetGenerativeSpec()->GetOperatorList()) {
      operators.emplace_back(view, viewOperator);
      if (const VYRIDetail_var detail = viewOperator) details.emplace_back(view, detail);
    }
  }
  // Details are few among the operators, so a third of the time one of them is picked to turn.
  const auto turned = Below(3) == 0 ? Pick(details) : std::nullopt;
  if (turned) return TurnClipping(turned->first, turned->second);
  const auto chosen = Pick(operators);
  if (!chosen) return;
  const auto& [view, viewOperator] = *chosen;
  const VYRIDetail_var detail = viewOperator;
  const bool isCut = viewOperator.Answers<VYRISection>() || viewOperator.Answers<VYRIProjection>();
  if (const VYRIDescendants_var descendants = viewOperator; descendants && isCut && Below(3) == 0) {
    // A section or a projection removes a child of its own, such as the profile that it took under itself; null, or
    // what another view holds, it leaves alone.
    if (IsBad()) {
      const std::optional<VYRISpecObject_var> other = Below(2) == 0 ? std::nullopt : Pick(ListOperators());
      const VYRISpecObject_var foreign = other && *other != viewOperator ? *other : nullptr;
      IgnoreIfBad(true, [&] { descendants->RemoveChild(foreign); });
    } else if (const VYRISpecObject_var profile = GetProfileOf(viewOperator)) {
      const bool isOwn = profile->GetFather() == viewOperator;
      IgnoreIfBad(!isOwn, [&] { descendants->RemoveChild(profile); });
      Expect(!isOwn || profile->IsNull(), "an operator kept the child that it was to remove");
    }
  } else if (detail && Below(2) == 0) {
    TryBad([&] { return detail->IsClipping() == S_OK ? detail->RemoveClipping() : detail->SetClipping(); });
  } else {
    Refused(VYRDeleteFeature(viewOperator));
  }
  Refused(VYRISpecObject_var(view)->Update());
}

// A detail made a clipping of its view, or a true detail again; the view counts its clippings accordingly. Asked to be
// what it is already, it changes nothing.
void Soak::TurnClipping(const VYRIView_var& view, const VYRISpecObject_var& turned) {
  const VYRIDetail_var detail = turned;
  const VYRIGenerSpec_var spec = view->GetGenerativeSpec();
  const bool wasClipping = detail->IsClipping() == S_OK;
  const int clippings = spec->GetClippingNumber();
  if (IsBad()) {
    HRESULT status = E_FAIL;
    ExpectNoChange(
        [&] {
          status = wasClipping ? detail->SetClipping() : detail->RemoveClipping();
          return true;
        },
        "after a detail was asked to be what it is");
    return ExpectStatus(status, S_OK, "a detail asked to be what it is");
  }
  ExpectStatus(wasClipping ? detail->RemoveClipping() : detail->SetClipping(), S_OK, "a detail turned");
  Expect((detail->IsClipping() == S_OK) != wasClipping, "a detail did not turn");
  Expect(spec->GetClippingNumber() == clippings + (wasClipping ? -1 : 1), "a view miscounts its clippings");
  Refused(VYRISpecObject_var(view)->Update());
}

// Breaks a view across what it shows, on the profile of its breaks if it has some; given the same curve on both sides,
// it makes no break. False when the view's breaks have lost their profile.
bool Soak::BreakAcross(const VYRIView_var& view, bool isBad) {
  const VYRIGenerSpec_var spec = view->GetGenerativeSpec();
  const VYRIDrwBreakView_var breakView = spec->GetBreakViewFeature();
  const VYRISketch_var profile = breakView ? breakView->GetSketchSupport() : VYRISketch_var(StartProfileOn(view));
  if (!profile) return false;
  const VYRMathPoint2D at = PointIn(view);
  const double width = Between(2, 20);
  const VYRISpecObject_var first = drawing_.Line({at.x, at.y - 50}, {at.x, at.y + 50}, profile);
  const VYRISpecObject_var second = drawing_.Line({at.x + width, at.y - 50}, {at.x + width, at.y + 50}, profile);
  spec->AddBreakView(profile, VYRMathI2D, {first}, {isBad ? first : second});
  return true;
}

// Breaks a broken view once more, shifts a pair of its broken lines, or takes one away.
void Soak::BreakView() {
  std::vector<VYRIView_var> broken;
  for (const VYRIView_var& view : GeneratedViews()) {
    if (view->GetGenerativeSpec()->GetBreakViewFeature()) broken.push_back(view);
  }
  const std::optional<VYRIView_var> view = Pick(broken);
  if (!view) return;
  const VYRIGenerSpec_var spec = (*view)->GetGenerativeSpec();
  const VYRIDrwBreakView_var breakView = spec->GetBreakViewFeature();
  VYRIUnknownList_var brokenLines;
  Refused(breakView->GetBrokenLines(brokenLines));
  const std::optional<VYRIDrwBrokenLines_var> brokenLine =
      brokenLines && brokenLines->Count() > 0
          ? std::optional(VYRIDrwBrokenLines_var(brokenLines->Item(Below(brokenLines->Count()))))
          : std::nullopt;
  const bool isBad = IsBad();
  switch (Below(3)) {
    case 0:
      if (!BreakAcross(*view, isBad)) return;
      break;
    case 1: {
      if (!brokenLine) return;
      const double before = Between(-10, 0);
      const double after = isBad ? BadReal() : Between(-30, 0);
      TryBad([&] { return (*brokenLine)->SetTranslation(before, after); });
      break;
    }
    default: {
      if (!brokenLine) return;
      int remaining = 0;
      TryBad([&] { return breakView->RemoveBrokenLine(isBad ? nullptr : *brokenLine, remaining); });
    }
  }
  Refused(VYRISpecObject_var(*view)->Update());
}

// Whether the outline of a detail drawn on a broken view reaches into one of its breaks, as a command asks before it
// details a broken view: a circle or a triangle in the middle of a break does, a circle beyond every break does not.
// An outline that is null or has nothing drawn is refused, and so is a view that has lost all its breaks.
void Soak::AskWhetherDetailReachesBreak() {
  using Toolbox = VYRDftGenModelToolbox;
  // Mostly a view that still has breaks, since the edits that take them away leave many without; with none left, a
  // view that the edits shaped is broken first, as the user does who details a broken view.
  std::vector<VYRIView_var> broken;
  std::vector<VYRIView_var> withBreaks;
  for (const VYRIView_var& view : GeneratedViews()) {
    const VYRIDrwBreakView_var breakView = view->GetGenerativeSpec()->GetBreakViewFeature();
    VYRIUnknownList_var brokenLines;
    if (breakView) broken.push_back(view);
    if (breakView && SUCCEEDED(breakView->GetBrokenLines(brokenLines))) withBreaks.push_back(view);
  }
  if (withBreaks.empty()) {
    const std::optional<VYRIView_var> shaped = Pick(ShapedViews());
    if (!shaped || !BreakAcross(*shaped, /*isBad=*/false)) return;
    Refused(VYRISpecObject_var(*shaped)->Update());
    const VYRIDrwBreakView_var breakView = (*shaped)->GetGenerativeSpec()->GetBreakViewFeature();
    VYRIUnknownList_var brokenLines;
    if (!breakView || FAILED(breakView->GetBrokenLines(brokenLines))) return Refused(E_FAIL);
    withBreaks.push_back(*shaped);
  }
  const std::optional<VYRIView_var> picked = Pick(broken.empty() || Below(4) != 0 ? withBreaks : broken);
  if (!picked) return;
  const VYRIView_var view = *picked;
  const VYRIDrwBreakView_var breakView = view->GetGenerativeSpec()->GetBreakViewFeature();
  const bool isBad = IsBad();
  std::optional<bool> intersects;
  const bool toUnbroken = Below(2) == 0;
  if (isBad) {
    const VYRISketch_var empty = Below(2) == 0 ? VYRISketch_var(StartProfileOn(view)) : nullptr;
    ExpectStatus(Toolbox::DetailProfileIntersectsBroken(view, empty, intersects, toUnbroken), E_INVALIDARG,
                 "DetailProfileIntersectsBroken of an outline without curves");
    Expect(!intersects, "an outline without curves is said to reach a break or not");
    if (empty) Refused(VYRDeleteFeature(empty));
    return;
  }

  // The breaks of the scene and of the edits are drawn square to their direction, so each lies between two values of
  // the coordinate along it.
  VYRIUnknownList_var brokenLines;
  if (FAILED(breakView->GetBrokenLines(brokenLines))) {
    const VYRISketch_var outline = StartProfileOn(view);
    VYRI2DWFFactory_var(outline)->CreateCircle(PointIn(view), 5);
    ExpectStatus(Toolbox::DetailProfileIntersectsBroken(view, outline, intersects, toUnbroken), E_UNEXPECTED,
                 "DetailProfileIntersectsBroken on a view without breaks");
    Expect(!intersects, "an outline is said to reach a break or not in a view without breaks");
    return Refused(VYRDeleteFeature(outline));
  }
  const VYRMathVector2D direction = breakView->GetDirection();
  const bool isAlongX = std::abs(direction.y) < std::abs(direction.x);
  const auto along = [isAlongX](const VYRMathPoint2D& point) { return isAlongX ? point.x : point.y; };
  std::vector<std::pair<double, double>> bands;
  for (const VYRIDrwBrokenLines_var brokenLine : brokenLines->Items()) {
    VYRListValVYRISpecObject_var first;
    VYRListValVYRISpecObject_var second;
    if (!brokenLine || FAILED(brokenLine->GetElements(first, second)) || first.IsEmpty() || second.IsEmpty()) {
      return Refused(E_FAIL);
    }
    const VYRI2DCurve_var firstCurve = first[1];
    const VYRI2DCurve_var secondCurve = second[1];
    if (!firstCurve || !secondCurve) return Refused(E_FAIL);
    const std::optional<VYRMathPoint2D> from = VYRGetPoint2D(firstCurve->GetStartPoint());
    const std::optional<VYRMathPoint2D> to = VYRGetPoint2D(secondCurve->GetStartPoint());
    if (!from || !to) return Refused(E_FAIL);
    bands.emplace_back(std::min(along(*from), along(*to)), std::max(along(*from), along(*to)));
  }
  const std::pair<double, double> band = *Pick(bands);
  double beyond = band.second;
  for (const auto& [low, high] : bands) beyond = std::max(beyond, high);

  // Half a unit about the middle of the band, along the direction and across it.
  const double middle = (band.first + band.second) / 2;
  const auto at = [isAlongX](double onAxis, double across) {
    return isAlongX ? VYRMathPoint2D(onAxis, across) : VYRMathPoint2D(across, onAxis);
  };
  const VYRI2DWFFactory_var inside = StartProfileOn(view);
  if (Below(2) == 0) {
    inside->CreateCircle(at(middle, 0), 0.5);
  } else {
    const std::vector<VYRMathPoint2D> corners{at(middle - 0.5, 0), at(middle + 0.5, 0), at(middle, 0.5)};
    inside->CreateChain(corners, /*closed=*/true);
  }
  const VYRI2DWFFactory_var outside = StartProfileOn(view);
  outside->CreateCircle(at(beyond + 10, 0), 5);

  const auto ask = [&](const VYRISketch_var& outline) {
    intersects.reset();
    ExpectNoChange(
        [&] {
          Refused(Toolbox::DetailProfileIntersectsBroken(view, outline, intersects, toUnbroken));
          return true;
        },
        "after asking whether an outline reaches a break");
    return intersects;
  };
  // Taken out of the broken layout first, the outlines land elsewhere, so only the answers in the broken layout are
  // checked.
  const std::optional<bool> reachesFromInside = ask(VYRISketch_var(inside));
  const std::optional<bool> reachesFromBeyond = ask(VYRISketch_var(outside));
  if (!toUnbroken) {
    Expect(reachesFromInside == true, "an outline in the middle of a break is said not to reach it");
    Expect(reachesFromBeyond == false, "an outline beyond every break is said to reach one");
  }
  Refused(VYRDeleteFeature(inside));
  Refused(VYRDeleteFeature(outside));
}

// Each view in turn, or the repair of the whole sheet that the platform asks of a view after it opens the drawing.
void Soak::UpdateEveryView() {
  if (Below(3) == 0) return Refused(VYRDftGenModelToolbox::ComputeSheetRepairing(*Pick(GeneratedViews())));
  for (const VYRIView_var& view : GeneratedViews()) Refused(VYRISpecObject_var(view)->Update());
}

// A length, radius or diameter of what a view generated, broken or not; or of a callout, which has none.
void Soak::DimensionGeneratedView() {
  const VYRIView_var view = *Pick(GeneratedViews());
  const VYRIHlrView_var hlr = VYRGetHlrView(view);
  if (!hlr) return Refused(E_FAIL);
  std::vector<VYRBaseUnknown_var> items;
  for (const VYRIDrawItem_var& item : hlr->GetItems()) {
    if (item->Answers<IDMCircle2D>() || item->Answers<IDMLine2D>()) items.emplace_back(item);
  }
  const bool isBad = IsBad();
  const std::optional<VYRIDrwCallout_var> callout = isBad ? Pick(ListCallouts()) : std::nullopt;
  const std::optional<VYRBaseUnknown_var> measured =
      callout ? std::optional<VYRBaseUnknown_var>(*callout) : Pick(items);
  if (!measured) return;
  const bool isCircle = measured->Answers<IDMCircle2D>();
  const DimensionType type =
      isCircle ? (Below(2) == 0 ? DimensionType::kDiameter : DimensionType::kRadius) : DimensionType::kDistance;
  VYRDimensionDefinition definition(type);
  definition.selections.push_back({view, *measured});
  definition.position = PointIn(view);
  VYRIDrwDimDimension_var dimension;
  TryBad([&] { return VYRIAnnFactory_var(view)->CreateDimensionFromDefinition(definition, dimension); });
}

// As the option that lets a section's cutting line reach across the whole part: a cutting line of one line is then
// lengthened, never shortened, to the box of what its view shows, and given back as it was drawn once the option is
// off. A cutting line of several lines keeps its points either way.
void Soak::BoundSectionByPart() {
  std::vector<VYRISection_var> sections;
  for (const VYRISpecObject_var& viewOperator : ListOperators()) {
    if (const VYRISection_var section = viewOperator) sections.push_back(section);
  }
  const std::optional<VYRISection_var> section = Pick(sections);
  if (!section) return;
  const VYRIView_var view(VYRISpecObject_var(*section)->GetFather());
  const VYRIHlrView_var hlr = VYRGetHlrView(view);
  if (!hlr) return Refused(E_FAIL);
  const auto profile = [&section] {
    std::vector<VYRMathPoint> points;
    bool isUnfolded = false;
    VYRMathVector direction;
    (*section)->GetProfilePoints(points, isUnfolded, direction);
    return points;
  };
  // A section that follows a sketch of the part takes its points from it at the update.
  Refused((*section)->SetBoundingBoxDependent(false));
  Refused(VYRISpecObject_var(view)->Update());
  const std::vector<VYRMathPoint> drawn = profile();
  const bool isBound = Below(3) != 0;
  Refused((*section)->SetBoundingBoxDependent(isBound));
  Refused(VYRISpecObject_var(view)->Update());
  const std::vector<VYRMathPoint> cut = profile();
  if (!isBound || drawn.size() != 2) {
    return Expect(cut == drawn, "a cutting line that the part's box does not bound moved its points");
  }
  VYRMathBox box;
  if (FAILED(hlr->GetBox3D(box)) || box.IsEmpty()) return Refused(E_FAIL);
  // Along the line through the points as drawn, the ends reach beyond every corner of the box.
  const VYRMathVector along = drawn[1] - drawn[0];
  const double length = along.Norm();
  if (length == 0) return Refused(E_FAIL);
  const auto parameterOf = [&](const VYRMathPoint& point) { return (point - drawn[0]).Dot(along) / (length * length); };
  constexpr double kTolerance = 1e-9;
  bool isCovered = cut.size() == 2 && parameterOf(cut[0]) <= kTolerance && parameterOf(cut[1]) >= 1 - kTolerance;
  for (const VYRMathPoint& corner : box.GetCorners()) {
    const double at = parameterOf(corner);
    isCovered = isCovered && at >= parameterOf(cut[0]) - kTolerance && at <= parameterOf(cut[1]) + kTolerance;
  }
  Expect(isCovered, "a cutting line bound by the part's box does not reach across it");
}

// The edits of callouts.

std::vector<VYRISpecObject_var> Soak::ListOperators() const {
  std::vector<VYRISpecObject_var> operators;
  for (const VYRIView_var& view : GeneratedViews()) {
    for (const VYRISpecObject_var& viewOperator : view->GetGenerativeSpec()->GetOperatorList()) {
      operators.push_back(viewOperator);
    }
  }
  return operators;
}

// A callout of an operator in the view that the operator names, or one of the wrong kind.
void Soak::MarkOperator() {
  const std::optional<VYRISpecObject_var> viewOperator = Pick(ListOperators());
  if (!viewOperator) return;
  VYRIView_var in = (*viewOperator)->GetFather();
  if (const VYRISection_var section = *viewOperator) in = section->GetCalloutView();
  if (const VYRIProjection_var projection = *viewOperator) in = projection->GetCalloutView();
  if (const VYRIDetail_var detail = *viewOperator) in = detail->GetCalloutView();
  if (!in) return;
  const bool isBad = IsBad();
  const int flags = Below(2) == 0 ? 0 : 1 + Below(3);
  VYRISpecObject_var callout;
  if (isBad) {
    // What answers no operator, or a broken view to a creator of callouts of the other kinds.
    const VYRISpecObject_var wrong = Below(2) == 0 ? VYRISpecObject_var(in) : nullptr;
    TryBad([&] { return drawing_.factory->CreateCalloutForView(wrong, flags, callout); });
  } else if ((*viewOperator)->Answers<VYRIDrwBreakView>()) {
    Refused(drawing_.factory->CreateBreakCallout(*viewOperator, flags, callout));
  } else {
    Refused(drawing_.factory->CreateCalloutForView(*viewOperator, flags, callout));
  }
  if (!callout) return;
  in->AddCallout(callout);
  Refused(VYRISpecObject_var(in)->Update());
}

void Soak::MoveCalloutArrow() {
  std::vector<VYRIDrwMarkupArrow_var> arrows;
  for (const VYRIDrwArrowCallout_var callout : ListCallouts()) {
    if (!callout) continue;
    for (const VYRIDrwMarkupArrow_var& arrow : {callout->GetStartArrow(), callout->GetEndArrow()}) {
      if (arrow) arrows.push_back(arrow);
    }
  }
  const std::optional<VYRIDrwMarkupArrow_var> arrow = Pick(arrows);
  if (!arrow) return;
  const bool isBad = IsBad();
  switch (Below(3)) {
    case 0: {
      double x = 0;
      double y = 0;
      (*arrow)->GetHead(x, y);
      const double headX = x + Between(-10, 10);
      (*arrow)->SetHead(headX, isBad ? BadReal() : y + Between(-10, 10));
      break;
    }
    case 1: (*arrow)->SetAngle(isBad ? BadReal() : Between(0, 360)); break;
    default: (*arrow)->SetLength(isBad ? BadReal() : Between(2, 20));
  }
  // The arrow only valuates its parameters; whoever moves it says so, and its display follows.
  VYRDfsVisuEventsToolbox::DispatchModify(*arrow);
}

void Soak::MoveCalloutText() {
  std::vector<VYRIDrwText_var> texts;
  for (const VYRIDrwCallout_var& callout : ListCallouts()) {
    for (const VYRIDrwText_var text : {callout->GetText1(), callout->GetText2()}) {
      if (text) texts.push_back(text);
    }
  }
  const std::optional<VYRIDrwText_var> text = Pick(texts);
  if (!text) return;
  const VYRMathPoint2D at = (*text)->GetPosition();
  const VYRMathPoint2D to{at.x + Between(-10, 10), IsBad() ? BadReal() : at.y + Between(-10, 10)};
  // A setter only stores; the move is done once the text is built, as a user's move is.
  TryBad([&] {
    const HRESULT status = (*text)->SetPosition(to);
    return SUCCEEDED(status) ? VYRISpecObject_var(*text)->Build() : status;
  });
}

void Soak::ChangeCalloutLook() {
  const std::optional<VYRIDrwCallout_var> callout = Pick(ListCallouts());
  if (!callout) return;
  const bool isBad = IsBad();
  const VYRIDrwProfileCallout_var profile = *callout;
  const VYRIDrwLineCallout_var line = *callout;
  switch (Below(8)) {
    case 0: {
      const int layout = 1 + Below(4);
      const int sizing = Below(2) == 0 ? CalloutMode::kSizedOnPaper : 0;
      (*callout)->SetVisibilityMode(isBad ? std::numeric_limits<int>::min() + Below(3) : layout + sizing);
      break;
    }
    case 1:
      if (line) IgnoreIfBad(isBad, [&] { line->SetCornerLength(isBad ? BadReal() : Between(1, 10)); });
      break;
    case 2:
      // A profile callout stores whatever line type it is given.
      if (profile) profile->SetProfileLinetype(isBad ? -1 - Below(100) : 1 + Below(8));
      break;
    case 3:
      if (line) IgnoreIfBad(isBad, [&] { line->SetCornerLinetype(isBad ? 1000 : 1 + Below(8)); });
      break;
    case 4:
      if (line) IgnoreIfBad(isBad, [&] { line->SetArrowPosition(isBad ? 101 + Below(100) : Below(101)); });
      break;
    case 6: NameCalloutView(*callout, isBad); break;
    case 7: {
      // A label of the other kind: a simple text in place of the callout's own, which a detail callout aims its
      // arrows at and a line callout carries along with its arrow.
      const bool isFirst = Below(2) == 0 || callout->Answers<VYRIDrwDetailCallout>();
      LabelSimply(*callout, isFirst);
      break;
    }
    default:
      // A detail's label placed anew at the next build, or given a leader to a point of the profile, to one that
      // the callout chooses, or to one that is not finite, which it ignores. A point far off but finite still
      // gets its leader.
      if (const VYRIDrwDetailCallout_var detail = *callout) {
        const VYRMathPoint2D near = PointNear(VYRIView_var(VYRISpecObject_var(*callout)->GetFather()));
        detail->GetNearestProfileCurve(near);
        if (Below(2) == 0) {
          detail->RequestFirstPlacement();
        } else {
          const bool isChosen = !isBad && Below(3) == 0;
          const VYRMathPoint2D tip{near.x, isBad ? BadReal() : near.y};
          IgnoreIfBad(!tip.IsFinite(), [&] { detail->CreateDetailCalloutLeader(isChosen ? nullptr : &tip); });
        }
      }
  }
  const VYRISpecObject_var feature = *callout;
  Refused(feature->Build());
}

namespace {

VYRListValVYRI2DCurve_var ProfileCurvesOf(const VYRIDrwCallout_var& callout) {
  const VYRIDetail_var detail = callout->GetFeatureDef();
  const VYRISketch_var profile = detail ? detail->GetSketch() : nullptr;
  return profile ? profile->GetComponents<VYRI2DCurve>() : VYRListValVYRI2DCurve_var();
}

double ChordDistance(const VYRI2DCurve_var& curve, const VYRMathPoint2D& point) {
  VYRMathPoint2D start;
  VYRMathPoint2D end;
  curve->GetEndPoints(start, end);
  return VYRMathLine2D(start, end).DistanceTo(point);
}

// How far the point lies from the nearest of the curves.
double DistanceToCurves(const VYRListValVYRI2DCurve_var& curves, const VYRMathPoint2D& point) {
  double nearest = std::numeric_limits<double>::infinity();
  for (const VYRI2DCurve_var& curve : curves) {
    double parameter = 0;
    VYRMathPoint2D foot;
    if (FAILED(curve->ProjectPoint(point, parameter)) || FAILED(curve->EvaluatePoint(parameter, foot))) continue;
    nearest = std::min(nearest, foot.DistanceTo(point));
  }
  return nearest;
}

}  // namespace

// A detail callout whose label is a simple text, which has no leader: its start arrow rises from the upper right of
// the profile at 45 degrees to a knee, and its end arrow runs level from there. Asked for the profile curve nearest to
// a point, the callout gives the one whose chord passes nearest; a point that is not finite still gets a curve.
void Soak::LabelDetailSimply() {
  std::vector<VYRIDrwCallout_var> details;
  std::vector<VYRIDrwCallout_var> polygons;
  for (const VYRIDrwCallout_var& callout : ListCallouts()) {
    if (!callout->Answers<VYRIDrwDetailCallout>()) continue;
    const int count = ProfileCurvesOf(callout).Size();
    if (count > 0) details.push_back(callout);
    if (count > 1) polygons.push_back(callout);
  }
  // A detail inside a polygon without a callout gets one, as a user marks it, so that there are curves to choose from.
  if (polygons.empty()) {
    if (const VYRIDrwCallout_var marked = MarkPolygonDetail()) polygons.push_back(marked);
  }
  const std::optional<VYRIDrwCallout_var> callout = Pick(polygons.empty() || Below(4) == 0 ? details : polygons);
  if (!callout) return;
  const VYRIDrwDetailCallout_var detail = *callout;
  const VYRListValVYRI2DCurve_var curves = ProfileCurvesOf(*callout);
  const VYRIView_var view = VYRISpecObject_var(*callout)->GetFather();

  const bool isBad = IsBad();
  const VYRMathPoint2D near = PointNear(view);
  const VYRMathPoint2D asked{near.x, isBad ? BadReal() : near.y};
  const VYRI2DCurve_var nearest = detail->GetNearestProfileCurve(asked);
  const bool isAmongCurves =
      std::ranges::any_of(curves, [&nearest](const VYRI2DCurve_var& curve) { return curve == nearest; });
  Expect(isAmongCurves, "a detail callout names as its nearest profile curve one that is not of its profile");
  if (isAmongCurves && asked.IsFinite()) {
    const double chord = ChordDistance(nearest, asked);
    for (const VYRI2DCurve_var& curve : curves) {
      Expect(chord <= ChordDistance(curve, asked) + 1e-9 * std::max(1.0, chord),
             "a detail callout names as its nearest profile curve one whose chord passes farther off");
    }
  }

  if (!VYRISpecObject_var((*callout)->GetText1()).Answers<VYRIDrwSimpleText>()) LabelSimply(*callout, true);
  Refused(VYRISpecObject_var(*callout)->Build());

  const VYRIDrwMarkupArrow_var start = detail->GetStartArrow();
  const VYRIDrwMarkupArrow_var end = detail->GetEndArrow();
  if (!start || !end) return;
  Expect(start->GetAngle() == 225 && end->GetAngle() == 0,
         "a detail callout labelled with a simple text turns its arrows to " + std::to_string(start->GetAngle()) +
             " and " + std::to_string(end->GetAngle()) + " degrees");
  VYRMathPoint2D anchor;
  VYRMathPoint2D knee;
  start->GetHead(anchor.x, anchor.y);
  end->GetHead(knee.x, knee.y);
  if (!anchor.IsFinite() || !knee.IsFinite()) return;
  const double size = std::max(1.0, VYRMathVector2D(anchor.AsVector()).Norm());
  Expect(DistanceToCurves(curves, anchor) < 1e-6 * size,
         "the start arrow of a detail callout labelled with a simple text lies off its profile");
  // The knee lies a leg up at 45 degrees and a leg across from the anchor. Without a leader the leg is the start
  // arrow's length in single precision, and a length beyond that lays out no knee: the end arrow keeps its place.
  const bool hasLeader = (*callout)->GetVisibilityMode() == 1;
  if (!hasLeader && !std::isfinite(static_cast<float>(start->GetLength()))) return;
  const VYRMathVector2D leg = knee - anchor;
  const double diagonal = std::sqrt(0.5);
  Expect(std::abs(leg.x * diagonal - leg.y * (1 + diagonal)) < 1e-6 * std::max(size, leg.Norm()),
         "the arrows of a detail callout labelled with a simple text meet elsewhere than at their knee");
}

void Soak::LabelSimply(const VYRIDrwCallout_var& callout, bool isFirst) {
  const VYRIDrwSimpleText_var label = drawing_.Instantiate(DfDrwSimpleText);
  label->GetStringHolder(1)->SetString(Below(2) == 0 ? "A" : "SetAsDefault");
  label->SetPosition(PointNear(VYRIView_var(VYRISpecObject_var(callout)->GetFather())));
  Refused(VYRDeleteFeature(isFirst ? callout->GetText1() : callout->GetText2()));
  isFirst ? callout->SetText1(label) : callout->SetText2(label);
  // As a callout that makes its own text: stored, the text is built and shown to the callout. Only a build ties it
  // to the placement of its view, and the builds of a break or detail callout leave a simple text as it stands.
  VYRDrwTextFactory::SendEvent(label, TextEvent::kCreated);
}

VYRIDrwCallout_var Soak::MarkPolygonDetail() {
  std::vector<VYRIDetail_var> polygons;
  for (const VYRISpecObject_var& viewOperator : ListOperators()) {
    const VYRIDetail_var detail = viewOperator;
    const VYRISketch_var profile = detail ? detail->GetSketch() : nullptr;
    if (profile && detail->GetCalloutView() && profile->GetComponents<VYRI2DCurve>().Size() > 1) {
      polygons.push_back(detail);
    }
  }
  // Without one, a detail inside a triangle of the top view, as the user draws one.
  if (polygons.empty() && static_cast<int>(ShapedViews().size()) < kMostShapedViews) {
    const VYRIView_var parent = top_->view;
    const GeneratedView made(drawing_.AddView(), top_->part, parent->GetGenerativeSpec()->GetProjectionPlane());
    const VYRI2DWFFactory_var profile = StartProfileOn(parent);
    const VYRMathPoint2D from = PointIn(parent);
    const double size = Between(3, 20);
    const std::vector<VYRMathPoint2D> corners{from, from + VYRMathVector2D(size, 0), from + VYRMathVector2D(0, size)};
    profile->CreateChain(corners, /*closed=*/true);
    Refused(made.view->GetGenerativeSpec()->AddClipping(VYRBaseUnknown_var(profile), parent, /*quick=*/false));
    Refused(VYRISpecObject_var(made.view)->Update());
    if (const VYRIDetail_var detail = made.view->GetGenerativeSpec()->GetDetailFeature()) polygons.push_back(detail);
  }
  const std::optional<VYRIDetail_var> detail = Pick(polygons);
  if (!detail) return nullptr;
  VYRISpecObject_var callout;
  Refused(drawing_.factory->CreateCalloutForView(VYRISpecObject_var(*detail), 0, callout));
  if (!callout) return nullptr;
  const VYRIView_var in = (*detail)->GetCalloutView();
  in->AddCallout(callout);
  Refused(VYRISpecObject_var(in)->Update());
  return callout;
}

// The default style of its kind, the scene's own, one that the standard lacks, or that of another kind.
void Soak::ApplyCalloutStyle() {
  const std::optional<VYRIDrwCallout_var> callout = Pick(ListCallouts());
  if (!callout) return;
  std::vector<VYRUnicodeString> types;
  const VYRIDftElementWithStyle_var hook = *callout;
  if (!hook || FAILED(hook->GetStyleObjectTypes(types)) || types.empty()) {
    return TryBad([&] { return VYRDftStandardToolbox::ApplyStyle(*callout, kSectionCalloutStyle); });
  }
  const std::array names{VYRUnicodeString(), VYRUnicodeString(kOwnStyle), VYRUnicodeString("Missing")};
  const VYRUnicodeString& name = names[Below(static_cast<int>(names.size()))];
  const VYRUnicodeString type = IsBad() ? VYRUnicodeString(kDetailCalloutStyle) : types.front();
  TryBad([&] { return VYRDftStandardToolbox::ApplyStyle(*callout, type, name); });
  Refused(VYRISpecObject_var(*callout)->Build());
}

// A view takes the shipped style, which the drawing then embeds, or gives it up, and the drawing lets it go once no
// other view uses it.
void Soak::EmbedViewStyle() {
  const std::optional<VYRIView_var> view = Pick(GeneratedViews());
  if (!view) return;
  const VYRIHlrView_var hlrView = VYRGetHlrView(*view);
  // The styles that the chooser offers, of the drawing and shipped, and those that the drawing holds.
  VYRListValVYRUnicodeString styles;
  Refused(VYRDftGVSPrivateServices::GetUsableStyles(styles, drawing_.document));
  Refused(VYRDftGVSPrivateServices::GetGVSListRTV(styles));
  Refused(VYRDftGVSPrivateServices::GetEmbeddedStylesList(drawing_.document, styles));
  const int choice = Below(5);
  if (choice == 0) {
    // Lets go of every embedded style that no view uses.
    return TryBad([&] { return VYRDftGVSPrivateServices::CleanEmbedDrawing(IsBad() ? nullptr : drawing_.document); });
  }
  if (choice < 3) {
    Refused(hlrView->SetStyleName(kDefaultGenerativeStyle));
    return Refused(VYRDftGVSPrivateServices::ForceStyleEmbed(drawing_.document, kDefaultGenerativeStyle));
  }
  const VYRUnicodeString style = IsBad() ? VYRUnicodeString() : VYRUnicodeString(kDefaultGenerativeStyle);
  TryBad([&] { return VYRDftGVSPrivateServices::RemoveUnusedEmbed(drawing_.document, style, hlrView); });
  Refused(hlrView->SetStyleName(""));
}

// What a platform reads of a view through its generative interface, of its operators and of its callouts, which must
// change nothing.
void Soak::ReadViewSpec() {
  const std::optional<Shot> before = isChecked_ ? std::optional(ShotAsShown()) : std::nullopt;
  const VYRIView_var view = *Pick(GeneratedViews());
  const VYRIGenerSpec_var spec = view->GetGenerativeSpec();

  spec->GetProjectionPlane();
  spec->Get2Dto3DVector();
  VYRBaseUnknown_var product;
  VYRBaseUnknown_var axisSystem;
  VYRMathPoint origin;
  Refused(spec->GetAxisSysteme(product, axisSystem));
  Refused(spec->GetAxisSystemeOrigin(origin));

  FilletRep fillets = FilletRep::kBoundaries;
  RepresentationMode representation = RepresentationMode::kExact;
  bool fromView = false;
  bool on = false;
  int number = 0;
  int other = 0;
  double real = 0;
  double otherReal = 0;
  Refused(spec->GetFilletRep(fillets, &fromView));
  Refused(spec->GetDressUpGeneration(kDressUpKinds[Below(3)], on, &fromView));
  spec->GetHiddenLinesMode(&fromView);
  spec->GetUse3DSpec(&fromView);
  spec->GetWireframeExtractionMode(&fromView);
  spec->Get3DPointExtractionMode(&fromView);
  Refused(spec->Get3DColorInheritance(on, &fromView));
  Refused(spec->Get3DPointsSymbol(number, &fromView));
  Refused(spec->GetRepresentationMode(representation));
  Refused(spec->GetImageMode(number, &on));
  Refused(spec->GetImageDPIPrecision(number, other, real, otherReal));
  Refused(spec->GetImageDPIPrecision(number, real, otherReal));
  Refused(spec->GetOcclusionCullingMode(on));
  Refused(spec->GetLimitBoundingBox(real));
  Refused(spec->GetHRVparameters(number));

  spec->GetSectionNumber();
  spec->GetProjectionNumber();
  spec->GetClippingNumber();
  spec->GetBreakOutFeatureList();
  std::vector<VYRMathPoint> points;
  std::vector<VYRMathPoint2D> points2D;
  VYRMathVector direction;
  VYRMathVector2D direction2D;
  VYRMathPoint center;
  bool unfold = false;
  std::array<VYRMathPoint, 2> ends;
  VYRISketch_var sketch;
  VYRListValVYRISpecObject_var firstCurves;
  VYRListValVYRISpecObject_var secondCurves;
  VYRList<double> shiftsBefore;
  VYRList<double> shiftsAfter;
  VYRIDrwCalloutAccess_var originCallout;
  spec->GetSection(points, unfold, direction);
  Refused(spec->GetSectionProfile(points2D, unfold, direction));
  spec->GetSectionType();
  Refused(spec->GetProjectionProfile(ends, direction));
  Refused(spec->GetDetailProfile(on, points2D, real));
  spec->GetClipping(center, real, direction);
  spec->GetClipping(sketch, direction);
  spec->GetBreakView(direction2D);
  Refused(spec->GetBreakViewInfo(direction2D, firstCurves, secondCurves, shiftsBefore, shiftsAfter));
  Refused(spec->GetOriginCallout(originCallout));

  if (const std::optional<VYRISpecObject_var> viewOperator = Pick(spec->GetOperatorList().Items())) {
    ReadOperator(*viewOperator);
  }
  for (const VYRIDrwLineCallout_var callout : view->GetCallouts()) {
    if (callout) callout->GetArrowPosition();
  }
  AskToolboxAbout(view);
  // Views that relations position on one another in a ring: the placement stops at the view that comes back, and
  // says so.
  ExpectReported("View referencing to itself");
  if (before) ExpectSame(*before, "after the reads of a view");
}

// What the platform's commands ask before they offer themselves on a view: where its detail lies, how its profile
// turns it, whether its plane may change, which views follow it, and whether a profile would do.
void Soak::AskToolboxAbout(const VYRIView_var& view) {
  using Toolbox = VYRDftGenModelToolbox;
  const VYRIGenerSpec_var spec = view->GetGenerativeSpec();
  bool enabled = false;
  double angle = 0;
  VYRListValVYRISpecObject_var linked;
  Refused(Toolbox::IsInsideClipping(view, PointIn(view)));
  Toolbox::FindDetailBE(spec);
  Refused(Toolbox::GetOrientationAccordingToProfile(view, angle));
  Refused(Toolbox::ChangeProjectionPlaneEnabled(spec, enabled));
  Refused(Toolbox::GetViewsLinkedByPosition(spec, linked));
  if (const std::optional<VYRIDrwCallout_var> callout = Pick(ListCallouts())) {
    VYRIView_var shaped;
    Refused(Toolbox::GetResultingView(*callout, shaped));
  }

  // A stepped section takes the sketches of the part that are not marked as refused.
  for (std::size_t index = 0; index < partSketches_.size(); ++index) {
    auto diagnosis = VYRDftSketchAnalysisDiagnosis::kAnalysisFailed;
    Refused(Toolbox::AnalyzeSketch(partSketches_[index], VYRDftProfileProvenance::k3DSketch,
                                   VYRDftProfileType::kStepped, diagnosis));
    Expect((diagnosis == VYRDftSketchAnalysisDiagnosis::kValid) != PartSketches()[index].isRefusedWhenStepped,
           "a stepped section is told otherwise than it does whether it takes sketch " + std::to_string(index) +
               " of the part");
  }

  // A profile of the view's operators, of a new detail, or a sketch of the part, as each kind of operator takes it.
  // The part has many sketches and a view few operators, so either kind is taken half of the time.
  std::vector<VYRISketch_var> profiles;
  for (const VYRISpecObject_var& viewOperator : spec->GetOperatorList()) {
    if (const VYRISection_var section = viewOperator) profiles.push_back(section->GetSketch());
    if (const VYRIDetail_var detail = viewOperator) profiles.push_back(detail->GetSketch());
    if (const VYRIDrwBreakView_var breakView = viewOperator) profiles.push_back(breakView->GetSketchSupport());
  }
  const VYRISketch_var sketch = *Pick(profiles.empty() || Below(2) == 0 ? partSketches_ : profiles);
  if (!sketch) return;
  const bool isOfThePart = std::ranges::find(partSketches_, sketch) != partSketches_.end();
  const auto provenance = isOfThePart ? VYRDftProfileProvenance::k3DSketch : VYRDftProfileProvenance::kDraftingSketch;
  const auto type = static_cast<VYRDftProfileType>(Below(3));
  auto diagnosis = VYRDftSketchAnalysisDiagnosis::kAnalysisFailed;
  Refused(Toolbox::AnalyzeSketch(sketch, provenance, type, diagnosis));
  Refused(Toolbox::DetectCrossings(sketch, sketch->GetComponents<VYRI2DWFGeometry>(), diagnosis));
  if (isOfThePart) return;
  std::optional<VYRMathTransformation2D> translation;
  std::optional<bool> intersects;
  const bool toBroken = Below(2) == 0;
  Refused(Toolbox::CheckDetailProfileBesidesBroken(view, sketch, translation, toBroken));
  Refused(Toolbox::DetailProfileIntersectsBroken(view, sketch, intersects, !toBroken));
}

void Soak::ReadOperator(const VYRISpecObject_var& viewOperator) {
  VYRMathVector direction;
  // A section or a projection keeps its profile out of the walks over the children of its view.
  const bool isCut = viewOperator.Answers<VYRISection>() || viewOperator.Answers<VYRIProjection>();
  if (const VYRIDescendants_var descendants = viewOperator; descendants && isCut) {
    Expect(descendants->GetChildren(kIid<VYRISpecObject>).IsEmpty(), "an operator lists descendants");
  }
  if (const VYRIDrwSubscriber_var subscriber = viewOperator) subscriber->IsSubscribed();
  if (const VYRISection_var section = viewOperator) {
    std::vector<VYRMathPoint> points;
    bool unfold = false;
    VYRListValVYRISpecObject_var elements;
    VYRISpecObject_var link;
    section->GetProfileCoordinates();
    section->GetProfilePoints(points, unfold, direction);
    section->GetType();
    section->GetVersion();
    Refused(section->Get3DList(elements));
    Refused(section->AcceptFeature(viewOperator));
    Refused(section->QueryLinkTo3DSketch(link));
    if (const VYRISketch_var profile = section->GetSketch()) {
      VYRMathTransformation unfolding;
      const std::optional<VYRI2DCurve_var> line = Pick(profile->GetComponents<VYRI2DCurve>().Items());
      Refused(section->GetUnfoldTransformation(line ? VYRBaseUnknown_var(*line) : nullptr, unfolding));
    }
  }
  if (const VYRIDetail_var detail = viewOperator) {
    detail->GetProfileNormal();
    Refused(detail->IsClipping());
  }
  if (const VYRIDftGenBreakOut_var breakOut = viewOperator) {
    VYRISketch_var profile;
    VYRMathPlane first;
    VYRMathPlane second;
    Refused(breakOut->GetSketch(profile));
    Refused(breakOut->GetPlanes(first, second));
    Refused(breakOut->GetDirection(direction));
  }
  // A section shows the platform its link from its view, on its sheet, to the sketch of the part that it follows.
  if (const VYRIExternalLink_var link = viewOperator) {
    VYRBaseUnknown_var end;
    VYRUnicodeString name;
    int state = -1;
    VYRISpecObject_var followed;
    const VYRISection_var section = viewOperator;
    const bool follows = section && SUCCEEDED(section->QueryLinkTo3DSketch(followed));
    ExpectStatus(link->GetLinkContext(end), S_OK, "GetLinkContext of a section");
    ExpectStatus(link->GetLinkSource(end), S_OK, "GetLinkSource of a section");
    ExpectStatus(link->GetLinkTarget(end), follows ? S_OK : E_FAIL, "GetLinkTarget of a section");
    ExpectStatus(link->GetLinkName(name), S_OK, "GetLinkName of a section");
    ExpectStatus(link->GetLinkState(state), S_OK, "GetLinkState of a section");
    Expect(name == "ViewLink" && state == 0, "a section names its link otherwise, or tells another state");
  }
}

void Soak::ExpectRefused(const std::function<HRESULT()>& call, HRESULT stated, const char* what) {
  HRESULT status = S_OK;
  ExpectNoChange(
      [&] {
        status = call();
        return true;
      },
      "after a refusal");
  ExpectStatus(status, stated, what);
}

// A detail that the drafting factory made, registered on the view as a command registers an operator that it made
// itself, without the subscription that the view's own creators give. What is no feature is refused.
void Soak::RegisterOperator(const VYRIGenerSpec_var& spec, const VYRBaseUnknown_var& profile,
                            const VYRIView_var& parent, bool quick, bool isBad) {
  if (isBad) {
    const VYRBaseUnknown_var notAFeature = Below(2) == 0 ? nullptr : VYRBaseUnknown_var(VYRMake<VYRPoint>(VYRMathO));
    return ExpectRefused([&] { return spec->AddOperator(notAFeature); }, E_INVALIDARG,
                         "AddOperator of what is no feature");
  }
  VYRISpecObject_var detail;
  const VYRISpecObject_var outline = profile;
  const HRESULT made = quick ? drawing_.factory->CreateQuickDetailOperator(outline, parent, detail)
                             : drawing_.factory->CreateDetailOperator(outline, parent, detail);
  if (FAILED(made) || !detail) return Refused(E_FAIL);
  ExpectStatus(spec->AddOperator(detail), S_OK, "AddOperator of a detail");
  Expect(spec->GetDetailFeature() == detail, "a registered detail is not the view's");
}

// The view name that a callout refers to: that of its operator's view or of another, or a feature that is no view
// name, which the callout keeps and does not hand out as one. Given none, it keeps what it had.
void Soak::NameCalloutView(const VYRIDrwCallout_var& callout, bool isBad) {
  const VYRISpecObject_var before = callout->GetViewNameDef();
  const VYRISpecObject_var viewOperator = callout->GetFeatureDef();
  if (isBad && (Below(2) == 0 || !viewOperator)) {
    IgnoreIfBad(true, [&] { callout->SetViewNameDef(nullptr); });
    return Expect(callout->GetViewNameDef() == before, "a callout given no view name lost its own");
  }
  VYRIView_var named = viewOperator ? VYRIView_var(viewOperator->GetFather()) : nullptr;
  if (!named || Below(3) == 0) named = *Pick(GeneratedViews());
  const VYRISpecObject_var name = isBad ? viewOperator : VYRISpecObject_var(named->GetViewName());
  if (!name) return;
  callout->SetViewNameDef(name);
  Expect(callout->GetViewNameDef() == (isBad ? nullptr : name), "a callout hands out another view name");
}

// A picture placed beyond the reach of the sheet is drawn empty, so it has no image to scale or turn with its view,
// and says so.
void Soak::ExpectPicturesOutOfReachToSayItIfAny(const VYRIView_var& view) {
  const VYRISpecAttrAccess_var content(view);
  VYRListValVYRBaseUnknown_var pictures = content->GetObjects("PictureList");
  pictures.AppendAll(content->GetObjects(VYRKeySetDraftCatalog::GetKeyViewOLESiteList()));
  const bool isAnyOutOfReach = std::ranges::any_of(pictures, [](const VYRIDrwImageBase_var& picture) {
    return picture && !VYRDrwPictureServicesPrivate::IsPicturePositionValid(picture);
  });
  if (isAnyOutOfReach) ExpectReported("[File: VYRDrwPictureVisuBase.cpp");
}

// Moves, scales or turns a generated view on its sheet through its make-up, mostly one that holds callouts, whose
// section callouts are built again at a new scale. A position or an angle that is not finite, and a scale that is not
// positive, are refused.
void Soak::PositionView() {
  std::vector<VYRIView_var> holding;
  for (const VYRIView_var& view : GeneratedViews()) {
    if (!view->GetCallouts().IsEmpty()) holding.push_back(view);
  }
  const VYRIView_var view = *Pick(holding.empty() || Below(4) == 0 ? GeneratedViews() : holding);
  const VYRIDftViewPositioning_var positioning(view);
  double x = 0;
  double y = 0;
  if (!positioning || FAILED(positioning->GetPosition(x, y))) return Refused(E_FAIL);
  const bool isBad = IsBad();
  const std::array notFinite{kNaN, kInfinity, -kInfinity};
  const double odd = notFinite[Below(static_cast<int>(notFinite.size()))];
  switch (Below(3)) {
    case 0: {
      const double toX = isBad ? odd : x + Between(-20, 20);
      const double toY = y + Between(-20, 20);
      if (isBad) {
        return ExpectRefused([&] { return positioning->SetPosition(toX, toY); }, E_INVALIDARG,
                             "SetPosition of a view to a point that is not finite");
      }
      Refused(positioning->SetPosition(toX, toY));
      Refused(positioning->GetPosition(x, y));
      Expect(x == toX && y == toY, "a view is not where it was put");
      break;
    }
    case 1: {
      const std::array notPositive{0.0, -1.0, -0.5, kNaN, kInfinity, -kInfinity};
      const double scale = isBad ? notPositive[Below(static_cast<int>(notPositive.size()))] : Between(0.2, 4);
      if (isBad) {
        return ExpectRefused([&] { return positioning->SetScale(scale); }, E_INVALIDARG,
                             "SetScale of a view with a scale that is not positive");
      }
      Refused(positioning->SetScale(scale));
      ExpectPicturesOutOfReachToSayItIfAny(view);
      double now = 0;
      Refused(positioning->GetScale(now));
      Expect(now == scale, "a view does not keep its scale");
      break;
    }
    default: {
      double angle = 0;
      Refused(positioning->GetAngle(angle));
      const double to = isBad ? odd : angle + Between(-3, 3);
      if (isBad) {
        return ExpectRefused([&] { return positioning->SetAngle(to); }, E_INVALIDARG,
                             "SetAngle of a view with an angle that is not finite");
      }
      Refused(positioning->SetAngle(to));
      ExpectPicturesOutOfReachToSayItIfAny(view);
      Refused(positioning->GetAngle(angle));
      Expect(angle == to, "a view does not keep its angle");
    }
  }
  Refused(VYRISpecObject_var(view)->Update());
}

// A view positioned by a relation on another, as a user aligns a view with the one that it is drawn from, where that
// one comes from a drawing of an older release: its generation stamp picks the rules of the placement. The oldest took
// the view's own origin, and until a later release a reference that shows nothing or a mere point left the view to its
// stored vector. A reference that shows a part with some size places the view as now, at the same origin; a stamp out
// of every range is taken as the oldest or the newest. The stamp goes back after the read, as only the read is asked.
void Soak::PlaceOnOlderView() {
  const std::vector<VYRIView_var> views = GeneratedViews();
  std::vector<VYRIView_var> unplaced;
  for (const VYRIView_var& view : views) {
    VYRIDftViewMakeUp_var makeUp;
    VYRIDftPositionLink_var link;
    VYRBaseUnknown_var driver;
    if (SUCCEEDED(VYRDftModelToolbox::FindMakeup(view, makeUp))) makeUp->GetPositionLink(link, driver);
    if (!link || !driver) unplaced.push_back(view);
  }
  const VYRIView_var placed = *Pick(views);
  const std::optional<VYRIView_var> reference = Pick(unplaced);
  if (!reference || *reference == placed) return;
  VYRIDftViewMakeUp_var makeUp;
  if (FAILED(VYRDftModelToolbox::FindMakeup(placed, makeUp))) return Refused(E_FAIL);
  VYRIDftPositionLink_var link;
  VYRBaseUnknown_var old;
  makeUp->GetPositionLink(link, old);

  const VYRISpecObject_var first = placed;
  const VYRISpecObject_var second = *reference;
  const VYRViewRelationValues values{.gap = Between(0, 40), .angle = 0, .offsets = {Between(-20, 20), 0}};
  VYRIDrwRelation_var relation;
  Refused(drawing_.factory->CreateViewRelation({first, second, second, first, nullptr, second}, values, relation));
  if (!relation) return;
  Refused(makeUp->SetPositionLink(*reference, relation));
  if (old) Refused(VYRDftModelToolbox::DeleteSpec(old));

  const std::array stamps{
      -1, 0, 5020001, 5020002, 5020006, 5020007, 5020999, 5021000, 5021001, 5021002, std::numeric_limits<int>::max()};
  const int stamp = stamps[Below(static_cast<int>(stamps.size()))];
  const VYRIHlrView_var hlr = VYRGetHlrView(*reference);
  const VYRIDftGenVersion_var version = hlr;
  int current = 0;
  if (!version || FAILED(version->GetGenVersion(current))) return Refused(E_FAIL);
  const VYRIGenerSpec_var spec = placed->GetGenerativeSpec();
  const VYRMathVector2D now = spec->Get2Dto3DVector();
  Refused(version->SetGenVersion(stamp));
  const VYRMathVector2D then = spec->Get2Dto3DVector();
  Refused(version->SetGenVersion(current));
  Expect(then.IsFinite(), "a view placed on one of an older release is nowhere");

  VYRMathBox box;
  VYRMathPoint placedOrigin;
  VYRMathPoint referenceOrigin;
  const bool isSameOrigin = SUCCEEDED(spec->GetAxisSystemeOrigin(placedOrigin)) ==
                                SUCCEEDED((*reference)->GetGenerativeSpec()->GetAxisSystemeOrigin(referenceOrigin)) &&
                            placedOrigin.DistanceTo(referenceOrigin) == 0;
  if (FAILED(hlr->GetBox3D(box)) || box.IsEmpty() || box.GetDiagonal() < 1 || (stamp < 5020002 && !isSameOrigin)) {
    return;
  }
  Expect((then - now).Norm() <= 1e-9 * (1 + now.Norm()),
         "a view placed on one of an older release that shows a part lies elsewhere than on one of now");
}

// A view takes its options from its generative style, or gives that up; or the session does, for one update, as a
// user who tries the setting and goes back. What a view says for itself is kept with it; what the session says is
// kept nowhere, so it goes back before the step ends, and what was drawn under it is dropped.
void Soak::SwitchViewStyles() {
  const VYRIView_var view = *Pick(GeneratedViews());
  const VYRIGenerSpec_var spec = view->GetGenerativeSpec();
  // The view is generated again under the setting, as a forced update does, though its part has not changed.
  VYRISpecObject_var(VYRGetHlrView(view))->SetUpToDate(false);
  const auto readOptions = [&] {
    FilletRep fillets = FilletRep::kBoundaries;
    bool generate = false;
    Refused(spec->GetFilletRep(fillets));
    Refused(spec->GetDressUpGeneration(kDressUpKinds[Below(3)], generate));
    spec->GetHiddenLinesMode();
    spec->GetUse3DSpec();
  };
  if (Below(3) == 0) {
    bool uses = false;
    Refused(VYRDftGVSToolbox::GetUseGVSSetting(uses));
    const VYRScopeExit back([this, uses] {
      VYRDftGVSToolbox::SetUseGVSSetting(uses);
      DropRepresentations();
    });
    Refused(VYRDftGVSToolbox::SetUseGVSSetting(!uses));
    readOptions();
    return Refused(VYRISpecObject_var(view)->Update());
  }
  bool uses = false;
  Refused(VYRDftGVSToolbox::GetUseGVSSetting(uses, view));
  Refused(VYRDftGVSToolbox::SetUseGVSSetting(!uses, view));
  bool now = uses;
  Refused(VYRDftGVSToolbox::GetUseGVSSetting(now, view));
  Expect(now != uses, "a view does not keep whether it takes its options from its style");
  readOptions();
  Refused(VYRISpecObject_var(view)->Update());
}

// Cuts elements into a view or onto a sheet, a plain view that the soak added onto a sheet, or a callout of an
// operator into another view. The original of a copy that the target took goes; one that the target refused stays.
void Soak::CutAndPaste() {
  const int choice = Below(3);
  if (choice == 0) return CutCallout();
  if (choice == 1) {
    std::vector<VYRIView_var> added;
    for (const VYRIView_var& view : ListAllViews()) {
      const VYRISheet_var sheet = view->GetSheet();
      const bool isOfTheScene = sheet == drawing_.sheet || view == sheet->GetMainView() ||
                                view == sheet->GetBackgroundView() || VYRGetHlrView(view);
      if (!isOfTheScene && view->GetViewType() == ViewType::kPlain) added.push_back(view);
    }
    const std::optional<VYRIView_var> view = Pick(added);
    if (!view) return;
    // A view goes onto a sheet only; into a view it is refused, and stays.
    if (Below(4) == 0) {
      const VYRListValVYRBaseUnknown_var pasted = VYRDrwCutAndPaste({*view}, *Pick(Views()));
      ExpectStatus(pasted.IsEmpty() ? E_FAIL : S_OK, E_FAIL, "a cut of a view into a view");
      return Expect(!(*view)->IsNull(), "a view cut into a view, which takes none, is gone");
    }
    const VYRListValVYRBaseUnknown_var pasted = VYRDrwCutAndPaste({*view}, *Pick(ListSheets()));
    if (pasted.IsEmpty()) return Refused(E_FAIL);
    return Expect((*view)->IsNull(), "a view cut onto a sheet stays where it was");
  }
  const std::vector<VYRBaseUnknown_var> elements = ListElements();
  VYRListValVYRBaseUnknown_var selection;
  for (int count = 1 + Below(3); count > 0; --count) {
    const std::optional<VYRBaseUnknown_var> element = Pick(elements);
    if (element && !selection.Contains(*element)) selection.Append(*element);
  }
  if (selection.IsEmpty()) return;
  // Nowhere to go, nothing goes.
  if (IsBad()) {
    VYRListValVYRBaseUnknown_var pasted;
    ExpectNoChange(
        [&] {
          pasted = VYRDrwCutAndPaste(selection, nullptr);
          return true;
        },
        "after a cut with no target");
    return ExpectStatus(pasted.IsEmpty() ? E_FAIL : S_OK, E_FAIL, "a cut with no target");
  }
  const VYRBaseUnknown_var target =
      Below(2) == 0 ? VYRBaseUnknown_var(*Pick(ListSheets())) : VYRBaseUnknown_var(*Pick(Views()));
  std::string cut;
  int pictures = 0;
  for (const VYRBaseUnknown_var& element : selection) {
    cut += std::string(" ") + VYRISpecObject_var(element)->GetName().ConvertToChar();
    pictures += element->Answers<VYRIDrwPicture>() ? 1 : 0;
  }
  const VYRListValVYRBaseUnknown_var pasted = VYRDrwCutAndPaste(selection, target);
  // A sheet whose current view went has nowhere to put what is no view: nothing goes, and each picture says so.
  if (!VYRGetPasteView(target)) {
    for (; pictures > 0; --pictures) TakeMessage("a cut onto a sheet without current view", "No view to paste picture");
    ExpectStatus(pasted.IsEmpty() ? E_FAIL : S_OK, E_FAIL, "a cut onto a sheet without current view");
  } else if (pasted.IsEmpty()) {
    Refused(E_FAIL);
  }
  int kept = 0;
  for (const VYRBaseUnknown_var& element : selection) kept += element->IsNull() ? 0 : 1;
  Expect(kept + pasted.Size() >= selection.Size(), "a cut of" + cut + " into " +
                                                       VYRISpecObject_var(target)->GetName().ConvertToChar() +
                                                       " lost what it did not paste");
}

// A callout of a section, a projection or a detail, cut into another view: with no other callout of its operator
// elsewhere it marks the operator there, which then shows its profile in that view; otherwise the copy goes.
void Soak::CutCallout() {
  std::vector<VYRIDrwCallout_var> callouts;
  for (const VYRIDrwCallout_var& callout : ListCallouts()) {
    const VYRISpecObject_var viewOperator = callout->GetFeatureDef();
    if (viewOperator.Answers<VYRISection>() || viewOperator.Answers<VYRIProjection>() ||
        viewOperator.Answers<VYRIDetail>()) {
      callouts.push_back(callout);
    }
  }
  const std::optional<VYRIDrwCallout_var> callout = Pick(callouts);
  if (!callout) return;
  const VYRISpecObject_var viewOperator = (*callout)->GetFeatureDef();
  const VYRIView_var target = *Pick(Views());
  const VYRListValVYRBaseUnknown_var pasted = VYRDrwCutAndPaste({VYRBaseUnknown_var(*callout)}, target);
  Expect((*callout)->IsNull(), "a cut callout stays where it was");
  bool isMarkedElsewhere = false;
  for (const VYRIView_var& view : ListAllViews()) {
    if (view == target) continue;
    for (const VYRIDrwCallout_var other : view->GetCallouts()) {
      isMarkedElsewhere = isMarkedElsewhere || (other && other->GetFeatureDef() == viewOperator);
    }
  }
  Expect(pasted.Size() == (isMarkedElsewhere ? 0 : 1),
         isMarkedElsewhere ? "a callout cut into a view stays beside another of its operator"
                           : "a callout cut into a view went, though it was its operator's only one");
  VYRIView_var marked;
  if (const VYRISection_var section = viewOperator) marked = section->GetCalloutView();
  if (const VYRIProjection_var projection = viewOperator) marked = projection->GetCalloutView();
  if (const VYRIDetail_var detail = viewOperator) marked = detail->GetCalloutView();
  if (!pasted.IsEmpty()) Expect(marked == target, "the operator of a callout cut into a view is marked elsewhere");
  Refused(VYRISpecObject_var(viewOperator->GetFather())->Update());
  Refused(VYRISpecObject_var(target)->Update());
}

// A generated view copied, or one that the soak shaped cut, onto the first sheet or into another drawing. Its
// operators keep the view that holds their callouts within the drawing, and lose it in another unless it is the pasted
// view itself; what goes there is sound on its own, and goes again, so that the other drawing stays small.
void Soak::PasteGeneratedView() {
  const bool isCut = Below(2) == 0;
  const bool isAbroad = Below(2) == 0;
  const std::vector<VYRIView_var> shaped = ShapedViews();
  if (!isAbroad && !isCut && static_cast<int>(shaped.size()) >= kMostShapedViews) {
    return Refused(VYRDeleteFeature(shaped.front()));
  }
  const std::optional<VYRIView_var> view = Pick(isCut ? shaped : GeneratedViews());
  if (!view) return;
  const VYRBaseUnknown_var target =
      isAbroad ? VYRBaseUnknown_var(elsewhere_->sheet) : VYRBaseUnknown_var(drawing_.sheet);
  std::vector<VYRIView_var> marked;
  for (const VYRISpecObject_var& viewOperator : (*view)->GetGenerativeSpec()->GetOperatorList()) {
    if (const VYRISection_var section = viewOperator) marked.push_back(section->GetCalloutView());
    if (const VYRIProjection_var projection = viewOperator) marked.push_back(projection->GetCalloutView());
    if (const VYRIDetail_var detail = viewOperator) marked.push_back(detail->GetCalloutView());
  }
  const VYRListValVYRBaseUnknown_var pasted =
      isCut ? VYRDrwCutAndPaste({*view}, target) : VYRDrwCopyAndPaste({*view}, target);
  if (pasted.IsEmpty()) return Refused(E_FAIL);
  if (isCut) Expect((*view)->IsNull(), "a view cut onto a sheet stays where it was");
  const VYRIGenerSpec_var copy = pasted[1];
  std::vector<VYRIView_var> copyMarked;
  // Whether the copy of an operator names a view that it owns, such as the view of a section's profile, which is
  // copied along with it and holds the copy's callouts.
  std::vector<bool> marksOwnView;
  for (const VYRISpecObject_var& viewOperator : copy->GetOperatorList()) {
    if (const VYRISection_var section = viewOperator) copyMarked.push_back(section->GetCalloutView());
    if (const VYRIProjection_var projection = viewOperator) copyMarked.push_back(projection->GetCalloutView());
    if (const VYRIDetail_var detail = viewOperator) copyMarked.push_back(detail->GetCalloutView());
    if (marksOwnView.size() < copyMarked.size()) {
      const VYRISpecObject_var in = copyMarked.back();
      marksOwnView.push_back(in && in->GetFather() == viewOperator);
    }
  }
  if (isAbroad) {
    // A callout that the view holds of its own operator travels with it, and the copy marks the copy.
    const VYRIView_var copyView = copy;
    for (std::size_t index = 0; index < copyMarked.size(); ++index) {
      Expect(!copyMarked[index] || copyMarked[index] == copyView || marksOwnView[index],
             "an operator pasted into another drawing keeps the view of its callout");
    }
    if (copyMarked.size() == marked.size()) {
      for (std::size_t index = 0; index < marked.size(); ++index) {
        Expect(marked[index] != *view || copyMarked[index] == copyView,
               "an operator pasted into another drawing lets go of its callout in the pasted view");
      }
    }
  } else if (!isCut && copyMarked.size() == marked.size()) {
    // The original may find its callout where it no longer names the view; the copy names it, or none. An operator
    // that marks the pasted view itself has its callouts copied along, and the copy then marks the copy.
    const VYRIView_var copyView = copy;
    for (std::size_t index = 0; index < marked.size(); ++index) {
      Expect(!copyMarked[index] || copyMarked[index] == marked[index] || marksOwnView[index] ||
                 (marked[index] == *view && copyMarked[index] == copyView),
             "an operator pasted beside its view marks another view");
    }
  }
  Refused(VYRISpecObject_var(copy)->Update());
  if (!isAbroad) return;
  ExpectSoundStore(elsewhere_->document);
  Refused(VYRDeleteFeature(copy));
}
