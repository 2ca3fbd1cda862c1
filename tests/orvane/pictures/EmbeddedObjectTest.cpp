/*
 * Checks an embedded object as a picture in a view: where it is drawn, which image it shows, how
 * it follows a new rendering, and how it is pasted and scaled. The object is driven through its
 * own interface for renderings and through the common image interface for place and size, and the
 * results are read from the drawn view. Drawing it also subscribes it to changes, so the tests
 * that count redraws depend on whether it was built before the change.
 */
#include <limits>

#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/embedded/VYRIInsertedObject.h"
#include "host/drawing/interfaces/elements/VYRIDftDittoVisu.h"
#include "orvane/pictures/VYRDrwOleSiteController.h"
#include "tests/orvane/pictures/PictureFixture.h"
#include "tests/support/Snapshot.h"

namespace {
class EmbeddedObject : public PictureFixture {
 protected:
  // A width of 0 stands for no image, so a test can tell a failed rendering from a small one.
  int ImageWidth() const {
    VYRBaseUnknown_var image;
    return SUCCEEDED(VYRIDrwImageBase_var(site)->GetImage(image)) ? VYRPixelImage_var(image)->GetWidth() : 0;
  }

  // The rendering is 6 by 4 pixels, placed at (5, 5) with a size of 30 by 20. The view comes from
  // the base class, which is constructed first, so it exists when this member is initialised.
  VYRIOleInsertedObject_var site = VYRInsertObject(view, MakeSampleImage(6, 4)->WriteMemBMP(), {5, 5}, 30, 20);
};

TEST_F(EmbeddedObject, StaysLevelOnTheSheet) {
  EXPECT_THAT(DrawnCorners(view), AreAt({{5, 5}, {35, 5}, {35, 25}, {5, 25}}));
  TurnView(VYRPIBY2);
  // The corners are in view coordinates. The view turns by a quarter, so the object turns back by
  // a quarter around (5, 5): its 30 units of width run down to y = -25 and its 20 units of height
  // run along x to 25.
  EXPECT_THAT(Corners(site), AreAt({{5, 5}, {5, -25}, {25, -25}, {25, 5}}));
  EXPECT_THAT(DrawnCorners(view), AreAt(Corners(site)));
}

// It is only the rendering that it was given: a level pixel image without crops, lock or size of its own.
TEST_F(EmbeddedObject, AnswersAsAPixelImageThatCannotBeCropped) {
  const VYRIDrwImageBase_var image(site);
  double width = 7;
  double height = 7;
  // Two refusals that differ in their outputs: the size leaves its variables at 7, while the crops
  // below set all four to 0 and still return E_NOTIMPL.
  EXPECT_EQ(image->GetOriginalSize(width, height), E_NOTIMPL);
  EXPECT_EQ(std::pair(width, height), std::pair(7.0, 7.0));
  bool locked = true;
  EXPECT_EQ(image->GetLockRatio(locked), S_OK);
  EXPECT_FALSE(locked);
  EXPECT_EQ(image->SetCrops(1, 1, 1, 1), E_NOTIMPL);
  double top = 7;
  double bottom = 7;
  EXPECT_EQ(image->GetCrops(top, bottom, width, height), E_NOTIMPL);
  EXPECT_EQ(std::tuple(top, bottom, width, height), std::tuple(0.0, 0.0, 0.0, 0.0));
  PictureType type = PictureType::kVector;
  EXPECT_EQ(image->GetPictureType(type), S_OK);
  EXPECT_EQ(type, PictureType::kPixel);
  EXPECT_FALSE(image->IsCurrentModelVersion());
  EXPECT_THAT(Corners(site), AreAt({{5, 5}, {35, 5}, {35, 25}, {5, 25}}));
}

TEST_F(EmbeddedObject, ShowsItsRenderingOrItsIconUnderAnyPossibleZoom) {
  const VYRISpecAttrAccess_var attributes(site);
  // Zero, one, negative, huge and NaN factors show the rendering at its own 6 pixels; a factor of
  // 2 doubles it to 12.
  for (const double factor : {0.0, 1.0, -2.0, 1e5, 1e300, std::numeric_limits<double>::quiet_NaN()}) {
    attributes->SetDouble("ZoomFactor", factor);
    EXPECT_EQ(ImageWidth(), 6) << factor;
  }
  attributes->SetDouble("ZoomFactor", 2);
  EXPECT_EQ(ImageWidth(), 12);
  // These two letters are no complete bitmap, so there is no image. The icon does not depend on
  // the rendering and appears once it is asked for.
  site->SetBmpRendering({'B', 'M'});
  EXPECT_EQ(ImageWidth(), 0);
  attributes->SetBoolean("IconicRepresentation", true);
  EXPECT_EQ(ImageWidth(), 64);
}

TEST_F(EmbeddedObject, TakesItsIconFromTheGraphicPathBeforeTheShippedOne) {
  const VYRTempFolder folder;
  MakeSampleImage(9, 4)->WriteToFile(folder.Write("OLEObject.bmp", ""));
  VYRISpecAttrAccess_var(site)->SetBoolean("IconicRepresentation", true);
  // The path is a list separated by semicolons. The first folder gives nothing, so the search goes
  // on to the second, whose icon is 9 pixels wide instead of the shipped 64.
  const VYRScopedEnv graphic("VYRGraphicPath", ("/nowhere;" + folder.Path().string()).c_str());
  EXPECT_EQ(ImageWidth(), 9);
}

TEST_F(EmbeddedObject, IsRedrawnOnceForEachChangeWhileItIsSubscribed) {
  int modifications = 0;
  AddCallback(view, site, VYRNotification::EventNameOf<VYRModify>(), [&](const VYREvent&) { ++modifications; });
  const auto change = [&] { site->SetBmpRendering(MakeSampleImage(9, 4)->WriteMemBMP()); };
  // Nothing has been built yet, so the object is not subscribed and the new rendering brings no
  // modification.
  change();
  EXPECT_EQ(modifications, 0);

  // However often it is built, the object is subscribed once.
  for (int build = 0; build < 2; ++build) VYRI2DGeoVisu_var(site)->BuildRep();
  // The view is drawn before the change, so the width of 7 below has to come from a redraw.
  Shown(view);
  site->SetBmpRendering(MakeSampleImage(7, 4)->WriteMemBMP());
  EXPECT_EQ(modifications, 1);
  EXPECT_EQ(std::get<DrawnImage>(Shown(view).at(0).shape).image->GetWidth(), 7);

  // After this the object may still take renderings, but they no longer reach the view, and the
  // count stays at 1.
  VYRDrwOleSiteController::GetOleSiteController()->UnsubscribeOleSite(site);
  change();
  EXPECT_EQ(modifications, 1);
}

TEST_F(EmbeddedObject, KeepsItsPlaceAndSizeWhenGivenWhatIsNotFinite) {
  const VYRIDrwImageBase_var image(site);
  const std::string before = Snapshot(view);
  // Both setters refuse the whole call: the valid 5 and 30 are not stored either, as the unchanged
  // snapshot shows.
  EXPECT_EQ(image->SetPosition(std::numeric_limits<double>::quiet_NaN(), 5), E_INVALIDARG);
  EXPECT_EQ(image->SetSize(30, std::numeric_limits<double>::infinity()), E_INVALIDARG);
  EXPECT_EQ(Snapshot(view), before);
}

TEST_F(EmbeddedObject, IsPastedIntoTheViewThatTakesThePasteOrNowhere) {
  const VYRISheet_var other = AddSheet();
  const VYRIView_var target = AddView(other);
  // A sheet passes a paste on to its current view, so the target has to be made current for the
  // second round of the loop.
  other->SetCurrentView(target);
  const auto sitesOf = [](const VYRIView_var& owner) {
    return VYRISpecAttrAccess_var(owner)->GetSpecObjects(Keys::GetKeyViewOLESiteList()).Size();
  };
  for (const VYRBaseUnknown_var& into : {VYRBaseUnknown_var(target), VYRBaseUnknown_var(other)}) {
    const VYRListValVYRBaseUnknown_var pasted = VYRDrwCopyAndPaste({site}, into);
    ASSERT_EQ(pasted.Size(), 1);
    // The list counts from 1. In both rounds the copy belongs to the target view, so two sites are
    // there afterwards.
    EXPECT_EQ(VYRISpecObject_var(pasted[1])->GetFather(), target);
  }
  EXPECT_EQ(sitesOf(target), 2);
  EXPECT_EQ(Shown(target).size(), 2U);

  const int features = CountFeatures(view);
  // A drawing takes no embedded object, and the feature count shows that no half-made copy stays
  // behind in the source view.
  EXPECT_TRUE(VYRDrwCopyAndPaste({site}, drawing).IsEmpty());
  EXPECT_EQ(CountFeatures(view), features);
}

TEST_F(EmbeddedObject, TakesTheScaleOfAnExplodedDitto) {
  // The scaling is about the origin, so the place moves too: (5, 5) becomes (10, 10), and 30 by 20
  // becomes 60 by 40.
  VYRIDftEquivMatrixForExplode_var(site)->TransformForExplode(VYRMathTransformation2D::Scaling(2));
  EXPECT_THAT(Corners(site), AreAt({{10, 10}, {70, 10}, {70, 50}, {10, 50}}));
}
}  // namespace
