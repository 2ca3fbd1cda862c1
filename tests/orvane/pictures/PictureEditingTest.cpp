/*
 * Moves, mirrors, explodes, pastes and undoes pictures, and checks the outcome in the model and in
 * what a view draws. The fixture supplies a picture with known corners, from which the expected
 * ones are worked out by hand. An edit that is to be undone runs inside a transaction, which is
 * committed before the journal takes it back with a single undo. Where behaviour depends on the
 * picture's version, the stored number is overwritten directly.
 */
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/elements/VYRIDftDittoVisu.h"
#include "host/features/undo/VYRJournal.h"
#include "tests/orvane/pictures/PictureFixture.h"

namespace {
using PictureEditing = PictureFixture;
using Transformation = VYRMathTransformation2D;

TEST_F(PictureEditing, IsShownWhereAMovePutsItsCorners) {
  const Transformation mirrorInY({{-1, 0}, {0, 1}}, {});
  const Transformation mirrorInDiagonal({{0, 1}, {1, 0}}, {});
  // The corners start as (10, 20), (110, 20), (110, 70), (10, 70). They keep running the same way
  // round even under a mirror, so the mirrored corners come back in the order 1, 0, 3, 2. With x
  // negated, corner 1 goes from (110, 20) to (-110, 20) and becomes the first.
  const std::pair<Transformation, Points> moves[] = {
      {Transformation::Translation({5, -5}), {{15, 15}, {115, 15}, {115, 65}, {15, 65}}},
      {Transformation::Scaling(0.5), {{5, 10}, {55, 10}, {55, 35}, {5, 35}}},
      {Transformation::Rotation(-VYRPIBY2), {{20, -10}, {20, -110}, {70, -110}, {70, -10}}},
      {mirrorInY, {{-110, 20}, {-10, 20}, {-10, 70}, {-110, 70}}},
      {mirrorInDiagonal, {{20, 110}, {20, 10}, {70, 10}, {70, 110}}},
      // Too small to be a size, so only the position changes.
      {Transformation::Scaling(1e-5), {{1e-4, 2e-4}, {100.0001, 2e-4}, {100.0001, 50.0002}, {1e-4, 50.0002}}}};
  const VYRIMove2D_var picture = AddPicture();
  const Points start = DrawnCorners(view);
  // The undo that ends a pass restores the start, so no expected value builds on the move before
  // it.
  for (const auto& [transformation, corners] : moves) {
    VYRTransaction move(picture);
    EXPECT_EQ(picture->BeginMove(), S_OK);
    picture->Transform(transformation);
    EXPECT_EQ(picture->EndMove(), S_OK);
    EXPECT_TRUE(picture->GetMovedElements().IsEmpty());
    move.Commit();
    EXPECT_THAT(Corners(picture), AreAt(corners));
    EXPECT_THAT(DrawnCorners(view), AreAt(corners));
    document->GetJournal().Undo();
    EXPECT_THAT(DrawnCorners(view), AreAt(start));
  }
  // A factor of 0 is refused with an assertion, and the position must not change either.
  picture->Transform(Transformation::Scaling(0));
  ExpectAssertion("BOOL IS FALSE");
  EXPECT_THAT(Corners(picture), AreAt(start));
}

TEST_F(PictureEditing, AMirroredTurnedPictureCoversTheMirroredRectangle) {
  const VYRIDibPicture_var picture = AddPicture();
  picture->SetAngle(30);
  const Points before = Corners(picture);
  // Maps y to 8 - y. The first edge ran at 30 degrees; with the corners swapped in pairs it runs
  // at 150.
  const Transformation mirror({{1, 0}, {0, -1}}, {0, 8});
  VYRIMove2D_var(picture)->Transform(mirror);
  EXPECT_THAT(Corners(picture),
              AreAt({mirror * before[1], mirror * before[0], mirror * before[3], mirror * before[2]}));
}

TEST_F(PictureEditing, AMoveAndItsUndoTouchNoPixel) {
  const auto picture = AddPicture();
  // Set before the first look, so that the check covers a picture that shows part of its image.
  picture->SetCrops(10, 5, 20, 30);
  const auto shown = [&] { return std::get<DrawnImage>(Shown(view).at(0).shape).image; };
  const VYRPixelImage_var before = shown();
  VYRTransaction move(picture);
  VYRIMove2D_var(picture)->Transform(Transformation::Translation({5, 5}));
  move.Commit();
  EXPECT_TRUE(shown()->SharesPixelsWith(*before));
  document->GetJournal().Undo();
  EXPECT_TRUE(shown()->SharesPixelsWith(*before));
}

TEST_F(PictureEditing, ExplodeIgnoresRotationAndTheFirstVersion) {
  const VYRIDftEquivMatrixForExplode_var picture = AddPicture();
  const Transformation placement = Transformation::Rotation(VYRPIBY2) * Transformation::Scaling(2);
  EXPECT_EQ(picture->BeginExplode(), S_OK);
  picture->TransformForExplode(placement);
  EXPECT_EQ(picture->EndExplode(), S_OK);
  // Position takes the whole placement, size just the factor: (10, 20) doubles to (20, 40) and
  // turns to (-40, 20), while 100 by 50 becomes 200 by 100 and stays level.
  const Points exploded{{-40, 20}, {160, 20}, {160, 120}, {-40, 120}};
  EXPECT_THAT(Corners(picture), AreAt(exploded));
  // From here on the same call has no effect; otherwise the size would double again to 400 by 200.
  VYRISpecAttrAccess_var(picture)->SetInteger(Keys::GetKeyDrwPictureVersion(), kFirstPictureVersion);
  picture->TransformForExplode(placement);
  EXPECT_THAT(Corners(picture), AreAt(exploded));
}

TEST_F(PictureEditing, PastedOnASheetItJoinsTheCurrentViewAndSharesItsBytes) {
  const VYRISpecAttrAccess_var picture = AddPicture();
  const VYRIView_var other = AddView();
  sheet->SetCurrentView(other);
  // Draws the view while it is still empty, so the picture has to appear in a view that was
  // already shown.
  Shown(other);
  VYRTransaction paste(picture);
  VYRDrwCopyAndPaste({picture}, sheet);
  paste.Commit();
  ASSERT_EQ(PicturesOf(other).Size(), 1);
  const VYRAttrKey bitmap = Keys::GetKeyDrwPictureBitmap();
  // Octets are held through a shared pointer, so equality here means the same block and not just
  // equal content. The list counts from 1.
  EXPECT_EQ(VYRISpecAttrAccess_var(PicturesOf(other)[1])->GetOctets(bitmap), picture->GetOctets(bitmap));
  EXPECT_THAT(DrawnCorners(other), AreAt(Corners(picture)));
  document->GetJournal().Undo();
  EXPECT_TRUE(Shown(other).empty());
}

TEST_F(PictureEditing, NothingIsPastedWithoutAViewOrInTheNativeFormat) {
  const auto picture = AddPicture();
  VYRDrwCopyAndPaste({picture}, drawing);
  ExpectAssertion("No view to paste picture");
  VYRDrwCopyAndPaste({picture}, view, VYRFormat::Native());
  // The container still lists just the source, so neither attempt left a half-made copy behind.
  EXPECT_THAT(container->ListMembersOfType("DrwPicture"), testing::ElementsAre(picture));
}

TEST_F(PictureEditing, ComingIntoALayoutWithItsViewBringsItToTheCurrentVersion) {
  const VYRIDrwPictureModel_var picture = AddPicture();
  VYRISpecAttrAccess_var(picture)->SetInteger(Keys::GetKeyDrwPictureVersion(), kFirstPictureVersion);
  const auto versionAfter = [&](const VYRFormat& format, VYRPasteContext context) {
    VYRIMmiCCPPostProcess_var(picture)->PostProcessPaste({}, &format, context, VYRPasteMode::kIntoDocument);
    return picture->GetVersion();
  };
  EXPECT_EQ(versionAfter(VYRFormat::LayoutToDrawing(), VYRPasteContext::kWithFather), 0);
  EXPECT_EQ(versionAfter(VYRFormat::DrawingToLayout(), VYRPasteContext::kAlone), 0);
  // Has to come last, because it raises the stored version that the two calls above expect to find
  // at 0.
  EXPECT_EQ(versionAfter(VYRFormat::DrawingToLayout(), VYRPasteContext::kWithFather), 4);
}
}  // namespace
