/*
 * Supplies the picture tests with ready-made pictures, a listener that logs, and helpers that read
 * a picture back. Corners asks the model while DrawnCorners asks the representation, so a test can
 * compare the two through AreAt. The pictures are created through the annotation factory of the
 * view that the base fixture provides.
 */
#pragma once

#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/graphics/VYR2DImageReps.h"
#include "host/graphics/VYRRender.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "orvane/pictures/VYRDrwPictureFactory.h"
#include "orvane/pictures/VYRIDrwPictureModel.h"
#include "tests/support/Near.h"
#include "tests/support/SampleImages.h"
#include "tests/support/VYRDrawingTest.h"

// Writes its name and what it was told into a log.
struct Listener : VYRIDduPictureModelListener {
  // The log is kept by reference, so it must outlive the listener. Several listeners can share one
  // log, which then shows the order in which they were called.
  Listener(std::string name, std::string& log) : name(std::move(name)), log(log) {}
  HRESULT OnPositionModified() override { return Note(" moved;"); }
  HRESULT OnAngleModified() override { return Note(" turned;"); }
  HRESULT Note(const char* what) {
    log += name + what;
    return S_OK;
  }
  std::string name;
  std::string& log;
};

class PictureFixture : public VYRDrawingTest {
 protected:
  using Keys = VYRKeySetDraftCatalog;
  using Points = std::vector<VYRMathPoint2D>;

  // 400 by 200 pixels, shown 100 by 50 at (10, 20).
  VYRIDrwPicture_var AddPicture(VYRPixelImageFormat format = VYRPixelImageFormat::kRgb) const {
    // Stays null if creation fails: the check below records the failure but does not end the test.
    VYRIDrwPicture_var picture;
    EXPECT_EQ(VYRIDrwAnnotationFactory_var(view)->CreatePixelPicture(MakeSampleImage(400, 200, format), 10, 20, picture,
                                                                     true),
              S_OK);
    return picture;
  }

  // A triangle that spans 200 by 100, at (10, 20).
  VYRIDrwPicture_var AddVectorPicture() const {
    const auto image = VYRMake<VYRVectorImage>(200, 100);
    image->AddPolygon({{0, 0}, {200, 0}, {0, 100}}, {255, 0, 0});
    VYRIDrwPicture_var picture;
    EXPECT_EQ(VYRIDrwAnnotationFactory_var(view)->CreateVectorPicture(image, 10, 20, picture), S_OK);
    return picture;
  }

  // An empty result means that the model refused to give corners, which tests use to detect crops
  // that cannot be applied.
  static Points Corners(const VYRIDrwImageBase_var& picture) {
    Points corners(4);
    if (FAILED(picture->GetPictureCorners(corners[0], corners[1], corners[2], corners[3]))) return {};
    return corners;
  }

  // The corners of the one image or polygon that a picture, or a view, shows.
  static Points DrawnCorners(const VYRI2DGeoVisu_var& object) {
    const auto items = Shown(object);
    if (items.size() != 1) return {};
    if (const auto* image = std::get_if<DrawnImage>(&items[0].shape)) return CornersOf(image->frame);
    return std::get<DrawnPolygon>(items[0].shape).contours.at(0);
  }

  // The only child of a new representation, if it is of that class.
  template <class Rep>
  static std::shared_ptr<Rep> NewContent(const VYRI2DGeoVisu_var& picture) {
    const auto bag = std::dynamic_pointer_cast<VYR2DBagRep>(picture->BuildRep());
    return bag->GetChildren().size() == 1 ? std::dynamic_pointer_cast<Rep>(bag->GetListItemOrNull(0)) : nullptr;
  }

  static VYRListValVYRISpecObject_var PicturesOf(const VYRISpecAttrAccess_var& owner) {
    return owner->GetSpecObjects("PictureList");
  }
  // Takes radians, whereas the angle of a picture is in degrees.
  void TurnView(double radians) const { VYRIDftViewPositioning_var(view)->SetAngle(radians); }
};

// Within single precision, which is what representations have.
inline testing::Matcher<std::vector<VYRMathPoint2D>> AreAt(const std::vector<VYRMathPoint2D>& expected) {
  std::vector<testing::Matcher<VYRMathPoint2D>> points;
  for (const VYRMathPoint2D& point : expected) {
    points.push_back(testing::ResultOf([point](const VYRMathPoint2D& actual) { return actual.DistanceTo(point); },
                                       testing::Lt(1e-4)));
  }
  return testing::ElementsAreArray(points);
}
