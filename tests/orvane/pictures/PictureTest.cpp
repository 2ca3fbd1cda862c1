/*
 * Checks how a picture is created, measured, cropped, turned, compressed and observed, and how it
 * answers bad input. Values go in through the picture's interfaces or, to reach states these do
 * not offer, straight into its attributes; the corners, image or bytes are then read back. Much of
 * it concerns the orientation reference, which decides whether a picture stays level on the sheet
 * or turns with its view. Refused calls are checked twice, by their result and by what is stored
 * afterwards.
 */
#include <limits>

#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/undo/VYRJournal.h"
#include "host/system/VYRDrwError.h"
#include "tests/orvane/pictures/PictureFixture.h"
#include "tests/support/Snapshot.h"

namespace {
using testing::ElementsAre;

class Picture : public PictureFixture {
 protected:
  static OrientationReference ReferenceOf(const VYRIDibPicture_var& picture) {
    OrientationReference reference{};
    EXPECT_EQ(picture->GetOrientationReference(reference), S_OK);
    return reference;
  }
  // The result code is dropped: a failed read clears the handle, so callers see null.
  static VYRPixelImage_var ImageOf(const VYRIDrwPicture_var& picture) {
    VYRBaseUnknown_var image;
    picture->GetPictureImage(image);
    return image;
  }
  static VYROctets BytesOf(const VYRISpecAttrAccess_var& picture) {
    return picture->GetOctets(Keys::GetKeyDrwPictureBitmap());
  }
};

TEST_F(Picture, TakesItsSizeFromTheImageAndJoinsTheView) {
  const auto first = AddPicture();
  const auto image = MakeSampleImage(200, 100);
  // Size is pixels times pixel size: 200 * 0.25 = 50 wide and 100 * 0.5 = 50 high, which puts the
  // far corner at (51, 52).
  image->SetPixelSize(0.25F, 0.5F);
  const auto second = VYRDrwPictureFactory(view).CreatePictureFromPixelImage(image, 1, 2, true);
  EXPECT_THAT(PicturesOf(view), ElementsAre(first, second));
  EXPECT_THAT(Corners(second), AreAt({{1, 2}, {51, 2}, {51, 52}, {1, 52}}));
  EXPECT_EQ(ReferenceOf(second), OrientationReference::kSheet);
  EXPECT_TRUE(VYRIDrwImageBase_var(second)->IsCurrentModelVersion());

  // The original size must stay 50 by 50 after this, since it belongs to the image and not to the
  // current size.
  second->SetSize(5, 6);
  VYRMathPoint2D original;
  bool locked = false;
  second->GetOriginalSize(original.x, original.y);
  second->GetLockRatio(locked);
  EXPECT_EQ(original, VYRMathPoint2D(50, 50));
  EXPECT_TRUE(locked);
  // The lock starts on, so it is switched off first; setting it to true straight away would prove
  // nothing.
  second->SetLockRatio(false);
  second->GetLockRatio(locked);
  EXPECT_FALSE(locked);
  second->SetLockRatio(true);
  second->GetLockRatio(locked);
  EXPECT_TRUE(locked);
}

TEST_F(Picture, AVectorPictureTakesTheImageSizeAndIsMeasuredOnTheSheet) {
  const auto picture = AddVectorPicture();
  EXPECT_THAT(PicturesOf(view), ElementsAre(picture));
  PictureType type{};
  EXPECT_EQ(VYRIDrwImageBase_var(picture)->GetPictureType(type), S_OK);
  EXPECT_EQ(type, PictureType::kVector);
  EXPECT_EQ(VYRISpecAttrAccess_var(picture)->GetInteger("OrientationReference"), 0);
  TurnView(VYRPIBY2);
  // Corners are in view coordinates. To stay level on the sheet, the picture turns by -90 degrees
  // in the view about its first corner: the width of 200 now runs down from y = 20 to -180, and
  // the height of 100 runs along x from 10 to 110.
  EXPECT_THAT(Corners(picture), AreAt({{10, 20}, {10, -180}, {110, -180}, {110, 20}}));
}

TEST_F(Picture, OutOfContextHasNoFatherAndTurnsWithItsView) {
  // The last argument decides on the context. With false the picture gets no father and is
  // measured in the view; with true it joins the view and is measured on the sheet.
  const auto picture = VYRDrwPictureFactory(view).CreatePictureFromPixelImage(MakeSampleImage(4, 4), 0, 0, false);
  EXPECT_FALSE(VYRISpecObject_var(picture)->GetFather());
  EXPECT_EQ(ReferenceOf(picture), OrientationReference::kView);
}

TEST_F(Picture, IsNotMadeFromNoImageOrOneThatCannotBeStored) {
  VYRDrwPictureFactory pictures(view);
  EXPECT_FALSE(pictures.CreatePictureFromPixelImage(nullptr, 0, 0, true));
  ExpectAssertion("ON POINTER");
  // A missing image gives a null picture and an assertion, but an image without content throws.
  // Neither may leave a picture in the container.
  EXPECT_THROW(pictures.CreatePictureFromPixelImage(VYRMake<VYRPixelImage>(), 0, 0, true), VYRDrwError);
  EXPECT_EQ(container->ListMembersOfType("DrwPicture").Size(), 0);
}

TEST_F(Picture, IsNotMadeAtAPlaceThatIsNotFinite) {
  const auto image = VYRMake<VYRVectorImage>(20, 10);
  const VYRIDrwAnnotationFactory_var factory(view);
  VYRIDrwPicture_var picture;
  // Pixel pictures get the bad value as x and vector pictures as y, so both coordinates are
  // covered.
  for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(factory->CreatePixelPicture(MakeSampleImage(4, 4), bad, 0, picture, true), E_FAIL) << bad;
    EXPECT_EQ(factory->CreateVectorPicture(image, 0, bad, picture), E_FAIL) << bad;
  }
  // Must be counted before the next call, which does create a picture.
  EXPECT_EQ(container->ListMembersOfType("DrwPicture").Size(), 0);
  EXPECT_EQ(factory->CreateVectorPicture(image, -1e300, 0, picture), S_OK) << "a place far off is taken";
}

TEST_F(Picture, CornersFollowCropsAndRefuseThoseThatLeaveNothing) {
  const auto picture = AddPicture();
  // The order is top, bottom, left, right, in drawing units and not pixels. From 10..110 by 20..70
  // this leaves x from 10 + 20 to 110 - 30 and y from 20 + 5 to 70 - 10.
  picture->SetCrops(10, 5, 20, 30);
  EXPECT_THAT(Corners(picture), AreAt({{30, 25}, {80, 25}, {80, 60}, {30, 60}}));
  // A negative crop, then 60 + 40 = 100 using up the width, then 50 using up the height. Storing
  // them succeeds; the refusal comes when the corners are asked for.
  for (const auto& [top, left, right] : {std::tuple(-1, 0, 0), std::tuple(0, 60, 40), std::tuple(50, 0, 0)}) {
    EXPECT_EQ(picture->SetCrops(top, 0, left, right), S_OK);
    EXPECT_TRUE(Corners(picture).empty());
    ExpectAssertion("BOOL IS FALSE");
  }
}

TEST_F(Picture, AVectorPictureHasNoCropsOrCompressionAndAnUnknownTypeNothing) {
  const auto picture = AddVectorPicture();
  int code = -1;
  int size = 0;
  double ratio = 0;
  EXPECT_EQ(picture->SetCrops(1, 1, 1, 1), E_NOTIMPL);
  EXPECT_EQ(picture->SetPictureCompression(1, size, ratio), E_NOTIMPL);
  // Reading is answered with S_FALSE rather than an error, and the outputs are still filled: code
  // 0, the stored byte count and a ratio of 100.
  EXPECT_EQ(picture->GetPictureCompression(code, size, ratio), S_FALSE);
  EXPECT_EQ(std::tuple(code, size, ratio), std::tuple(0, static_cast<int>(BytesOf(picture)->size()), 100.0));

  // No setter gives an unknown type, so it is written into the attribute. Even crops of zero are
  // then refused, with a different code than for a vector picture.
  VYRISpecAttrAccess_var(picture)->SetInteger(Keys::GetKeyDrwPictureType(), 2);
  PictureType type{};
  EXPECT_EQ(VYRIDrwImageBase_var(picture)->GetPictureType(type), E_FAIL);
  EXPECT_EQ(type, PictureType::kInvalid);
  EXPECT_EQ(picture->SetCrops(0, 0, 0, 0), E_UNEXPECTED);
  ExpectAssertion("BOOL IS FALSE");
}

TEST_F(Picture, AnglesAreReducedAndMustBeFinite) {
  const VYRIDibPicture_var picture = AddPicture();
  double stored = 0;
  // Angles end up above -180 and up to 180 inclusive, so -180 becomes 180 and 190 - 360 gives
  // -170. The huge value is an exact multiple of 360 and must come out as exactly 0. The row
  // ending with 180 stays last, because the check after the refused values expects it.
  for (const auto& [given, reduced] :
       {std::pair(-180.0, 180.0), {190.0, -170.0}, {-540.0, 180.0}, {0x1p200 * 360, 0.0}, {540.0, 180.0}}) {
    EXPECT_EQ(picture->SetAngle(given), S_OK);
    picture->GetAngle(stored);
    EXPECT_EQ(stored, reduced) << given;
  }
  EXPECT_EQ(picture->SetAngle(std::numeric_limits<double>::infinity()), E_INVALIDARG);
  EXPECT_EQ(picture->SetAngle(std::numeric_limits<double>::quiet_NaN()), E_INVALIDARG);
  picture->GetAngle(stored);
  EXPECT_EQ(stored, 180);
}

TEST_F(Picture, KeepsItsPlaceSizeAndCropsWhenGivenWhatIsNotFinite) {
  const auto picture = AddPicture();
  // Differs from the zeros passed below, so a call that stored its first values before refusing
  // the last would leave a trace.
  picture->SetCrops(-1, 0, 0, 0);
  const std::string before = Snapshot(view);
  for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(picture->SetPosition(5, bad), E_INVALIDARG) << bad;
    EXPECT_EQ(picture->SetSize(bad, 5), E_INVALIDARG) << bad;
    EXPECT_EQ(picture->SetCrops(0, 0, 0, bad), E_INVALIDARG) << bad;
  }
  EXPECT_EQ(Snapshot(view), before);
}

TEST_F(Picture, TellsItsLiveListenersOfRealChangesLastFirst) {
  const auto picture = AddPicture();
  const VYRIDduPictureModelObservable_var observable(picture);
  // Declared before the listeners, which refer to it until they are destroyed.
  std::string log;
  const auto a = VYRMake<Listener>("a", log);
  const auto b = VYRMake<Listener>("b", log);
  // Adding a second time neither doubles the calls nor changes the place in the order. The last
  // listener is held by nothing but this list, so it is gone after the loop and must not be
  // called.
  for (const auto& listener : {a, b, a, VYRMake<Listener>("dead", log)}) observable->AddListener(listener);
  // None of these three is reported: the position is the old one, a new size is neither a move nor
  // a turn, and 360 degrees reduces to the 0 already stored.
  picture->SetPosition(10, 20);
  picture->SetSize(1, 1);
  VYRIDibPicture_var(picture)->SetAngle(360);
  EXPECT_EQ(log, "");
  picture->SetPosition(10, 21);
  observable->RemoveListener(b);
  VYRIDibPicture_var(picture)->SetAngle(90);
  EXPECT_EQ(log, "b moved;a moved;a turned;");
  // A view is not a listener, so it is turned away with an assertion.
  EXPECT_EQ(observable->AddListener(view), E_UNEXPECTED);
  ExpectAssertion("ON POINTER");
}

TEST_F(Picture, StaysLevelOnTheSheetUnlessItsAngleIsMeasuredInTheView) {
  const VYRIDibPicture_var picture = AddPicture();
  TurnView(VYRPIBY2);
  // The view turned by 90 degrees, so the picture turns back by as much within it: its width of
  // 100 runs down from y = 20 to -80.
  EXPECT_THAT(Corners(picture), AreAt({{10, 20}, {10, -80}, {60, -80}, {60, 20}}));
  VYRTransaction edit(picture);
  picture->SetOrientationReference(OrientationReference::kView);
  edit.Commit();
  EXPECT_THAT(Corners(picture), AreAt({{10, 20}, {110, 20}, {110, 70}, {10, 70}}));
  document->GetJournal().Undo();
  EXPECT_EQ(ReferenceOf(picture), OrientationReference::kSheet);
}

TEST_F(Picture, WithoutStoredReferenceAGreyImageTurnsWithItsViewUntilToldOtherwise) {
  const VYRISpecObject_var grey = AddPicture(VYRPixelImageFormat::kGrey);
  const VYRISpecObject_var colour = AddPicture();
  // With the attribute gone, the reference is derived from the image, and grey and colour then
  // differ. Setting a reference later works although the attribute was removed.
  for (const auto& picture : {grey, colour}) picture->RemoveAttribute("OrientationReference");
  EXPECT_EQ(ReferenceOf(colour), OrientationReference::kSheet);
  EXPECT_EQ(ReferenceOf(grey), OrientationReference::kView);
  VYRIDibPicture_var(grey)->SetOrientationReference(OrientationReference::kSheet);
  EXPECT_EQ(ReferenceOf(grey), OrientationReference::kSheet);
}

TEST_F(Picture, EveryCompressionGivesBackTheSamePixels) {
  const auto picture = AddPicture();
  const auto original = MakeSampleImage(400, 200);
  // An unknown code such as 7 is accepted but reads back as 0. The same picture is recompressed on
  // every pass, so a loss in one would also show in the next.
  for (const auto& [asked, answered] : {std::pair(1, 1), {2, 2}, {3, 3}, {7, 0}}) {
    int code = -1;
    int size = 0;
    double ratio = 0;
    EXPECT_EQ(picture->SetPictureCompression(asked, size, ratio), S_OK);
    EXPECT_EQ(size, std::ssize(*BytesOf(picture)));
    EXPECT_EQ(ratio, 100);
    EXPECT_EQ(picture->GetPictureCompression(code, size, ratio), S_OK);
    EXPECT_EQ(code, answered);
    // A percentage of the raw size: 400 * 200 * 3 = 240000 bytes, so size * 100 / 240000 is size /
    // 2400. The setter above answers 100 for every code tried here.
    EXPECT_DOUBLE_EQ(ratio, size / 2400.0);
    EXPECT_TRUE(HaveSamePixels(*ImageOf(picture), *original));
  }
}

TEST_F(Picture, WritingToItsImageDoesNotChangeWhatIsStored) {
  const auto picture = AddPicture();
  ImageOf(picture)->SetPixel(0, 0, {9, 9, 9});
  EXPECT_TRUE(HaveSamePixels(*ImageOf(picture), *MakeSampleImage(400, 200)));
}

TEST_F(Picture, DamagedBytesAreRefusedAndKept) {
  const auto picture = AddPicture();
  // Reads the image once while it is intact, so a result remembered from the good bytes would be
  // noticed below.
  ASSERT_TRUE(ImageOf(picture));
  const auto truncated =
      std::make_shared<VYROctets::element_type>(BytesOf(picture)->begin(), BytesOf(picture)->end() - 1);
  VYRISpecAttrAccess_var(picture)->SetOctets(Keys::GetKeyDrwPictureBitmap(), truncated);
  // Starts out filled, to prove that a failed read clears it.
  VYRBaseUnknown_var image = view;
  EXPECT_EQ(picture->GetPictureImage(image), E_FAIL);
  EXPECT_FALSE(image);
  int size = 0;
  double ratio = 0;
  EXPECT_EQ(picture->SetPictureCompression(1, size, ratio), E_UNEXPECTED);
  ExpectAssertion("ON POINTER");
  EXPECT_EQ(VYRIDrwPictureModel_var(picture)->StoreImage(view), E_UNEXPECTED);
  ExpectAssertion("BOOL IS FALSE");
  // Compares pointers, so this also rules out that the refused calls replaced the block by an
  // equal copy.
  EXPECT_EQ(BytesOf(picture), truncated);
  EXPECT_TRUE(Shown(picture).empty());
  ExpectAssertion("BOOL IS FALSE");
}

TEST_F(Picture, TooFewBytesGiveNeitherImageNorCompression) {
  const auto picture = AddPicture();
  const std::vector<std::uint8_t> header(BytesOf(picture)->begin(), BytesOf(picture)->begin() + 27);
  // No bytes at all and a bare start of 27 bytes both fail to give an image, but the compression
  // query tells them apart by its result.
  const std::pair<std::vector<std::uint8_t>, HRESULT> damages[] = {{{}, E_FAIL}, {header, E_UNEXPECTED}};
  for (const auto& [bytes, compression] : damages) {
    VYRISpecAttrAccess_var(picture)->SetOctets(Keys::GetKeyDrwPictureBitmap(),
                                               std::make_shared<VYROctets::element_type>(bytes));
    VYRBaseUnknown_var image = view;
    EXPECT_EQ(picture->GetPictureImage(image), E_FAIL);
    EXPECT_FALSE(image);
    // Starting from -1 shows that the outputs are written even on failure: code 0, the true byte
    // count and ratio 0.
    int code = -1;
    int size = -1;
    double ratio = -1;
    EXPECT_EQ(picture->GetPictureCompression(code, size, ratio), compression);
    EXPECT_EQ(std::tuple(code, size, ratio), std::tuple(0, std::ssize(bytes), 0.0));
  }
  ExpectAssertion("ON POINTER");
}

TEST_F(Picture, HasTheDefaultAliasUntilItIsGivenOne) {
  const VYRIAlias_var picture = AddPicture();
  // Before an alias is set, the object's own name is returned.
  EXPECT_EQ(picture->GetAlias(), VYRISpecObject_var(picture)->GetName());
  picture->SetAlias("Logo");
  EXPECT_EQ(picture->GetAlias(), "Logo");
  EXPECT_EQ(VYRISpecAttrAccess_var(picture)->GetString(Keys::GetKeyDrwPictureAliasName()), "Logo");
}

TEST_F(Picture, InAComponentAVectorPictureTurnsWithItUnlessOfTheFirstVersion) {
  VYRISpecAttrAccess_var component;
  ASSERT_EQ(VYRI2DDetailFactory_var(container)->CreateDetail(component, 0), S_OK);
  for (const auto& [version, reference] :
       {std::pair(4, OrientationReference::kView), {0, OrientationReference::kSheet}}) {
    const VYRISpecObject_var picture =
        VYRDrwPictureFactory(component).CreatePictureFromVectorImage(VYRMake<VYRVectorImage>(4, 2), 0, 0);
    EXPECT_TRUE(component->HoldsSpecObject("_FtrList", picture));
    // Removed so that the reference has to be derived. In a component, version 4 then gives the
    // view and version 0 the sheet.
    picture->RemoveAttribute("OrientationReference");
    VYRISpecAttrAccess_var(picture)->SetInteger(Keys::GetKeyDrwPictureVersion(), version);
    EXPECT_EQ(ReferenceOf(picture), reference);
  }
}

TEST_F(Picture, UnderAnHlrViewTheStoredReferenceIsOverridden) {
  const VYRISpecObject_var hlrView = Instantiate("HlrViewFeat");
  VYRISpecAttrAccess_var(view)->SetSpecObject("HlrViewattr", hlrView);
  // Created out of context, this picture would be measured in the view. Being owned by the view's
  // HLR feature turns that into the sheet, so both links are needed.
  const auto picture = VYRDrwPictureFactory(view).CreatePictureFromPixelImage(MakeSampleImage(4, 4), 0, 0, false);
  VYRISpecAttrAccess_var(hlrView)->SetSpecObject(hlrView->AddAttribute("Image", TCKind::kOwnedFeature), picture);
  EXPECT_EQ(ReferenceOf(picture), OrientationReference::kSheet);
}
}  // namespace
