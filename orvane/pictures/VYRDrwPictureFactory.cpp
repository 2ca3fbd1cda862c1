/*
 * Makes a picture feature from a pixel or a vector image. Each public creator boils its input down
 * to a Description, and Create does the rest in a fixed order: check the place and the context,
 * instantiate the feature, fill its attributes, store the image, and set it in context if asked. A
 * picture thus has its attributes and its image before a view or component lists it.
 */
#include "orvane/pictures/VYRDrwPictureFactory.h"

#include <cmath>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/VYRCatalog.h"
#include "host/projection/VYRAnnViewContAccessTool.h"
#include "orvane/pictures/PictureAttributes.h"
#include "orvane/pictures/VYRDrwPictureServicesPrivate.h"
#include "orvane/pictures/VYRIDrwPictureModel.h"
#include "orvane/support/VYRAssert.h"

VYRIDrwPicture_var VYRDrwPictureFactory::CreatePictureFromPixelImage(const VYRPixelImage_var& image, double x, double y,
                                                                     bool setInContext) {
  VYR_REQUIRE_POINTER(image, nullptr);
  // The size is the pixel count times the size of one pixel: 200 pixels of 0.25 give a width of
  // 50. The cast makes the product a double whatever type the pixel size has.
  const double width = image->GetWidth() * static_cast<double>(image->GetXPixelSize());
  const double height = image->GetHeight() * static_cast<double>(image->GetYPixelSize());
  return Create(image, {{x, y}, width, height, PictureType::kPixel, setInContext});
}

VYRIDrwPicture_var VYRDrwPictureFactory::CreatePictureFromVectorImage(const VYRVectorImage_var& image, double x,
                                                                      double y) {
  VYR_REQUIRE_POINTER(image, nullptr);
  return Create(image, {{x, y}, image->GetWidth(), image->GetHeight(), PictureType::kVector, /*setInContext=*/true});
}

HRESULT VYRDrwPictureFactory::GetStartUp(VYRISpecObject_var& startUp) {
  startUp = FindStartUp(GetContextContainer(), DfPicture);
  // A container without a start-up for pictures gives E_FAIL and a null handle.
  return startUp ? S_OK : E_FAIL;
}

HRESULT VYRDrwPictureFactory::AggregateInContext(const VYRISpecObject_var& picture) {
  return VYRDrwPictureServicesPrivate::Aggregate(picture, GetContextObject());
}

VYRIDrwPicture_var VYRDrwPictureFactory::Create(const VYRBaseUnknown_var& image, const Description& description) {
  // A place beyond the reals would spread into every corner and pixel of the picture.
  if (!std::isfinite(description.position.x) || !std::isfinite(description.position.y)) return nullptr;
  // Checked before the feature is instantiated, so a context outside a drawing leaves nothing to
  // clean up.
  VYR_REQUIRE_HANDLE(VYRAnnViewContAccessTool::GetDrwCont(GetContextObject()), nullptr);
  VYRISpecObject_var picture;
  bool fromDefault = false;
  GetInstance(picture, fromDefault);
  const VYRIDrwPictureModel_var model(picture);
  VYR_REQUIRE_HANDLE(model, nullptr);

  InitPictureAttributes(description, picture);
  if (FAILED(model->StoreImage(image))) {
    // The half-made feature has to go before the error is raised, since control does not come back
    // here afterwards. It has not been set in context yet, so no list of a view or component has
    // to be mended.
    VYRDftModelToolbox::DeleteSpec(picture);
    RaiseMemoryAllocationFailed();
  }
  // Otherwise the picture is returned without a father, and the caller has to aggregate it.
  if (description.setInContext) SetInContext(picture);
  return picture;
}

void VYRDrwPictureFactory::InitPictureAttributes(const Description& description,
                                                 const VYRISpecAttrAccess_var& attributes) {
  using Keys = VYRKeySetDraftCatalog;
  VYR_REQUIRE_HANDLE(attributes);
  attributes->SetDouble(Keys::GetKeyDrwPictureXPos(), description.position.x);
  attributes->SetDouble(Keys::GetKeyDrwPictureYPos(), description.position.y);
  // The original and the current size start out equal. Later calls of SetSize change only the
  // current one, so the original stays available through GetOriginalSize.
  attributes->SetDouble(Keys::GetKeyDrwPictureOriginalWidth(), description.width);
  attributes->SetDouble(Keys::GetKeyDrwPictureOriginalHeight(), description.height);
  attributes->SetDouble(Keys::GetKeyDrwPictureWidth(), description.width);
  attributes->SetDouble(Keys::GetKeyDrwPictureHeight(), description.height);
  // GetPictureImage picks the decoder by this value, so it has to match the image that Create
  // stores next.
  attributes->SetInteger(Keys::GetKeyDrwPictureType(), static_cast<int>(description.type));
  for (const VYRAttrKey crop : {Keys::GetKeyDrwPictureCropTop(), Keys::GetKeyDrwPictureCropBottom(),
                                Keys::GetKeyDrwPictureCropLeft(), Keys::GetKeyDrwPictureCropRight()}) {
    attributes->SetDouble(crop, 0);
  }
  attributes->SetBoolean(Keys::GetKeyDrwPictureLockRatio(), true);
  // Without the stamp IsCurrentModelVersion could not tell the new picture from an old one.
  VYRIDrwPictureModel_var(attributes)->SetCurrentVersion();

  // Writing the reference at creation spares DeriveOrientationReference a look at the image. A
  // picture set in context keeps its angle on the sheet, which includes every vector picture, and
  // one without a father is marked to follow its view.
  const VYRAttrKey reference =
      VYRISpecObject_var(attributes)->AddAttribute(kOrientationReferenceAttribute, TCKind::kInteger);
  VYR_REQUIRE_HANDLE(attributes->HasAttribute(reference));
  attributes->SetInteger(reference, static_cast<int>(description.setInContext ? OrientationReference::kSheet
                                                                              : OrientationReference::kView));
}
