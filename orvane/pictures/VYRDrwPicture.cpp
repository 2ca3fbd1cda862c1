/*
 * Keeps a picture's position, size, crops, angle and orientation reference in the feature's
 * attributes, so the getters read stored values and the setters write them back. A setter that
 * refuses non-finite input does so before it touches an attribute. A changed position or angle is
 * announced to observers once the attribute is written. The orientation reference may have to be
 * derived from the father and the image, so it is cached at the first request and dropped by its
 * setter and by undo or redo.
 */
#include "orvane/pictures/VYRDrwPicture.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/drawing/toolboxes/VYRDftGenToolbox.h"
#include "host/drawing/views/VYRViewQueries.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/graphics/images/VYRVectorImage.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/system/VYRRegistration.h"
#include "orvane/pictures/PictureAttributes.h"
#include "orvane/pictures/PictureFrame.h"
#include "orvane/pictures/VYRIDrwPictureModel.h"
#include "orvane/support/VYRAssert.h"

namespace {
using Keys = VYRKeySetDraftCatalog;

RealPair Position() { return {Keys::GetKeyDrwPictureXPos(), Keys::GetKeyDrwPictureYPos()}; }
RealPair Size() { return {Keys::GetKeyDrwPictureWidth(), Keys::GetKeyDrwPictureHeight()}; }
RealPair OriginalSize() { return {Keys::GetKeyDrwPictureOriginalWidth(), Keys::GetKeyDrwPictureOriginalHeight()}; }

// Any finite crop is stored as given and judged where the corners are worked out; one that is not would spread into
// every corner and pixel.
bool AreFinite(std::initializer_list<double> values) {
  return std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
}

// Into (-180, 180].
double Reduced(double degrees) {
  // The remainder goes to the nearest multiple of 360, and to the even one on a tie: 270 gives
  // -90, while 540 is 1.5 turns, goes to 720 and gives -180, which the next line turns into 180.
  // Without that step one direction would have two stored values.
  const double reduced = std::remainder(degrees, 360.0);
  return reduced == -180 ? 180 : reduced;
}

// Callers notify after the attribute is written, so a failure here does not mean that the old
// value is still in place.
HRESULT Notify(const VYRIDduPictureModelObservable_var& observable, HRESULT (VYRIDduPictureModelObservable::*event)()) {
  VYR_REQUIRE_POINTER(observable, E_UNEXPECTED);
  return ((*observable).*event)();
}

enum class Holder { kComponent, kHlrView, kOther };

// Climbs from the object itself through its fathers, and the nearest level that matches decides. A
// level that answers both VYRIHlrView and VYRIView counts as kHlrView because of the order of the
// tests. A plain view ends the climb, so a component further up is not found.
Holder HolderOf(VYRISpecObject_var level) {
  for (; level; level = level->GetFather()) {
    if (level.Answers<VYRI2DDetail>()) return Holder::kComponent;
    if (level.Answers<VYRIHlrView>()) return Holder::kHlrView;
    if (level.Answers<VYRIView>()) break;
  }
  return Holder::kOther;
}

OrientationReference InViewIf(bool condition) {
  return condition ? OrientationReference::kView : OrientationReference::kSheet;
}

class VYRDrwPictureAlias : public VYREOsmAlias {
 public:
  // Does nothing when the feature gives no access to its attributes.
  void SetAlias(const VYRUnicodeString& alias) override {
    if (const VYRISpecAttrAccess_var attributes(this); attributes)
      attributes->SetString(Keys::GetKeyDrwPictureAliasName(), alias);
  }

  VYRUnicodeString GetAlias() const override {
    const VYRISpecAttrAccess_var attributes(this);
    if (!attributes) return {};
    const VYRAttrKey key = Keys::GetKeyDrwPictureAliasName();
    // Until the key has a value, the alias is the one that the base class gives.
    return attributes->IsValuated(key) ? attributes->GetString(key) : VYREOsmAlias::GetAlias();
  }
};

const VYRRegistration<VYRDrwPicture, VYRIDrwPicture, VYRIDrwImageBase, VYRIDibPicture, VYRIDrwUndoRedo> registration{
    VYRClassKind::kDataExtension, DfPicture};
const VYRRegistration<VYRDrwPictureAlias, VYRIAlias> aliasRegistration{VYRClassKind::kCodeExtension, DfPicture};
}  // namespace

HRESULT VYRDrwPicture::GetPosition(double& x, double& y) { return Position().Read(this, x, y); }

HRESULT VYRDrwPicture::SetPosition(double x, double y) {
  const HRESULT status = Position().Write(this, x, y);
  // Only S_OK from Write leads to a notification. Any other success code is answered as S_OK
  // without one, and a failure is passed on.
  if (status == S_OK) return Notify(this, &VYRIDduPictureModelObservable::NotifyPositionModified);
  return FAILED(status) ? status : S_OK;
}

HRESULT VYRDrwPicture::GetSize(double& width, double& height) { return Size().Read(this, width, height); }

HRESULT VYRDrwPicture::SetSize(double width, double height) {
  const HRESULT status = Size().Write(this, width, height);
  // Callers see S_OK for every success code of Write. Unlike a move, a new size is not announced
  // from here.
  return FAILED(status) ? status : S_OK;
}

HRESULT VYRDrwPicture::GetOriginalSize(double& width, double& height) {
  return OriginalSize().Read(this, width, height);
}

HRESULT VYRDrwPicture::GetLockRatio(bool& locked) {
  const VYRISpecAttrAccess_var attributes(this);
  VYR_REQUIRE_HANDLE(attributes, E_UNEXPECTED);
  locked = attributes->GetBoolean(Keys::GetKeyDrwPictureLockRatio());
  return S_OK;
}

HRESULT VYRDrwPicture::SetLockRatio(bool locked) {
  const VYRISpecAttrAccess_var attributes(this);
  VYR_REQUIRE_HANDLE(attributes, E_UNEXPECTED);
  const VYRAttrKey key = Keys::GetKeyDrwPictureLockRatio();
  // An unchanged flag is not written again, so the attribute is not touched for nothing.
  return attributes->GetBoolean(key) == locked ? S_OK : attributes->SetBoolean(key, locked);
}

HRESULT VYRDrwPicture::GetCrops(double& top, double& bottom, double& left, double& right) {
  // Set before any check, so a caller that ignores the status of a vector picture or of a failure
  // still reads four zeros.
  top = bottom = left = right = 0;
  PictureType type{};
  VYR_REQUIRE(SUCCEEDED(GetPictureType(type)), "", E_UNEXPECTED);
  if (type == PictureType::kVector) return E_NOTIMPL;
  // Needs no check of its own: GetPictureType has just succeeded through the same interface of the
  // same feature.
  const VYRISpecAttrAccess_var attributes(this);
  top = attributes->GetDouble(Keys::GetKeyDrwPictureCropTop());
  bottom = attributes->GetDouble(Keys::GetKeyDrwPictureCropBottom());
  left = attributes->GetDouble(Keys::GetKeyDrwPictureCropLeft());
  right = attributes->GetDouble(Keys::GetKeyDrwPictureCropRight());
  return S_OK;
}

HRESULT VYRDrwPicture::SetCrops(double top, double bottom, double left, double right) {
  PictureType type{};
  VYR_REQUIRE(SUCCEEDED(GetPictureType(type)), "", E_UNEXPECTED);
  // The type is tested before the values, so a vector picture answers E_NOTIMPL even for a crop
  // that is not finite.
  if (type == PictureType::kVector) return E_NOTIMPL;
  if (!AreFinite({top, bottom, left, right})) return E_INVALIDARG;
  const VYRISpecAttrAccess_var attributes(this);
  attributes->SetDouble(Keys::GetKeyDrwPictureCropTop(), top);
  attributes->SetDouble(Keys::GetKeyDrwPictureCropBottom(), bottom);
  attributes->SetDouble(Keys::GetKeyDrwPictureCropLeft(), left);
  return attributes->SetDouble(Keys::GetKeyDrwPictureCropRight(), right);
}

HRESULT VYRDrwPicture::GetPictureType(PictureType& type) {
  type = PictureType::kInvalid;
  const VYRISpecAttrAccess_var attributes(this);
  VYR_REQUIRE_HANDLE(attributes, E_UNEXPECTED);
  const auto stored = static_cast<PictureType>(attributes->GetInteger(Keys::GetKeyDrwPictureType()));
  // The cast accepts any stored integer, so only the two known kinds are let through. On failure
  // the caller keeps kInvalid, and the methods that branch on the type rely on getting a pixel or
  // a vector picture.
  if (stored != PictureType::kPixel && stored != PictureType::kVector) return E_FAIL;
  type = stored;
  return S_OK;
}

bool VYRDrwPicture::IsCurrentModelVersion() {
  PictureType type{};
  VYR_REQUIRE(SUCCEEDED(GetPictureType(type)), "", false);
  const VYRIDrwPictureModel_var model(this);
  VYR_REQUIRE_HANDLE(model, false);
  // A picture stored with a higher version also counts as current.
  return model->GetVersion() >= kCurrentPictureVersion;
}

HRESULT VYRDrwPicture::GetPictureCorners(VYRMathPoint2D& first, VYRMathPoint2D& second, VYRMathPoint2D& third,
                                         VYRMathPoint2D& fourth) {
  return ComputeCornersInView(*this, first, second, third, fourth);
}

HRESULT VYRDrwPicture::GetAngle(double& angle) {
  const VYRISpecAttrAccess_var attributes(this);
  VYR_REQUIRE_HANDLE(attributes, E_UNEXPECTED);
  angle = attributes->GetDouble(Keys::GetKeyDrwPicturePictureAngle());
  return S_OK;
}

HRESULT VYRDrwPicture::SetAngle(double angle) {
  const VYRISpecAttrAccess_var attributes(this);
  VYR_REQUIRE_HANDLE(attributes, E_UNEXPECTED);
  // Must come before the reduction: the remainder of an infinite angle is NaN, which equals
  // nothing and would get past the comparison below into the attribute.
  if (!std::isfinite(angle)) return E_INVALIDARG;
  const VYRAttrKey key = Keys::GetKeyDrwPicturePictureAngle();
  // The comparison uses the reduced angle, as that is what is stored. With 10 stored, a call with
  // 370 reduces to 10 and returns without a write or a notification.
  const double reduced = Reduced(angle);
  if (attributes->GetDouble(key) == reduced) return S_OK;
  const HRESULT status = attributes->SetDouble(key, reduced);
  return FAILED(status) ? status : Notify(this, &VYRIDduPictureModelObservable::NotifyAngleModified);
}

HRESULT VYRDrwPicture::GetOrientationReference(OrientationReference& reference) {
  // Deriving the reference can mean decoding the whole image, so it is done once and kept until
  // the cache is reset.
  if (!orientationReference_) {
    const VYRIDrwPictureModel_var model(this);
    VYR_REQUIRE_HANDLE(model, E_UNEXPECTED);
    const VYRISpecAttrAccess_var attributes(this);
    VYR_REQUIRE_POINTER(attributes, E_UNEXPECTED);
    orientationReference_ = DeriveOrientationReference(*attributes, model->GetVersion());
  }
  reference = *orientationReference_;
  return S_OK;
}

HRESULT VYRDrwPicture::SetOrientationReference(OrientationReference reference) {
  OrientationReference current{};
  GetOrientationReference(current);
  const VYRISpecAttrAccess_var attributes(this);
  const VYRISpecObject_var feature(this);
  VYR_REQUIRE_POINTER(attributes && feature, E_UNEXPECTED);
  // A picture may lack this attribute, since DeriveOrientationReference also copes without it, so
  // it is added before it is written.
  const VYRAttrKey key = feature->AddAttribute(kOrientationReferenceAttribute, TCKind::kInteger);
  VYR_REQUIRE_POINTER(attributes->HasAttribute(key), E_UNEXPECTED);

  // Anything but kSheet is stored as kView, so no third value reaches the attribute.
  const int value = static_cast<int>(InViewIf(reference != OrientationReference::kSheet));
  // An attribute without a value is written even if it would read as equal, because until then the
  // reference is derived from the image.
  if (attributes->IsValuated(key) && attributes->GetInteger(key) == value) return S_OK;
  // The cache is emptied rather than set to the new value, because in an HLR view the stored value
  // does not decide the reference.
  orientationReference_.reset();
  return attributes->SetInteger(key, value);
}

HRESULT VYRDrwPicture::AfterUndoRedo() {
  // Undo and redo change attributes without going through the setter, so the cached reference may
  // be stale. The decoded image needs no reset, as DecodePixels compares the stored bytes by
  // handle.
  orientationReference_.reset();
  return S_OK;
}

// Three sources in order of precedence: an HLR view as holder, then the stored attribute, then the
// kind of image. Changing the order would alter how existing pictures turn.
OrientationReference VYRDrwPicture::DeriveOrientationReference(const VYRISpecAttrAccess& attributes, int version) {
  const Holder holder = HolderOf(this);
  if (holder == Holder::kHlrView) {
    // Here the stored reference is ignored: the picture follows the view exactly when the view may
    // not be rotated.
    return InViewIf(!VYRDftGenToolbox::IsViewRotationAllowed(GetViewOf(this)));
  }
  if (attributes.IsValuated(kOrientationReferenceAttribute))
    return InViewIf(attributes.GetInteger(kOrientationReferenceAttribute) != 0);

  VYRBaseUnknown_var image;
  GetPictureImage(image);
  // A grey pixel image follows the view, and one of any other format stays with the sheet.
  if (const VYRPixelImage_var pixels(image); pixels) return InViewIf(pixels->GetFormat() == VYRPixelImageFormat::kGrey);
  // A vector image follows the view only inside a 2D component and only if the picture is not of
  // the first version. The same image directly in a plain view stays with the sheet.
  return InViewIf(image.Answers<VYRVectorImage>() && holder == Holder::kComponent && version != kFirstPictureVersion);
}
