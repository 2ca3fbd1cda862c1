// The edits of generated views, their operators and their callouts, each failing at every change that it makes.

#include <memory>
#include <vector>

#include "host/annotation/VYRDrwTextFactory.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/drawing/standard/VYRDftGVSToolbox.h"
#include "host/drawing/standard/VYRDftStandardToolbox.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/sketch/features/VYRSketchExt.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/sketch/interfaces/VYRI2DConstraint.h"
#include "host/sketch/interfaces/VYRI2DGeometry.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "host/solid/geometry/VYRGeometry.h"
#include "host/system/VYRIUnknownList.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/Solids.h"
#include "tests/system/FailingEdit.h"

namespace {

// The drawing's view, generated from a block from above, and a second view of the same block that the edits shape.
struct Scene {
  // The second view is made from the part of the first, and spec from the second view. Members are
  // initialised in the order of their declaration, not of this list, so top, shaped and spec must
  // stay declared in that order.
  explicit Scene(VYRTestDrawing& drawing)
      : drawing(drawing),
        top(drawing.view, BlockWithHoles(), kTopView),
        shaped(drawing.AddView(), top.part, kTopView),
        spec(shaped.view->GetGenerativeSpec()) {}

  // Drawn on a view that lies on the top view, as a user draws a profile.
  VYRI2DWFFactory_var Profile() const {
    // Adds another view to the drawing at each call. When an edit calls it, the new view is part
    // of what has to be undone, whereas a call in the setup leaves it out of the edit.
    const VYRIView_var profile = drawing.AddView();
    // Gives the profile the same plane as the top view, so that coordinates drawn on it are those
    // of the top view.
    profile->GetGenerativeSpec()->SetProjectionPlane(kTopView);
    return profile;
  }

  void CutAlong(double y) const {
    const VYRI2DWFFactory_var profile = Profile();
    // With y at 30, the line runs from (-10, 30) to (110, 30). The profile is drawn in full before
    // it is handed to AddSection.
    profile->CreateLine({-10, y}, {110, y});
    spec->AddSection(profile, /*unfold=*/false, /*type=*/0, VYRMathJ, top.view, /*sectionMode=*/0, nullptr, nullptr);
    // The plane is computed from the section feature, so this has to follow AddSection, and the
    // update comes last to generate the view with both the section and its plane.
    spec->SetProjectionPlane(VYRIDrwProjectionDriver_var(spec->GetSectionFeature())->ComputeViewPlane());
    shaped.Update();
  }

  // Needs a section, so CutAlong or AddSection has to come first.
  VYRIDrwCallout_var Mark() const { return MarkOn(spec->GetSectionFeature()); }

  // A detail of the shaped view within the profile, and its callout on the top view.
  VYRIDrwDetailCallout_var MarkDetail(const VYRI2DWFFactory_var& profile) const {
    // The update comes before the callout is made, so that the callout marks a detail that has
    // been generated.
    spec->AddClipping(profile, top.view, /*quick=*/false);
    shaped.Update();
    return MarkOn(spec->GetDetailFeature());
  }

  // The feature belongs to the shaped view, but its callout goes on the top view, and that is the
  // view updated here. Cases that must see the build of a callout fail do these steps themselves,
  // without the update.
  VYRIDrwCallout_var MarkOn(const VYRISpecObject_var& feature) const {
    VYRIDrwCallout_var callout;
    drawing.factory->CreateCalloutForView(feature, 0, callout);
    top.view->AddCallout(callout);
    top.Update();
    return callout;
  }

  // Counts what the shaped view shows. The checks use it to tell a view that was generated from
  // one that merely has its feature.
  int CountItems() const { return shaped.hlr->GetItems().Size(); }

  // A reference, so the drawing must outlive the scene. The fixture is that drawing, and it lasts
  // for the whole test.
  VYRTestDrawing& drawing;
  GeneratedView top;
  GeneratedView shaped;
  VYRIGenerSpec_var spec;
};

// An edit on a scene that it makes first, and whether the edit did what it should.
struct Case {
  const char* name;
  // Takes the scene by shared pointer, and the functions that it returns copy that pointer. The
  // scene thus stays alive for as long as either function does, although make has returned.
  std::function<std::pair<std::function<void()>, std::function<bool()>>(const std::shared_ptr<Scene>&)> make;
};

using Edit = std::pair<std::function<void()>, std::function<bool()>>;

const Case kCases[] = {
    {"CuttingASection",
     [](const std::shared_ptr<Scene>& scene) {
       // The whole cut is the edit: the profile view, the section, its plane and the update can
       // each fail.
       return Edit{[=] { scene->CutAlong(30); },
                   [=] { return scene->spec->GetSectionFeature() && scene->CountItems(); }};
     }},
    {"BoundingASectionByThePart",
     [](const std::shared_ptr<Scene>& scene) {
       const VYRI2DWFFactory_var profile = scene->Profile();
       // Drawn short on purpose, from x = 10 to x = 90. Once the section is bound to the part, its
       // ends must lie beyond both, which tells the new profile from the drawn one.
       profile->CreateLine({10, 30}, {90, 30});
       scene->spec->AddSection(profile, /*unfold=*/false, /*type=*/0, VYRMathJ, scene->top.view, /*sectionMode=*/0,
                               nullptr, nullptr);
       scene->shaped.Update();
       const VYRISection_var section = scene->spec->GetSectionFeature();
       return Edit{[=] {
                     section->SetBoundingBoxDependent(true);
                     scene->shaped.Update();
                   },
                   [=] {
                     std::vector<VYRMathPoint> points;
                     bool isUnfolded = false;
                     VYRMathVector direction;
                     section->GetProfilePoints(points, isUnfolded, direction);
                     // Exactly two points, in the order of the drawn line: the first must have
                     // moved below 10 and the second above 90. The flag and the direction are only
                     // there because the call gives them too.
                     return points.size() == 2 && points[0].x < 10 && points[1].x > 90;
                   }};
     }},
    {"CuttingAlongTheStepsOfASketchOfThePart",
     [](const std::shared_ptr<Scene>& scene) {
       const VYRISketch_var steps = VYRCreateSketch(VYRISpecObject_var(scene->top.part)->GetFeatContainer());
       steps->SetAxisData({0, 0, 10}, VYRMathI, VYRMathJ);
       // An open chain of four corners gives three lines: along y = 20 to x = 30, up to y = 40,
       // and on to x = 110.
       const std::vector<VYRMathPoint2D> corners{{-10, 20}, {30, 20}, {30, 40}, {110, 40}};
       VYRI2DWFFactory_var(steps)->CreateChain(corners, /*closed=*/false);
       return Edit{[=] {
                     const VYRI2DWFFactory_var profile = scene->Profile();
                     // A single short line that the sketch is to replace. The check wants three
                     // lines in the section's own sketch, so it fails if this one was kept instead
                     // of the steps.
                     profile->CreateLine({0, 0}, {9, 0});
                     scene->spec->AddSection(profile, /*unfold=*/false, /*type=*/0, VYRMathJ, scene->top.view,
                                             /*sectionMode=*/0, steps, nullptr);
                     scene->shaped.Update();
                   },
                   [=] {
                     const VYRISection_var section = scene->spec->GetSectionFeature();
                     VYRISpecObject_var link;
                     return section && SUCCEEDED(section->QueryLinkTo3DSketch(link)) &&
                            section->GetSketch()->GetComponents<VYRI2DLine>().Size() == 3;
                   }};
     }},
    {"CuttingUnfoldedAlongARunOfASketchOfThePartThatTurnsOnce",
     [](const std::shared_ptr<Scene>& scene) {
       const VYRISketch_var run = VYRCreateSketch(VYRISpecObject_var(scene->top.part)->GetFeatContainer());
       run->SetAxisData({0, 0, 10}, VYRMathI, VYRMathJ);
       // The corner (25, 28) lies on the straight run from (-10, 28) to (50, 28). The chain
       // therefore has three lines but turns only once, at (50, 28).
       const std::vector<VYRMathPoint2D> corners{{-10, 28}, {25, 28}, {50, 28}, {50, 45}};
       VYRI2DWFFactory_var(run)->CreateChain(corners, /*closed=*/false);
       return Edit{[=] {
                     const VYRI2DWFFactory_var profile = scene->Profile();
                     profile->CreateLine({0, 0}, {9, 0});
                     scene->spec->AddSection(profile, /*unfold=*/true, /*type=*/0, VYRMathJ, scene->top.view,
                                             /*sectionMode=*/0, run, nullptr);
                     scene->shaped.Update();
                   },
                   [=] {
                     // The two lines of the run are one in the profile.
                     const VYRISection_var section = scene->spec->GetSectionFeature();
                     VYRISpecObject_var link;
                     return section && SUCCEEDED(section->QueryLinkTo3DSketch(link)) &&
                            section->GetSketch()->GetComponents<VYRI2DLine>().Size() == 2;
                   }};
     }},
    {"ProjectingAnAuxiliaryView",
     [](const std::shared_ptr<Scene>& scene) {
       return Edit{[=] {
                     const VYRI2DWFFactory_var profile = scene->Profile();
                     profile->CreateLine({0, -5}, {100, -5});
                     // The direction points down the view, away from the block, as the line lies
                     // below it at y = -5. The check asks only for the feature, not for what the
                     // view shows.
                     scene->spec->AddProjection(profile, -VYRMathJ, scene->top.view);
                     scene->shaped.Update();
                   },
                   [=] { return scene->spec->GetProjectionFeature() != nullptr; }};
     }},
    {"DetailingAroundAHole",
     [](const std::shared_ptr<Scene>& scene) {
       return Edit{[=] {
                     const VYRI2DWFFactory_var profile = scene->Profile();
                     profile->CreateCircle({25, 30}, 12);
                     scene->spec->AddClipping(profile, scene->top.view, /*quick=*/false);
                     scene->shaped.Update();
                   },
                   [=] { return VYRIDetail_var(scene->spec->GetDetailFeature())->IsClipping() == S_FALSE; }};
     }},
    {"DetailingQuicklyInsideATriangle",
     [](const std::shared_ptr<Scene>& scene) {
       return Edit{[=] {
                     const VYRI2DWFFactory_var profile = scene->Profile();
                     const std::vector<VYRMathPoint2D> corners{{10, 10}, {60, 10}, {10, 50}};
                     // Closed, so that the three corners bound an area; an open chain would leave
                     // out the side from (10, 50) back to (10, 10).
                     profile->CreateChain(corners, /*closed=*/true);
                     // The quick flag decides the kind of feature that is made, and the check asks
                     // for that kind by name.
                     scene->spec->AddClipping(profile, scene->top.view, /*quick=*/true);
                     scene->shaped.Update();
                   },
                   [=] { return scene->spec->GetDetailFeature()->IsAKindOf("QuickDetail"); }};
     }},
    {"MakingADetailAClippingOfItsView",
     [](const std::shared_ptr<Scene>& scene) {
       const VYRI2DWFFactory_var profile = scene->Profile();
       profile->CreateCircle({25, 30}, 12);
       scene->spec->AddClipping(profile, scene->top.view, /*quick=*/false);
       // The detail is generated as a true one before the edit, so that only the change to a
       // clipping is put to the test.
       scene->shaped.Update();
       const VYRIDetail_var detail = scene->spec->GetDetailFeature();
       return Edit{[=] {
                     detail->SetClipping();
                     scene->shaped.Update();
                   },
                   [=] { return scene->spec->GetClippingNumber() == 1; }};
     }},
    {"MakingAClippingATrueDetailAgain",
     [](const std::shared_ptr<Scene>& scene) {
       const VYRI2DWFFactory_var profile = scene->Profile();
       profile->CreateCircle({25, 30}, 12);
       scene->spec->AddClipping(profile, scene->top.view, /*quick=*/false);
       const VYRIDetail_var detail = scene->spec->GetDetailFeature();
       // Turned into a clipping before the first update, so the edit starts from a view that was
       // generated as a clipping. The check then wants both signs of it gone, the state of the
       // detail and the number that the view counts.
       detail->SetClipping();
       scene->shaped.Update();
       return Edit{[=] {
                     detail->RemoveClipping();
                     scene->shaped.Update();
                   },
                   [=] { return detail->IsClipping() == S_FALSE && scene->spec->GetClippingNumber() == 0; }};
     }},
    {"BreakingAViewAndShiftingWhatFollows",
     [](const std::shared_ptr<Scene>& scene) {
       return Edit{[=] {
                     const VYRI2DWFFactory_var profile = scene->Profile();
                     // Two upright lines, at x = 35 and x = 60, bound a strip 25 wide that the
                     // break takes out. Each runs from y = -5 to y = 65.
                     const VYRISpecObject_var first = profile->CreateLine({35, -5}, {35, 65});
                     const VYRISpecObject_var second = profile->CreateLine({60, -5}, {60, 65});
                     scene->spec->AddBreakView(profile, VYRMathI2D, {first}, {second});
                     VYRIUnknownList_var brokenLines;
                     // The broken lines are reached through the break feature, which exists only
                     // once AddBreakView has run. The shift is set before the update, so that one
                     // generation takes in both the break and the shift.
                     VYRIDrwBreakView_var(scene->spec->GetBreakViewFeature())->GetBrokenLines(brokenLines);
                     VYRIDrwBrokenLines_var(brokenLines->Item(0))->SetTranslation(0, -20);
                     scene->shaped.Update();
                   },
                   [=] {
                     VYRIUnknownList_var brokenLines;
                     const VYRIDrwBreakView_var breakView = scene->spec->GetBreakViewFeature();
                     // The feature is tested before it is asked for its lines, as there is none
                     // until the edit has run. One pair of lines makes one entry, and the shift
                     // itself is not read back.
                     return breakView && SUCCEEDED(breakView->GetBrokenLines(brokenLines)) && brokenLines->Count() == 1;
                   }};
     }},
    {"BreakingOutAroundAHole",
     [](const std::shared_ptr<Scene>& scene) {
       return Edit{[=] {
                     const VYRI2DWFFactory_var profile = scene->Profile();
                     profile->CreateCircle({25, 30}, 10);
                     // Both planes lie across z, at 15 and at -100, and the break-out works along
                     // that axis between them.
                     const VYRMathPlane near({0, 0, 15}, VYRMathI, VYRMathJ);
                     const VYRMathPlane far({0, 0, -100}, VYRMathI, VYRMathJ);
                     scene->spec->AddBreakOut(profile, VYRMathK, near, far);
                     scene->shaped.Update();
                   },
                   [=] { return scene->spec->GetBreakOutFeatureList().Size() == 1; }};
     }},
    {"ChangingTheOptionsOfAView",
     [](const std::shared_ptr<Scene>& scene) {
       return Edit{[=] {
                     // Four options are set one after another and the view is updated once, so a
                     // failure at a later one must also take back those before it. The check reads
                     // back two of them.
                     scene->spec->SetHiddenLinesMode(0);
                     scene->spec->SetFilletRep(FilletRep::kSymbolic);
                     scene->spec->SetDressUpGeneration("VYRIDrwCenterLine", false);
                     scene->spec->SetImageDPIPrecision(1, 1, 150, 300);
                     scene->shaped.Update();
                   },
                   [=] {
                     // Starts from another value than the one expected, so that a getter which
                     // writes nothing cannot pass.
                     FilletRep fillets = FilletRep::kNone;
                     return scene->spec->GetHiddenLinesMode() == 0 && SUCCEEDED(scene->spec->GetFilletRep(fillets)) &&
                            fillets == FilletRep::kSymbolic;
                   }};
     }},
    {"TurningAViewAndMovingItsAxisSystem",
     [](const std::shared_ptr<Scene>& scene) {
       return Edit{[=] {
                     // Turns the view from above to the front before its axis system moves. The
                     // check follows the origin alone: its x must be the 5 of the point set next.
                     scene->spec->SetProjectionPlane(kFrontView);
                     scene->spec->SetAxisSysteme(nullptr, VYRMake<VYRPoint>(VYRMathPoint(5, -3, 0)));
                     scene->shaped.Update();
                   },
                   [=] {
                     VYRMathPoint origin;
                     return SUCCEEDED(scene->spec->GetAxisSystemeOrigin(origin)) && origin.x == 5;
                   }};
     }},
    {"MovingTheAxisOfAViewThatFreesItsFixedCuttingLine",
     [](const std::shared_ptr<Scene>& scene) {
       // Sets the axis system at the origin explicitly, so that the later move to (5, -3) has a
       // known start.
       scene->spec->SetAxisSysteme(nullptr, VYRMake<VYRPoint>(VYRMathPoint(0, 0, 0)));
       const VYRI2DWFFactory_var profile = scene->Profile();
       const VYRISpecObject_var line = profile->CreateLine({-10, 30}, {110, 30});
       // Fixes the line in the profile before the section is made from it. The edit has to free
       // it, as a fixed line could not follow the axis.
       VYRI2DConstraintFactory_var(profile)->CreateConstraint({{{line}}}, ConstraintType::kFixed);
       scene->spec->AddSection(profile, /*unfold=*/false, /*type=*/0, VYRMathJ, scene->top.view, /*sectionMode=*/0,
                               nullptr, nullptr);
       scene->shaped.Update();
       const VYRISketch_var sketch = VYRISection_var(scene->spec->GetSectionFeature())->GetSketch();
       return Edit{[=] {
                     scene->spec->SetAxisSysteme(nullptr, VYRMake<VYRPoint>(VYRMathPoint(5, -3, 0)));
                     scene->shaped.Update();
                   },
                   [=] {
                     VYRListValVYRI2DConstraint_var own;
                     VYRListValVYRI2DConstraint_var toOthers;
                     // Takes the constraints between the sketch's own curves apart from those that
                     // tie them to other geometry. Only the first list has to be empty.
                     VYRI2DConstraintAnalysis_var(sketch)->GetConstraints(sketch->GetComponents(kIid<VYRI2DCurve>), own,
                                                                          toOthers);
                     const std::optional<VYRMathPoint2D> start = VYRGetPoint2D(VYRI2DLine_var(line)->GetStartPoint());
                     // The axis moved by (5, -3), so the start of the line, drawn at (-10, 30),
                     // now reads -10 - 5 = -15 and 30 + 3 = 33. The point is optional and is
                     // tested before it is read.
                     return own.IsEmpty() && start && start->x == -15 && start->y == 33;
                   }};
     }},
    {"ShiftingAViewAndTakingTheAxisSystemOfAnother",
     [](const std::shared_ptr<Scene>& scene) {
       const VYRIGenerSpec_var top = scene->top.view->GetGenerativeSpec();
       // The axis system of the top view is moved in the setup. The edit only hands it on, so the
       // 5 that the check finds on the shaped view can have come only from there.
       top->SetAxisSysteme(nullptr, VYRMake<VYRPoint>(VYRMathPoint(5, -3, 0)));
       return Edit{[=] {
                     VYRISpecObject_var axisSystem;
                     top->GetDrwAxisSysteme(axisSystem);
                     scene->spec->SetDrwAxisSysteme(axisSystem);
                     scene->spec->Set2Dto3DVector({4, 2});
                     scene->spec->SetOcclusionCullingMode(true);
                     scene->spec->SetHRVparameters(2);
                     scene->spec->Set3DPointsSymbol(3);
                     scene->shaped.Update();
                   },
                   [=] {
                     VYRMathPoint origin;
                     // The symbol and the flag start from values that differ from the expected 3
                     // and true, so a getter that succeeds without writing fails the check.
                     int symbol = 0;
                     bool culls = false;
                     return SUCCEEDED(scene->spec->GetAxisSystemeOrigin(origin)) && origin.x == 5 &&
                            SUCCEEDED(scene->spec->Get3DPointsSymbol(symbol)) && symbol == 3 &&
                            SUCCEEDED(scene->spec->GetOcclusionCullingMode(culls)) && culls;
                   }};
     }},
    {"RemovingASectionThatACalloutMarks",
     [](const std::shared_ptr<Scene>& scene) {
       scene->CutAlong(30);
       scene->Mark();
       return Edit{[=] {
                     // The shaped view is updated first, without its section, and then the top
                     // view, whose callout marked the section. The check looks at the section
                     // alone and says nothing of the callout.
                     VYRDeleteFeature(scene->spec->GetSectionFeature());
                     scene->shaped.Update();
                     scene->top.Update();
                   },
                   [=] { return scene->spec->GetSectionFeature() == nullptr; }};
     }},
    {"MarkingASectionWithACallout",
     [](const std::shared_ptr<Scene>& scene) {
       scene->CutAlong(30);
       // Built and not updated: an update of a section callout drops, as it should, what its build raises.
       return Edit{[=] {
                     // Does the steps of MarkOn by hand, since that ends with an update of the top
                     // view.
                     VYRISpecObject_var callout;
                     scene->drawing.factory->CreateCalloutForView(scene->spec->GetSectionFeature(), 0, callout);
                     scene->top.view->AddCallout(callout);
                     callout->Build();
                   },
                   [=] { return scene->top.view->GetCallouts().Size() == 1; }};
     }},
    {"MarkingABreakWithACallout",
     [](const std::shared_ptr<Scene>& scene) {
       const VYRI2DWFFactory_var profile = scene->Profile();
       // The two lines are made inside the arguments, whose order of evaluation does not matter
       // here: each goes into its own list whichever is drawn first.
       scene->spec->AddBreakView(profile, VYRMathI2D, {profile->CreateLine({35, -5}, {35, 65})},
                                 {profile->CreateLine({60, -5}, {60, 65})});
       scene->shaped.Update();
       return Edit{[=] {
                     VYRISpecObject_var callout;
                     scene->drawing.factory->CreateBreakCallout(scene->spec->GetBreakViewFeature(), 1, callout);
                     // Unlike a section callout, this one goes on the broken view itself, so the
                     // shaped view is the one to update and to count in.
                     scene->shaped.view->AddCallout(callout);
                     scene->shaped.Update();
                   },
                   [=] { return scene->shaped.view->GetCallouts().Size() == 1; }};
     }},
    {"MovingTheArrowAndTheTextOfACallout",
     [](const std::shared_ptr<Scene>& scene) {
       scene->CutAlong(30);
       const VYRIDrwArrowCallout_var callout = scene->Mark();
       return Edit{[=] {
                     const VYRIDrwMarkupArrow_var arrow = callout->GetStartArrow();
                     arrow->SetHead(-12, 34);
                     arrow->SetAngle(60);
                     // Sent once, after both the head and the angle have changed, so that what
                     // listens sees the arrow in its final state.
                     VYRDfsVisuEventsToolbox::DispatchModify(arrow);
                     VYRIDrwText_var(callout->GetText1())->SetPosition({-15, 40});
                   },
                   [=] {
                     double x = 0;
                     double y = 0;
                     callout->GetStartArrow()->GetHead(x, y);
                     // One value of the arrow and one of the text stand for the two halves of the
                     // edit; the angle is not read back.
                     return x == -12 && VYRIDrwText_var(callout->GetText1())->GetPosition().y == 40;
                   }};
     }},
    {"ChangingTheLookOfACallout",
     [](const std::shared_ptr<Scene>& scene) {
       scene->CutAlong(30);
       const VYRIDrwSectionCallout_var callout = scene->Mark();
       return Edit{[=] {
                     // Two settings are joined in one mask, so setting them one after the other
                     // would not be the same if the call replaces the mode.
                     callout->SetVisibilityMode(SectionLayout::kCornersAndArrows | CalloutMode::kSizedOnPaper);
                     callout->SetCornerLength(7.5);
                     callout->SetCornerLinetype(3);
                     callout->SetProfileLinetype(5);
                     VYRISpecObject_var(callout)->Build();
                   },
                   [=] { return callout->GetCornerLength() == 7.5 && callout->GetProfileLinetype() == 5; }};
     }},
    {"StoringACalloutAsTheDefaultAndMarkingFromIt",
     [](const std::shared_ptr<Scene>& scene) {
       scene->CutAlong(30);
       const VYRIDrwSectionCallout_var model = scene->Mark();
       // Set on the model before it is stored. The new callout is given no line type of its own,
       // so a 2 on it shows that it came from the default.
       model->SetCornerLinetype(2);
       const auto made = std::make_shared<VYRIDrwSectionCallout_var>();
       // Built and not updated, as above. The new callout shows its own label, not the placeholder of the default.
       return Edit{[=] {
                     VYRIDrwDefault_var(model)->StoreAsDefault("");
                     VYRISpecObject_var callout;
                     scene->drawing.factory->CreateCalloutForView(scene->spec->GetSectionFeature(), 0, callout);
                     scene->top.view->AddCallout(callout);
                     callout->Build();
                     *made = callout;
                   },
                   [=] {
                     // The holder is filled by the last step of the edit, so it may still be empty
                     // here. The size of 2 below counts the model and the callout made from it.
                     const VYRIDrwSubString_var label = *made ? (*made)->GetText1() : nullptr;
                     return label && (*made)->GetCornerLinetype() == 2 && label->GetString() != "SetAsDefault" &&
                            scene->top.view->GetCallouts().Size() == 2;
                   }};
     }},
    {"GivingADetailCalloutALeader",
     [](const std::shared_ptr<Scene>& scene) {
       const VYRI2DWFFactory_var profile = scene->Profile();
       profile->CreateCircle({25, 30}, 12);
       const VYRIDrwDetailCallout_var callout = scene->MarkDetail(profile);
       // Fetches the label anew at each call, as the edit may change it, and gives -1 when there
       // is none.
       const auto countLeaders = [=] {
         const VYRIDrwEltWithLeader_var label = callout->GetText1();
         return label ? label->GetLeaderCount() : -1;
       };
       const int before = countLeaders();
       return Edit{[=] {
                     const VYRMathPoint2D tip{37, 30};
                     // The rightmost point of the detail's circle: 25 + 12 = 37, at the height of
                     // its centre, 30.
                     callout->CreateDetailCalloutLeader(&tip);
                     callout->RequestFirstPlacement();
                     VYRISpecObject_var(callout)->Build();
                   },
                   [=] { return before >= 0 && countLeaders() == before + 1; }};
     }},
    {"LabellingADetailCalloutWithASimpleText",
     [](const std::shared_ptr<Scene>& scene) {
       const VYRI2DWFFactory_var profile = scene->Profile();
       const std::vector<VYRMathPoint2D> corners{{20, 20}, {40, 20}, {30, 40}};
       profile->CreateChain(corners, /*closed=*/true);
       const VYRIDrwDetailCallout_var callout = scene->MarkDetail(profile);
       return Edit{[=] {
                     const VYRIDrwSimpleText_var label = scene->drawing.Instantiate(DfDrwSimpleText);
                     label->GetStringHolder(1)->SetString("A");
                     // The old text is deleted before the new one takes its place, so a failure
                     // between the two would leave the callout without a label unless the deletion
                     // is undone.
                     VYRDeleteFeature(callout->GetText1());
                     callout->SetText1(label);
                     VYRDrwTextFactory::SendEvent(label, TextEvent::kCreated);
                     VYRISpecObject_var(callout)->Build();
                   },
                   [=] {
                     // Asks what the label is rather than what it says: the setup's label must
                     // have given way to a simple text. Both arrow angles must also come out right
                     // from the build.
                     return VYRISpecObject_var(callout->GetText1()).Answers<VYRIDrwSimpleText>() &&
                            callout->GetStartArrow()->GetAngle() == 225 && callout->GetEndArrow()->GetAngle() == 0;
                   }};
     }},
    {"PastingACalloutBesideItself",
     [](const std::shared_ptr<Scene>& scene) {
       scene->CutAlong(30);
       const VYRIDrwCallout_var callout = scene->Mark();
       return Edit{[=] { VYRDrwCopyAndPaste({VYRBaseUnknown_var(callout)}, scene->top.view); },
                   [=] {
                     const VYRListValVYRISpecObject_var callouts = scene->top.view->GetCallouts();
                     // The list counts from 1, so entry 2 is the pasted callout, and it is read
                     // only after the size is known to be 2. It must mark the same section as the
                     // one it was copied from.
                     return callouts.Size() == 2 &&
                            VYRIDrwCallout_var(callouts[2])->GetFeatureDef() == scene->spec->GetSectionFeature();
                   }};
     }},
    {"ApplyingACalloutStyle",
     [](const std::shared_ptr<Scene>& scene) {
       scene->CutAlong(30);
       const VYRIDrwSectionCallout_var callout = scene->Mark();
       // The style is made in the setup, so the edit covers only applying it. Its corner length of
       // 3 is what the callout must show afterwards.
       const VYRIDftStyle_var style = scene->drawing.Styles()->AddStyle("Compact", kSectionCalloutStyle);
       style->SetDouble("Corners.Length", kStyleOccurrence, 3);
       return Edit{[=] {
                     VYRDftStandardToolbox::ApplyStyle(callout, kSectionCalloutStyle, "Compact");
                     VYRISpecObject_var(callout)->Build();
                   },
                   [=] { return callout->GetCornerLength() == 3; }};
     }},
    {"RegisteringADetailThatTheFactoryMade",
     [](const std::shared_ptr<Scene>& scene) {
       return Edit{[=] {
                     const VYRI2DWFFactory_var profile = scene->Profile();
                     profile->CreateCircle({25, 30}, 12);
                     VYRISpecObject_var detail;
                     // The factory only makes the operator; the view does not have it until
                     // AddOperator is called. The detail must therefore be added before the update
                     // that generates from it.
                     scene->drawing.factory->CreateDetailOperator(VYRISpecObject_var(profile), scene->top.view, detail);
                     scene->spec->AddOperator(detail);
                     scene->shaped.Update();
                   },
                   [=] { return scene->spec->GetDetailFeature() != nullptr && scene->CountItems() > 0; }};
     }},
    {"MovingScalingAndTurningASectionView",
     [](const std::shared_ptr<Scene>& scene) {
       // The section view, not the one that holds its callout: a section callout that a new scale rebuilds drops
       // what its update raises.
       scene->CutAlong(30);
       const VYRIDftViewPositioning_var positioning(scene->shaped.view);
       return Edit{[=] {
                     // Position, scale and angle are set in turn before a single update, so a
                     // failure at the angle has to take back the other two. The check reads the
                     // scale and the angle, not the position.
                     positioning->SetPosition(120, 80);
                     positioning->SetScale(2);
                     positioning->SetAngle(0.5);
                     scene->shaped.Update();
                   },
                   [=] {
                     double scale = 0;
                     double angle = 0;
                     return SUCCEEDED(positioning->GetScale(scale)) && scale == 2 &&
                            SUCCEEDED(positioning->GetAngle(angle)) && angle == 0.5;
                   }};
     }},
    {"TakingTheOptionsOfAViewFromItsStyle",
     [](const std::shared_ptr<Scene>& scene) {
       return Edit{[=] {
                     // Switched on before the attributes are initialised, since the setting
                     // decides where these are to come from.
                     VYRDftGVSToolbox::SetUseGVSSetting(true, scene->shaped.view);
                     scene->spec->InitViewAttributes();
                     scene->shaped.Update();
                   },
                   [=] {
                     bool uses = false;
                     return SUCCEEDED(VYRDftGVSToolbox::GetUseGVSSetting(uses, scene->shaped.view)) && uses &&
                            scene->CountItems() > 0;
                   }};
     }},
    {"CuttingASectionCalloutIntoAnotherView",
     [](const std::shared_ptr<Scene>& scene) {
       scene->CutAlong(30);
       const VYRIDrwCallout_var callout = scene->Mark();
       // Made in the setup, so that the edit is the cut alone and not the adding of a view.
       const VYRIView_var other = scene->drawing.AddView();
       return Edit{[=] {
                     VYRDrwCutAndPaste({VYRBaseUnknown_var(callout)}, other);
                     scene->shaped.Update();
                   },
                   [=] {
                     // A cut moves the callout, so it must be in the new view and gone from the
                     // old one. The section must also name the new view, or it would still refer
                     // to the one that the callout left.
                     return other->GetCallouts().Size() == 1 && scene->top.view->GetCallouts().IsEmpty() &&
                            VYRISection_var(scene->spec->GetSectionFeature())->GetCalloutView() == other;
                   }};
     }},
};

// Parameterised by index, so that the test and the name generator look up the same row of kCases.
class FailingViewEdit : public FailingEdit, public testing::WithParamInterface<int> {};

TEST_P(FailingViewEdit, LeavesNothingHalfMade) {
  // The scene is built on the fixture before the case sets up its own part, so none of this
  // belongs to the edit. Each test has a fixture and a scene of its own, and no case sees what
  // another has changed.
  const auto scene = std::make_shared<Scene>(*this);
  const auto [edit, made] = kCases[GetParam()].make(scene);
  ExpectEachFailureUndone(edit, made);
}

INSTANTIATE_TEST_SUITE_P(Each, FailingViewEdit, testing::Range(0, static_cast<int>(std::size(kCases))),
                         [](const testing::TestParamInfo<int>& info) { return kCases[info.param].name; });

}  // namespace
