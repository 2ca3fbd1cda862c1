// The edits of attachments to dimensions, hot points and crossings, and of what rests on them afterwards, each
// failing at every change that it makes.

#include <algorithm>
#include <memory>
#include <vector>

#include "host/annotation/interfaces/VYRI2DAssocSelection.h"
#include "host/annotation/interfaces/VYRIAnnIsolate.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"
#include "host/drawing/interfaces/elements/VYRIDrwTextProperties.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/VYRISpecObject.h"
#include "host/projection/connectors/VYRDrwConnectorFactory.h"
#include "host/projection/connectors/VYRPathObject.h"
#include "host/projection/interfaces/VYRIDrwConnector.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/solid/interfaces/VYRIBRepAccess.h"
#include "host/solid/interfaces/VYRIPrtPart.h"
#include "orvane/associativity/references/VYR2DAssocSelectionFactory.h"
#include "tests/support/Annotations.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/Solids.h"
#include "tests/system/FailingEdit.h"

namespace {

using Mode = VYRAssProjectingMode;

using Case = DrawingEditCase;

// The measured line lies at y = -10 and the dimension is placed 10 above it. A text at (52, -5) is
// therefore 2 beside the line's right end and halfway up to the dimension.
VYRIDrwDimDimension_var AddLength(VYRTestDrawing& drawing) {
  return AddDimension(drawing.view, DimensionType::kDistance, {drawing.Line({0, -10}, {50, -10})}, {25, 0});
}

VYRIDrwAnnotation_var AddTextOn(VYRTestDrawing& drawing, const VYRBaseUnknown_var& reference,
                                const VYRMathPoint2D& at) {
  const VYRIDrwAnnotation_var text = AddText(drawing.view, at);
  // Here the attachment is part of the preparation, so a refusal stops the case at once. The edits
  // in the table ignore the result of the same call and leave the verdict to their checks.
  if (FAILED(text->AttachPosition(reference))) throw VYRError("The text did not rest on its reference");
  return text;
}

// Wide enough for rounding, yet far below the distances of 0.5 and more that the texts of the
// crossing and corner cases have to move.
bool IsAt(const VYRIDrwAnnotation_var& text, const VYRMathPoint2D& at) {
  return text->GetPosition().DistanceTo(at) < 1e-6;
}

// A body of a single vertex, above the shaft of height 20 that it is added to. The id and the
// vertex name do not depend on x, so two such bodies differ only in where the point is.
VYRBody_var MarkAt(double x) {
  return VYRMake<VYRBody>(VYRBodyDefinition{.id = "Marks", .vertices = {{"Point", {x, -5, 40}}}});
}

// Looks the point up again on each call, so it gives the place after the latest update. It relies
// on the order of the view's point items, and on the case having switched point extraction on and
// updated the view first.
VYRMathPoint2D PointOfPart(const GeneratedView& view) {
  VYRMathPoint2D point;
  VYRQueryAll<IDMPoint2D>(view.hlr->GetItems())[1]->GetPointData(point);
  return point;
}

VYRI2DAssocSelection_var Select(const VYRBaseUnknown_var& element) {
  VYRI2DAssocSelection_var selection;
  // The selection comes back through the last argument, so the result code has to be tested before
  // it is used.
  if (FAILED(VYR2DAssocSelectionFactory::Create2DAssocSelection(element, nullptr, selection))) {
    throw VYRError("No selection of the element");
  }
  return selection;
}

// Each case prepares the drawing and returns two functions: the edit, and a check that its result
// is there. The edit may run several times, so it must start from the prepared state and not rely
// on an earlier run. Both functions outlive the preparation and so capture by value. They capture
// only what they name, which is why some checks name an object just to keep it alive. Whatever
// belongs to the preparation must stay outside the edit.
const Case kCases[] = {
    {"AttachingATextToASelectedLine",
     [](VYRTestDrawing& drawing) {
       const auto selection = Select(drawing.Line({0, 0}, {40, 0}));
       const auto text = AddText(drawing.view, {10, 5});
       return std::pair{[=] { text->AttachPosition(selection); },
                        [=] { return text->GetAssociativePosition() != nullptr; }};
     }},
    {"AttachingATextWhereALineCrossesAPickedLine",
     [](VYRTestDrawing& drawing) {
       // The two lines cross at (20, 0), and the text starts close by at (21, 1). The second line
       // is wrapped in a path, as a pick would give it, and not passed as the bare element.
       const auto first = drawing.Line({0, 0}, {40, 0});
       const VYRBaseUnknown_var path =
           VYRMake<VYRPathObject>(std::vector<VYRBaseUnknown_var>{drawing.Line({20, -20}, {20, 20})});
       const auto text = AddText(drawing.view, {21, 1});
       return std::pair{[=] { text->AttachPosition(first, {.secondary = path}); },
                        [=] {
                          const auto position = text->GetAssociativePosition();
                          VYRISpecObject_var positional;
                          VYRISpecObject_var secondary;
                          // S_FALSE is a success code too, so it is compared by name: a test for
                          // mere success would also accept S_OK. The second reference must have
                          // become a connector, not stayed the path that was passed.
                          return path && position &&
                                 position->GetPositionReferences(positional, secondary) == S_FALSE &&
                                 secondary.Answers<VYRIDrwConnector>();
                        }};
     }},
    {"AttachingATextToASelectedEdgeOfThePart",
     [](VYRTestDrawing& drawing) {
       const auto front =
           std::make_shared<GeneratedView>(drawing.view, VYRBodyBuilder::Block({0, 0, 0}, {80, 60, 20}), kFrontView);
       // The edge between the faces "Front" and "Bottom" is decoded into a cell of the body, and
       // that cell is selected. The text starts 6 below it.
       const auto selection = Select(VYRBRepDecodeCellInBody(front->Edge("Front|Bottom"), front->Body()));
       const auto text = AddText(drawing.view, {20, -6});
       // The edit needs only the selection. The check names `front` so that the generated view and
       // its part live as long as the functions do.
       return std::pair{[=] { text->AttachPosition(selection); },
                        [=] { return front && text->GetAssociativePosition() != nullptr; }};
     }},
    {"AttachingATextToTheExtensionLineOfALength",
     [](VYRTestDrawing& drawing) {
       const auto dimension = AddLength(drawing);
       const auto text = AddText(drawing.view, {52, -5});
       // The dimension itself is the reference, and the mode picks which of its lines the text
       // rests on.
       return std::pair{[=] { text->AttachPosition(dimension, {.mode = Mode::kExtensionLine}); },
                        [=] { return text->GetAssociativePosition() != nullptr; }};
     }},
    {"TurningATextAlongTheLineOfADimension",
     [](VYRTestDrawing& drawing) {
       const auto dimension = AddLength(drawing);
       const auto text = AddText(drawing.view, {10, 4});
       // Only the orientation is attached here, so the check asks for that and leaves the position
       // aside.
       return std::pair{[=] { text->AttachOrientation(dimension, Mode::kDimensionLine); },
                        [=] { return text->GetAssociativeOrientation() != nullptr; }};
     }},
    {"AttachingATextAtTheHotPointOfAnArc",
     [](VYRTestDrawing& drawing) {
       // Angles are in radians, so the arc starts at (10, 0) and ends at about 115 degrees. The
       // text at (11, 1) is about 1.4 from the start point.
       const VYRBaseUnknown_var arc = VYRI2DWFFactory_var(drawing.view)->CreateCurve(VYRCurve2D::Arc({0, 0}, 10, 0, 2));
       const auto text = AddText(drawing.view, {11, 1});
       return std::pair{[=] { text->AttachPosition(arc, {.mode = Mode::kHotPoint}); },
                        [=] { return text->GetAssociativePosition() != nullptr; }};
     }},
    {"AttachingATextAtACornerOfADiagonallyFramedText",
     [](VYRTestDrawing& drawing) {
       const VYRIDrwAnnotation_var framed = AddTextWithBox(drawing.view, {0, 0}, {20, 8});
       VYRIDrwTextProperties_var(framed)->SetFrameShape(21);
       // The box corners read below belong to the built text, so the frame is set and built first.
       VYRISpecObject_var(framed)->Build();
       // The hot points of that frame are the lower left and the upper right of the box of the string.
       VYRMathPoint2D upperRight{-1e9, -1e9};
       // Takes the largest x and y of the corners, so their order does not matter. The start value
       // lies far below any of them and is replaced by the first.
       for (const VYRMathPoint2D& corner : VYRIDrwPrivateText_var(framed)->GetTextBoxCorners()) {
         upperRight = {std::max(upperRight.x, corner.x), std::max(upperRight.y, corner.y)};
       }
       // Starts about 0.7 from the corner, so the check can tell a text that was moved onto it
       // from one that stayed.
       const auto text = AddText(drawing.view, upperRight + VYRMathVector2D(0.5, 0.5));
       return std::pair{[=] { text->AttachPosition(framed, {.mode = Mode::kHotPoint}); },
                        [=] { return text->GetAssociativePosition() != nullptr && IsAt(text, upperRight); }};
     }},
    {"ReframingATextThatATextRestsOnAtAHotPoint",
     [](VYRTestDrawing& drawing) {
       const VYRIDrwAnnotation_var framed = AddTextWithBox(drawing.view, {0, 0}, {20, 8});
       VYRIDrwTextProperties_var(framed)->SetFrameShape(7);
       VYRISpecObject_var(framed)->Build();
       // The second point of a frame open on the left is the upper left corner of the box of the string; of one open
       // on the right, the upper right.
       VYRMathPoint2D upperLeft{1e9, -1e9};
       VYRMathPoint2D upperRight{-1e9, -1e9};
       for (const VYRMathPoint2D& corner : VYRIDrwPrivateText_var(framed)->GetTextBoxCorners()) {
         // The upper left takes the smallest x but the largest y, hence the mixed signs of its
         // start value.
         upperLeft = {std::min(upperLeft.x, corner.x), std::max(upperLeft.y, corner.y)};
         upperRight = {std::max(upperRight.x, corner.x), std::max(upperRight.y, corner.y)};
       }
       const auto text = AddText(drawing.view, upperLeft + VYRMathVector2D(-0.5, 0.5));
       // Proves the starting point: unless the text already rests on the upper left corner, its
       // arrival at the upper right would say nothing about the reframing.
       if (FAILED(text->AttachPosition(framed, {.mode = Mode::kHotPoint})) || !IsAt(text, upperLeft)) {
         throw VYRError("The text did not rest on the frame's corner");
       }
       return std::pair{[=] {
                          // The framed text is built before the one resting on it, so that the
                          // second finds the hot points of the new frame. The attachment itself is
                          // not touched.
                          VYRIDrwTextProperties_var(framed)->SetFrameShape(8);
                          VYRISpecObject_var(framed)->Build();
                          VYRISpecObject_var(text)->Build();
                        },
                        [=] { return IsAt(text, upperRight); }};
     }},
    {"AttachingATextWhereTwoLinesCross",
     [](VYRTestDrawing& drawing) {
       const auto first = drawing.Line({0, 0}, {20, 20});
       const auto second = drawing.Line({0, 20}, {20, 0});
       // The lines cross at (10, 10), and the text starts about 2.2 away, so it has to move to
       // pass the check.
       const auto text = AddText(drawing.view, {12, 9});
       return std::pair{[=] { text->AttachPosition(first, {.secondary = second}); },
                        [=] {
                          return IsAt(text, {10, 10});
                        }};
     }},
    {"AttachingATextWhereALineCrossesAWall",
     [](VYRTestDrawing& drawing) {
       const auto front = std::make_shared<GeneratedView>(drawing.view, Shaft(10, 20), kFrontView);
       // The wall is a face of the part, so it is referred to by a connector made in the drawing's
       // container for this view.
       const VYRISpecObject_var wall = VYRDrwConnectorFactory::CreateDrwConnector(
           drawing.container, front->product, front->Cell("Wall"), nullptr, drawing.view);
       const auto level = drawing.Line({-30, 8}, {30, 8});
       // The level line meets the outline of the shaft at x = -10 and x = 10. The text at (-9, 7)
       // is nearer to the left crossing, so it must end at (-10, 8).
       const auto text = AddText(drawing.view, {-9, 7});
       return std::pair{[=] { text->AttachPosition(wall, {.secondary = level}); },
                        [=] {
                          // `front` is named to keep the generated view alive; the edit holds only
                          // the connector and the line.
                          return front && IsAt(text, {-10, 8});
                        }};
     }},
    {"AttachingATextToAPointOfThePartThatMoved",
     [](VYRTestDrawing& drawing) {
       const auto front = std::make_shared<GeneratedView>(drawing.view, Shaft(10, 20), kFrontView);
       const VYRIBasicTool_var marks = front->part->AddTool(MarkAt(14));
       // Points of the part are drawn only after this mode is set and the view updated, and the
       // text below is placed by such a point, 5 away from it.
       drawing.view->GetGenerativeSpec()->Set3DPointExtractionMode(true);
       front->Update();
       const auto text = AddText(drawing.view, PointOfPart(*front) + VYRMathVector2D(3, 4));
       // The part is no document of the drawing's, so what its undo gives back is the view's generation alone: the
       // first try draws the point where it went, the others where it is.
       marks->SetBody(MarkAt(30));
       // Shared, because the edit and the check each hold their own copies of what they capture:
       // the edit writes the offset and the check reads it.
       const auto offset = std::make_shared<VYRMathVector2D>();
       return std::pair{[=] {
                          *offset = text->GetPosition() - PointOfPart(*front);
                          // Attaches to the point as it is drawn now. The update that follows must
                          // carry the reference over to the point drawn in its place, and the text
                          // must keep its offset from it.
                          text->AttachPosition(VYRQueryAll<IDMPoint2D>(front->hlr->GetItems())[1]);
                          front->Update();
                        },
                        [=] { return text->GetAssociativePosition() && IsAt(text, PointOfPart(*front) + *offset); }};
     }},
    {"ReanchoringATextOnItsLine",
     [](VYRTestDrawing& drawing) {
       const auto line = drawing.Line({0, 0}, {40, 0});
       const auto text = AddTextOn(drawing, line, {10, 5});
       return std::pair{[=] {
                          // The line lies on y = 0, so the anchor moves to (30, 0), below the
                          // given (30, 2). The text keeps its distance of 5 above the line and
                          // ends at (30, 5).
                          text->GetAssociativePosition()->UpdateReferenceData({30, 2});
                          VYRISpecObject_var(text)->Build();
                        },
                        [=] {
                          return IsAt(text, {30, 5});
                        }};
     }},
    {"ReaimingATextAtAnAngleToItsLine",
     [](VYRTestDrawing& drawing) {
       const auto line = drawing.Line({0, 0}, {40, 0});
       const auto text = AddText(drawing.view, {10, 5});
       // The orientation exists before the edit starts, so the edit changes an attachment and does
       // not make one.
       text->AttachOrientation(line);
       return std::pair{[=] {
                          const VYRMathPoint2D origin(10, 5);
                          const double angle = 45;
                          // Both values are passed by address and live until the end of the edit.
                          // The orientation is computed from the new angle before the text is
                          // built with it.
                          text->GetAssociativeOrientation()->SetAngleCriteria2D(&origin, &angle);
                          text->GetAssociativeOrientation()->ComputeOrientation();
                          VYRISpecObject_var(text)->Build();
                        },
                        [=] {
                          const VYRISpecAttrAccess_var criteria = text->GetAssociativeOrientation();
                          // Reads the stored angle back through its attribute. An exact comparison
                          // is enough, since 45 has an exact double and is set, not computed.
                          return criteria->GetDouble(VYRKeySetDraftCatalog::GetKeyDrwAssociativeOrientationAngle1()) ==
                                 45;
                        }};
     }},
    {"IsolatingTheAttachmentOfAText",
     [](VYRTestDrawing& drawing) {
       const auto text = AddTextOn(drawing, drawing.Line({0, 0}, {40, 0}), {10, 5});
       // The attachment itself stays, so the check can still go through it; only its reference
       // must be gone.
       return std::pair{[=] { VYRIAnnIsolate_var(text->GetAssociativePosition())->Isolate(false); },
                        [=] { return !text->GetAssociativePosition()->GetPositionalReference(); }};
     }},
    {"PointingAnAttachmentAtAnotherLine",
     [](VYRTestDrawing& drawing) {
       const auto text = AddTextOn(drawing, drawing.Line({0, 0}, {40, 0}), {10, 5});
       const auto other = drawing.Line({0, 20}, {40, 20});
       // The new line runs parallel to the old one, 20 above it, and the null leaves the
       // attachment without a second reference. The check asks for that very line, not for one
       // like it.
       return std::pair{[=] { text->GetAssociativePosition()->SetPositionReferences(other, nullptr); },
                        [=] { return text->GetAssociativePosition()->GetPositionalReference() == other; }};
     }},
    {"GivingTheDimensionOfAnAttachedTextAFunnel",
     [](VYRTestDrawing& drawing) {
       const auto dimension = AddLength(drawing);
       const auto text = AddTextOn(drawing, dimension, {52, -5});
       // The edit changes only the dimension. The text is there because it rests on the dimension,
       // so rebuilding the dimension concerns the attachment too.
       return std::pair{[=] {
                          const VYRDimFunnel funnel{2, 3, false, FunnelSide::kBoth};
                          VYRIDrwDimExtensionLineLinear_var(dimension->GetExtensionLines())->SetFunnel(&funnel);
                          VYRISpecObject_var(dimension)->Build();
                        },
                        [=] { return VYRIDrwDimExtensionLineLinear_var(dimension->GetExtensionLines())->HasFunnel(); }};
     }},
    {"AttachingATextToTheArcOfAnAngle",
     [](VYRTestDrawing& drawing) {
       // Two lines from the origin along x and y make a right angle, with the dimension placed
       // about 21 from the corner. The text at (22, 22) is about 31 from it, so it stands outside
       // the arc.
       const auto angle = AddDimension(drawing.view, DimensionType::kAngle,
                                       {drawing.Line({0, 0}, {30, 0}), drawing.Line({0, 0}, {0, 30})}, {15, 15});
       const auto text = AddText(drawing.view, {22, 22});
       return std::pair{[=] { text->AttachPosition(angle, {.mode = Mode::kValueLine}); },
                        [=] {
                          // Unlike at a crossing or a hot point, the text must stay where it was:
                          // being attached to the arc does not pull it onto the arc.
                          return text->GetAssociativePosition() != nullptr && IsAt(text, {22, 22});
                        }};
     }},
    {"AttachingATextAtTheCentreOfASelectedEllipseThroughTheOrigin",
     [](VYRTestDrawing& drawing) {
       // With its centre at (-6, 0), a half axis of (6, 0) and the ratio 0.5, the curve passes
       // through (0, 0) and (-12, 0).
       const VYRBaseUnknown_var ellipse =
           VYRI2DWFFactory_var(drawing.view)->CreateCurve(VYRCurve2D::Ellipse({-6, 0}, {6, 0}, 0.5));
       const auto selection = Select(ellipse);
       const auto text = AddText(drawing.view, {-6, 0});
       // The text already stands at the centre, so its place alone proves nothing. The check
       // therefore also wants the reference to be a connector, which the selection passed in has
       // to be turned into.
       return std::pair{
           [=] { text->AttachPosition(selection, {.mode = Mode::kHotPoint}); },
           [=] {
             const auto position = text->GetAssociativePosition();
             return position && position->GetPositionalReference().Answers<VYRIDrwConnector>() && IsAt(text, {-6, 0});
           }};
     }},
};

// The parameter is an index into the table of cases. The fixture is itself the drawing that a case
// prepares.
class FailingAttachmentEdit : public FailingEdit, public testing::WithParamInterface<int> {};

TEST_P(FailingAttachmentEdit, LeavesNothingHalfMade) {
  // The preparation runs once, in full, before the first run of the edit.
  const auto [edit, made] = kCases[GetParam()].make(*this);
  ExpectEachFailureUndone(edit, made);
}

// The range leaves out its end, so the last index is the size less one, and a new case in the
// table is run without a change here. GoogleTest builds test names from the case names, so these
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Each, FailingAttachmentEdit, testing::Range(0, static_cast<int>(std::size(kCases))),
                         [](const testing::TestParamInfo<int>& info) { return kCases[info.param].name; });

}  // namespace
