// The edits of axis lines, attached annotations, components, arrows and constraints, each failing at every change
// that it makes.

#include <algorithm>
#include <memory>

#include "host/annotation/VYRDrwTextFactory.h"
#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/components/VYRDfsDetailServices.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/parameters/VYRICkeParm.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/projection/VYRAnnServices.h"
#include "host/projection/interfaces/VYRIDrwConnector.h"
#include "host/sketch/constraints/VYRICst.h"
#include "host/sketch/interfaces/VYRI2DConstraint.h"
#include "host/sketch/interfaces/VYRI2DWFFactory.h"
#include "host/solid/interfaces/VYRIPrtPart.h"
#include "orvane/dressup/VYRIDrwDressUpMediator.h"
#include "orvane/factories/lines/GeneratedLines.h"
#include "orvane/factories/lines/LineFactories.h"
#include "tests/support/Annotations.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/Solids.h"
#include "tests/system/FailingEdit.h"

namespace {

using Map = VYRMathTransformation2D;

using Case = DrawingEditCase;

// Instances a fresh component into the drawing's own view, with its origin moved to (30, 0).
// PlaceDitto hands the instance back through its last argument, so the handle is declared first
// and filled there.
VYRI2DDitto_var AddDitto(VYRTestDrawing& drawing) {
  VYRI2DDitto_var ditto;
  VYRI2DDetail_var(AddComponent(drawing))->PlaceDitto(drawing.view, Map::Translation({30, 0}), ditto);
  return ditto;
}

// The return converts the view's handle to its annotation factory interface, so what is drawn with
// it lands in drawing.view. A case that draws in another view has to convert that view itself.
VYRIDrwAnnotationFactory_var Pen(VYRTestDrawing& drawing) { return drawing.view; }

// The order of the two directions matters: K comes before I, and swapping them would exchange the
// axes of the view and turn its normal round.
const VYRMathPlane kSideView(VYRMathO, VYRMathK, VYRMathI);

// Whether the line rests on a connector of its own.
bool IsReferenced(const VYRBaseUnknown_var& line) {
  // One list serves both kinds of line. A null line answers neither interface, so the list stays
  // empty and the result is false.
  VYRListValVYRISpecObject_var references;
  // The declaration in the condition is the type test: the handle is set when the line answers the
  // interface, and the call is skipped otherwise.
  if (const VYRIDrwCenterLine_var center = line) center->ListReferences(references);
  if (const VYRIDrwAxisLine_var axis = line) axis->GetReferences(references);
  // One connector among the references is enough. A line that rests on drawn geometry alone has
  // references too, but they do not count here.
  return std::ranges::any_of(references,
                             [](const VYRISpecObject_var& reference) { return reference.Answers<VYRIDrwConnector>(); });
}

// Each entry's function does its setup at once and returns two closures: the edit to be run with
// failures, and a check that tells whether the edit took effect. Changes made in the setup lie
// outside the edit, so whatever is to be tested against failures must be inside the first closure.
// The entry's name also becomes the name of its test.
const Case kCases[] = {
    {"DrawingAnAxisLineBetweenTwoLines",
     [](VYRTestDrawing& drawing) {
       const auto first = drawing.Line({0, 0}, {50, 0});
       const auto second = drawing.Line({0, 20}, {50, 20});
       // The closures copy what they capture, so a plain handle would give each its own. The
       // shared pointer gives them one slot: the edit writes the new line there and the check
       // reads it.
       const auto line = std::make_shared<VYRIDrwAxisLine_var>();
       // The drawing is captured by reference because a plain [=] would copy the whole object
       // behind the parameter. That is sound as long as the drawing outlives the closures, which
       // the test fixture does.
       return std::pair{[=, &drawing] { *line = Pen(drawing)->CreateAxisLine(first, second); },
                        [=] { return *line && line->get()->IsGeometryComputed() == S_OK; }};
     }},
    {"DrawingAThreadOnACircle",
     [](VYRTestDrawing& drawing) {
       const auto circle = drawing.Circle({30, 40}, 10);
       // The check needs more than a handle: a thread that exists but has no center line ends
       // counts as not made.
       const auto thread = std::make_shared<VYRIDrwThread_var>();
       return std::pair{
           [=, &drawing] { *thread = Pen(drawing)->CreateThread(circle, nullptr, ThreadType::kOutside, 2); },
           [=] { return *thread && !thread->get()->GetCenterLineEnds().ends.empty(); }};
     }},
    {"DrawingACenterLineOnAnEllipse",
     [](VYRTestDrawing& drawing) {
       // The curve is drawn in the setup and held as a plain handle, so the edit consists of the
       // center line alone.
       const VYRBaseUnknown_var ellipse =
           VYRI2DWFFactory_var(drawing.view)->CreateCurve(VYRCurve2D::Ellipse({20, 20}, {10, 0}, 0.5));
       const auto line = std::make_shared<VYRIDrwCenterLine_var>();
       return std::pair{[=, &drawing] { *line = Pen(drawing)->CreateCenterLine(ellipse, nullptr); },
                        [=] { return *line != nullptr; }};
     }},
    {"SettingTheOverrunsOfAnAxisLine",
     [](VYRTestDrawing& drawing) {
       // The axis line and its two base lines exist before the edit, which leaves the two overruns
       // as the edit's work.
       const VYRIDrwAxisLine_var line =
           Pen(drawing)->CreateAxisLine(drawing.Line({0, 0}, {50, 0}), drawing.Line({0, 20}, {50, 20}));
       return std::pair{[=] { line->SetAxisLineOverruns(3, 4); },
                        [=] {
                          VYRRawColldouble starts;
                          VYRRawColldouble ends;
                          line->GetAxisLineOverruns(starts, ends);
                          // The overruns differ, 3 at the start and 4 at the end, so values that
                          // arrive swapped fail the check as well as values that do not arrive.
                          return starts == VYRRawColldouble{3} && ends == VYRRawColldouble{4};
                        }};
     }},
    {"StretchingACenterLine",
     [](VYRTestDrawing& drawing) {
       const VYRIDrwCenterLine_var line = Pen(drawing)->CreateCenterLine(drawing.Circle({10, 0}, 5), nullptr);
       VYRDrwHalfAxes halfAxes;
       // The present half axes are read first and one length is replaced, so that writing the
       // structure back leaves its other values as they were.
       line->GetHalfAxes(halfAxes);
       halfAxes.length[1] = 8;
       return std::pair{[=] { line->SetHalfAxes(halfAxes); },
                        [=] {
                          VYRDrwHalfAxes stretched;
                          line->GetHalfAxes(stretched);
                          return stretched.length[1] == 8;
                        }};
     }},
    {"MirroringAFreeCenterLine",
     [](VYRTestDrawing& drawing) {
       const VYRIDrwCenterLine_var line = Pen(drawing)->CreateCenterLine(drawing.Circle({10, 0}, 5), nullptr);
       // The line is made on a circle and cut loose from it here, before the edit, so that the
       // move acts on a line that no longer follows that circle.
       VYRIIsolate_var(line)->Isolate();
       return std::pair{[=] {
                          // The mirror axis runs through the origin along J, so x changes its
                          // sign: the center goes from (10, 0) to (-10, 0), which is what the
                          // check looks for.
                          VYRIMove2D_var(line)->Transform(Map::Symmetry({VYRMathO2D, VYRMathJ2D}));
                        },
                        [=] { return line->GetCenterLineEnds().center.x == -10; }};
     }},
    {"AttachingATextToADimension",
     [](VYRTestDrawing& drawing) {
       const auto dimension = AddDimension(drawing.view, DimensionType::kRadius, {drawing.Circle({0, 0}, 10)}, {20, 5});
       const auto text = AddText(drawing.view, {30, 15}, "On the value");
       // The attachment names the value box of the dimension as its target. The check asks whether
       // an associative position exists, not where the text ends up.
       return std::pair{[=] { text->AttachPosition(dimension, {.mode = VYRAssProjectingMode::kValueBox}); },
                        [=] { return text->GetAssociativePosition() != nullptr; }};
     }},
    {"TurningATextWithALine",
     [](VYRTestDrawing& drawing) {
       const auto line = drawing.Line({0, 0}, {30, 30});
       const auto text = AddText(drawing.view, {10, 5}, "Along");
       // Orientation is an association apart from position, and the check asks for this one. The
       // text's place at (10, 5) is not tested.
       return std::pair{[=] { text->AttachOrientation(line); },
                        [=] { return text->GetAssociativeOrientation() != nullptr; }};
     }},
    {"MakingAComponent",
     [](VYRTestDrawing& drawing) {
       const auto component = std::make_shared<VYRISpecObject_var>();
       // A component that has no father hangs nowhere in the document, so the check wants the
       // father as well as the handle.
       return std::pair{[=, &drawing] { *component = AddComponent(drawing); },
                        [=] { return *component && component->get()->GetFather(); }};
     }},
    {"MovingADitto",
     [](VYRTestDrawing& drawing) {
       const VYRI2DDitto_var ditto = AddDitto(drawing);
       return std::pair{[=] {
                          // The placement replaces the former one and is not added to it: the
                          // ditto starts at (30, 0), and its origin must be at (5, 5) afterwards,
                          // not at (35, 5).
                          ditto->SetPlacement(Map::Translation({5, 5}));
                        },
                        [=] { return ditto->GetPlacement() * VYRMathO2D == VYRMathPoint2D(5, 5); }};
     }},
    {"RenamingAComponent",
     [](VYRTestDrawing& drawing) {
       const VYRIAlias_var component = AddComponent(drawing);
       return std::pair{[=] { component->SetAlias("Washer"); },
                        [=] { return component->GetAlias() == VYRUnicodeString("Washer"); }};
     }},
    {"GivingADittoALeader",
     [](VYRTestDrawing& drawing) {
       const VYRIDrwEltWithLeader_var ditto = AddDitto(drawing);
       return std::pair{
           [=, &drawing] {
             // The leader is created inside the edit, so a failure can strike while it is made as
             // well as while it is added to the ditto.
             ditto->AddLeader(VYRDrwGeneralTextFactory(drawing.container).CreateLeader(4, 10, 10, HeadSymbol::kFilled));
           },
           [=] { return ditto->GetLeaderCount() == 1; }};
     }},
    {"ExplodingADittoWithALeader",
     [](VYRTestDrawing& drawing) {
       const VYRIDrwEltWithLeader_var ditto = AddDitto(drawing);
       // Here the leader belongs to the setup, so the edit is the explosion alone, applied to a
       // ditto that already carries one.
       ditto->AddLeader(VYRDrwGeneralTextFactory(drawing.container).CreateLeader(4, 10, 10, HeadSymbol::kFilled));
       const auto copies = std::make_shared<VYRListValVYRBaseUnknown_var>();
       // The handle to the ditto stays set after the explosion. The check therefore asks the
       // object itself, through IsNull, whether it is gone, besides counting the copies.
       return std::pair{[=] { VYRDfsDittoServices::Explode(ditto, *copies); },
                        // The four sides of the component and their four corners.
                        [=] { return copies->Size() == 8 && VYRISpecObject_var(ditto)->IsNull(); }};
     }},
    {"DrawingAnArrowOntoACircle",
     [](VYRTestDrawing& drawing) {
       const auto circle = drawing.Circle({0, 0}, 10);
       const auto arrow = std::make_shared<VYRIDrwArrow_var>();
       return std::pair{[=, &drawing] {
                          *arrow = drawing.Instantiate(DfDrwArrow);
                          drawing.view->GetDressUp()->AddArrow(*arrow);
                          // The check finds the circle again through this associative position, so
                          // the arrow is given one before SetHead passes the circle.
                          arrow->get()->SetHeadAssocPos(drawing.Instantiate(DfDrwAssociativePosition));
                          // The bottom is given no element and stays at a free point, while the
                          // head at (10, 0) lies on the circle of radius 10 around the origin.
                          arrow->get()->SetBottom(30, 30, nullptr);
                          arrow->get()->SetHead(10, 0, circle);
                        },
                        [=] { return *arrow && arrow->get()->GetHeadAssocPos()->GetPositionalReference(); }};
     }},
    {"RestylingTheArrowOfASectionCallout",
     [](VYRTestDrawing& drawing) {
       // The top view of the block, cut along y = 30, as the soak's scene has it.
       const auto top = std::make_shared<GeneratedView>(drawing.view, BlockWithHoles(), kTopView);
       // The section is built from the part of the top view, so both show the same solid. The
       // check names this pointer in order to capture it: [=] copies just the variables that a
       // closure uses, and without that mention the generated view would be destroyed as soon as
       // the setup returns. Other cases name top, knob or front in their checks to the same
       // effect.
       const auto section = std::make_shared<GeneratedView>(drawing.AddView(), top->part, kTopView);
       const VYRIView_var profile = drawing.AddView();
       // The profile takes the projection plane of the top view, so the line drawn next at y = 30
       // is read in the coordinates of that view.
       profile->GetGenerativeSpec()->SetProjectionPlane(top->view->GetGenerativeSpec()->GetProjectionPlane());
       VYRI2DWFFactory_var(profile)->CreateLine({-10, 30}, {110, 30});
       const VYRIGenerSpec_var spec(section->view);
       spec->AddSection(profile, /*unfold=*/false, /*type=*/0, VYRMathJ, top->view, /*sectionMode=*/0, nullptr,
                        nullptr);
       // The section view was made with the plane of the top view. The right plane comes from the
       // section feature, which exists once AddSection has run, and it must be set before the
       // update that builds the view.
       spec->SetProjectionPlane(VYRIDrwProjectionDriver_var(spec->GetSectionFeature())->ComputeViewPlane());
       section->Update();
       VYRIDrwCallout_var callout;
       drawing.factory->CreateCalloutForView(spec->GetSectionFeature(), /*visibilityFlags=*/0, callout);
       top->view->AddCallout(callout);
       // The arrow belongs to the callout, so the callout has to be created and added to the top
       // view before the arrow can be fetched.
       const VYRIDrwMarkupArrow_var arrow = VYRIDrwArrowCallout_var(callout)->GetStartArrow();
       // A build of the callout takes the length of the head from its style again, so the edit builds nothing.
       return std::pair{[=] {
                          arrow->SetArrowLength(6);
                          arrow->SetArrowAngle(30);
                        },
                        [=] { return section && arrow->GetArrowLength() == 6 && arrow->GetArrowAngle() == 30; }};
     }},
    {"ConstrainingTwoCircles",
     [](VYRTestDrawing& drawing) {
       const VYRBaseUnknown_var first = drawing.Circle({0, 0}, 10);
       // The centers lie apart, at (0, 0) and (1, 1), so the constraint does not hold already when
       // it is made. The check asks for its existence and not for the moved circles.
       const VYRBaseUnknown_var second = drawing.Circle({1, 1}, 5);
       const auto constraint = std::make_shared<VYRISpecObject_var>();
       return std::pair{[=, &drawing] {
                          *constraint = VYRI2DConstraintFactory_var(drawing.view)
                                            ->CreateConstraint({{{first}, {second}}}, ConstraintType::kConcentric);
                        },
                        [=] { return *constraint != nullptr; }};
     }},
    {"PastingAThreadOntoAnotherCircle",
     [](VYRTestDrawing& drawing) {
       const VYRIDrwThread_var thread =
           Pen(drawing)->CreateThread(drawing.Circle({0, 0}, 10), nullptr, ThreadType::kOutside, 1);
       const auto target = drawing.Circle({40, 0}, 6);
       const auto copies = std::make_shared<VYRListValVYRBaseUnknown_var>();
       return std::pair{[=] { *copies = VYRDrwCopyAndPaste({thread}, target); },
                        [=] {
                          // The lists of the host count from 1, so the single copy is element 1.
                          // Its center at x = 40 shows that it took the target circle; a copy
                          // still tied to the source would be at x = 0.
                          return copies->Size() == 1 &&
                                 VYRIDrwCenterLine_var((*copies)[1])->GetCenterLineEnds().center.x == 40;
                        }};
     }},
    {"IsolatingAProjectedCircleUnderItsCenterLine",
     [](VYRTestDrawing& drawing) {
       const VYRBaseUnknown_var circle =
           VYRI2DWFFactory_var(drawing.view)->CreateImportedCurve(VYRCurve2D::Circle({5, 5}, 10), nullptr);
       const VYRIDrwCenterLine_var line = Pen(drawing)->CreateCenterLine(circle, nullptr);
       // The circle is isolated, but the check looks at the center line on top of it: the line
       // must have lost its references too.
       return std::pair{[=] { VYRIIsolate_var(circle)->Isolate(); },
                        [=] {
                          VYRListValVYRISpecObject_var references;
                          line->ListReferences(references);
                          return references.IsEmpty();
                        }};
     }},
    {"DrawingTheAxisLineOfATurnedFace",
     [](VYRTestDrawing& drawing) {
       const auto knob = std::make_shared<GeneratedView>(drawing.view, VYRBodyBuilder::Revolve(Knob()), kFrontView);
       // The item is looked up in the setup, so the edit starts from a generated face that is
       // already at hand and consists of the creation alone.
       const VYRBaseUnknown_var groove = knob->ItemOf("Groove");
       const auto line = std::make_shared<VYRIDrwAxisLine_var>();
       return std::pair{[=, &drawing] { *line = Pen(drawing)->CreateAxisLine(groove, nullptr); },
                        [=] { return knob && *line && (*line)->IsGeometryComputed() == S_OK; }};
     }},
    {"DrawingTheAxisLineOfARimThatADetailShowsOnce",
     [](VYRTestDrawing& drawing) {
       const auto front = std::make_shared<GeneratedView>(drawing.AddView(), Flange(), kFrontView);
       const VYRIView_var profile = drawing.AddView();
       profile->GetGenerativeSpec()->SetProjectionPlane(kFrontView);
       // The clipping circle around (60, 6) with radius 2 reaches from x = 58 to 62 and from y = 4
       // to 8, a small window on the flange.
       VYRI2DWFFactory_var(profile)->CreateCircle({60, 6}, 2);
       const auto detail =
           std::make_shared<GeneratedView>(drawing.AddView(), VYRBaseUnknown_var(front->part), kFrontView);
       detail->view->GetGenerativeSpec()->AddClipping(VYRI2DWFFactory_var(profile), front->view, /*quick=*/false);
       // The clipping has to be in place before this update, and the items are collected after it,
       // so that the list holds what the clipped view still shows. The check relies on that list
       // having exactly one rim item.
       detail->Update();
       const VYRListValVYRIDrawItem rim = detail->ItemsOf("Rim");
       // Pen would draw in drawing.view, but the rim belongs to the detail, so the factory is
       // taken from the detail's view.
       const VYRIDrwAnnotationFactory_var pen(detail->view);
       const auto line = std::make_shared<VYRIDrwAxisLine_var>();
       return std::pair{[=] { *line = pen->CreateAxisLine(rim[1], nullptr); },
                        [=] { return rim.Size() == 1 && *line && (*line)->IsGeometryComputed() == S_OK; }};
     }},
    {"DrawingTheCenterLineOfAGrooveSeenFromBelow",
     [](VYRTestDrawing& drawing) {
       const auto knob = std::make_shared<GeneratedView>(drawing.view, VYRBodyBuilder::Revolve(Knob()), kBottomView);
       // This is the same turned face as in the front view case. Seen from below it is given a
       // center line instead of an axis line.
       const VYRBaseUnknown_var groove = knob->ItemOf("Groove");
       const auto line = std::make_shared<VYRIDrwCenterLine_var>();
       return std::pair{[=, &drawing] { *line = Pen(drawing)->CreateCenterLine(groove, nullptr); },
                        [=] { return knob && *line && (*line)->IsGeometryComputed() == S_OK; }};
     }},
    {"DrawingTheCenterLineOfABoreSeenFromAbove",
     [](VYRTestDrawing& drawing) {
       const auto top = std::make_shared<GeneratedView>(drawing.view, Flange(), kTopView);
       const VYRBaseUnknown_var bore = top->ItemOf("Bore");
       const auto line = std::make_shared<VYRIDrwCenterLine_var>();
       // The check asks for a connector among the references, which is stricter than asking for a
       // computed geometry.
       return std::pair{[=, &drawing] { *line = Pen(drawing)->CreateCenterLine(bore, nullptr); },
                        [=] { return top && *line && IsReferenced(*line); }};
     }},
    {"PastingAnAxisLineOntoTheSilhouetteOfABore",
     [](VYRTestDrawing& drawing) {
       const auto front = std::make_shared<GeneratedView>(drawing.view, Flange(), kFrontView);
       const VYRBaseUnknown_var bore = front->ItemOf("Bore");
       // The source rests on two drawn lines, at x = 0 and x = 10. The pasted copy must rest on a
       // connector to the bore, so the paste has to exchange the references and not merely copy
       // them.
       const VYRIDrwAxisLine_var line =
           Pen(drawing)->CreateAxisLine(drawing.Line({0, 0}, {0, 50}), drawing.Line({10, 0}, {10, 50}));
       const auto copies = std::make_shared<VYRListValVYRBaseUnknown_var>();
       return std::pair{[=] { *copies = VYRDrwCopyAndPaste({line}, bore); },
                        [=] { return front && copies->Size() == 1 && IsReferenced((*copies)[1]); }};
     }},
    // Without its connector the axis line on a face is taken away again, and the creator answers none; a caller that
    // gives up on it gets the drawing back whole.
    {"MakingTheAxisLineOfAShaftForItsView",
     [](VYRTestDrawing& drawing) {
       const auto side = std::make_shared<GeneratedView>(drawing.view, Shaft(10, 60), kSideView);
       const auto line = std::make_shared<VYRIDrwAxisLine_var>();
       return std::pair{[=, &drawing] {
                          *line = CreateDrwAxisLine(side->Face("Wall"), side->Body(), side->product, drawing.view,
                                                    VYRMathLine2D(VYRMathPoint2D(1, 2), VYRMathVector2D(0, 7)));
                          // The creator reports a refusal with a null handle and no exception.
                          // Throwing here turns that into a failed edit, so it cannot pass for one
                          // that ran to its end.
                          if (!*line) throw VYRError("No axis line on the face");
                        },
                        [=] { return *line && IsReferenced(*line); }};
     }},
    {"MakingTheCenterLineOfABoreForItsView",
     [](VYRTestDrawing& drawing) {
       const auto top = std::make_shared<GeneratedView>(drawing.view, Flange(), kTopView);
       const auto line = std::make_shared<VYRIDrwCenterLine_var>();
       return std::pair{
           [=, &drawing] {
             *line = CreateDrwCenterLine(top->Face("Bore"), top->Body(), top->product, drawing.view, {0, 0}, 15);
           },
           [=] { return *line && IsReferenced(*line); }};
     }},
    {"MakingTheThreadOfABlindHoleForItsView",
     [](VYRTestDrawing& drawing) {
       const auto bottom = std::make_shared<GeneratedView>(drawing.view, BlockWithHoles(), kBottomView);
       const VYRISpecObject_var list = bottom->Tool()->AddThreadFeature({{"Blind", 12, 1}});
       // The thread feature is added to a solid whose view is already generated. The update brings
       // the view up to date before the edit asks for the face and passes the list on.
       bottom->Update();
       const auto thread = std::make_shared<VYRIDrwThread_var>();
       return std::pair{[=, &drawing] {
                          *thread = VYRDrwThreadFactory::CreateDrwThread(bottom->Face("Blind"), bottom->Body(),
                                                                         bottom->product, drawing.view, list,
                                                                         VYRMathPoint2D(1, 2), 3, 4);
                        },
                        [=] { return *thread && IsReferenced(*thread); }};
     }},
    // A connector to the cell that cannot be made answers E_FAIL and takes the new line away; a caller that gives up on
    // it gets the drawing back whole.
    {"RequestingTheAxisLineOfAShaftOnItsCell",
     [](VYRTestDrawing& drawing) {
       const auto side = std::make_shared<GeneratedView>(drawing.view, Shaft(10, 60), kSideView);
       const auto line = std::make_shared<VYRIDrwAxisLine_var>();
       return std::pair{[=, &drawing] {
                          *line = nullptr;
                          // The slot is cleared first because the edit runs repeatedly and the
                          // function receives it by reference, so a line from an earlier run could
                          // otherwise be taken for a new one. FAILED is true for negative codes
                          // such as E_FAIL; a success code other than S_OK does not throw.
                          if (FAILED(CreateDrwAxisLine(*line, drawing.view, side->product, side->Tool(),
                                                       VYRMathLine2D(VYRMathPoint2D(1, 2), VYRMathVector2D(0, 7)),
                                                       side->Body(), side->Face("Wall")))) {
                            throw VYRError("No axis line on the cell");
                          }
                        },
                        [=] { return *line && IsReferenced(*line); }};
     }},
    {"RequestingTheAxisLineOfAShaftThroughItsProduct",
     [](VYRTestDrawing& drawing) {
       const auto side = std::make_shared<GeneratedView>(drawing.view, Shaft(10, 60), kSideView);
       const auto line = std::make_shared<VYRIDrwAxisLine_var>();
       return std::pair{[=, &drawing] {
                          *line = nullptr;
                          // No body and no cell are given in this request, which leaves the
                          // product and the tool to find the references by.
                          CreateDrwAxisLine(*line, drawing.view, side->product, side->Tool(),
                                            VYRMathLine2D(VYRMathPoint2D(1, 2), VYRMathVector2D(0, 7)), nullptr,
                                            nullptr);
                        },
                        [=] {
                          VYRListValVYRISpecObject_var references;
                          if (*line) (*line)->GetReferences(references);
                          // A null line leaves the list empty, so the size test fails first and
                          // the call through the handle after it is never reached.
                          return references.Size() == 2 && (*line)->IsGeometryComputed() == S_OK;
                        }};
     }},
    {"UpdatingAViewThatThreadsItsHoles",
     [](VYRTestDrawing& drawing) {
       const auto top = std::make_shared<GeneratedView>(drawing.view, Flange(15, 3), kTopView);
       // The setup adds the thread and the hole result and switches on the generation of threads,
       // but it does not update the view. The update in the edit has to draw them, and two center
       // or axis lines must come of it.
       top->Tool()->AddThreadFeature({{"Bore", 32, 1.5}});
       top->Tool()->AddHoleResult({"Bolt1"}, 6);
       const VYRIGenerSpec_var spec(top->view);
       spec->SetDressUpGeneration("VYRIDrwThread", true);
       return std::pair{[=] { VYRISpecObject_var(top->view)->Update(); },
                        [=] { return top->view->GetDressUp()->GetCenterAxisLines().Size() == 2; }};
     }},
    {"MediatingAHiddenDimension",
     [](VYRTestDrawing& drawing) {
       const auto dimension = AddDimension(drawing.view, DimensionType::kRadius, {drawing.Circle({0, 0}, 10)}, {20, 5});
       VYRVisPropertiesValues values;
       values.SetShow(ShowMode::kHidden);
       // The values carry a show mode and nothing else, and the call names that property, so the
       // dimension is hidden without a change to its color or line type. The mediation in the edit
       // has to show it again.
       VYRIVisProperties_var(dimension)->SetPropertiesAtt(values, VisPropertyType::kShow, VisGeometryType::kWhole);
       return std::pair{
           [=, &drawing] { VYRIDrwDressUpMediator_var(drawing.view->GetDressUp())->MediateDressUpVisibility(); },
           [=] { return VYRILineicGraphicProperties_var(dimension)->GetShowMode() == ShowMode::kShown; }};
     }},
    {"RemovingATextThroughTheDressUp",
     [](VYRTestDrawing& drawing) {
       const VYRBaseUnknown_var text = Pen(drawing)->CreateText(10, 10, "Gone");
       // The text is removed through the dress-up and not deleted directly. The captured handle
       // stays set, so the check asks the object whether it is gone.
       return std::pair{[=, &drawing] { drawing.view->GetDressUp()->RemoveText(text); },
                        [=] { return text->IsNull(); }};
     }},
    {"CopyingAMeasuredConstraintWithItsCircle",
     [](VYRTestDrawing& drawing) {
       const VYRBaseUnknown_var circle = drawing.Circle({0, 0}, 10);
       const VYRBaseUnknown_var radius =
           VYRICstFactory_var(drawing.view)
               ->CreateStdConstraint(CstType::kRadius, {circle}, 10, VYRCstVal_Mode_Measured);
       const auto copies = std::make_shared<VYRListValVYRBaseUnknown_var>();
       return std::pair{
           [=, &drawing] {
             *copies = VYRDrwCopyAndPaste({circle, radius}, drawing.view);
           },
           [=] { return copies->Size() == 2 && VYRICst_var((*copies)[2])->GetElements()[0] == (*copies)[1]; }};
     }},
    {"RepointingAHybridConstraint",
     [](VYRTestDrawing& drawing) {
       const auto top = std::make_shared<GeneratedView>(drawing.view, BlockWithHoles(), kTopView);
       const VYRICst_var constraint =
           VYRI2DConstraintFactory_var(drawing.view)
               ->CreateConstraint({{{drawing.Circle({25, 30}, 12)}, {top->ItemOf("Top|Through")}}},
                                  ConstraintType::kConcentric);
       // The new circle has the same center as the first, (25, 30), so the constraint can hold
       // after the exchange without anything being moved.
       const VYRBaseUnknown_var other = drawing.Circle({25, 30}, 4);
       return std::pair{[=] {
                          // SetElement counts from 1 and GetElements from 0, so element 1 here is
                          // the entry [0] of the check. The update belongs to the edit, so its
                          // changes are made to fail as well.
                          constraint->SetElement(1, other);
                          VYRISpecObject_var(constraint)->Update();
                        },
                        [=] { return top && constraint->GetElements()[0] == other; }};
     }},
    {"RepointingAHybridConstraintToAnotherConnector",
     [](VYRTestDrawing& drawing) {
       const auto top = std::make_shared<GeneratedView>(drawing.view, BlockWithHoles(), kTopView);
       const VYRICst_var constraint =
           VYRI2DConstraintFactory_var(drawing.view)
               ->CreateConstraint({{{drawing.Circle({25, 30}, 12)}, {top->ItemOf("Top|Through")}}},
                                  ConstraintType::kConcentric);
       // This is the connector that stands for the generated item in the constraint. It is kept so
       // that the check can tell whether it was deleted when another one took its place.
       const VYRBaseUnknown_var former = constraint->GetElements()[1];
       VYRIDrwConnector_var other;
       VYRAnnServices::CreateCntrFromGenItem(top->ItemOf("Top|Blind"), drawing.container, other);
       return std::pair{[=] { constraint->SetElement(2, other); },
                        [=] {
                          // Three things must hold together: the former connector is gone, the
                          // second element is the new one, and the attribute lists a single
                          // object, so the old entry was replaced and not joined by the new one.
                          return top && former->IsNull() && constraint->GetElements()[1] == other &&
                                 VYRISpecAttrAccess_var(constraint)->GetSpecObjects("eltsCstHyb").Size() == 1;
                        }};
     }},
    {"ConstrainingOnAKnowledgeParameter",
     [](VYRTestDrawing& drawing) {
       const auto top = std::make_shared<GeneratedView>(drawing.view, BlockWithHoles(), kTopView);
       const VYRBaseUnknown_var circle = drawing.Circle({25, 30}, 12);
       VYRIDrwConnector_var hole;
       VYRAnnServices::CreateCntrFromGenItem(top->ItemOf("Top|Through"), drawing.container, hole);
       // The parameter is made in the setup and handed to the constraint as its value. The check
       // compares the handles, so a constraint that made a parameter of its own with the value 4
       // would fail.
       const VYRICkeParm_var gap = VYRICkeParmFactory_var(drawing.container)->CreateReal("Gap", 4);
       const auto constraint = std::make_shared<VYRICst_var>();
       return std::pair{[=, &drawing] {
                          *constraint = VYRICstFactory_var(drawing.view)
                                            ->CreateConstraint(CstType::kDistance, {circle, hole}, gap,
                                                               VYRCstVal_Mode_Constrained);
                        },
                        [=] { return top && *constraint && constraint->get()->GetValue() == gap; }};
     }},
};

// The parameter is an index into kCases. The class of its own is needed because GoogleTest wants
// one fixture class per suite, and FailingEdit already serves the plain test below.
class FailingDressUpEdit : public FailingEdit, public testing::WithParamInterface<int> {};

TEST_P(FailingDressUpEdit, LeavesNothingHalfMade) {
  // The fixture is itself the drawing that the case fills. The setup runs once here, before a
  // failure is provoked, and the two closures are then handed on together.
  const auto [edit, made] = kCases[GetParam()].make(*this);
  ExpectEachFailureUndone(edit, made);
}

// A change of the store that fails while the connector of an axis line on a face is made ends the creation as a
// refused face does: the creator answers no line and leaves nothing of it, even before the transaction is aborted.
TEST_F(FailingEdit, AnAxisLineOnAFaceThatGetsNoConnectorIsTakenAway) {
  const GeneratedView side(view, Shaft(10, 60), kSideView);
  const auto make = [&] {
    return CreateDrwAxisLine(side.Face("Wall"), side.Body(), side.product, view,
                             VYRMathLine2D(VYRMathPoint2D(1, 2), VYRMathVector2D(0, 7)));
  };
  // Idle work left over from the setup runs now, so that it cannot turn up later as a difference
  // from the snapshot.
  application.RunIdle();
  const std::string before = Snapshot(view);
  int changes = 0;
  {
    // This first pass lets nothing fail and counts the changes that one creation makes. The inner
    // block ends the transaction before the failing passes begin, so they start from the same
    // drawing.
    const VYRTransaction aborted(view);
    VYRFaultPoint::Arm();
    make();
    changes = VYRFaultPoint::Disarm();
  }
  int refused = 0;
  // Changes count from 1 and the last is included: with 5 changes there are five passes, failing
  // at 1, 2, 3, 4 and 5. Each has a transaction of its own, so no pass sees what another left.
  for (int failing = 1; failing <= changes; ++failing) {
    const VYRTransaction aborted(view);
    VYRFaultPoint::Arm(failing);
    // A failure may also leave the creator as an exception. That is accepted here and not counted,
    // since the cleanup is then left to the transaction.
    try {
      if (!make()) {
        ++refused;
        // The comparison runs while the transaction is still open, so a match shows that the
        // creator itself took its line away and that no rollback did it.
        EXPECT_EQ(Snapshot(view), before) << "after a failure at change " << failing;
      }
    } catch (const VYRError&) {
    }
    // Both outcomes reach this line, so the fault point is off before the log is cleared and the
    // transaction ends.
    VYRFaultPoint::Disarm();
    ClearLog();
  }
  // If every failure came out as an exception, the comparison above would never run and the test
  // would pass without having tested it. At least one refusal is therefore required.
  EXPECT_GT(refused, 0);
}

// Range leaves out its end, so the indices run from 0 to the last entry, and the cast gives both
// bounds the same type. GoogleTest accepts only letters, digits and underscores in these names and
// wants them unique, which binds the name of a new entry in kCases.
INSTANTIATE_TEST_SUITE_P(Each, FailingDressUpEdit, testing::Range(0, static_cast<int>(std::size(kCases))),
                         [](const testing::TestParamInfo<int>& info) { return kCases[info.param].name; });

}  // namespace
