/*
 * Checks what a picture draws, which depends on its crops, angle, kind and place and on the view
 * or ditto around it. A picture that stays level is drawn as pixels, a turned one usually as a
 * textured polygon and a vector one as scaled shapes. The setters just store, so an edit reaches
 * the drawing after OnPropertiesChanged or through an undo or redo. Several tests therefore draw
 * first, change something and compare the updated drawing with worked corners or with a drawing
 * made afresh.
 */
#include <functional>
#include <limits>

#include "host/drawing/embedded/VYRIInsertedObject.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/drawing/interfaces/elements/VYRIDftDittoVisu.h"
#include "host/features/undo/VYRJournal.h"
#include "host/graphics/VYR2DSimpleReps.h"
#include "host/graphics/images/VYRGraphicMaterial.h"
#include "host/graphics/render/VYRSvgWriter.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/system/VYRRecord.h"
#include "host/system/session/VYREnvironment.h"
#include "tests/orvane/pictures/PictureFixture.h"

namespace {
using PictureDisplay = PictureFixture;

TEST_F(PictureDisplay, ALevelPictureIsItsCroppedPixels) {
  const auto picture = AddPicture();
  // The crops are top, bottom, left and right in units of the picture, which shows 400 by 200
  // pixels on 100 by 50 units, 4 pixels to a unit. Left 20 and right 30 keep columns 80 to 280;
  // bottom 5 and top 10 keep rows 20 to 160, counted from below. The origin (20, 5) is the left
  // and bottom crop.
  picture->SetCrops(10, 5, 20, 30);
  const auto pixels = NewContent<VYR2DImagePixelRep>(picture);
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->GetOrigin(), VYRMathPoint2Df(20, 5));
  EXPECT_TRUE(HaveSamePixels(pixels->GetImage(), *MakeSampleImage(400, 200)->CreateSubImage(80, 20, 280, 160)));
  EXPECT_THAT(DrawnCorners(view), AreAt(Corners(picture)));
  EXPECT_EQ(Shown(view).at(0).attributes.GetPriority(), DrawPriority::kPicture);

  // Bottom 10 takes 40 rows and left 25 takes 100 columns, which leaves 300 by 160.
  picture->SetCrops(0, 10, 25, 0);
  EXPECT_EQ(NewContent<VYR2DImagePixelRep>(picture)->GetImage().GetLayout(), (VYRPixelLayout{300, 160}));
}

TEST_F(PictureDisplay, ImpossibleCropsShowTheWholeImage) {
  const auto picture = AddPicture();
  // With 20 already cut at the left, 90 more would exceed the width of 100. Negative, huge and NaN
  // crops are as impossible. The whole image is then shown, but its origin still moves by the left
  // crop.
  for (const double right : {-10.0, 90.0, 1e300, std::numeric_limits<double>::quiet_NaN()}) {
    picture->SetCrops(0, 0, 20, right);
    const auto pixels = NewContent<VYR2DImagePixelRep>(picture);
    EXPECT_EQ(pixels->GetImage().GetLayout(), (VYRPixelLayout{400, 200})) << right;
    EXPECT_EQ(pixels->GetOrigin(), VYRMathPoint2Df(20, 0));
  }
}

TEST_F(PictureDisplay, ATurnedPictureIsTexturedUntilTheTurnIsUndone) {
  const auto picture = AddPicture();
  picture->SetCrops(10, 5, 20, 30);
  // The picture is drawn level first, so that the turn has to replace what is there.
  Shown(view);
  std::string told;
  const auto listener = VYRMake<Listener>("listener", told);
  VYRIDduPictureModelObservable_var(picture)->AddListener(listener);
  VYRTransaction turn(picture);
  VYRIDibPicture_var(picture)->SetAngle(90);
  // SetAngle alone would leave the drawing as it is; this call tells it and the listener.
  VYRIDrwProperties_var(picture)->OnPropertiesChanged();
  turn.Commit();
  EXPECT_EQ(told, "listener turned;");
  // The turn is about the position (10, 20) of the uncropped picture. The cropped corner (30, 25)
  // lies (20, 5) from it, which a quarter turn makes (-5, 20), and that gives (5, 40).
  const Points turned{{5, 40}, {5, 90}, {-30, 90}, {-30, 40}};
  EXPECT_THAT(Corners(picture), AreAt(turned));
  EXPECT_THAT(DrawnCorners(view), AreAt(turned));
  const auto material = NewContent<VYR2DPerforatedPolygonRep>(picture)->GetGraphicMaterial();
  // The texture spans the whole picture, with 1/100 along x and 1/50 along y. The crop is in the
  // outline of the polygon, and the planes do not contain the turn.
  EXPECT_EQ(material->GetPlanar(TextureComponent::kS), (VYRGraphicMaterial::Plane{0.01F, 0, 0, 0}));
  EXPECT_EQ(material->GetPlanar(TextureComponent::kT), (VYRGraphicMaterial::Plane{0, 0.02F, 0, 0}));

  document->GetJournal().Undo();
  EXPECT_TRUE(NewContent<VYR2DImagePixelRep>(picture));
  EXPECT_THAT(DrawnCorners(view), AreAt({{30, 25}, {80, 25}, {80, 60}, {30, 60}}));
}

// An image has no lines or points of its own to take properties, and neither has an embedded object.
TEST_F(PictureDisplay, TakesVisualPropertiesOnlyAsAWhole) {
  const VYRBaseUnknown_var embedded = VYRInsertObject(view, MakeSampleImage(6, 4)->WriteMemBMP(), {5, 5}, 30, 20);
  for (const VYRIVisProperties_var& properties :
       {VYRIVisProperties_var(AddPicture()), VYRIVisProperties_var(embedded)}) {
    EXPECT_EQ(properties->AcceptsGeometryType(VisGeometryType::kWhole), S_OK);
    for (const VisGeometryType part : {VisGeometryType::kLine, VisGeometryType::kPoint, VisGeometryType::kDitto}) {
      EXPECT_EQ(properties->AcceptsGeometryType(part), E_FAIL);
    }
  }
}

TEST_F(PictureDisplay, AGreyPictureIsNeverTextured) {
  const VYRIDibPicture_var picture = AddPicture(VYRPixelImageFormat::kGrey);
  // At 30 degrees a grey picture is still drawn as pixels, yet its drawn corners are the turned
  // ones.
  picture->SetAngle(30);
  EXPECT_TRUE(NewContent<VYR2DImagePixelRep>(picture));
  EXPECT_THAT(DrawnCorners(picture), AreAt(Corners(picture)));
}

TEST_F(PictureDisplay, NothingIsDrawnOutOfBoundsOrTurnedWithoutWidth) {
  struct Place {
    double x;
    double y;
    bool isDrawn;
  };
  const auto picture = AddPicture();
  // A position counts up to a million view units from the origin, on either axis.
  for (const auto& [x, y, isDrawn] :
       {Place{1e6, -1e6, true}, Place{1e6 + 1, 0, false}, Place{0, 1e6 + 1, false}, Place{-1e6, -1e6 - 1, false}}) {
    picture->SetPosition(x, y);
    EXPECT_EQ(NewContent<VYR2DRep>(picture) != nullptr, isDrawn) << x << ", " << y;
  }

  // The last case left the picture out of bounds. It has to come back first, or the missing
  // content would not be due to the width of 0.
  picture->SetPosition(0, 0);
  picture->SetSize(0, 50);
  VYRIDibPicture_var(picture)->SetAngle(30);
  EXPECT_FALSE(NewContent<VYR2DRep>(picture));
  ExpectAssertion("BOOL IS FALSE");
}

// A new scale or angle of its view draws a picture again, and one placed out of bounds still draws nothing: of either
// kind, and whether it went there from where it was shown or was never shown.
TEST_F(PictureDisplay, StaysUndrawnOutOfBoundsWhenItsViewIsScaledOrTurned) {
  struct Case {
    const char* name;
    bool isVector;
    bool wasShown;
  };
  // The lambdas reach the view through the fixture, so they act on whichever view the loop has
  // just made and not on the one that was there when the table was built.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"scaled", [&] { VYRIDftViewPositioning_var(view)->SetScale(2); }}, {"turned", [&] { TurnView(0.5); }}};
  for (const Case& each : {Case{"pixels", false, false}, Case{"pixels once shown", false, true},
                           Case{"shapes", true, false}, Case{"shapes once shown", true, true}}) {
    for (const auto& [changed, change] : changes) {
      SCOPED_TRACE(std::string(each.name) + ", " + changed);
      // A sheet and a view of its own, so that what one case leaves behind is not drawn in the next.
      sheet = AddSheet();
      view = AddView(sheet);
      const auto picture = each.isVector ? AddVectorPicture() : AddPicture();
      const auto goFarOff = [&] {
        picture->SetPosition(1e6 + 1, 0);
        VYRIDrwProperties_var(picture)->OnPropertiesChanged();
      };
      // Moving away before the first drawing gives the case that was never shown; moving away
      // after it gives the case that has content to lose.
      if (!each.wasShown) goFarOff();
      SheetAsShown();
      if (each.wasShown) goFarOff();
      change();
      const std::string shown = SheetAsShown();
      // The strings are compared inside EXPECT_TRUE, so a failure prints the message instead of
      // two long snapshots.
      EXPECT_TRUE(shown == SheetDrawnAfresh()) << "The view's change shows a picture out of bounds";
    }
  }
}

TEST_F(PictureDisplay, AVectorPictureIsStretchedToItsSize) {
  const auto picture = AddVectorPicture();
  // The image is 200 by 100 units, so a size of 40 by 10 gives the factors 0.2 and 0.1.
  picture->SetSize(40, 10);
  EXPECT_THAT(DrawnCorners(picture), AreAt({{10, 20}, {50, 20}, {10, 30}}));
  const auto shapes = NewContent<VYR2DImageVectorRep>(picture);
  EXPECT_EQ(shapes->GetMatrix(), VYR3x3Matrix({0.2F, 0}, {0, 0.1F}, {}));

  // An image without width has no factor that would fit it. It gets 0 instead of a division by
  // zero, while the height still scales by 10/20.
  VYRIDrwPictureModel_var(picture)->StoreImage(VYRMake<VYRVectorImage>(0, 20));
  EXPECT_EQ(NewContent<VYR2DImageVectorRep>(picture)->GetMatrix(), VYR3x3Matrix({0, 0}, {0, 0.5F}, {}));
}

TEST_F(PictureDisplay, MovingTheViewKeepsTheContentAndTurningItRebuilds) {
  const auto picture = AddPicture();
  VYRIDibPicture_var(picture)->SetOrientationReference(OrientationReference::kView);
  // The same bag is watched throughout. A move must leave the very same child in it, while a turn
  // replaces the child with a single textured polygon.
  const auto bag = std::dynamic_pointer_cast<VYR2DBagRep>(VYRI2DGeoVisu_var(picture)->GetRep());
  const auto content = bag->GetListItemOrNull(0);
  VYRIDftViewPositioning_var(view)->SetPosition(7, 8);
  EXPECT_THAT(bag->GetChildren(), testing::ElementsAre(content));
  TurnView(0.5);
  ASSERT_EQ(bag->GetChildren().size(), 1U);
  EXPECT_TRUE(std::dynamic_pointer_cast<VYR2DPerforatedPolygonRep>(bag->GetListItemOrNull(0)));
}

TEST_F(PictureDisplay, InADittoItStaysLevelAndUnmirrored) {
  const auto picture = AddPicture();
  // The picture is built for the placement and then put into a bag that applies that placement, so
  // its own matrix has to cancel the turn or mirroring.
  const auto cornersIn = [&](const VYR3x3Matrix& placement) {
    VYR2DBagRep ditto;
    ditto.SetMatrix(placement);
    ditto.AddChild(VYRIDftDittoVisu_var(picture)->BuildRepInDitto(nullptr, placement, 0));
    return CornersOf(std::get<DrawnImage>(VYRRender::Record(ditto).at(0).shape).frame);
  };
  const VYR3x3Matrix quarterTurn({0, 1}, {-1, 0}, {});
  const VYR3x3Matrix mirror({-1, 0}, {0, 1}, {});
  // The position still follows the ditto: a quarter turn takes (10, 20) to (-20, 10) and the
  // mirror takes it to (-10, 20). From there the picture runs 100 to the right and 50 up, as if it
  // stood in no ditto.
  EXPECT_THAT(cornersIn(quarterTurn), AreAt({{-20, 10}, {80, 10}, {80, 60}, {-20, 60}}));
  EXPECT_THAT(cornersIn(mirror), AreAt({{-10, 20}, {90, 20}, {90, 70}, {-10, 70}}));

  // The first version undoes the turn of its position too, and lets itself be mirrored.
  VYRISpecAttrAccess_var(picture)->SetInteger(Keys::GetKeyDrwPictureVersion(), kFirstPictureVersion);
  EXPECT_THAT(cornersIn(quarterTurn), AreAt({{10, 20}, {110, 20}, {110, 70}, {10, 70}}));
  EXPECT_THAT(cornersIn(mirror), AreAt({{-10, 20}, {-110, 20}, {-110, 70}, {-10, 70}}));
}

TEST_F(PictureDisplay, FollowsTheDittoOfItsComponent) {
  VYRI2DDetail_var component;
  ASSERT_EQ(factory->Create2DComponent(component, 0), S_OK);
  VYRIDrwPicture_var picture;
  // The picture belongs to the component, so the view shows it through the ditto alone.
  VYRIDrwAnnotationFactory_var(component)->CreatePixelPicture(MakeSampleImage(400, 200), 10, 20, picture, true);
  VYRI2DDitto_var ditto;
  ASSERT_EQ(component->PlaceDitto(view, VYRMathTransformation2D::Rotation(VYRPIBY2), ditto), S_OK);
  EXPECT_THAT(DrawnCorners(view), AreAt({{-20, 10}, {80, 10}, {80, 60}, {-20, 60}}));

  VYRTransaction edit(picture);
  // Bound to the view, the picture turns with the ditto: its width now runs up from y = 10 to 110
  // and its height to the left from x = -20 to -70. The edit is made in the component, and both it
  // and its undo have to reach the ditto.
  VYRIDibPicture_var(picture)->SetOrientationReference(OrientationReference::kView);
  VYRIDrwProperties_var(picture)->OnPropertiesChanged();
  edit.Commit();
  EXPECT_THAT(DrawnCorners(view), AreAt({{-20, 10}, {-20, 110}, {-70, 110}, {-70, 10}}));
  document->GetJournal().Undo();
  EXPECT_THAT(DrawnCorners(view), AreAt({{-20, 10}, {80, 10}, {80, 60}, {-20, 60}}));
}

TEST_F(PictureDisplay, ItsCreationAndACropAreUndoneAndRedone) {
  // The view is drawn while still empty, so the creation and each undo have to update an existing
  // drawing.
  Shown(view);
  VYRTransaction creation(view);
  const auto picture = AddPicture();
  creation.Commit();
  const Points whole = DrawnCorners(view);
  // A transaction of its own makes the crop a separate step: the first undo brings back the whole
  // picture, the second removes it.
  VYRTransaction crop(picture);
  picture->SetCrops(10, 5, 20, 30);
  VYRIDrwProperties_var(picture)->OnPropertiesChanged();
  crop.Commit();

  VYRJournal& journal = document->GetJournal();
  journal.Undo();
  EXPECT_THAT(DrawnCorners(view), AreAt(whole));
  journal.Undo();
  EXPECT_TRUE(Shown(view).empty());
  journal.Redo();
  journal.Redo();
  EXPECT_THAT(DrawnCorners(view), AreAt({{30, 25}, {80, 25}, {80, 60}, {30, 60}}));
}

TEST_F(PictureDisplay, ARecordThatWaitsIsToldOfABuild) {
  constexpr const char* kVariable = "VYRDrwRecOLEVisuUpdate_OLEVisuUpdated";
  const VYRScopedEnv waiting(kVariable, "0");
  const VYRI2DGeoVisu_var picture = AddPicture();
  // Outside capture mode a build leaves the variable at "0"; in capture mode it sets it to "1",
  // which is what a waiting record looks for.
  picture->BuildRep();
  EXPECT_EQ(VYRGetEnvValue(kVariable), "0");
  VYRRecord::SetMode(VYRRecord::Mode::kCapture);
  picture->BuildRep();
  EXPECT_EQ(VYRGetEnvValue(kVariable), "1");
}

TEST_F(PictureDisplay, IsLevelAgainWhenATurnOfItsViewIsUndone) {
  AddPicture();
  const Points level = DrawnCorners(sheet);
  VYRTransaction turn(view);
  TurnView(0.5);
  turn.Commit();
  // If the turn had no visible effect, the comparison after the undo would pass without proving
  // anything.
  ASSERT_NE(DrawnCorners(sheet), level);
  document->GetJournal().Undo();
  EXPECT_THAT(DrawnCorners(sheet), AreAt(level));
}

TEST_F(PictureDisplay, ATurnedPictureIsWrittenAsAClippedImage) {
  const auto picture = AddPicture();
  VYRIDibPicture_var(picture)->SetAngle(90);
  // A pixel covers 0.25 units both ways. Turned by 90 degrees about (10, 20), the picture reaches
  // from x = -40 to 10 and from y = 20 to 120, so the first pixel lies at (-40, 20), the 400
  // columns run along y and the 200 rows along x.
  const std::string svg = VYRSvgWriter::ToSvg(Shown(picture));
  EXPECT_THAT(svg, testing::HasSubstr("<g clip-path="));
  // The rows of pixels run upwards, and the first lies at the left.
  EXPECT_THAT(svg, testing::HasSubstr("matrix(0 0.25 0.25 0 -40 20)"));
}

// The setters store and tell nobody; the command that edits the properties then says so, and the picture is drawn
// again as it would be afresh.
TEST_F(PictureDisplay, ShowsEachEditOfItsPropertiesOnceTheyAreSaidToHaveChanged) {
  struct Case {
    const char* name;
    std::function<HRESULT(VYRIDrwPicture&, VYRIDibPicture&)> edit;
    // A compression keeps what the image looks like.
    bool changesTheLook = true;
  };
  const Case cases[] = {
      {"position", [](VYRIDrwPicture& picture, VYRIDibPicture&) { return picture.SetPosition(-30, 5); }},
      {"size", [](VYRIDrwPicture& picture, VYRIDibPicture&) { return picture.SetSize(40, 60); }},
      {"crops", [](VYRIDrwPicture& picture, VYRIDibPicture&) { return picture.SetCrops(10, 5, 20, 30); }},
      {"angle", [](VYRIDrwPicture&, VYRIDibPicture& turned) { return turned.SetAngle(30); }},
      {"orientation reference",
       [](VYRIDrwPicture&, VYRIDibPicture& turned) {
         turned.SetAngle(30);
         return turned.SetOrientationReference(OrientationReference::kSheet);
       }},
      {"compression",
       [](VYRIDrwPicture& picture, VYRIDibPicture&) {
         int size = 0;
         double ratio = 0;
         return picture.SetPictureCompression(1, size, ratio);
       },
       false},
  };
  // In a turned view, where the orientation reference matters.
  TurnView(0.5);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const auto picture = AddPicture(VYRPixelImageFormat::kRgb);
    // Pictures of earlier cases stay in the view. The snapshot is taken after the new one is added
    // and before its edit, so a difference comes from this case's edit.
    const std::string before = SheetDrawnAfresh();
    ASSERT_EQ(each.edit(*picture, *VYRIDibPicture_var(picture)), S_OK);
    ASSERT_EQ(VYRIDrwProperties_var(picture)->OnPropertiesChanged(), S_OK);
    const std::string shown = SheetAsShown();
    // The compression is the one case that must leave the drawing equal; for the others an
    // unchanged drawing means that the edit did not arrive.
    EXPECT_EQ(shown != before, each.changesTheLook);
    EXPECT_TRUE(shown == SheetDrawnAfresh()) << "The picture misses the edit";
  }
}

}  // namespace
