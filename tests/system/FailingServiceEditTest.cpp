// The edits of components whose texts each ditto owns or that lie on no sheet, of texts that show again with their
// dimension, and of work at another scale of the session, each failing at every change that it makes.

#include <memory>

#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/components/VYRDfsDetailServices.h"
#include "host/drawing/components/VYRDftMirrorContToolbox.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/math/VYRTolerances.h"
#include "host/system/VYRScope.h"
#include "orvane/dressup/VYRIDrwDressUpMediator.h"
#include "tests/support/Annotations.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/Solids.h"
#include "tests/system/FailingEdit.h"

namespace {

using Map = VYRMathTransformation2D;

using Case = DrawingEditCase;

// Puts the ditto 30 along x from the origin of the view. It serves both as setup and, for the
// component on no sheet, as the edit itself.
VYRI2DDitto_var Place(const VYRISpecObject_var& component, const VYRIView_var& view) {
  VYRI2DDitto_var ditto;
  VYRI2DDetail_var(component)->PlaceDitto(view, Map::Translation({30, 0}), ditto);
  return ditto;
}

// A component of the mirror container, which lies on no sheet.
VYRISpecObject_var AddUnsheetedComponent(VYRTestDrawing& drawing) {
  VYRISpecObject_var component;
  // The detail is made through the factory of the mirror container of the view's drawing, where
  // AddComponent is used for the other rows. The rectangle then gives it something to show.
  VYRI2DDetailFactory_var(VYRDftMirrorContToolbox::ObtainMirrorContainer(drawing.view))->CreateDetail(component, 0);
  drawing.Rectangle({0, 0}, {6, 3}, component);
  return component;
}

// Passes kShow as the property to set, so the other fields of the values are not meant to be
// applied. IsShown reads the state back through another interface than the one that sets it here.
void Hide(const VYRBaseUnknown_var& annotation) {
  VYRVisPropertiesValues values;
  values.SetShow(ShowMode::kHidden);
  VYRIVisProperties_var(annotation)->SetPropertiesAtt(values, VisPropertyType::kShow, VisGeometryType::kWhole);
}

bool IsShown(const VYRBaseUnknown_var& annotation) {
  return VYRILineicGraphicProperties_var(annotation)->GetShowMode() == ShowMode::kShown;
}

// Each row does its setup when make is called and returns the edit and its check. Objects are
// captured by value as handles, while the drawing is captured by reference and must outlive both
// functions.
const Case kCases[] = {
    {"GivingEachDittoItsOwnText",
     [](VYRTestDrawing& drawing) {
       const VYRISpecObject_var component = AddComponent(drawing);
       const VYRBaseUnknown_var text = AddText(component, {5, 2}, "M8");
       // Placed before the edit, so that the change of the text has to reach a ditto that already
       // exists.
       const VYRIDftDittoServices_var ditto = Place(component, drawing.view);
       return std::pair{[=] { VYRDfsDittoServices::SetModifiable(text); },
                        [=] { return ditto->GetModifiableInstance(text) != nullptr; }};
     }},
    {"DeletingATextThatEachDittoOwns",
     [](VYRTestDrawing& drawing) {
       const VYRISpecObject_var component = AddComponent(drawing);
       const VYRBaseUnknown_var text = AddText(component, {5, 2}, "M8");
       const VYRIDftDittoServices_var ditto = Place(component, drawing.view);
       VYRDfsDittoServices::SetModifiable(text);
       // Taken before the edit, while the ditto still has its own text. The check needs this
       // handle to see that the copy went along with the text it came from.
       const VYRISpecObject_var own = ditto->GetModifiableInstance(text);
       return std::pair{[=] { VYRDeleteFeature(text); }, [=] { return text->IsNull() && own->IsNull(); }};
     }},
    {"PlacingADittoOfAComponentOnNoSheet",
     [](VYRTestDrawing& drawing) {
       const VYRISpecObject_var component = AddUnsheetedComponent(drawing);
       // Shared by both functions, so that the check sees the ditto that the edit placed. It is
       // empty until then, which is why the check tests it before it asks for the detail.
       const auto ditto = std::make_shared<VYRI2DDitto_var>();
       return std::pair{[=, &drawing] { *ditto = Place(component, drawing.view); },
                        [=] { return *ditto && ditto->get()->GetDetail() == component; }};
     }},
    {"DeletingTheLastDittoOfAComponentOnNoSheet",
     [](VYRTestDrawing& drawing) {
       const VYRISpecObject_var component = AddUnsheetedComponent(drawing);
       const VYRI2DDitto_var ditto = Place(component, drawing.view);
       // Only the ditto is deleted here, yet the component must be gone as well: on no sheet, it
       // does not stay once its last ditto is deleted.
       return std::pair{[=] { VYRDeleteFeature(ditto); }, [=] { return ditto->IsNull() && component->IsNull(); }};
     }},
    {"MediatingAHiddenDimensionWithItsTextOnceTheViewMoved",
     [](VYRTestDrawing& drawing) {
       const auto dimension = AddDimension(drawing.view, DimensionType::kRadius, {drawing.Circle({0, 0}, 10)}, {20, 5});
       const auto text = AddText(drawing.view, {30, 15}, "On the value");
       text->AttachPosition(dimension, {.mode = VYRAssProjectingMode::kValueBox});
       // Hidden only after the text is attached, and both of them, so that the check can tell that
       // the text came back with its dimension.
       Hide(dimension);
       Hide(text);
       return std::pair{[=, &drawing] {
                          VYRIDftViewPositioning_var(drawing.view)->SetPosition(40, 25);
                          // Follows the move, since the visibility is to be mediated for the view
                          // at its new place. The edit shows neither annotation itself.
                          VYRIDrwDressUpMediator_var(drawing.view->GetDressUp())->MediateDressUpVisibility();
                        },
                        [=] { return IsShown(dimension) && IsShown(text); }};
     }},
    {"ThreadingHolesAtAnotherScaleOfTheSession",
     [](VYRTestDrawing& drawing) {
       // Held by a shared pointer because the functions run after this lambda has returned and
       // still need the generated view.
       const auto top = std::make_shared<GeneratedView>(drawing.view, Flange(15, 3), kTopView);
       top->Tool()->AddThreadFeature({{"Bore", 32, 1.5}});
       top->Tool()->AddHoleResult({"Bolt1"}, 6);
       VYRIGenerSpec_var(top->view)->SetDressUpGeneration("VYRIDrwThread", true);
       return std::pair{[=] {
                          // Declared before the factor is changed, so that it goes back to 1
                          // however the edit is left. If a failing update left it at 10, later
                          // work in the session would run at the wrong scale. The check therefore
                          // asks for 1 as well as for the two axis lines.
                          const VYRScopeExit restore([] { VYRDrawingTolerances::SetSessionScaleFactor(1); });
                          VYRDrawingTolerances::SetSessionScaleFactor(10);
                          VYRISpecObject_var(top->view)->Update();
                        },
                        [=] {
                          return VYRDrawingTolerances::GetSessionScaleFactor() == 1 &&
                                 top->view->GetDressUp()->GetCenterAxisLines().Size() == 2;
                        }};
     }},
};

// The parameter is an index into kCases, not the row itself.
class FailingServiceEdit : public FailingEdit, public testing::WithParamInterface<int> {};

TEST_P(FailingServiceEdit, LeavesNothingHalfMade) {
  const auto [edit, made] = kCases[GetParam()].make(*this);
  ExpectEachFailureUndone(edit, made);
}

// Range leaves out its end, so the indices run from 0 to the last row and a row added to the table
// is run without a change here. The name is looked up by the same index.
INSTANTIATE_TEST_SUITE_P(Each, FailingServiceEdit, testing::Range(0, static_cast<int>(std::size(kCases))),
                         [](const testing::TestParamInfo<int>& info) { return kCases[info.param].name; });

}  // namespace
