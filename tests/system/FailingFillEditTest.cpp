// The edits of area fills, each failing at every change that it makes.

#include <memory>

#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/components/VYRDfsDetailServices.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/VYRIDftStandard.h"
#include "host/drawing/interfaces/VYRIDftStyle.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/drawing/interfaces/elements/VYRIDftPattern.h"
#include "host/drawing/interfaces/elements/VYRIDrwAreaFill.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/graphics/images/VYRVectorImage.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/graphics/visu/VYRVisPropertiesValues.h"
#include "host/projection/interfaces/VYRIDrawItem.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/sketch/interfaces/VYRI2DWFFactory.h"
#include "orvane/fills/feature/VYRDrwAreaFillCompute_T4.h"
#include "orvane/fills/feature/VYRIDrwAreaFillModel.h"
#include "orvane/fills/feature/VYRIDrwBreakElem.h"
#include "orvane/fills/patterns/VYRDftPatternToolBox.h"
#include "orvane/fills/patterns/VYRIDrwPattern.h"
#include "orvane/fills/patterns/VYRPatternVisu.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/Solids.h"
#include "tests/system/FailingEdit.h"

namespace {

// Drives area fills through failing edits: finding and creating them, giving them patterns and
// styles, pasting and exploding them, and building them from break elements. The rows of the table
// take the fixture itself, since some of them need the generated view or the temporary folder that
// it adds. A row's make builds the scene and returns the edit with its check; what both share sits
// in shared pointers, copied handles or the fixture, which outlives them. The free helpers search
// for a fill or inspect its contours, and one parameterized test runs the rows through the failure
// loop.
class FailingFillEdit;

struct Case {
  const char* name;
  std::function<std::pair<std::function<void()>, std::function<bool()>>(FailingFillEdit&)> make;
};

// The fill that a search of these curves finds around the seed, or null.
VYRIDrwAreaFill_var FillOf(const VYRListValVYRBaseUnknown_var& curves, const VYRMathPoint2D& seed,
                           AFTolType tolerance) {
  // Both steps need the same object: the first call finds the area around the seed, the second
  // builds the fill from what was found. A failed result gives null, which the checks test first;
  // a VYRError still goes through to the failure loop.
  VYRDrwAreaFillCompute_T4 compute;
  VYRIDrwAreaFill_var fill;
  if (FAILED(compute.IsThereAClosedAreaFromElements(tolerance, curves, &seed))) return nullptr;
  if (FAILED(compute.CreateOrRerouteAreaFill(fill, /*asPoints=*/false))) return nullptr;
  return fill;
}

int CountBreakElements(const VYRIDrwAreaFill_var& fill) {
  int count = 0;
  // Contours count from 1, and there is one more than there are inner ones: with a single island
  // the loop visits 1 and 2.
  for (int contour = 1; contour <= fill->GetNbOfInnerContours() + 1; ++contour) {
    count += fill->GetContourBreakElems(contour).Size();
  }
  return count;
}

// The lambdas of the table are not members, so the protected helpers of the base are made public
// here by name. A row that needs another one has to add it to these declarations.
class FailingFillEdit : public FailingEdit, public testing::WithParamInterface<int> {
 public:
  using FailingEdit::AddView;
  using FailingEdit::Circle;
  using FailingEdit::factory;
  using FailingEdit::FillAt;
  using FailingEdit::sheet;
  using FailingEdit::view;

  using FailingEdit::container;
  using FailingEdit::CountFills;
  using FailingEdit::Standard;

  // Empty until a row emplaces it. It is kept in the fixture so that a row's lambdas can refer to
  // it after make has returned.
  std::optional<GeneratedView> generated;
  VYRTempFolder folder;
};

// Whether a piece of a contour of the fill lies on the curve.
bool RestsOn(const VYRIDrwAreaFill_var& fill, const VYRBaseUnknown_var& curve) {
  // Goes through outer and inner contours alike and asks for the curve itself, so another curve of
  // the same shape does not count.
  for (int contour = 1; contour <= fill->GetNbOfInnerContours() + 1; ++contour) {
    for (const VYRIDrwBreakElem_var& piece : VYRQueryAll<VYRIDrwBreakElem>(fill->GetContourBreakElems(contour))) {
      if (piece->GetCurve() == curve) return true;
    }
  }
  return false;
}

const Case kCases[] = {
    // A line drawn across the top of a block bounds, with the block's outline, an area that rests on copies of the
    // generated edges.
    {"FillingAGeneratedAreaAcrossADrawnLine",
     [](FailingFillEdit& test) {
       // Refers to the object in the fixture and not to a local one, so the capture by reference
       // stays good after make returns.
       const GeneratedView& top = test.generated.emplace(test.AddView(), BlockWithHoles(), kTopView);
       const auto fill = std::make_shared<VYRIDrwAreaFill_var>();
       return std::pair{
           [=, &top] {
             // The line at y = 10 is drawn anew in each try and undone with it. The seed (50, 5)
             // lies below it, so the area wanted is the one on that side.
             const VYRBaseUnknown_var across = VYRI2DWFFactory_var(top.view)->CreateLine({-10, 10}, {110, 10});
             VYRListValVYRBaseUnknown_var curves;
             for (const VYRIDrawItem_var& item : top.hlr->GetItems()) curves.Append(item);
             curves.Append(across);
             *fill = FillOf(curves, {50, 5}, AFTolType::kCoarse);
           },
           [=, &top] {
             // The fill lies in the added view, so the fills are counted there; CountFills would
             // count those of the fixture's own view.
             return *fill && (*fill)->GetAreaFillType() == 0 && top.view->GetDressUp()->GetAreaFills().Size() == 1;
           }};
     }},
    // An ellipse with a circle in it as an island, at the fine tolerance.
    {"FillingAnEllipseAroundAnIsland",
     [](FailingFillEdit& test) {
       // The island belongs to the scene, the ellipse to the edit. The seed at x = 10 is outside
       // the radius of 5, so the area runs round the circle and has it as its one inner contour.
       const VYRBaseUnknown_var island = test.Circle({0, 0}, 5);
       const auto fill = std::make_shared<VYRIDrwAreaFill_var>();
       return std::pair{[=, &test] {
                          const VYRBaseUnknown_var ellipse =
                              VYRI2DWFFactory_var(test.view)->CreateCurve(VYRCurve2D::Ellipse({0, 0}, {30, 0}, 0.5));
                          *fill = FillOf({ellipse, island}, {10, 0}, AFTolType::kFine);
                        },
                        [=] { return *fill && (*fill)->GetNbOfInnerContours() == 1; }};
     }},
    {"PaintingAndNamingAFill",
     [](FailingFillEdit& test) {
       const VYRIDrwAreaFill_var fill = test.FillAt({test.Circle({0, 0}, 10)}, {0, 0});
       return std::pair{[=] {
                          VYRILineicGraphicProperties_var(fill)->SetColor(200, 10, 0);
                          // When the naming fails, the colour that was already set has to go back
                          // as well.
                          VYRIAlias_var(fill)->SetAlias("Web");
                        },
                        [=] {
                          unsigned red = 0;
                          unsigned green = 0;
                          unsigned blue = 0;
                          VYRILineicGraphicProperties_var(fill)->GetColor(red, green, blue);
                          return red == 200 && green == 10 && blue == 0 && VYRIAlias_var(fill)->GetAlias() == "Web";
                        }};
     }},
    // A dotting that the standard does not have is written into it, and the style names it.
    {"KeepingADottingOfAFillInItsStyle",
     [](FailingFillEdit& test) {
       const VYRIDrwAreaFill_var fill = test.FillAt({test.Circle({0, 0}, 10)}, {0, 0});
       VYRDottingPattern dotting(0);
       dotting.pitch = 2.5F;
       dotting.color = 0x00FF00FF;
       VYRIDrwAreaFillModel_var(fill)->SetPatternFromValue(&dotting);
       const VYRIDftElementWithStyle_var withStyle(fill);
       VYRIDftStyle_var style;
       withStyle->GetStyle(style);
       return std::pair{
           [=] { withStyle->GetStyleValues(style, DftStyleApplyMode::kAll, DftStyleApplyContext::kCreation); },
           [=] {
             // The style keeps a name and not a pattern. The name has to match the comment of the
             // pattern that the fill carries, which ties the entry in the style to this fill.
             VYRUnicodeString name;
             return SUCCEEDED(style->GetString("Pattern", kStyleOccurrence, name)) &&
                    name == VYRIDrwPattern_var(fill->GetPattern())->GetComment();
           }};
     }},
    // Onto a circle, a fill takes the circle whole as its boundary.
    {"PastingAFillOntoACircle",
     [](FailingFillEdit& test) {
       const VYRBaseUnknown_var fill = test.FillAt({test.Circle({0, 0}, 10)}, {0, 0});
       const VYRBaseUnknown_var circle = test.Circle({40, 0}, 6);
       const auto pasted = std::make_shared<VYRListValVYRBaseUnknown_var>();
       return std::pair{[=] { *pasted = VYRDrwCopyAndPaste({fill}, circle); },
                        [=] {
                          // The element is read only when exactly one came out; an empty or longer
                          // list gives a null copy and fails the check.
                          const VYRIDrwAreaFill_var copy = pasted->Size() == 1 ? (*pasted)[1] : nullptr;
                          return copy && CountBreakElements(copy) == 1 && copy->GetContourBreakElems(1)[1] != nullptr;
                        }};
     }},
    // Onto a side of a closed chain, the copy rests on every side, from that one back against the chain.
    {"PastingAFillOntoASideOfAClosedChain",
     [](FailingFillEdit& test) {
       const VYRBaseUnknown_var fill = test.FillAt({test.Circle({0, 0}, 10)}, {0, 0});
       const std::array<VYRMathPoint2D, 3> corners{{{30, 0}, {50, 0}, {40, 15}}};
       const VYRListValVYRI2DCurve_var chain = VYRI2DWFFactory_var(test.view)->CreateChain(corners, /*closed=*/true);
       const auto pasted = std::make_shared<VYRListValVYRBaseUnknown_var>();
       return std::pair{[=] { *pasted = VYRDrwCopyAndPaste({fill}, chain[2]); },
                        [=] {
                          const VYRIDrwAreaFill_var copy = pasted->Size() == 1 ? (*pasted)[1] : nullptr;
                          // Going back from side 2 leads to side 1 and then, round the closed end,
                          // to side 3, so the curves expected are 2, 1, 3. The order counts: 2, 3,
                          // 1 would fail.
                          VYRListValVYRBaseUnknown_var curves;
                          return copy && SUCCEEDED(VYRIDrwAreaFillModel_var(copy)->GetContourCurves(1, curves)) &&
                                 curves == VYRListValVYRBaseUnknown_var{chain[2], chain[1], chain[3]};
                        }};
     }},
    // A ditto of a hatched ring, red and of a line type that no hatching has, exploded.
    {"ExplodingAPaintedDittoOfAFill",
     [](FailingFillEdit& test) {
       VYRISpecObject_var ring;
       test.factory->Create2DComponent(ring, 0);
       const VYRBaseUnknown_var rim = test.Circle({0, 0}, 8, ring);
       const VYRBaseUnknown_var bore = test.Circle({0, 0}, 4, ring);
       test.sheet->AddView(ring);
       // The seed is 6 from the centre, between the bore of 4 and the rim of 8, so the ring is
       // filled and the bore stays empty.
       test.FillAt({rim, bore}, {6, 0});
       VYRI2DDitto_var ditto;
       VYRI2DDetail_var(ring)->PlaceDitto(test.view, VYRMathTransformation2D::Translation({30, 0}), ditto);
       VYRVisPropertiesValues look;
       look.SetColor(255, 0, 0);
       look.SetLineType(9);
       for (const VisPropertyType property : {VisPropertyType::kColor, VisPropertyType::kLineType})
         look.SetInheritance(property, true);
       VYRIVisProperties_var(ditto)->SetPropertiesAtt(look, VisPropertyType::kAll, VisGeometryType::kDitto);
       // The values and the inheritance flags go over in two calls, each under its own property
       // type.
       VYRIVisProperties_var(ditto)->SetPropertiesAtt(look, VisPropertyType::kInheritance, VisGeometryType::kDitto);
       const auto copies = std::make_shared<VYRListValVYRBaseUnknown_var>();
       return std::pair{[=] { VYRDfsDittoServices::Explode(ditto, *copies); },
                        [=] {
                          const auto fills = VYRQueryAll<VYRIDrwAreaFill>(*copies);
                          if (fills.Size() != 1) return false;
                          const VYRIDrwHatchingPattern_var hatching(fills[1]->GetPattern());
                          // The red of the ditto has come through to the hatching, as 0xFF0000FF,
                          // while its line type 9 has not: the hatching reads 1.
                          return hatching && hatching->GetColor() == 0xFF0000FFU && hatching->GetLineType() == 1;
                        }};
     }},
    // Among more than fifty curves the search preselects them by pixels, which close the gap in the wall across the
    // room: the wall beyond is found again by the widening.
    {"FillingARoomAmongManyCurvesWhoseGapThePixelsClose",
     [](FailingFillEdit& test) {
       VYRListValVYRBaseUnknown_var curves;
       const VYRI2DWFFactory_var sketch(test.view);
       const std::vector<VYRMathPoint2D> frame{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
       const std::vector<VYRMathPoint2D> room{{100, 100}, {500, 100}, {500, 200}, {100, 200}};
       curves.Append(sketch->CreateCurve(VYRCurve2D::Polyline(frame, /*closed=*/true)));
       curves.Append(sketch->CreateCurve(VYRCurve2D::Polyline(room, /*closed=*/true)));
       // The wall stops 0.2 short of the room's edge at y = 200, in a frame that is 1000 wide. The
       // area around the seed therefore goes on through the gap as far as the next wall.
       curves.Append(sketch->CreateLine({300, 100}, {300, 199.8}));
       // Crosses the whole height of the room and so bounds the area at x = 400. The check looks
       // for this line, on which a fill that stopped at x = 300 would not rest.
       const VYRBaseUnknown_var beyond = sketch->CreateLine({400, 50}, {400, 250});
       curves.Append(beyond);
       // Brings the curves to 54: the frame, the room, two walls and 50 strokes. The strokes end
       // at y = 10, clear of the room, which begins at y = 100.
       for (int stroke = 0; stroke < 50; ++stroke)
         curves.Append(sketch->CreateLine({200.0 + stroke, 0}, {200.0 + stroke, 10}));
       const auto fill = std::make_shared<VYRIDrwAreaFill_var>();
       return std::pair{[=] {
                          *fill = FillOf(curves, {200, 150}, AFTolType::kCoarse);
                        },
                        [=] { return *fill && RestsOn(*fill, beyond); }};
     }},
    // A circle drawn twice, cut by a line across inside the overlap of the two.
    {"FillingACircleThatALineCutsInsideItsOverlapWithItsTwin",
     [](FailingFillEdit& test) {
       const auto fill = std::make_shared<VYRIDrwAreaFill_var>();
       return std::pair{
           [=, &test] {
             // The line runs along x = 0 and cuts both circles at y = 10 and y = -10. The seed (3,
             // 3) is about 4.2 from the centre, in the right half, so the fill is a half disc; the
             // twin must not turn up as an inner contour.
             const VYRBaseUnknown_var across = test.Line({0, -20}, {0, 20});
             *fill = FillOf({test.Circle({0, 0}, 10), test.Circle({0, 0}, 10), across}, {3, 3}, AFTolType::kFine);
           },
           [=] { return *fill && (*fill)->GetNbOfInnerContours() == 0; }};
     }},
    // A dotting in zig-zag, given as a value, and read back through the public interface.
    {"GivingAFillADottingAsAValue",
     [](FailingFillEdit& test) {
       const VYRIDrwAreaFill_var fill = test.FillAt({test.Circle({0, 0}, 10)}, {0, 0});
       return std::pair{[=] {
                          // Lives only as long as one run of the edit, so the check reads what the
                          // fill has kept and not this value.
                          VYRDottingPattern dotting(0);
                          dotting.pitch = 1.5F;
                          dotting.zigZag = true;
                          VYRIDrwAreaFillModel_var(fill)->SetPatternFromValue(&dotting);
                        },
                        [=] {
                          bool zigZag = false;
                          const VYRIDftDottingPattern_var dotting(fill->GetPattern());
                          return dotting && SUCCEEDED(dotting->GetZigZag(zigZag)) && zigZag;
                        }};
     }},
    // A motif of a vector picture, read from its file and embedded.
    {"LayingAVectorPictureAsAMotif",
     [](FailingFillEdit& test) {
       const VYRIDrwAreaFill_var fill = test.FillAt({test.Circle({0, 0}, 10)}, {0, 0});
       const std::string file = test.folder.Path() / "Crosses.vec";
       // Written once in the scene and ahead of the baseline, so the tries of the edit all read
       // the same file.
       VYRMake<VYRVectorImage>(10.7F, 20.2F)->WriteToFile(file);
       return std::pair{[=] {
                          VYRMotifPattern motif;
                          motif.fileName = file;
                          VYRIDrwAreaFillModel_var(fill)->SetPatternFromValue(&motif);
                        },
                        [=] {
                          const VYRIDrwMotifPattern_var motif(fill->GetPattern());
                          return motif && motif->GetVectorImage() && motif->GetVectorImage()->GetWidth() == 10.7F;
                        }};
     }},
    // A hatching of the standard renamed beyond a long name's 48 bytes, and given to a fill by that name.
    {"NamingAPatternOfTheStandardAtLengthAndFillingWithIt",
     [](FailingFillEdit& test) {
       const VYRIDrwAreaFill_var fill = test.FillAt({test.Circle({0, 0}, 10)}, {0, 0});
       const VYRIDftStandard_var standard = test.Standard();
       // The é takes two bytes in UTF-8, the 48th and 49th after the 47 letters, so a cut at 48
       // bytes would split the character. The whole name is 58 bytes long.
       const std::string name = std::string(47, 'x') + "é and more";
       return std::pair{[=] {
                          // The renaming comes first, because the pattern is then asked for by the
                          // new name. If none is found, value stays null and the fill keeps the
                          // pattern that it has.
                          standard->SetString("Patterns.hatching.Name", 1, name);
                          std::unique_ptr<VYRPatternVisu> value;
                          VYRDftPatternToolBox::GetStdPattern(name, value, fill);
                          if (value) VYRIDrwAreaFillModel_var(fill)->SetPatternFromValue(value.get());
                        },
                        [=] {
                          std::unique_ptr<VYRPatternVisu> value;
                          return SUCCEEDED(VYRDftPatternToolBox::GetStdPattern(name, value, fill)) &&
                                 VYRIDrwHatchingPattern_var(fill->GetPattern()) != nullptr;
                        }};
     }},
    // Copies of the break elements of a fill, made a fill of their own through the view's annotation factory.
    {"FillingFromCopiesOfBreakElementsThroughTheViewsFactory",
     [](FailingFillEdit& test) {
       const VYRIDrwAreaFill_var model = test.FillAt({test.Circle({0, 0}, 10)}, {0, 0});
       const VYRISpecObject_var pattern = test.Create(&VYRIDrwFactory::CreateColoringPattern);
       const auto fill = std::make_shared<VYRIDrwAreaFill_var>();
       return std::pair{[=, &test] {
                          // The copies are made within the edit, so a failure in creating the fill
                          // must remove them too. The model keeps its own pieces.
                          VYRListValVYRISpecObject_var pieces;
                          for (const VYRISpecObject_var& piece : model->GetFirstContourBreakElems())
                            pieces.Append(piece->InstanciateForCopy(test.container));
                          *fill = VYRIDrwAnnotationFactory_var(test.view)->CreateAreaFillFromFeatureList(pieces,
                                                                                                         pattern, "");
                        },
                        [=, &test] {
                          // The pattern has to be the very one made in the scene, and the model
                          // has to remain beside the new fill, which makes two.
                          return *fill && (*fill)->GetPattern() == pattern &&
                                 (*fill)->GetFirstContourBreakElems().Size() == 1 && test.CountFills() == 2;
                        }};
     }},
    // The break elements of a fill themselves, which the new fill copies.
    {"FillingFromTheBreakElementsOfAnotherFill",
     [](FailingFillEdit& test) {
       const VYRIDrwAreaFill_var model = test.FillAt({test.Circle({0, 0}, 10)}, {0, 0});
       const auto fill = std::make_shared<VYRIDrwAreaFill_var>();
       return std::pair{[=, &test] {
                          *fill = VYRIDrwAnnotationFactory_var(test.view)->CreateAreaFillFromFeatureList(
                              model->GetFirstContourBreakElems(), nullptr, "");
                        },
                        [=, &test] {
                          // The new fill's first piece must not be among the model's: had the
                          // pieces been taken over and not copied, it would be found there.
                          return *fill && test.CountFills() == 2 &&
                                 !model->GetFirstContourBreakElems().Contains((*fill)->GetFirstContourBreakElems()[1]);
                        }};
     }},
};

TEST_P(FailingFillEdit, LeavesNothingHalfMade) {
  // GoogleTest makes a new fixture for each row, so the view, the container and the folder that a
  // row uses are its own.
  const auto [edit, made] = kCases[GetParam()].make(*this);
  ExpectEachFailureUndone(edit, made);
}

// The range follows the size of the table, so a new row becomes a test by itself; its name has to
// differ from the others.
INSTANTIATE_TEST_SUITE_P(Each, FailingFillEdit, testing::Range(0, static_cast<int>(std::size(kCases))),
                         [](const testing::TestParamInfo<int>& info) { return kCases[info.param].name; });

}  // namespace
