// The edits of lines through their own interfaces, and of what rests on a piece of a line, each failing at every
// change that it makes.

#include <memory>

#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/elements/VYRIDrwAxisLines.h"
#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "host/graphics/visu/VYRVisManager.h"
#include "host/projection/connectors/VYRPathObject.h"
#include "host/projection/interfaces/VYRIDrwConnector.h"
#include "tests/support/Annotations.h"
#include "tests/support/GeneratedView.h"
#include "tests/system/FailingEdit.h"

namespace {

using Case = DrawingEditCase;

// The handle returned is the view asked for its factory interface, so what the pen makes is
// created in that view.
VYRIDrwAnnotationFactory_var Pen(VYRTestDrawing& drawing) { return drawing.view; }

// make sets the drawing up and gives the edit with its check. An object that the edit creates and
// the check reads goes through a shared holder, since both capture by value.
const Case kCases[] = {
    {"GivingAThreadItsGeometry",
     [](VYRTestDrawing& drawing) {
       const VYRIDrwThread_var thread =
           Pen(drawing)->CreateThread(drawing.Circle({0, 0}, 5), nullptr, ThreadType::kOutside, 1);
       const VYRBaseUnknown_var other = drawing.Circle({40, 0}, 6);
       return std::pair{[=] {
                          // 6 and {40, 0} repeat the radius and the centre of the other circle.
                          // The check wants that circle as the one reference left, so the first
                          // circle has to be let go. The list counts from 1.
                          thread->SetThreadGeometry(other, 7, 6, {40, 0});
                        },
                        [=] {
                          VYRListValVYRISpecObject_var references;
                          thread->ListReferences(references);
                          return references.Size() == 1 && VYRBaseUnknown_var(references[1]) == other;
                        }};
     }},
    {"TurningACenterLineAlongAPickedAxisLine",
     [](VYRTestDrawing& drawing) {
       Pen(drawing)->CreateAxisLine(drawing.Line({0, 40}, {50, 40}), drawing.Line({0, 60}, {50, 60}));
       const auto circle = drawing.Circle({20, 0}, 5);
       // The axis line runs midway between the lines at heights 40 and 60, so at 50. The pick at
       // {25, 50} with a tolerance of 0.5 meets it and stays 10 clear of both lines.
       const auto picked =
           VYRVisManager::GetVisManager().Select(*VYRI2DGeoVisu_var(drawing.view)->GetRep(), {25, 50}, 0.5);
       // A missed pick gives a null path. The check tests path for that reason, so a centre line
       // made without a direction does not count.
       const VYRIPathObject_var path = picked ? picked->FindElement<VYRIPathObject>() : nullptr;
       const auto line = std::make_shared<VYRIDrwCenterLine_var>();
       return std::pair{
           [=, &drawing] { *line = Pen(drawing)->CreateCenterLine(circle, path); },
           [=] { return path && *line && line->get()->GetDirectionReference().Answers<VYRIDrwConnector>(); }};
     }},
    {"SettingAGeneratedAxisLineUpFromAFillet",
     [](VYRTestDrawing& drawing) {
       const auto front = std::make_shared<GeneratedView>(drawing.view, Flange(), kFrontView);
       // Switched on before the update, because the update is what generates the axis line that is
       // fetched next.
       VYRIGenerSpec_var(front->view)->SetDressUpGeneration("VYRIDrwAxisLine", true);
       front->Update();
       const VYRIDrwAxisLine_var line = front->view->GetDressUp()->GetCenterAxisLines()[1];
       const VYRDrwFaceReference fillet{VYRBaseUnknown_var(front->Face("Fillet")), front->Body(), front->product};
       return std::pair{[=] {
                          const VYRMathLine2D axis(VYRMathPoint2D(0, 12), VYRMathPoint2D(0, 16));
                          line->SetReferenceFromFace(fillet, &axis);
                        },
                        [=] {
                          VYRListValVYRISpecObject_var references;
                          line->GetReferences(references);
                          // Naming front here makes the closure hold its shared pointer, so the
                          // generated view lives as long as the check; nothing else in the two
                          // functions refers to it.
                          return front && references.Size() == 1 && line->IsGeometryComputed() == S_OK;
                        }};
     }},
    {"GroupingDimensionsInASystem",
     [](VYRTestDrawing& drawing) {
       const auto first = AddDimension(drawing.view, DimensionType::kDistance, {drawing.Line({0, 0}, {10, 0})}, {5, 3});
       const auto second =
           AddDimension(drawing.view, DimensionType::kDistance, {drawing.Line({0, 10}, {10, 10})}, {5, 13});
       return std::pair{[=, &drawing] {
                          const VYRIDrwDimSystem_var system = drawing.Instantiate(DfDrwDimSystem);
                          system->AddDimension(first);
                          system->AddDimension(second);
                          // The check asks the dress-up for the system, so filling the system is
                          // not enough. The father of the first dimension then shows that it has
                          // moved under the system.
                          drawing.view->GetDressUp()->AddDimSystem(system);
                        },
                        [=, &drawing] {
                          VYRListValVYRBaseUnknown_var systems;
                          drawing.view->GetDressUp()->GetDimSystemList(systems);
                          return systems.Size() == 1 &&
                                 VYRISpecObject_var(first)->GetFather().Answers<VYRIDrwDimSystem>();
                        }};
     }},
};

class FailingLineEdit : public FailingEdit, public testing::WithParamInterface<int> {};

TEST_P(FailingLineEdit, LeavesNothingHalfMade) {
  const auto [edit, made] = kCases[GetParam()].make(*this);
  ExpectEachFailureUndone(edit, made);
}

// Range leaves its end out, so four cases give 0 to 3, and a case added to the table gets its test
// by itself. The cast gives both bounds the same type.
INSTANTIATE_TEST_SUITE_P(Each, FailingLineEdit, testing::Range(0, static_cast<int>(std::size(kCases))),
                         [](const testing::TestParamInfo<int>& info) { return kCases[info.param].name; });

}  // namespace
