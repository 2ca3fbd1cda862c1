/*
 * Turns a picture into a graphic bag and keeps that bag up to date. MyBuildRep fetches the image
 * into image_ and passes a new bag to ModifyRepOnScale, which fills it according to the kind of
 * image and ends in ModifyRepOnMove for the matrix. Later calls of ModifyRepOnScale draw from the
 * same image_, so a build must have fetched one before. Pixel images become either a pixel
 * representation or a textured polygon; vector images become a stretched child bag. The last
 * cropped part stays in cutout_ from one rebuild to the next.
 */
#include "orvane/pictures/VYRDrwPictureVisuBase.h"

#include "host/drawing/embedded/VYRIInsertedObject.h"
#include "host/graphics/VYR2DImageReps.h"
#include "host/graphics/VYR2DSimpleReps.h"
#include "host/graphics/images/VYRGraphicMaterial.h"
#include "host/graphics/visu/VYRDftVisuToolbox.h"
#include "orvane/pictures/PictureFrame.h"
#include "orvane/pictures/VYRDrwPictureServicesPrivate.h"
#include "orvane/support/VYRAssert.h"

namespace {
using Services = VYRDrwPictureServicesPrivate;

// The image is not cut for a crop: the polygon covers just the cropped corners, and the texture is
// still laid over the whole frame.
HRESULT AddTexturedPolygon(VYR2DBagRep& bag, const VYRPixelImage& image, const PictureFrame& frame) {
  VYR_REQUIRE(frame.width != 0 && frame.height != 0, "", E_UNEXPECTED);
  auto material = std::make_shared<VYRGraphicMaterial>(VYRMake<VYRTexturePixelImage>(image), TextureFilter::kNearest,
                                                       TextureWrap::kClamp);
  // S and T run from 0 to 1 over the uncropped frame, so a crop hides part of the image instead of
  // squeezing it. With a width of 200, a corner at x = 50 takes S = 0.25.
  material->SetPlanar(TextureComponent::kS, {static_cast<float>(1 / frame.width), 0, 0, 0});
  material->SetPlanar(TextureComponent::kT, {0, static_cast<float>(1 / frame.height), 0, 0});
  material->SetMaterialPropertiesActivation(true);

  const auto corners = frame.CroppedCorners();
  auto polygon = std::make_shared<VYR2DPerforatedPolygonRep>(
      VYR2DPolygonGP(VYR2DPolygonGP::Contour(corners.begin(), corners.end())));
  polygon->SetGraphicMaterial(std::move(material));
  bag.AddChild(polygon);
  return S_OK;
}

// An image 400 wide shown at 100 gets 0.25. One without extent gets 0 instead of an infinite
// factor or NaN in the matrix.
float Stretch(double shownSize, float imageSize) {
  return imageSize == 0 ? 0 : static_cast<float>(shownSize / imageSize);
}
}  // namespace

std::shared_ptr<VYR2DRep> VYRDrwPictureVisuBase::BuildRepInDitto(const VYRHandle<VYRI2DDitto>& /*ditto*/,
                                                                 const VYR3x3Matrix& placement,
                                                                 int /*componentVersion*/) {
  const auto bag = MyBuildRep(&placement);
  return bag ? bag : std::make_shared<VYR2DBagRep>();
}

std::shared_ptr<VYR2DBagRep> VYRDrwPictureVisuBase::MyBuildRep(const VYR3x3Matrix* display) {
  const VYRIDrwImageBase_var picture(this);
  VYR_REQUIRE_HANDLE(picture, nullptr);
  auto bag = std::make_shared<VYR2DBagRep>();
  if (!Answers<VYRIOleInsertedObject>()) VYRDftVisuToolbox::SetVisualPriority(*bag, VisualObjectType::kPicture);
  if (!Services::IsPicturePositionValid(picture)) return bag;
  // Dropped before the fetch, so that the image of an earlier build is not taken for the new one.
  // A picture out of bounds has already left and keeps what it had.
  image_ = nullptr;
  VYR_REQUIRE(SUCCEEDED(picture->GetImage(image_)), "", bag);
  ModifyRepOnScale(*bag, display);
  return bag;
}

void VYRDrwPictureVisuBase::ModifyRepOnScale(VYR2DBagRep& bag, const VYR3x3Matrix* display) {
  // Out of bounds it stays drawn as nothing, as it was built, whatever image was fetched when it was last in bounds.
  if (!Services::IsPicturePositionValid(VYRIDrwImageBase_var(this)))
    return VYRDftVisuToolbox::EmptyRepAndDestroyOrphans(bag);
  // Without an image the bag keeps both its content and its matrix.
  VYR_REQUIRE_POINTER(image_);
  if (const VYRPixelImage_var pixels(image_); pixels) {
    ModifyRepBitmap(bag, *pixels, display, /*forceTexture=*/false);
  } else if (const VYRVectorImage_var vectors(image_); vectors) {
    ModifyRepVector(bag, *vectors);
  } else {
    VYRReportAssertion("Unable to create an image from stored data");
  }
  // Comes last and does not depend on the outcome above: a bag whose content could not be made is
  // placed all the same.
  ModifyRepOnMove(bag, display);
}

// Only the matrix changes. The choice between pixels and polygon is not made again here, so a turn
// that alters it has to go through ModifyRepOnScale.
void VYRDrwPictureVisuBase::ModifyRepOnMove(VYR2DBagRep& bag, const VYR3x3Matrix* display) {
  VYRMathTransformation2D placement;
  Services::ComputeVisuTransfo(this, display, placement);
  bag.SetMatrix(VYR3x3Matrix(placement));
}

HRESULT VYRDrwPictureVisuBase::ModifyRepBitmap(VYR2DBagRep& bag, VYRPixelImage& image, const VYR3x3Matrix* display,
                                               bool forceTexture) {
  // The branches below only add children, so the former drawing must go first or it would remain
  // beside the new one.
  VYRDftVisuToolbox::EmptyRepAndDestroyOrphans(bag);
  const VYRIDrwImageBase_var picture(this);
  VYR_REQUIRE_HANDLE(picture, E_UNEXPECTED);
  PictureFrame frame;
  VYR_REQUIRE(SUCCEEDED(frame.ReadFrom(*picture)), "", E_UNEXPECTED);
  const bool isGrey = image.GetFormat() == VYRPixelImageFormat::kGrey;
  // forceTexture outranks both other tests. Without it a grey image is drawn as pixels at any
  // angle.
  if (!forceTexture && (isGrey || Services::IsHorizontalInSheet(this, display))) return AddPixels(bag, image, frame);
  return AddTexturedPolygon(bag, image, frame);
}

// Crops play no part here: the whole image is stretched to the full frame.
HRESULT VYRDrwPictureVisuBase::ModifyRepVector(VYR2DBagRep& bag, const VYRVectorImage& image) {
  const VYRIDrwImageBase_var picture(this);
  VYR_REQUIRE_HANDLE(picture, E_UNEXPECTED);
  PictureFrame frame;
  VYR_REQUIRE(SUCCEEDED(frame.ReadFrom(*picture)), "", E_UNEXPECTED);

  // A single child bag is taken to be the shapes of an earlier call and is kept, so a resize costs
  // one matrix. The image passed is then not read for its shapes; a new one shows only in a bag
  // that was emptied or newly made.
  auto shapes =
      bag.GetChildren().size() == 1 ? std::dynamic_pointer_cast<VYR2DBagRep>(bag.GetChildren().front()) : nullptr;
  if (!shapes) {
    shapes = std::make_shared<VYR2DImageVectorRep>(image);
    bag.AddChild(shapes);
  }
  shapes->SetMatrix(
      VYR3x3Matrix({Stretch(frame.width, image.GetWidth()), 0}, {0, Stretch(frame.height, image.GetHeight())}, {}));
  return S_OK;
}

HRESULT VYRDrwPictureVisuBase::AddPixels(VYR2DBagRep& bag, VYRPixelImage& image, const PictureFrame& frame) {
  VYR_REQUIRE(image.GetWidth() > 0 && image.GetHeight() > 0, "", E_UNEXPECTED);
  // This changes the caller's image, and must precede CutOut, which copies the pixel size to the
  // part. A width of 120 over 400 columns gives 0.3.
  image.SetPixelSize(static_cast<float>(frame.width / image.GetWidth()),
                     static_cast<float>(frame.height / image.GetHeight()));
  // CropInPixels divides by the width and height of the frame, so a frame without a positive
  // extent is drawn uncropped from the origin.
  if (frame.crops == PictureCrops() || frame.width <= 0 || frame.height <= 0) {
    bag.AddChild(std::make_shared<VYR2DImagePixelRep>(VYRMathPoint2Df(), image));
    return S_OK;
  }
  const VYRPixelImage_var part = CutOut(image, frame);
  bag.AddChild(
      std::make_shared<VYR2DImagePixelRep>(VYRMathPoint2Df(frame.CroppedCorners().front()), part ? *part : image));
  return S_OK;
}

// Crops are stored unchecked, so each bound is tested while it is still a real.
std::optional<VYRDrwPictureVisuBase::PixelBounds> VYRDrwPictureVisuBase::CropInPixels(const VYRPixelImage& image,
                                                                                      const PictureFrame& frame) {
  const int columns = image.GetWidth();
  const int rows = image.GetHeight();
  // With 400 columns, a width of 200 and crops of 50 left and 30 right, the columns run from 100
  // up to but not including 340. Rows are counted from the bottom crop.
  const double firstColumn = std::trunc(columns * frame.crops.left / frame.width);
  const double firstRow = std::trunc(rows * frame.crops.bottom / frame.height);
  const double endColumn = std::trunc((frame.width - frame.crops.right) * columns / frame.width);
  const double endRow = std::trunc((frame.height - frame.crops.top) * rows / frame.height);
  // NaN fails these comparisons too, and an empty range is refused. A crop less than one pixel
  // below zero passes, as truncation has already made it zero.
  const auto isRange = [](double first, double end, int count) { return first >= 0 && first < end && end <= count; };
  if (!isRange(firstColumn, endColumn, columns) || !isRange(firstRow, endRow, rows)) return std::nullopt;
  return PixelBounds{static_cast<int>(firstColumn), static_cast<int>(firstRow), static_cast<int>(endColumn),
                     static_cast<int>(endRow)};
}

VYRPixelImage_var VYRDrwPictureVisuBase::CutOut(const VYRPixelImage& image, const PictureFrame& frame) {
  const std::optional<PixelBounds> bounds = CropInPixels(image, frame);
  if (!bounds) return nullptr;
  // Cuts again only when the pixels or the bounds differ from those of the last cut.
  if (!cutout_.source || !cutout_.source->SharesPixelsWith(image) || cutout_.bounds != *bounds) {
    cutout_ = {image.Clone(), *bounds,
               image.CreateSubImage(bounds->firstColumn, bounds->firstRow, bounds->endColumn, bounds->endRow)};
  }
  // The pixel size is not part of the test above, so a reused part must be given the current one
  // each time.
  cutout_.part->SetPixelSize(image.GetXPixelSize(), image.GetYPixelSize());
  return cutout_.part;
}
