// The edits through the factories of views and of the drawing, each failing at every change that it makes. The
// requests that the annotation modeler and the drawing feature refuse change nothing, so they have no row: there is no
// change to fail.

#include <memory>

#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/document/VYRDrwSession.h"
#include "host/drawing/interfaces/VYRI2DSubstituteColor.h"
#include "host/drawing/interfaces/VYRIDftPublic.h"
#include "host/drawing/interfaces/VYRIDftStyle.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/VYRIDrwRelation.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/elements/VYRIDrwAreaFill.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"
#include "host/drawing/interfaces/generative/VYRIDftGenVersion.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/system/session/VYRSettingRepository.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/Solids.h"
#include "tests/system/FailingEdit.h"

namespace {

using Action = std::function<void()>;
using Made = std::function<bool()>;

// Puts edits made through the factories into a table and runs each row as a test of its own. A
// row's make builds the scene in the drawing that it gets and returns the edit and its check,
// which outlive the call: what the two share is held by shared pointers and copied handles, and
// only the drawing is captured by reference. The helpers build the cut and projected views that
// some rows begin with, or change a session state for the length of a scope. The parameterized
// test picks a row by its index and hands both lambdas to the failure loop.
struct Case {
  const char* name;
  std::function<std::pair<Action, Made>(VYRTestDrawing&)> make;
};

VYRIDrwAnnotationFactory_var Pen(VYRTestDrawing& drawing) { return drawing.view; }

// The top view of the block, cut along y = 30, as the soak's scene has it; the section operator.
VYRISpecObject_var CutTopView(VYRTestDrawing& drawing, std::shared_ptr<GeneratedView>& top) {
  // Handed back through the pointer because the caller goes on to use this view. The section view
  // is built from the same part, so both show one body.
  top = std::make_shared<GeneratedView>(drawing.view, BlockWithHoles(), kTopView);
  const auto section = std::make_shared<GeneratedView>(drawing.AddView(), top->part, kTopView);
  const VYRIView_var profile = drawing.AddView();
  // The profile takes the plane of the top view, so that the line drawn in it has that view's
  // coordinates: along y = 30, from x = -10 to x = 110.
  profile->GetGenerativeSpec()->SetProjectionPlane(top->view->GetGenerativeSpec()->GetProjectionPlane());
  VYRI2DWFFactory_var(profile)->CreateLine({-10, 30}, {110, 30});
  const VYRIGenerSpec_var spec(section->view);
  spec->AddSection(profile, /*unfold=*/false, /*type=*/0, VYRMathJ, top->view, /*sectionMode=*/0, nullptr, nullptr);
  // The section feature can be asked for only once AddSection has run, and it computes the plane
  // that the view needs before Update generates it. Hence the order: section, plane, update.
  spec->SetProjectionPlane(VYRIDrwProjectionDriver_var(spec->GetSectionFeature())->ComputeViewPlane());
  section->Update();
  return spec->GetSectionFeature();
}

// While it lives, the drawing's window is not the active one.
struct AwayFromTheDrawing {
  explicit AwayFromTheDrawing(const VYRIDrawing_var& drawing) : drawing(drawing) {
    VYRDrwSession::GetSession()->SetCurrentDrawing(nullptr);
  }
  // Puts back the drawing that was given, not one read from the session. It also runs when a
  // failing change throws out of the scope, so the later tries find the drawing current again.
  ~AwayFromTheDrawing() { VYRDrwSession::GetSession()->SetCurrentDrawing(drawing); }
  AwayFromTheDrawing(const AwayFromTheDrawing&) = delete;
  AwayFromTheDrawing& operator=(const AwayFromTheDrawing&) = delete;
  VYRIDrawing_var drawing;
};

// While it lives, new sheets take the sheet style.
struct SheetsFromStyle {
  SheetsFromStyle() { Options().WriteSetting("VYRDrwSheetFromStyle", 1); }
  // Writes 0 whatever the setting held before, and does so on a thrown failure too, so a failed
  // try does not leave the style on for those after it.
  ~SheetsFromStyle() { Options().WriteSetting("VYRDrwSheetFromStyle", 0); }
  SheetsFromStyle(const SheetsFromStyle&) = delete;
  SheetsFromStyle& operator=(const SheetsFromStyle&) = delete;
  static VYRSettingRepository& Options() { return VYRSettingRepository::CreateRepository(kDraftingOptions); }
};

// An auxiliary view of the top view of the block, seen across its lower edge; the projection operator.
VYRISpecObject_var ProjectTopView(VYRTestDrawing& drawing, std::shared_ptr<GeneratedView>& top) {
  top = std::make_shared<GeneratedView>(drawing.view, BlockWithHoles(), kTopView);
  const auto auxiliary = std::make_shared<GeneratedView>(drawing.AddView(), top->part, kTopView);
  const VYRIView_var profile = drawing.AddView();
  profile->GetGenerativeSpec()->SetProjectionPlane(kTopView);
  VYRI2DWFFactory_var(profile)->CreateLine({0, -5}, {100, -5});
  const VYRIGenerSpec_var spec(auxiliary->view);
  spec->AddProjection(profile, -VYRMathJ, top->view);
  // As for the section, the feature exists only after AddProjection, and its plane has to be set
  // before Update.
  spec->SetProjectionPlane(VYRIDrwProjectionDriver_var(spec->GetProjectionFeature())->ComputeViewPlane());
  auxiliary->Update();
  return spec->GetProjectionFeature();
}

VYRColor LineColor(const VYRIVisProperties_var& element) {
  VYRVisPropertiesValues values;
  element->GetPropertiesAtt(values, VisPropertyType::kColor, VisGeometryType::kLine);
  unsigned red = 0;
  unsigned green = 0;
  unsigned blue = 0;
  values.GetColor(red, green, blue);
  return VYRColor::FromChannels(red, green, blue);
}

const Case kCases[] = {
    {"AnnotatingAViewWithABalloon",
     [](VYRTestDrawing& drawing) {
       // The handle lives on the heap: both lambdas copy the pointer, so what the edit assigns is
       // what the check reads. The father shows that the balloon was attached and not just
       // created.
       const auto balloon = std::make_shared<VYRIDrwBalloon_var>();
       return std::pair{[=, &drawing] { *balloon = Pen(drawing)->CreateBalloon(0, 0, 20, 10, u"3"); },
                        [=] { return *balloon && VYRISpecObject_var(*balloon)->GetFather(); }};
     }},
    {"DimensioningTwoPointsThroughTheFactory",
     [](VYRTestDrawing& drawing) {
       // The array is captured by copy, so the points outlive make. They are 30 apart in x and 40
       // in y, which gives the distance of 50 that the check expects.
       const VYRBaseUnknown_var ends[] = {VYRI2DWFFactory_var(drawing.view)->CreatePoint({0, 0}),
                                          VYRI2DWFFactory_var(drawing.view)->CreatePoint({30, 40})};
       const auto dimension = std::make_shared<VYRIDrwDimDimension_var>();
       return std::pair{[=, &drawing] {
                          const VYRMathPoint2D at{10, 30};
                          *dimension = Pen(drawing)->CreateCumulatedDimension(ends, 2, DimensionType::kDistance,
                                                                              nullptr, DimRepresentation{7}, &at);
                        },
                        [=] { return *dimension && dimension->get()->GetValue() == 50; }};
     }},
    {"FillingASquareThroughTheFactory",
     [](VYRTestDrawing& drawing) {
       const auto fill = std::make_shared<VYRIDrwAreaFill_var>();
       return std::pair{[=, &drawing] {
                          const VYRMathPoint2D corners[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
                          *fill = Pen(drawing)->CreateAreaFill(corners, nullptr);
                        },
                        [=] { return *fill && VYRISpecObject_var(*fill)->GetFather(); }};
     }},
    {"MakingAComponentWithItsMakeUpAndADittoOfIt",
     [](VYRTestDrawing& drawing) {
       const auto ditto = std::make_shared<VYRI2DDitto_var>();
       return std::pair{[=, &drawing] {
                          VYRIDftViewMakeUp_var makeUp;
                          // The component, its rectangle and the ditto all belong to the edit, so
                          // a failure while the ditto is placed has to take back a component that
                          // was already complete.
                          drawing.factory->Create2DComponentWithMakeUp(makeUp, 0);
                          VYRIView_var component;
                          makeUp->GetView(component);
                          drawing.Rectangle({0, 0}, {4, 2}, component);
                          VYRI2DDetail_var(component)->PlaceDitto(drawing.view,
                                                                  VYRMathTransformation2D::Translation({5, 5}), *ditto);
                        },
                        [=] { return *ditto && VYRISpecObject_var(*ditto)->GetFather(); }};
     }},
    {"MakingA3DBox",
     [](VYRTestDrawing& drawing) {
       const auto box = std::make_shared<VYRIDftGenVersion_var>();
       return std::pair{[=, &drawing] { drawing.factory->CreateBox3D(*box); },
                        [=] {
                          // Starts at 0, so a version above 0 has to come from the box.
                          int version = 0;
                          return *box && SUCCEEDED(box->get()->GetGenVersion(version)) && version > 0;
                        }};
     }},
    {"RelatingAViewToAnother",
     [](VYRTestDrawing& drawing) {
       const VYRIView_var other = drawing.AddView();
       const auto relation = std::make_shared<VYRIDrwRelation_var>();
       return std::pair{[=, &drawing] {
                          const VYRISpecObject_var first = drawing.view;
                          const VYRISpecObject_var second = other;
                          // Six elements go in, the fifth of them null, and the check wants six
                          // back: an empty place counts and must not be dropped.
                          drawing.factory->CreateViewRelation({first, second, second, first, nullptr, second},
                                                              {.gap = 20, .angle = 90, .offsets = {5, 0}}, *relation);
                          VYRIDftViewMakeUp_var makeUp;
                          VYRDftModelToolbox::FindMakeup(drawing.view, makeUp);
                          // The link needs the relation made just before it, so a failure here has
                          // to take back that relation as well.
                          makeUp->SetPositionLink(other, *relation);
                        },
                        [=] { return *relation && relation->get()->GetElements().size() == 6; }};
     }},
    {"MarkingAProjectionAwayFromTheDrawing",
     [](VYRTestDrawing& drawing) {
       auto top = std::shared_ptr<GeneratedView>();
       const VYRISpecObject_var projection = ProjectTopView(drawing, top);
       const auto callout = std::make_shared<VYRIDrwProjectionCallout_var>();
       // As the factory made it: its build takes the style of the standard. A section callout would be the same, but
       // its update drops every error, a change that the document refuses among them.
       const auto mode = std::make_shared<int>(0);
       return std::pair{[=, &drawing] {
                          {
                            // The window is away only while the callout is made. The block ends
                            // before the callout is added and updated, so that part runs with the
                            // drawing current again.
                            const AwayFromTheDrawing away(drawing.drawing);
                            drawing.factory->CreateProjectionCallout(projection, 3, *callout);
                          }
                          *mode = callout->get()->GetVisibilityMode();
                          top->view->AddCallout(*callout);
                          VYRISpecObject_var(top->view)->Update();
                        },
                        [=] { return *callout && *mode == 3; }};
     }},
    {"TakingTheStyleOfACallout",
     [](VYRTestDrawing& drawing) {
       auto top = std::shared_ptr<GeneratedView>();
       const VYRISpecObject_var section = CutTopView(drawing, top);
       VYRIDrwCallout_var callout;
       drawing.factory->CreateCalloutForView(section, 0, callout);
       top->view->AddCallout(callout);
       const VYRIDftElementWithStyle_var styled(callout);
       const auto style = std::make_shared<VYRIDftStyle_var>();
       return std::pair{[=] { styled->CreateStyle("Taken", *style); },
                        [=, &drawing] {
                          // Looks the style up by name among those of the drawing, since the
                          // returned handle alone would not show that the style was entered there.
                          VYRIDftStyle_var found;
                          return *style && SUCCEEDED(drawing.Styles()->GetStyle("Taken", kSectionCalloutStyle, found));
                        }};
     }},
    {"SubstitutingTheColourOfALine",
     [](VYRTestDrawing& drawing) {
       const VYRIVisProperties_var line(drawing.Line({0, 0}, {20, 0}));
       // The line is painted in just the colour that the edit replaces: 255, 0, 0 becomes 0, 0,
       // 255, so the check wants blue at 255 and red at 0.
       VYRVisPropertiesValues red;
       red.SetColor(255, 0, 0);
       line->SetPropertiesAtt(red, VisPropertyType::kColor, VisGeometryType::kLine);
       return std::pair{[=] {
                          VYRI2DSubstituteColor_var(line)->SubstituteColor(VYRColor::FromChannels(255, 0, 0),
                                                                           VYRColor::FromChannels(0, 0, 255));
                        },
                        [=] { return LineColor(line).blue == 255 && LineColor(line).red == 0; }};
     }},
    {"AddingASheetOfTheSheetStyle",
     [](VYRTestDrawing& drawing) {
       const auto sheet = std::make_shared<VYRIDftSheet_var>();
       return std::pair{[=, &drawing] {
                          const SheetsFromStyle fromStyle;
                          const HRESULT added = VYRIDftDrawing_var(drawing.drawing)->AddSheet(*sheet, u"Styled", false);
                          // The failure loop recognizes a failure by the VYRError that it catches,
                          // so a failed result is turned into one; left as a result, it would be
                          // reported as lost. The throw passes through fromStyle, which resets the
                          // setting.
                          if (FAILED(added)) throw VYRError("The sheet was not added");
                        },
                        [=, &drawing] { return *sheet && drawing.drawing->GetSheets().Size() == 2; }};
     }},
};

class FailingFactoryEdit : public FailingEdit, public testing::WithParamInterface<int> {};

TEST_P(FailingFactoryEdit, LeavesNothingHalfMade) {
  // The scene is made here, before the loop takes its snapshot and arms the first fault, so
  // failures fall in the edit alone. The fixture itself serves as the drawing.
  const auto [edit, made] = kCases[GetParam()].make(*this);
  ExpectEachFailureUndone(edit, made);
}

// The range leaves out its end, so the last index is the row count minus 1. GoogleTest wants the
// names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Each, FailingFactoryEdit, testing::Range(0, static_cast<int>(std::size(kCases))),
                         [](const testing::TestParamInfo<int>& info) { return kCases[info.param].name; });

}  // namespace
