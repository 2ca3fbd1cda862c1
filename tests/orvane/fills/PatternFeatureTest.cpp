/*
 * Checks fill patterns in two forms: plain values that are copied, compared and named in memory,
 * and features that keep such values in a drawing. Most feature tests store a value through the
 * tool box, act on the feature through its interfaces and read a new value back with
 * GetPatternDefinition. The effect of a setter is thus judged by what comes back, by a snapshot of
 * the view or by a stored attribute. Motif tests also write image files to temporary folders and
 * point search path variables at them, which has to happen before the feature looks for its file.
 */
#include <limits>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/features/VYRDocument.h"
#include "host/features/events/VYRModelEvents.h"
#include "host/features/undo/VYRJournal.h"
#include "host/graphics/images/VYRGraphicMaterial.h"
#include "host/graphics/images/VYRVectorImage.h"
#include "orvane/fills/chooser/VYRPatternTable.h"
#include "orvane/fills/patterns/VYRDftPatternToolBox.h"
#include "orvane/fills/patterns/VYRDrwMotifPattern.h"
#include "orvane/fills/patterns/VYRIDrwMaterial.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/SampleImages.h"
#include "tests/support/VYRDrawingTest.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using Keys = VYRKeySetDraftCatalog;

// Each hatch begins with its offset, angle and pitch: the offsets are 0, 1, 0, the angles 45, 135,
// 0 and the pitches 2, 3, 4. Since the angles and pitches differ, a result shows which hatch a
// setter reached.
const VYRHatchingPattern kThreeHatches(0, {{0, 45, 2, 1, 1, 0xFF}, {1, 135, 3, 2, 2, 0xFF00FF}, {0, 0, 4, 3, 1, 0xFF}});

using PatternValue = VYRTest;

// A clone takes the name and the image kind but starts with number 0 and no long name, whereas an
// assignment takes number, long name and pixels as well.
TEST_F(PatternValue, ACopyIsANewPatternAndAnAssignmentTakesEverything) {
  VYRMotifPattern source(7);
  source.name = "Bricks";
  source.longName = "Red bricks";
  source.image = MakeSampleImage(2, 2);

  const std::unique_ptr<VYRPatternVisu> clone = source.Clone();
  EXPECT_EQ(clone->number, 0);
  EXPECT_EQ(clone->name.GetText(), "Bricks");
  EXPECT_TRUE(clone->longName.IsEmpty());
  EXPECT_TRUE(VYRPatternVisu(source).name.IsEmpty());
  // Copying through the base class keeps the type tag and drops the name. The clone of that copy
  // says kMotif although it is no VYRMotifPattern, so VYRPatternAs must answer null here: the tag
  // alone does not prove the class.
  const std::unique_ptr<VYRPatternVisu> typeOnly = VYRPatternVisu(source).Clone();
  EXPECT_EQ(typeOnly->type, PatternType::kMotif);
  EXPECT_TRUE(typeOnly->name.IsEmpty());
  EXPECT_FALSE(VYRPatternAs<VYRMotifPattern>(typeOnly.get()));
  EXPECT_EQ(VYRPatternAs<VYRMotifPattern>(clone.get()), clone.get());

  VYRMotifPattern target;
  target = source;
  EXPECT_EQ(target.number, 7);
  EXPECT_EQ(target.longName.GetText(), "Red bricks");
  // The pointers differ while the pixels agree, so the assignment makes an image of its own
  // instead of sharing the source's.
  EXPECT_NE(target.image, source.image);
  // Assigning through a reference to the same object checks that the old image is not lost before
  // it is copied.
  const VYRMotifPattern& itself = target;
  target = itself;
  EXPECT_TRUE(HaveSamePixels(*target.image, *source.image));
}

// The object that is asked supplies the rules, and the two arguments are what is compared. The
// hatching rules look at the hatches and pass over the name; the base rules do not look at the
// hatches, so a changed thickness goes unnoticed there.
TEST_F(PatternValue, IsComparedByTheRulesOfTheClassThatIsAsked) {
  VYRHatchingPattern other = kThreeHatches;
  other.name = "Other";
  EXPECT_TRUE(VYRHatchingPattern().IsEqual(&kThreeHatches, &other));
  other.hatches[2].thickness = 9;
  EXPECT_FALSE(other.IsEqual(&kThreeHatches, &other));
  EXPECT_TRUE(VYRPatternVisu().IsEqual(&kThreeHatches, &other));
  // Even a value compared with itself is unequal under the rules of another kind, and two nulls
  // are not equal either.
  EXPECT_FALSE(VYRColoringPattern().IsEqual(&other, &other));
  EXPECT_FALSE(VYRPatternVisu().IsEqual(nullptr, nullptr));

  VYRDottingPattern dotting;
  // NaN differs from itself, so a pattern with such a pitch is not even equal to itself. Code that
  // waits for equality after a copy has to reckon with this.
  dotting.pitch = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(dotting.IsEqual(&dotting, &dotting));
}

// The limits are 16 bytes for the name and 48 for the long name, counted in UTF-8. Fourteen
// letters and a three-byte euro sign make 17, so the whole sign goes and 14 letters remain. In the
// long name 46 letters and a two-byte é fill the 48 exactly, while 46 letters and a euro sign
// would make 49.
TEST_F(PatternValue, CutsItsNameAfterAWholeCharacter) {
  VYRPatternVisu value;
  value.name = "abcdefghijklmnopqrst";
  EXPECT_EQ(value.name.GetText(), "abcdefghijklmnop");
  value.name = u"abcdefghijklmn€";
  EXPECT_EQ(value.name.GetText(), "abcdefghijklmn");
  const std::u16string fortySix(46, u'a');
  value.longName = fortySix + u"é€";
  EXPECT_EQ(value.longName.GetText(), fortySix + u"é");
  value.longName = fortySix + u"€";
  EXPECT_EQ(value.longName.GetText(), fortySix);
}

class PatternFeature : public VYRDrawingTest {
 protected:
  // Turns a value into a feature and hands it to the caller. The check is an EXPECT because a
  // gtest ASSERT cannot be used in a function that returns a value; after a failure the caller
  // still gets whatever the variable holds.
  VYRIDrwPattern_var Store(const VYRPatternVisu& value) const {
    VYRIDrwPattern_var pattern;
    EXPECT_EQ(VYRDftPatternToolBox::CreatePatternFromPatternVisu(factory, &value, pattern), S_OK);
    return pattern;
  }

  // Collects one field from the hatches in list order, picked by a pointer to member. The cast to
  // a reference throws std::bad_cast if the feature does not give back a hatching.
  template <class Field>
  static std::vector<Field> OfHatches(const VYRIDrwPattern_var& pattern, Field VYRHatch::*field) {
    // The value needs a name of its own, because the loop walks the hatches inside it by
    // reference.
    const std::unique_ptr<VYRPatternVisu> value = pattern->GetPatternDefinition();
    std::vector<Field> values;
    for (const VYRHatch& hatch : dynamic_cast<const VYRHatchingPattern&>(*value).hatches)
      values.push_back(hatch.*field);
    return values;
  }

  // Sets a file name and no image, so the feature has to find the pixels or shapes by that name.
  VYRIDrwMotifPattern_var MotifOf(const VYRUnicodeString& file) const {
    VYRMotifPattern value;
    value.fileName = file;
    return Store(value);
  }
};

TEST_F(PatternFeature, GivesBackEveryBuiltInAndStandardPattern) {
  VYRPatternTable builtIn;
  builtIn.InitDynamicPrjRGB();
  VYRPatternTable ofStandard;
  ofStandard.InitDynamicPrjFromStdr(view);
  // The last entry has to be a motif, which makes sure that the loop below covers that kind from
  // the standard too.
  ASSERT_EQ(ofStandard.GetPattern(ofStandard.GetCount() - 1)->type, PatternType::kMotif);

  for (const VYRPatternTable* table : {&builtIn, &ofStandard}) {
    for (int position = 0; position < table->GetCount(); ++position) {
      const VYRPatternVisu& value = *table->GetPattern(position);
      const std::unique_ptr<VYRPatternVisu> back = Store(value)->GetPatternDefinition();
      // The value is asked with its own rules, so the comparison fits its kind. The name needs a
      // check of its own, since the hatching rules pass over it.
      EXPECT_TRUE(value.IsEqual(&value, back.get())) << position;
      EXPECT_EQ(back->name.GetText(), value.name.GetText()) << position;
    }
  }
}

// A feature keeps its kind for good: neither a coloring nor null changes the pattern without a
// kind, the hatching, the dotting or the motif.
TEST_F(PatternFeature, IgnoresAValueOfAnotherKind) {
  const std::vector<VYRIDrwPattern_var> features{Store(VYRPatternVisu()), Store(kThreeHatches),
                                                 Store(VYRDottingPattern()), MotifOf("Motif1.bmp")};
  VYRColoringPattern coloring(0, 0xFF);
  // The value has a name because SetPatternDefinition also writes the name as the comment; the
  // snapshot would show it if a refused value got that far.
  coloring.name = "Black";
  const std::string before = Snapshot(view);
  for (const VYRIDrwPattern_var& feature : features) {
    feature->SetPatternDefinition(&coloring);
    feature->SetPatternDefinition(nullptr);
  }
  EXPECT_EQ(Snapshot(view), before);

  // The feature of no pattern keeps a comment, but no value.
  features[0]->SetComment(u"Plain");
  EXPECT_EQ(features[0]->GetComment(), u"Plain");
  EXPECT_EQ(features[0]->GetPatternDefinition()->type, PatternType::kNone);
  // A motif that came from a pixel file does not take a vector image either, so the getter stays
  // null.
  VYRIDrwMotifPattern_var(features[3])->SetVectorImage(VYRMake<VYRVectorImage>(2, 2));
  EXPECT_FALSE(VYRIDrwMotifPattern_var(features[3])->GetVectorImage());
}

// SetAngle gives the first hatch the new angle and turns the others by the same difference: from
// 45 to 60 is 15, so 135 becomes 150 and 0 becomes 15. Color, line type and thickness go to all
// three hatches, while pitch and offset change in the first alone.
TEST_F(PatternFeature, TurnsAndRestylesAllHatchesButSpacesOnlyTheFirst) {
  const VYRIDrwHatchingPattern_var hatching = Store(kThreeHatches);
  hatching->SetAngle(60);
  hatching->SetColor(0xFF0000FF);
  hatching->SetLineType(4);
  hatching->SetThickness(5);
  hatching->SetPitch(9);
  hatching->SetOffset(7);
  EXPECT_THAT(OfHatches(hatching, &VYRHatch::angle), ElementsAre(60, 150, 15));
  EXPECT_THAT(OfHatches(hatching, &VYRHatch::color), testing::Each(0xFF0000FF));
  EXPECT_THAT(OfHatches(hatching, &VYRHatch::lineType), testing::Each(4));
  EXPECT_THAT(OfHatches(hatching, &VYRHatch::thickness), testing::Each(5));
  EXPECT_THAT(OfHatches(hatching, &VYRHatch::pitch), ElementsAre(9, 3, 4));
  EXPECT_THAT(OfHatches(hatching, &VYRHatch::offset), ElementsAre(7, 1, 0));

  // A hatching value without hatches changes the comment and leaves the stored hatches as they
  // are.
  VYRHatchingPattern empty;
  empty.name = "Renamed";
  hatching->SetPatternDefinition(&empty);
  EXPECT_EQ(hatching->GetComment(), "Renamed");
  EXPECT_THAT(OfHatches(hatching, &VYRHatch::angle), ElementsAre(60, 150, 15));
}

TEST_F(PatternFeature, ReadsAForeignListEntryAsAHatchOfZeros) {
  const VYRIDrwHatchingPattern_var hatching = Store(kThreeHatches);
  // A coloring is no hatch, yet the list accepts it. Reading does not stop there: the entry counts
  // as a fourth hatch with pitch 0, and an assertion is raised along the way.
  hatching->AddHatching(Store(VYRColoringPattern()));
  EXPECT_THAT(OfHatches(hatching, &VYRHatch::pitch), ElementsAre(2, 3, 4, 0));
  ExpectAssertion("NULL handler");
}

TEST_F(PatternFeature, MakesItsHatchesInAContainerWithoutFactory) {
  const VYRIContainer_var plain = VYRISpecObject_var(Standard())->GetFeatContainer();
  // Without this precondition the test would prove nothing, since the container could make the
  // hatches through its factory.
  ASSERT_FALSE(plain.Answers<VYRIDrwFactory>());
  const VYRIDrwHatchingPattern_var hatching = Instantiate(DfHatchingPattern);
  hatching->SetPatternDefinitionInContainer(&kThreeHatches, plain);
  EXPECT_THAT(OfHatches(hatching, &VYRHatch::angle), ElementsAre(45, 135, 0));
  // Three hatches leave two hatching features in the container, so not every hatch gets a feature
  // of its own there.
  EXPECT_EQ(plain->ListMembersOfType(DfHatchingPattern).Size(), 2);
}

// The sample images have different widths, so the width tells which file was embedded: 3 for the
// one under the startup path, 5 for the one under the graphic path.
TEST_F(PatternFeature, EmbedsItsMotifOnceFromTheFirstFolderThatHasIt) {
  const VYRTempFolder folder;
  // Under the startup path the file lies in a materials folder, while the graphic path below is
  // searched directly.
  MakeSampleImage(3, 2)->WriteToFile(folder.Write("materials/Motif1.bmp", ""));
  const VYRScopedEnv startUp("VYRStartupPath", folder.Path().c_str());
  const VYRIDrwMotifPattern_var motif = MotifOf("Motif1.bmp");
  EXPECT_EQ(motif->GetMotif(), "Motif1.bmp");
  EXPECT_EQ(motif->GetPixelImage()->GetWidth(), 3);

  // The image is already embedded, so a new file name does not replace it.
  motif->SetMotif("Missing.bmp");
  EXPECT_EQ(motif->GetPixelImage()->GetWidth(), 3);

  MakeSampleImage(5, 2)->WriteToFile(folder.Write("Mine.bmp", ""));
  const VYRScopedEnv graphic("VYRGraphicPath", folder.Path().c_str());
  EXPECT_EQ(MotifOf("Mine.bmp")->GetPixelImage()->GetWidth(), 5);

  // Clearing the image makes the feature look for its file again, now under the name that cannot
  // be found.
  motif->SetPixelImage(nullptr);
  motif->SetMotif("Missing.bmp");
  VYRUnicodeString path;
  // A failed search still fills the path, with that of a warning image, and the feature shows this
  // image. A caller must therefore look at the result code and not at whether the path is empty.
  EXPECT_EQ(VYRDrwMotifPattern::SearchFullPath("Missing.bmp", path), E_FAIL);
  EXPECT_TRUE(path.EndsWith("DrwPatternMotifWarning.bmp"));
  EXPECT_TRUE(HaveSamePixels(*motif->GetPixelImage(), *VYRPixelImage::CreateFromFile(path.ConvertToChar())));
}

// The file name has no extension, so the vector image cannot be recognised by it. The image keeps
// its width of 10.7, while the size attribute is an integer and holds 20 for a height of 20.2.
TEST_F(PatternFeature, EmbedsAVectorMotifWithItsSizeCut) {
  const VYRTempFolder folder;
  const std::string file = folder.Write("shape", "");
  VYRMake<VYRVectorImage>(10.7F, 20.2F)->WriteToFile(file);
  const VYRIDrwMotifPattern_var motif = MotifOf(file);
  EXPECT_EQ(motif->GetVectorImage()->GetWidth(), 10.7F);
  EXPECT_EQ(VYRISpecAttrAccess_var(motif)->GetInteger(Keys::GetKeyMotifPatternMotifImageSizeY()), 20);
  // A vector motif gives no material, so a caller has to check for null.
  EXPECT_FALSE(motif->GetMaterialFromImage());
}

TEST_F(PatternFeature, HasNoImageWhenTheFileOrTheStoredOctetsAreDamaged) {
  const VYRTempFolder folder;
  // The warning image stands in for a file that is not found. A file that stops after its first
  // letters, a folder in place of a file and an empty name give no image at all.
  EXPECT_FALSE(MotifOf(folder.Write("cut.bmp", "BM and no more"))->GetPixelImage());
  EXPECT_FALSE(MotifOf(folder.Path().string())->GetPixelImage());
  EXPECT_FALSE(MotifOf("")->GetPixelImage());

  const VYRIDrwMotifPattern_var resized = MotifOf("Motif1.bmp");
  // The stored width no longer fits the number of stored octets, so the read must give no image
  // instead of running past them.
  VYRISpecAttrAccess_var(resized)->SetInteger(Keys::GetKeyMotifPatternMotifImageSizeX(), 1 << 30);
  EXPECT_FALSE(resized->GetPixelImage());

  const VYRIDrwMotifPattern_var garbled = MotifOf("Motif1.bmp");
  VYRISpecAttrAccess_var(garbled)->SetOctets(Keys::GetKeyMotifPatternMotifImage(),
                                             std::make_shared<std::vector<std::uint8_t>>(64, 0xFF));
  EXPECT_FALSE(garbled->GetMaterialFromImage());
}

TEST_F(PatternFeature, MapsTheValuesOwnImageByScaleAndAngle) {
  VYRMotifPattern value;
  // The value names a file and brings an image as well. Its own image wins, as the mapping below
  // follows from 100 by 50 pixels.
  value.fileName = "Motif1.bmp";
  value.image = MakeSampleImage(100, 50);
  const VYRIDrwMotifPattern_var motif = Store(value);
  // A pixel covers 0.1 units at scale 1, so 100 pixels span 10 units and S grows by 1/10 for each
  // unit along x.
  EXPECT_THAT(motif->GetMaterialFromImage()->GetPlanar(TextureComponent::kS), ElementsAre(0.1F, 0, 0, 0));

  motif->SetAngle(90);
  motif->SetScale(2);
  const auto material = motif->GetMaterialFromImage();
  EXPECT_TRUE(material->IsActive());
  // At scale 2 the image spans 20 by 10 units, which gives 1/20 and 1/10. The turn by 90 degrees
  // moves S to the y axis and T to the negative x axis. The cosine of 90 degrees is not exactly
  // zero in floating point, hence the tolerance.
  EXPECT_THAT(material->GetPlanar(TextureComponent::kS), ElementsAre(FloatNear(0, 1e-9F), 0.05F, 0, 0));
  EXPECT_THAT(material->GetPlanar(TextureComponent::kT), ElementsAre(-0.1F, FloatNear(0, 1e-9F), 0, 0));
}

// A material without a pattern makes one when it is first asked and then gives back the same one.
// The stale comment is overwritten with an empty one, and since the new pattern is no coloring,
// setting a color fails.
TEST_F(PatternFeature, BelongsToAMaterialThatMakesOneAtNeed) {
  const VYRIDrwMaterial_var material = Instantiate(DfDrwFeatureMaterial);
  VYRUnicodeString name;
  VYRUnicodeString comment = "Stale";
  VYRISpecObject_var first;
  VYRISpecObject_var second;
  material->GetMaterial(name, comment, first);
  material->GetMaterial(name, comment, second);
  EXPECT_EQ(first->GetType(), DfPattern);
  EXPECT_EQ(second, first);
  EXPECT_EQ(comment, "");
  EXPECT_EQ(material->SetMaterialColor(0xFF), E_FAIL);

  const VYRIDrwColoringPattern_var coloring = Store(VYRColoringPattern());
  material->SetMaterial("Brass", "Cast", coloring);
  // Setting the same name again replaces the comment. The color then goes to the coloring feature
  // itself, as the pattern read back shows.
  material->SetMaterial("Brass", "Drawn", coloring);
  EXPECT_EQ(material->SetMaterialColor(0xC0A000FF), S_OK);
  material->GetMaterial(name, comment, second);
  EXPECT_EQ(name, "Brass");
  EXPECT_EQ(comment, "Drawn");
  EXPECT_EQ(VYRIDrwColoringPattern_var(second)->GetColor(), 0xC0A000FF);
}

// Both views show the same part on different sheets, so a refresh limited to one sheet would count
// 1 instead of 2.
TEST_F(PatternFeature, UndoOfTheMappingTableRefreshesTheItemsOfAllSheets) {
  const GeneratedView front(view, Flange(), kFrontView);
  const GeneratedView top(AddView(AddSheet()), front.part, kTopView);
  const VYRISpecObject_var table = Create(&VYRIDrwFactory::CreatePatternMappingTable);
  // The table exists before the transaction begins, so the undo takes back the attribute and not
  // the table.
  VYRTransaction transaction(table);
  table->AddAttribute("Mapping", TCKind::kInteger);
  transaction.Commit();

  int refreshed = 0;
  for (const GeneratedView* each : {&front, &top}) {
    // The callbacks are added after the commit, so the count covers the undo and not the edit
    // before it.
    AddCallback(table, each->hlr->GetItems()[1], VYRNotification::EventNameOf<VYRModify>(),
                [&refreshed](const VYREvent&) { ++refreshed; });
  }
  ASSERT_EQ(document->GetJournal().Undo(), S_OK);
  EXPECT_EQ(refreshed, 2);
}

}  // namespace
