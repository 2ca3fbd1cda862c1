#include "host/graphics/images/VYRImage.h"

#include "host/graphics/images/BmpCodec.h"
#include "host/graphics/images/ImageFile.h"
#include "host/graphics/images/ImageStream.h"

ImageKind VYRImage::IsValidFile(const std::filesystem::path& path) {
  const image_io::Bytes bytes = image_io::ReadFile(path);
  if (image_io::IsBmp(bytes)) return ImageKind::kPixel;
  const auto record = image_io::ParseRecord(bytes);
  return record && record->header.kind == ImageKind::kVector ? ImageKind::kVector : ImageKind::kNone;
}
