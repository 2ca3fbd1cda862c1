/*
 * Keeps an image pattern in the attributes of a drawing feature and turns it into a repeating
 * texture. SetMotif finds and reads the file and embeds its bytes with their kind, width and
 * height; GetPixelImage and GetVectorImage rebuild an image from those attributes, and
 * GetMaterialFromImage makes the texture from the pixel image. The stored kind steers this: with
 * kNone, SetMotif embeds the file, and with another kind it stores the name alone.
 * SetPatternDefinition and GetPatternDefinition carry the same values from and to a
 * VYRMotifPattern.
 */
#include "orvane/fills/patterns/VYRDrwMotifPattern.h"

#include <limits>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/graphics/images/VYRGraphicMaterial.h"
#include "host/graphics/images/VYRVectorImage.h"
#include "host/system/VYRRegistration.h"
#include "host/system/session/VYREnvironment.h"

namespace {

using Keys = VYRKeySetDraftCatalog;

// At scale 1.
constexpr double kPixelsPerUnit = 10;

const VYRRegistration<VYRDrwMotifPattern, VYRIDrwPattern, VYRIDrwMotifPattern> registration{
    VYRClassKind::kDataExtension, DfMotifPattern};

// An empty name comes back before the search, so it does not lead to the warning image. For other
// names the result is empty only when the warning image is not found either.
std::string FindMotifFile(const std::string& name) {
  if (name.empty() || VYRFileAccess(name)) return name;
  std::string path = VYRFindPath("materials/" + name, VYRStartupPath());
  if (path.empty()) path = VYRFindPath(name, VYRGraphicPath());
  if (path.empty()) path = VYRFindPath("DrwPatternMotifWarning.bmp", VYRGraphicPath());
  return path;
}

// What is stored beside an embedded image.
struct ImageDescription {
  ImageKind kind;
  int width;
  int height;

  // Compares kind, width and height together; ReadEmbedded relies on this to reject bytes that do
  // not match what was stored with them.
  bool operator==(const ImageDescription&) const = default;
};

// Drops the fraction, so 12.9 becomes 12, while negative lengths and NaN become 0. The minimum is
// taken in double because a float cannot hold the largest int exactly: it would round up to
// 2147483648, which overflows the cast.
int CutToInteger(float length) {
  return length > 0 ? static_cast<int>(std::min<double>(length, std::numeric_limits<int>::max())) : 0;
}

ImageDescription Describe(const VYRPixelImage& image) {
  return {ImageKind::kPixel, image.GetWidth(), image.GetHeight()};
}

// Vector sizes are real numbers but the attributes hold integers. Embed and ReadEmbedded both cut
// them here, so the same image gives the same description on both sides.
ImageDescription Describe(const VYRVectorImage& image) {
  return {ImageKind::kVector, CutToInteger(image.GetWidth()), CutToInteger(image.GetHeight())};
}

bool HoldsKind(const VYRISpecAttrAccess& motif, ImageKind kind) {
  return motif.GetInteger(Keys::GetKeyMotifPatternMotifImageType()) == static_cast<int>(kind);
}

void StoreKind(VYRISpecAttrAccess& motif, ImageKind kind) {
  motif.SetInteger(Keys::GetKeyMotifPatternMotifImageType(), static_cast<int>(kind));
}

// False, with nothing stored, for null and for an image that cannot be streamed.
template <class Image>
bool Embed(VYRISpecAttrAccess& motif, const VYRHandle<Image>& image) {
  VYRStreamer streamer;
  // Everything that can fail happens before the first attribute is written, so a failure leaves an
  // earlier image as it was.
  if (!image || FAILED(image->Stream(streamer))) return false;
  const ImageDescription description = Describe(*image);
  motif.SetOctets(Keys::GetKeyMotifPatternMotifImage(),
                  std::make_shared<std::vector<std::uint8_t>>(streamer.TakeBytes()));
  StoreKind(motif, description.kind);
  motif.SetInteger(Keys::GetKeyMotifPatternMotifImageSizeX(), description.width);
  motif.SetInteger(Keys::GetKeyMotifPatternMotifImageSizeY(), description.height);
  return true;
}

template <class Image>
VYRHandle<Image> ReadEmbedded(const VYRISpecAttrAccess& motif, ImageKind kind) {
  const VYROctets octets = motif.GetOctets(Keys::GetKeyMotifPatternMotifImage());
  // The kind is tested as well as the bytes, since SetPixelImage can reset the kind and leave old
  // bytes behind.
  if (!HoldsKind(motif, kind) || !octets) return nullptr;
  const ImageDescription stored{kind, motif.GetInteger(Keys::GetKeyMotifPatternMotifImageSizeX()),
                                motif.GetInteger(Keys::GetKeyMotifPatternMotifImageSizeY())};
  VYRStreamer streamer(*octets);
  const auto image = VYRMake<Image>();
  // An image that cannot be read back, or whose size differs from the stored one, counts as
  // damaged and gives null.
  return SUCCEEDED(image->UnStream(streamer)) && Describe(*image) == stored ? image : nullptr;
}

// The texture coordinate that grows by 1 over that many pixels in the direction of the axis.
VYRGraphicMaterial::Plane MapAlong(const VYRMathVector2D& axis, int pixelCount) {
  // With the axis (10, 0) and 200 pixels the gradient is 0.05, so the coordinate grows by 1 over
  // 20 units. The lower bound of 1 avoids a division by zero for an image without pixels.
  const VYRMathVector2Df gradient(axis / std::max(pixelCount, 1));
  return {gradient.x, gradient.y, 0, 0};
}

}  // namespace

// The kind comes from the file found, which may be the warning image when the named one is
// missing. A file of neither kind gives null.
VYRHandle<VYRImage> ReadMotifFile(const VYRUnicodeString& name) {
  const std::string path = FindMotifFile(name.ConvertToChar());
  const ImageKind kind = VYRImage::IsValidFile(path);
  if (kind == ImageKind::kPixel) return VYRPixelImage::CreateFromFile(path);
  if (kind == ImageKind::kVector) return VYRVectorImage::CreateFromFile(path);
  return nullptr;
}

HRESULT VYRDrwMotifPattern::SearchFullPath(const VYRUnicodeString& name, VYRUnicodeString& fullPath) {
  fullPath = FindMotifFile(name.ConvertToChar());
  return E_FAIL;
}

void VYRDrwMotifPattern::SetPatternDefinition(const VYRPatternVisu* value) {
  const auto* motif = VYRPatternAs<VYRMotifPattern>(value);
  // A null value or another kind of pattern leaves the attributes untouched.
  if (motif == nullptr) return;
  // The image comes first, so that the file is read only when the value has none.
  SetPixelImage(motif->image);
  SetMotif(motif->fileName);
  SetAngle(motif->angle);
  SetScale(motif->scale);
  Setdh(motif->horizontalOffset);
  Setdv(motif->verticalOffset);
  SetComment(motif->name.GetText());
}

std::unique_ptr<VYRPatternVisu> VYRDrwMotifPattern::GetPatternDefinition() const {
  auto motif = MakeNamedValue<VYRMotifPattern>();
  motif->fileName = GetMotif();
  motif->angle = GetAngle();
  motif->scale = GetScale();
  motif->horizontalOffset = Getdh();
  motif->verticalOffset = Getdv();
  // Stays null when the embedded image is a vector image. Setting such a definition on a feature
  // then resets the kind, and SetMotif reads the file again by its name.
  motif->image = GetPixelImage();
  return motif;
}

void VYRDrwMotifPattern::SetMotif(const VYRUnicodeString& fileName) {
  const VYRISpecAttrAccess_var attributes = Attributes();
  attributes->SetString(Keys::GetKeyMotifPatternMotifFileName(), fileName);
  // With an image embedded, a new name does not replace it; SetPixelImage with null has to come
  // first.
  if (!HoldsKind(*attributes, ImageKind::kNone)) return;

  const VYRHandle<VYRImage> image = ReadMotifFile(fileName);
  // The handle for the kind that the image does not have is null, which Embed refuses, so at most
  // one call stores something. If both refuse, the kind stays kNone and the next SetMotif tries
  // again.
  if (!Embed(*attributes, VYRPixelImage_var(image))) Embed(*attributes, VYRVectorImage_var(image));
}

VYRUnicodeString VYRDrwMotifPattern::GetMotif() const {
  return Attributes()->GetString(Keys::GetKeyMotifPatternMotifFileName());
}

void VYRDrwMotifPattern::SetAngle(double angle) {
  Attributes()->SetDouble(Keys::GetKeyMotifPatternMotifAngle(), angle);
}
double VYRDrwMotifPattern::GetAngle() const { return Attributes()->GetDouble(Keys::GetKeyMotifPatternMotifAngle()); }

void VYRDrwMotifPattern::SetScale(double scale) {
  Attributes()->SetDouble(Keys::GetKeyMotifPatternMotifScale(), scale);
}
double VYRDrwMotifPattern::GetScale() const { return Attributes()->GetDouble(Keys::GetKeyMotifPatternMotifScale()); }

void VYRDrwMotifPattern::Setdh(double offset) {
  Attributes()->SetDouble(Keys::GetKeyMotifPatternMotifOffsetH(), offset);
}
double VYRDrwMotifPattern::Getdh() const { return Attributes()->GetDouble(Keys::GetKeyMotifPatternMotifOffsetH()); }

void VYRDrwMotifPattern::Setdv(double offset) {
  Attributes()->SetDouble(Keys::GetKeyMotifPatternMotifOffsetV(), offset);
}
double VYRDrwMotifPattern::Getdv() const { return Attributes()->GetDouble(Keys::GetKeyMotifPatternMotifOffsetV()); }

VYRPixelImage_var VYRDrwMotifPattern::GetPixelImage() const {
  return ReadEmbedded<VYRPixelImage>(*Attributes(), ImageKind::kPixel);
}

VYRVectorImage_var VYRDrwMotifPattern::GetVectorImage() const {
  return ReadEmbedded<VYRVectorImage>(*Attributes(), ImageKind::kVector);
}

void VYRDrwMotifPattern::SetPixelImage(const VYRPixelImage_var& image) {
  // Only the kind is reset when there is nothing to embed. That is enough to make both getters
  // return null and to let SetMotif read a file again.
  if (!Embed(*Attributes(), image)) StoreKind(*Attributes(), ImageKind::kNone);
}

// The offsets are only stored: existing drawings show their images anchored at the origin of the view.
std::shared_ptr<VYRGraphicMaterial> VYRDrwMotifPattern::GetMaterialFromImage() const {
  const VYRPixelImage_var image = GetPixelImage();
  if (!image) return nullptr;

  // A scale of 0 counts as 1, which also keeps the division below defined.
  const double scale = GetScale() == 0 ? 1 : GetScale();
  // The vector points along the image's rows and its length is the number of pixels per unit: 10
  // at scale 1, 5 at scale 2. A 200 pixel wide image thus repeats every 20 or 40 units.
  const VYRMathVector2D across =
      VYRMathVector2D::FromRadians(GetAngle() * VYRDegreeToRadian) * (kPixelsPerUnit / scale);
  auto material = std::make_shared<VYRGraphicMaterial>(VYRMake<VYRTexturePixelImage>(*image), TextureFilter::kLinear,
                                                       TextureWrap::kRepeat);
  material->SetPlanar(TextureComponent::kS, MapAlong(across, image->GetWidth()));
  material->SetPlanar(TextureComponent::kT, MapAlong(across.Perpendicular(), image->GetHeight()));
  material->SetMaterialPropertiesActivation(true);
  return material;
}
