// A picture's stored image: keeping it, reading it back and compressing it.
#include <algorithm>
#include <new>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/graphics/images/VYRVectorImage.h"
#include "host/system/VYRRegistration.h"
#include "orvane/pictures/PictureAttributes.h"
#include "orvane/pictures/VYRDrwPicture.h"
#include "orvane/pictures/VYRIDrwPictureModel.h"
#include "orvane/support/VYRAssert.h"

namespace {
using Keys = VYRKeySetDraftCatalog;

// Ratios are percentages, so this stands for a stream as large as what it is compared with.
constexpr double kFullRatio = 100;

// The stream format of each compression code. Code 0 is no compression.
constexpr std::array kStreamFormats{ImageStreamFormat::kRaw, ImageStreamFormat::kDeflate, ImageStreamFormat::kPng,
                                    ImageStreamFormat::kRunLength};

// The code is the index into the table, so the order of the table must not change. Code 2 gives
// kPng, while -1 or 4 lies outside and falls back to kRaw.
ImageStreamFormat StreamFormatOf(int code) {
  return code >= 0 && code < std::ssize(kStreamFormats) ? kStreamFormats[code] : ImageStreamFormat::kRaw;
}

// The way back from a stream to its code. A stream whose format is not recognised counts as raw,
// which is code 0.
int CompressionCodeOf(const VYRStreamer& streamer) {
  const ImageStreamFormat format = VYRPixelImage::GetStreamFormat(streamer).value_or(ImageStreamFormat::kRaw);
  return static_cast<int>(std::ranges::find(kStreamFormats, format) - kStreamFormats.begin());
}

// The status of some work, or none when it raised a platform error or ran out of memory.
template <class Work>
std::optional<HRESULT> InErrorFrame(Work work) {
  // Only these two kinds of exception become an empty result; any other passes through to the
  // caller.
  try {
    return work();
  } catch (const VYRError&) {
    return std::nullopt;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

// Each store puts the bytes into a new shared buffer instead of changing the old one. DecodePixels
// depends on this, because it tells a new image by its new handle.
HRESULT StoreStream(VYRISpecAttrAccess& attributes, VYRStreamer& streamer) {
  return attributes.SetOctets(Keys::GetKeyDrwPictureBitmap(),
                              std::make_shared<VYROctets::element_type>(streamer.TakeBytes()));
}

template <class Image>
VYRHandle<Image> Decode(const VYROctets& bytes) {
  VYRStreamer streamer(*bytes);
  auto image = VYRMake<Image>();
  // A stream that cannot be read gives null, not a half-filled image.
  return SUCCEEDED(image->UnStream(streamer)) ? image : nullptr;
}

// Gives the factory and the placement code access to the stored version and image without going
// through VYRDrwPicture.
class VYREDrwPictureModel : public VYRIDrwPictureModel {
 public:
  HRESULT SetCurrentVersion() override {
    const VYRISpecAttrAccess_var attributes(this);
    VYR_REQUIRE_HANDLE(attributes, E_UNEXPECTED);
    return attributes->SetInteger(Keys::GetKeyDrwPictureVersion(), kCurrentPictureVersion);
  }

  int GetVersion() override {
    const VYRISpecAttrAccess_var attributes(this);
    // A picture whose attributes cannot be reached is treated as one of the first version.
    VYR_REQUIRE_HANDLE(attributes, kFirstPictureVersion);
    return attributes->GetInteger(Keys::GetKeyDrwPictureVersion());
  }

  HRESULT StoreImage(const VYRBaseUnknown_var& image) override {
    // Only kinds that GetPictureImage can decode are accepted. The type attribute is not written
    // here, so the caller must set the matching one.
    VYR_REQUIRE(image.Answers<VYRPixelImage>() || image.Answers<VYRVectorImage>(), "", E_UNEXPECTED);
    const VYRISpecAttrAccess_var attributes(this);
    VYR_REQUIRE_HANDLE(attributes, E_UNEXPECTED);
    const auto status = InErrorFrame([&] {
      VYRStreamer streamer;
      return FAILED(VYRHandle<VYRImage>(image)->Stream(streamer)) ? E_FAIL : StoreStream(*attributes, streamer);
    });
    // An error raised while streaming becomes a plain E_FAIL, which lets the factory delete the
    // feature before it raises its own error.
    return status.value_or(E_FAIL);
  }
};

const VYRRegistration<VYREDrwPictureModel, VYRIDrwPictureModel> registration{VYRClassKind::kCodeExtension, DfPicture};
}  // namespace

HRESULT VYRDrwPicture::GetPictureImage(VYRBaseUnknown_var& image) {
  image = nullptr;
  PictureType type{};
  VYR_REQUIRE(SUCCEEDED(GetPictureType(type)), "", E_UNEXPECTED);
  VYROctets bytes;
  if (const HRESULT status = ReadStoredBytes(bytes); FAILED(status)) return status;
  // The stored type alone chooses the decoder; the bytes are not probed. Pixel images come through
  // the cache, while a vector image is decoded anew at each call.
  if (type == PictureType::kPixel) {
    image = DecodePixels(bytes);
  } else {
    image = Decode<VYRVectorImage>(bytes);
  }
  return image ? S_OK : E_FAIL;
}

HRESULT VYRDrwPicture::GetPictureCompression(int& code, int& size, double& ratio) {
  code = 0;
  size = 0;
  ratio = 0;
  PictureType type{};
  VYR_REQUIRE(SUCCEEDED(GetPictureType(type)), "", E_UNEXPECTED);
  VYROctets bytes;
  if (const HRESULT status = ReadStoredBytes(bytes); FAILED(status)) return status;
  size = static_cast<int>(bytes->size());
  if (type == PictureType::kVector) {
    ratio = kFullRatio;
    // A vector picture answers S_FALSE, which is still a success: the size is valid, the code is 0
    // and the ratio is 100.
    return S_FALSE;
  }
  if (bytes->empty()) return E_FAIL;

  const auto status = InErrorFrame([&] {
    const VYRPixelImage_var image = DecodePixels(bytes);
    VYR_REQUIRE_POINTER(image, E_UNEXPECTED);
    code = CompressionCodeOf(VYRStreamer(*bytes));
    // Compares the stored stream with the uncompressed pixels: 25000 bytes for a layout of 100000
    // give 25. The product is computed in double, so it cannot overflow an int.
    ratio = size * kFullRatio / static_cast<double>(image->GetLayout().ByteCount());
    return S_OK;
  });
  // No status means that the work raised, and a platform error is reported in the same way as a
  // lack of memory.
  if (!status) RaiseMemoryAllocationFailed();
  return *status;
}

HRESULT VYRDrwPicture::SetPictureCompression(int code, int& size, double& ratio) {
  size = 0;
  ratio = 0;
  PictureType type{};
  VYR_REQUIRE(SUCCEEDED(GetPictureType(type)), "", E_UNEXPECTED);
  if (type == PictureType::kVector) return E_NOTIMPL;
  VYRBaseUnknown_var stored;
  // The status can be ignored, because every failure leaves a null image and the check below
  // catches that.
  GetPictureImage(stored);
  const VYRPixelImage_var image(stored);
  VYR_REQUIRE_POINTER(image, E_UNEXPECTED);

  const auto status = InErrorFrame([&] {
    VYRStreamer streamer;
    if (FAILED(image->Stream(streamer, StreamFormatOf(code)))) return E_FAIL;
    // Taken before the store, because StoreStream takes the bytes out of the streamer. The length
    // reaches the caller only after the write has succeeded, so a failure leaves the size at 0.
    const auto length = static_cast<int>(streamer.GetBytes().size());
    if (const HRESULT written = StoreStream(*VYRISpecAttrAccess_var(this), streamer); FAILED(written)) return written;
    size = length;
    // The share of the stream that was kept, which is all of it; GetPictureCompression compares with the raw pixels.
    ratio = kFullRatio;
    return S_OK;
  });
  if (!status) RaiseMemoryAllocationFailed();
  return *status;
}

HRESULT VYRDrwPicture::ReadStoredBytes(VYROctets& bytes) const {
  const VYRISpecAttrAccess_var attributes(this);
  VYR_REQUIRE_HANDLE(attributes, E_UNEXPECTED);
  VYR_REQUIRE_POINTER(attributes->HasAttribute(Keys::GetKeyDrwPictureBitmap()), E_UNEXPECTED);
  bytes = attributes->GetOctets(Keys::GetKeyDrwPictureBitmap());
  // Callers dereference the handle at once, so an attribute without bytes becomes an empty buffer,
  // never null.
  if (!bytes) bytes = std::make_shared<VYROctets::element_type>();
  return S_OK;
}

// Stored bytes never change, so the same handle means the same image.
VYRPixelImage_var VYRDrwPicture::DecodePixels(const VYROctets& bytes) {
  // The weak pointer does not keep replaced bytes alive. Once they are gone it locks to null,
  // which never equals a handle from ReadStoredBytes, so an empty or outdated cache cannot match.
  // A failed decoding is remembered too and not tried again for the same bytes.
  if (decoded_.bytes.lock() != bytes) decoded_ = {bytes, Decode<VYRPixelImage>(bytes)};
  // Callers get a copy, so whatever they do to it leaves the cached image as it was decoded.
  return decoded_.image ? decoded_.image->Clone() : nullptr;
}
