// The edits through the public interfaces, of patterns, pictures and the vault links, and the pastes across sheets,
// each failing at every change that it makes.

#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/embedded/VYRIInsertedObject.h"
#include "host/drawing/interfaces/VYRIDftPublic.h"
#include "host/drawing/interfaces/VYRIDftStandard.h"
#include "host/drawing/interfaces/VYRIDftStyle.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRIDftPattern.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/drawing/interfaces/elements/VYRIDrwImageBase.h"
#include "host/drawing/interfaces/elements/VYRIDrwPicture.h"
#include "host/drawing/knowledge/VYRIInstance.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/parameters/VYRICkeParm.h"
#include "host/solid/VYRSolidDocuments.h"
#include "host/solid/vault/VYRVault.h"
#include "host/ui/dialog/VYR2DViewer.h"
#include "host/ui/dialog/VYRDialog.h"
#include "orvane/api/VYRDftDocumentServices.h"
#include "orvane/fills/chooser/VYRPatternFrameChooser.h"
#include "orvane/fills/feature/VYRIDrwAreaFillModel.h"
#include "orvane/fills/patterns/VYRIDrwMaterial.h"
#include "orvane/fills/patterns/VYRIDrwPattern.h"
#include "orvane/vault/VYRDftGenZRKToolbox.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/SampleImages.h"
#include "tests/system/FailingEdit.h"

namespace {

using Keys = VYRKeySetDraftCatalog;
using Action = std::function<void()>;
using Made = std::function<bool()>;

// Declared ahead because the two types need each other: InterfaceEdit names the fixture in the
// signature of prepare, and the fixture takes InterfaceEdit as its parameter type.
class FailingInterfaceEdit;

// One case of the suite. prepare runs once in the test body, and the two functions that it gives
// run after it has returned, so what they use must be captured by value or live in the fixture.
struct InterfaceEdit {
  const char* name;
  // Sets the drawing up, and gives the edit and what tells that it was made.
  std::function<std::pair<Action, Made>(FailingInterfaceEdit&)> prepare;
};

// The using declarations make the fixture's members public, because the edits below are free
// functions that reach them through a reference and could not use protected ones.
class FailingInterfaceEdit : public FailingEdit, public testing::WithParamInterface<InterfaceEdit> {
 public:
  using FailingEdit::AddSheet;
  using FailingEdit::AddView;
  using FailingEdit::Circle;
  using FailingEdit::document;
  using FailingEdit::drawing;
  using FailingEdit::factory;
  using FailingEdit::FillAt;
  using FailingEdit::Instantiate;
  using FailingEdit::sheet;
  using FailingEdit::view;

  // Fills the ring between two circles about {50, 25}: the picking point {65, 25} is 15 from the
  // centre, between the radii 10 and 20.
  VYRIDrwAreaFill_var Fill() { return FillAt({Circle({50, 25}, 10), Circle({50, 25}, 20)}, {65, 25}); }

  VYRIDrwPicture_var Picture() {
    VYRIDrwPicture_var picture;
    VYRIDrwAnnotationFactory_var(view)->CreatePixelPicture(MakeSampleImage(40, 20), 10, 20, picture, true);
    return picture;
  }

  // Keeps a generated view alive from prepare to the end of the test, for the edits that need one.
  // emplace destroys a view already held, so a case can keep one at a time.
  std::optional<GeneratedView> assembly;
};

std::pair<Action, Made> RestylingAHatching(FailingInterfaceEdit& test) {
  const VYRIDrwAreaFill_var fill = test.Fill();
  const VYRHatchingPattern hatching(0, {{.angle = 45, .pitch = 3, .lineType = 1, .thickness = 1, .color = 255}});
  VYRIDrwAreaFillModel_var(fill)->SetPatternFromValue(&hatching);
  // Fetched after the value is set, so that it is the pattern with the single line at 45 that the
  // edit then changes.
  const VYRIDftHatchingPattern_var pattern = fill->GetPattern();
  // The handles are copied into both functions, as the locals are gone when they run; the fixture
  // outlives them and goes by reference.
  return {[=, &test] {
            VYRIDftHatchingPattern_var hatch;
            test.factory->CreateHatchingPattern(hatch);
            pattern->AddHatching(hatch);
            pattern->SetAngle(30);
            pattern->SetPitch(2);
          },
          [=] {
            int count = 0;
            double angle = 0;
            pattern->GetHatchCount(count);
            pattern->GetAngle(0, angle);
            // One line came with the pattern and the edit adds another, hence 2; the first line,
            // index 0, has turned from 45 to 30.
            return count == 2 && angle == 30;
          }};
}

// The second cell of the first page of the built-in patterns.
std::pair<Action, Made> ChoosingAPatternForAFill(FailingInterfaceEdit& test) {
  const VYRIDrwAreaFill_var fill = test.Fill();
  // Shared by the edit and the check. The chooser gets a bare pointer to it, so the table has to
  // outlive the choosers that the edit makes.
  const auto table = std::make_shared<VYRPatternTable>();
  table->InitDynamicPrjRGB();
  return {
      [=] {
        const VYRDialog_var dialog = VYRMake<VYRFrmDialog>(nullptr, "Properties");
        const auto chooser = VYRMake<VYRPatternFrameChooser>(table.get(), dialog, "Chooser", kDefaultDialogStyle, 300,
                                                             200, 3, 2, PatternCellOptions{.isSelectable = true});
        chooser->Build();
        // An area of 300 by 200 with 3 by 2 cells gives cells of 100 by 100. Measured from the
        // middle of the viewer, {0, 50} is the centre of the middle cell in the upper row, which
        // has number 1 when counting from 0.
        VYR2DViewer_var(dialog->Find("Viewer2D"))->Click({0, 50});
        VYRIDrwAreaFillModel_var(fill)->SetPatternFromValue(table->GetPattern(chooser->GetCurrentNumpat()));
        chooser->RequestDelayedDestruction();
      },
      [=] {
        const std::unique_ptr<VYRPatternVisu> chosen = VYRIDrwPattern_var(fill->GetPattern())->GetPatternDefinition();
        // The definition is an object that the check owns, so it is compared by content with entry
        // 1 of the table; a fill without a definition fails the check.
        return chosen && chosen->IsEqual(table->GetPattern(1), chosen.get());
      }};
}

std::pair<Action, Made> SettingAMaterial(FailingInterfaceEdit& test) {
  const VYRIDrwMaterial_var material = test.Instantiate(DfDrwFeatureMaterial);
  return {[=, &test] {
            VYRISpecObject_var coloring;
            test.factory->CreateColoringPattern(coloring);
            material->SetMaterial("Brass", "Cast", coloring);
            material->SetMaterialColor(0xC0A000FF);
          },
          [=] {
            VYRUnicodeString name;
            VYRUnicodeString comment;
            VYRISpecObject_var pattern;
            material->GetMaterial(name, comment, pattern);
            return name == "Brass" && VYRIDrwColoringPattern_var(pattern)->GetColor() == 0xC0A000FF;
          }};
}

std::pair<Action, Made> MappingThePatterns(FailingInterfaceEdit& test) {
  VYRISpecObject_var table;
  test.factory->CreatePatternMappingTable(table);
  const GeneratedView& shown = test.assembly.emplace(test.view, Shaft(5, 20), kFrontView);
  (void)shown;
  // Two changes in one statement: the attribute is added first, as an argument, and then gets its
  // value. A failure at the second must therefore take the new attribute away again.
  return {[=] { VYRISpecAttrAccess_var(table)->SetInteger(table->AddAttribute("Mapping", TCKind::kInteger), 7); },
          [=] { return VYRISpecAttrAccess_var(table)->GetInteger("Mapping") == 7; }};
}

std::pair<Action, Made> CroppingTurningResizingAndCompressingAPicture(FailingInterfaceEdit& test) {
  const VYRIDrwPicture_var picture = test.Picture();
  return {[=] {
            // The four crops differ, so the check can tell them apart: GetCrops fills top, bottom,
            // left and right, and the last one has to be 4.
            picture->SetCrops(1, 2, 3, 4);
            picture->SetSize(80, 40);
            VYRIDibPicture_var(picture)->SetAngle(30);
            VYRIDibPicture_var(picture)->SetOrientationReference(OrientationReference::kView);
            int size = 0;
            double ratio = 0;
            picture->SetPictureCompression(1, size, ratio);
          },
          [=] {
            double top = 0;
            double bottom = 0;
            double left = 0;
            double right = 0;
            int code = 0;
            int size = 0;
            double ratio = 0;
            picture->GetCrops(top, bottom, left, right);
            picture->GetPictureCompression(code, size, ratio);
            return right == 4 && code == 1;
          }};
}

std::pair<Action, Made> EmbeddingAnObjectAndGivingItANewRendering(FailingInterfaceEdit& test) {
  // The object is made inside the edit, so the two functions share a holder for it; a plain
  // captured handle would be a separate copy in each.
  auto embedded = std::make_shared<VYRIOleInsertedObject_var>();
  return {[=, &test] {
            *embedded = VYRInsertObject(test.view, MakeSampleImage(6, 4)->WriteMemBMP(), {5, 5}, 30, 20);
            (*embedded)->SetBmpRendering(MakeSampleImage(9, 4)->WriteMemBMP());
            VYRIDrwImageBase_var(*embedded)->SetSize(40, 20);
          },
          [=] {
            double width = 0;
            double height = 0;
            VYRIDrwImageBase_var(*embedded)->GetSize(width, height);
            // The object was inserted with a width of 30 and a picture of 6 by 4, so a width of 40
            // and the bytes of the 9 by 4 picture come from the later steps. The comparison relies
            // on MakeSampleImage giving the same picture for the same size.
            return width == 40 && (*embedded)->GetBmpRendering() == MakeSampleImage(9, 4)->WriteMemBMP();
          }};
}

std::pair<Action, Made> AddingARemovingAndActivatingSheets(FailingInterfaceEdit& test) {
  const VYRIDftDrawing_var drawing(test.drawing);
  const VYRISheet_var removed = test.AddSheet();
  // The drawing goes from two sheets to three and back to two, so the count alone would not show
  // the edit; that the first sheet is not current tells that the new one took over.
  return {[=] {
            VYRIDftSheet_var added;
            drawing->AddSheet(added, u"Two", /*makeCurrent=*/true);
            drawing->RemoveSheet(removed);
            const double area[] = {0, 0, 200, 100};
            added->SetPrintArea(area);
            added->SetPrintAreaActivation(true);
          },
          [=, &test] { return test.drawing->GetSheets().Size() == 2 && !test.sheet->IsCurrent(); }};
}

// A sheet added with a name, and the first renamed as the tree does.
std::pair<Action, Made> NamingAndRenamingSheets(FailingInterfaceEdit& test) {
  const VYRIDftDrawing_var drawing(test.drawing);
  auto added = std::make_shared<VYRIDftSheet_var>();
  return {[=, &test] {
            drawing->AddSheet(*added, u"Details", /*makeCurrent=*/false);
            VYRIAlias_var(test.sheet)->SetAlias("Plan");
          },
          [=, &test] {
            return *added && VYRIAlias_var(*added)->GetAlias() == "Details" &&
                   VYRIAlias_var(test.sheet)->GetAlias() == "Plan";
          }};
}

std::pair<Action, Made> AddingRenamingAndActivatingAView(FailingInterfaceEdit& test) {
  const VYRIDftSheet_var other = test.AddSheet();
  return {[=, &test] {
            VYRIDftViewMakeUp_var makeUp;
            VYRIView_var added;
            test.factory->CreateViewWithMakeUp(makeUp);
            makeUp->GetView(added);
            // The new view joins the other sheet here, before Activate, because the check looks
            // for it as the active view of that sheet.
            other->ForwardViewRequestA(added);
            VYRIDftView_var(added)->SetViewName(u"Coupe B-B");
            VYRIDftView_var(added)->Activate();
          },
          [=] {
            VYRIDftView_var active;
            std::u16string name;
            other->GetActiveView(active);
            return active && SUCCEEDED(active->GetViewName(name)) && name == u"Coupe B-B";
          }};
}

std::pair<Action, Made> ValuatingTheNameOfAView(FailingInterfaceEdit& test) {
  // The parameter is looked up beforehand, so the edit consists of the valuation alone; the check
  // reads the same parameter.
  const VYRICkeParm_var name = VYRIInstance_var(test.view)->GetValue("ViewName");
  return {[=] { name->Valuate(VYRUnicodeString("B")); }, [=] { return name->AsString() == "B"; }};
}

std::pair<Action, Made> NamingTheOwnerOfACenterLine(FailingInterfaceEdit& test) {
  const VYRIOwner_var line =
      VYRIDrwAnnotationFactory_var(test.view)->CreateCenterLine(test.Circle({30, 40}, 10), nullptr);
  return {[=] { line->SetOwnerName(u"Checker"); },
          [=] {
            std::u16string name;
            line->GetOwnerName(name);
            return name == u"Checker";
          }};
}

std::pair<Action, Made> StoringTheVaultLinksOfAnAssemblyView(FailingInterfaceEdit& test) {
  const VYRIProduct_var product = VYRCreateAssembly();
  VYRVault::Enter(product);
  // Two separate parts, each entered in the vault before it is instantiated, placed 30 apart under
  // the same instance name. The check expects two stored links for them.
  for (const double x : {0, 30}) {
    const VYRIPrtPart_var part = VYRCreatePart(Shaft(5, 10).Build());
    VYRVault::Enter(part);
    product->AddInstance("Shaft", part, VYRMathTransformation(VYRMathVector(x, 0, 0)));
  }
  // A reference into the fixture, which the functions capture as such; it stays valid after this
  // function returns because the fixture owns the view.
  const GeneratedView& shown = test.assembly.emplace(test.view, product, kTopView);
  return {
      [&shown] {
        VYRIUnknownList_var failures;
        VYRDftGenZRKToolbox::StoreAssemblyLinks(shown.hlr, failures);
      },
      [&shown] {
        return VYRISpecAttrAccess_var(shown.links)->GetStrings(Keys::GetKeyDrwGenViewLinksZRKARPathLinks()).Size() == 2;
      }};
}

std::pair<Action, Made> PastingCirclesACenterLineAndAFillOntoAnotherSheet(FailingInterfaceEdit& test) {
  const auto inner = test.Circle({50, 25}, 10);
  const auto outer = test.Circle({50, 25}, 20);
  const VYRBaseUnknown_var line = VYRIDrwAnnotationFactory_var(test.view)->CreateCenterLine(inner, nullptr);
  const VYRBaseUnknown_var fill = test.FillAt({inner, outer}, {65, 25});
  const VYRISheet_var other = test.AddSheet();
  const VYRIView_var target = test.AddView(other);
  // The paste is told the sheet and not the view, so the target has to be current there for the
  // fill to be found in its dress-up.
  other->SetCurrentView(target);
  auto pasted = std::make_shared<VYRListValVYRBaseUnknown_var>();
  // The pasted list holds the circles along with the centre line and the fill that rest on them, 4
  // objects for a size of 4. It is assigned as a whole, so a repeated run does not add to the
  // copies of an earlier one.
  return {[=] {
            *pasted = VYRDrwCopyAndPaste({inner, outer, line, fill}, other);
          },
          [=] { return pasted->Size() == 4 && target->GetDressUp()->GetAreaFills().Size() == 1; }};
}

// Another standard for the drawing, then a value of it, and a style added to it with a value of its own.
std::pair<Action, Made> EditingTheStandardAndItsStyles(FailingInterfaceEdit& test) {
  // Taken before the change of standard, and used by the edit and the check for the values and the
  // style. The name is asked of a standard fetched afresh, since this handle dates from before the
  // change.
  const VYRIDftStandard_var standard = VYRIDftElementWithStandard_var(test.view)->GetStandard();
  return {[=, &test] {
            DRW_SET_STANDARD(test.view, "ANSI");
            standard->SetDouble("Patterns.hatching.pitch1", 2, 2.5);
            VYRIDftStyleManager_var(standard)
                ->AddStyle("Site", "AxisLine")
                ->SetDouble("OverRunLength", kStyleOccurrence, 4);
          },
          [=, &test] {
            double pitch = 0;
            double overrun = 0;
            VYRIDftStyle_var style;
            standard->GetDouble("Patterns.hatching.pitch1", 2, pitch);
            const VYRIDftStandard_var now = VYRIDftElementWithStandard_var(test.view)->GetStandard();
            return pitch == 2.5 && now && now->GetStandardName() == "ANSI" &&
                   SUCCEEDED(VYRIDftStyleManager_var(standard)->GetStyle("Site", "AxisLine", style)) &&
                   SUCCEEDED(style->GetDouble("OverRunLength", kStyleOccurrence, overrun)) && overrun == 4;
          }};
}

const InterfaceEdit kEdits[] = {
    {"RestylingAHatching", RestylingAHatching},
    {"ChoosingAPatternForAFill", ChoosingAPatternForAFill},
    {"SettingAMaterial", SettingAMaterial},
    {"MappingThePatterns", MappingThePatterns},
    {"CroppingTurningResizingAndCompressingAPicture", CroppingTurningResizingAndCompressingAPicture},
    {"EmbeddingAnObjectAndGivingItANewRendering", EmbeddingAnObjectAndGivingItANewRendering},
    {"AddingARemovingAndActivatingSheets", AddingARemovingAndActivatingSheets},
    {"NamingAndRenamingSheets", NamingAndRenamingSheets},
    {"AddingRenamingAndActivatingAView", AddingRenamingAndActivatingAView},
    {"ValuatingTheNameOfAView", ValuatingTheNameOfAView},
    {"NamingTheOwnerOfACenterLine", NamingTheOwnerOfACenterLine},
    {"StoringTheVaultLinksOfAnAssemblyView", StoringTheVaultLinksOfAnAssemblyView},
    {"PastingCirclesACenterLineAndAFillOntoAnotherSheet", PastingCirclesACenterLineAndAFillOntoAnotherSheet},
    {"EditingTheStandardAndItsStyles", EditingTheStandardAndItsStyles},
};

TEST_P(FailingInterfaceEdit, LeavesTheDrawingAsItWasAtEachChangeThatFails) {
  // Preparation comes before ExpectEachFailureUndone, so its own changes to the drawing belong to
  // the state that a failed edit has to return to.
  const auto [edit, made] = GetParam().prepare(*this);
  ExpectEachFailureUndone(edit, made);
}

INSTANTIATE_TEST_SUITE_P(Each, FailingInterfaceEdit, testing::ValuesIn(kEdits),
                         [](const testing::TestParamInfo<InterfaceEdit>& info) { return info.param.name; });

}  // namespace
