/*
 * Turns the size and crops of a picture into the corners of its visible rectangle.
 * ComputeCornersInView reads them into a PictureFrame, refuses measures that leave no rectangle,
 * and applies the placement from the picture services to the cropped corners.
 */
#include "orvane/pictures/PictureFrame.h"

#include "orvane/pictures/VYRDrwPictureServicesPrivate.h"
#include "orvane/support/VYRAssert.h"

HRESULT PictureFrame::ReadFrom(VYRIDrwImageBase& image) {
  const HRESULT status = image.GetSize(width, height);
  // A failed call may have filled some of the four values, so all are set back to 0.
  if (SUCCEEDED(status) && FAILED(image.GetCrops(crops.top, crops.bottom, crops.left, crops.right))) crops = {};
  return status;
}

std::array<VYRMathPoint2D, 4> PictureFrame::CroppedCorners() const {
  // A picture of 100 by 50 with crops of 5 at the top, 10 at the bottom, 20 left and 30 right
  // reaches from (20, 10) to (70, 45).
  const double right = width - crops.right;
  const double top = height - crops.top;
  return {{{crops.left, crops.bottom}, {right, crops.bottom}, {right, top}, {crops.left, top}}};
}

VYRMathPoint2D PositionOf(VYRIDrwImageBase& image) {
  VYRMathPoint2D position;
  image.GetPosition(position.x, position.y);
  return position;
}

HRESULT ComputeCornersInView(VYRIDrwImageBase& image, VYRMathPoint2D& first, VYRMathPoint2D& second,
                             VYRMathPoint2D& third, VYRMathPoint2D& fourth) {
  PictureFrame frame;
  // The status is not needed: a new frame has size 0, so a size left unset fails the first check.
  frame.ReadFrom(image);
  const PictureCrops& crops = frame.crops;
  VYR_REQUIRE(frame.width > 0 && frame.height > 0, "", E_UNEXPECTED);
  VYR_REQUIRE(crops.top >= 0 && crops.bottom >= 0 && crops.left >= 0 && crops.right >= 0, "", E_UNEXPECTED);
  VYR_REQUIRE(frame.width > crops.left + crops.right && frame.height > crops.top + crops.bottom, "", E_UNEXPECTED);

  VYRMathTransformation2D placement;
  VYRDrwPictureServicesPrivate::ComputeManipTransfo(&image, placement);
  const auto corners = frame.CroppedCorners();
  first = placement * corners[0];
  second = placement * corners[1];
  third = placement * corners[2];
  fourth = placement * corners[3];
  return S_OK;
}
