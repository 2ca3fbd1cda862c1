/*
 * Puts pictures and embedded objects into the list of their container and computes where and how
 * they are turned when shown. The transformations are products that apply from right to left: the
 * picture's own turn, then a compensation that keeps it at its angle on the sheet, then the shift
 * to its position. Which compensation is used depends on the orientation reference, the display
 * matrix and the version of the picture. IsHorizontalInSheet applies the same cases to the angles
 * alone.
 */
#include "orvane/pictures/VYRDrwPictureServicesPrivate.h"

#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/drawing/views/VYRViewQueries.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/math/VYRTolerances.h"
#include "orvane/pictures/PictureFrame.h"
#include "orvane/pictures/VYRIDrwPictureModel.h"
#include "orvane/support/VYRAssert.h"

namespace {
using Transformation = VYRMathTransformation2D;

struct Orientation {
  bool onSheet = true;
  double radians = 0;
};

// An embedded object has no orientation of its own, and stays horizontal on the sheet.
Orientation OrientationOf(const VYRIDibPicture_var& picture) {
  // A null picture gets the defaults of the struct: on the sheet, at angle zero.
  if (!picture) return {};
  auto reference = OrientationReference::kSheet;
  double degrees = 0;
  // The two statuses are not needed, since the values set above stand when a getter fails. The
  // stored angle is in degrees and the rest of the code works in radians.
  picture->GetOrientationReference(reference);
  picture->GetAngle(degrees);
  return {reference == OrientationReference::kSheet, degrees * VYRDegreeToRadian};
}

// Without a view that can be positioned the angle is 0, so nothing is compensated.
double ViewAngleOf(const VYRIDrwEltInView_var& picture) {
  const VYRIDftViewPositioning_var positioning(GetViewOf(picture));
  double angle = 0;
  if (VYRCheck(positioning)) positioning->GetAngle(angle);
  return angle;
}

bool IsOfFirstVersion(const VYRIDrwPictureModel_var& model) {
  // An embedded object that has no picture model is not of the first version and gets the newer
  // compensation.
  return model && model->GetVersion() == kFirstPictureVersion;
}

// Keeps a picture at its angle on the sheet, by turning it about its own origin.
Transformation Compensation(const VYR3x3Matrix& display) {
  const Transformation mirror({VYRMathI2D, -VYRMathJ2D}, {});
  const Transformation rotation = Transformation::Rotation(-display.GetAngle());
  // For a mirroring display the flip of the second axis is applied first and the rotation after
  // it.
  return display.IsMirroring() ? rotation * mirror : rotation;
}

// Stored drawings rely on the first version's turning about the view's origin, position included.
Transformation FirstVersionCompensation(const VYR3x3Matrix& display) {
  const double angle = display.GetAngle();
  // A display at 30 degrees gives a turn of -30, and a mirroring one gives 30 - 180 = -150. The
  // mirroring itself is not undone.
  return Transformation::Rotation(display.IsMirroring() ? angle - VYRPI : -angle);
}
}  // namespace

HRESULT VYRDrwPictureServicesPrivate::Aggregate(const VYRISpecObject_var& picture,
                                                const VYRBaseUnknown_var& container) {
  VYR_REQUIRE_HANDLE(picture && container, E_UNEXPECTED);
  const bool isComponent = container.Answers<VYRI2DDetail>();
  VYR_REQUIRE(isComponent || container.Answers<VYRIView>(), "", E_UNEXPECTED);
  const VYRISpecAttrAccess_var attributes(container);
  VYR_REQUIRE_HANDLE(attributes, E_UNEXPECTED);
  // A container that answers both interfaces is treated as a component, because that test decides
  // the name of the list.
  const VYRAttrKey list(isComponent ? "_FtrList" : "PictureList");
  VYR_REQUIRE_POINTER(attributes->HasAttribute(list), E_UNEXPECTED);
  return attributes->SetSpecObject(list, picture);
}

HRESULT VYRDrwPictureServicesPrivate::ComputeManipTransfo(const VYRBaseUnknown_var& picture,
                                                          Transformation& transformation) {
  return ComputeVisuTransfo(picture, nullptr, transformation);
}

HRESULT VYRDrwPictureServicesPrivate::ComputeVisuTransfo(const VYRBaseUnknown_var& picture, const VYR3x3Matrix* display,
                                                         Transformation& transformation) {
  transformation = {};
  const VYRIDrwImageBase_var image(picture);
  VYR_REQUIRE_HANDLE(image, E_UNEXPECTED);
  const Orientation orientation = OrientationOf(picture);
  const Transformation turn = Transformation::Rotation(orientation.radians);
  const Transformation shift = Transformation::Translation(PositionOf(*image).AsVector());

  if (display == nullptr) {
    const double viewAngle = ViewAngleOf(picture);
    // Turning back by the view's angle makes the picture's angle count on the sheet. In a view at
    // 30 degrees, a picture at 10 is turned by -20 within the view and so appears at 10.
    transformation = shift * Transformation::Rotation(orientation.onSheet ? -viewAngle : 0) * turn;
  } else if (!orientation.onSheet) {
    // A picture that follows its view needs no compensation, so the display matrix is left out.
    transformation = shift * turn;
  } else if (IsOfFirstVersion(picture)) {
    // The compensation stands to the left of the shift and therefore moves the position as well.
    // With a display at 90 degrees, a picture at (10, 0) goes to (0, -10), while the branch below
    // leaves it at (10, 0).
    transformation = FirstVersionCompensation(*display) * shift * turn;
  } else {
    transformation = shift * Compensation(*display) * turn;
  }
  return S_OK;
}

bool VYRDrwPictureServicesPrivate::IsHorizontalInSheet(const VYRBaseUnknown_var& picture, const VYR3x3Matrix* display) {
  VYR_REQUIRE_POINTER(picture, false);
  const Orientation orientation = OrientationOf(picture);
  // The view and the display are compensated for such a picture, so its own angle alone decides.
  if (orientation.onSheet) return orientation.radians == 0;
  // The angles must cancel out: a view at 30 degrees shows a picture at -30 as horizontal.
  if (display == nullptr) return orientation.radians + ViewAngleOf(picture) == 0;
  const double displayAngle = display->GetAngle();
  // Under a mirroring display the two angles must differ by half a turn, so a display at 0 shows a
  // picture at 180 degrees as horizontal.
  return display->IsMirroring() ? displayAngle - orientation.radians == -VYRPI
                                : displayAngle + orientation.radians == 0;
}

bool VYRDrwPictureServicesPrivate::IsPicturePositionValid(const VYRIDrwImageBase_var& image) {
  VYR_REQUIRE_HANDLE(image, false);
  double x = 0;
  double y = 0;
  VYR_REQUIRE(SUCCEEDED(image->GetPosition(x, y)), "", false);
  const double bound = VYRGetDefaultTolerance().positionBound;
  // The bound itself is still valid. A NaN coordinate fails the comparison and makes the position
  // invalid.
  return std::abs(x) <= bound && std::abs(y) <= bound;
}
