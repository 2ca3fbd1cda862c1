#include "host/graphics/images/VYRVectorImage.h"

#include <algorithm>
#include <cmath>

#include "host/graphics/images/ImageFile.h"
#include "host/graphics/images/ImageStream.h"

namespace {
using Shape = VYRVectorImage::Shape;

constexpr std::size_t kPointSize = 2 * sizeof(float);

bool IsFinite(const Shape& shape) { return std::ranges::all_of(shape.points, &VYRMathPoint2Df::IsFinite); }

void WriteShape(const Shape& shape, image_io::FieldWriter& out) {
  out.U8(shape.filled ? 1 : 0);
  out.U32(shape.color.Pack());
  out.U32(static_cast<std::uint32_t>(shape.points.size()));
  for (const VYRMathPoint2Df& point : shape.points) {
    out.F32(point.x);
    out.F32(point.y);
  }
}

std::optional<Shape> ReadShape(image_io::FieldReader& in) {
  Shape shape;
  shape.filled = in.U8() != 0;
  shape.color = VYRColor::Unpack(in.U32());
  const std::uint32_t count = in.U32();
  if (in.IsOverrun() || count > in.Rest().size() / kPointSize) return std::nullopt;
  shape.points.resize(count);
  for (VYRMathPoint2Df& point : shape.points) {
    point.x = in.F32();
    point.y = in.F32();
  }
  if (!IsFinite(shape)) return std::nullopt;
  return shape;
}
}  // namespace

VYRVectorImage_var VYRVectorImage::CreateFromFile(const std::filesystem::path& path) {
  VYRStreamer streamer(image_io::ReadFile(path));
  auto image = VYRMake<VYRVectorImage>();
  if (FAILED(image->UnStream(streamer))) return {};
  return image;
}

HRESULT VYRVectorImage::WriteToFile(const std::filesystem::path& path) const {
  VYRStreamer streamer;
  return SUCCEEDED(Stream(streamer)) && image_io::WriteFile(path, streamer.GetBytes()) ? S_OK : E_FAIL;
}

void VYRVectorImage::SetSize(float width, float height) {
  const float xScale = width_ > 0 ? width / width_ : 1;
  const float yScale = height_ > 0 ? height / height_ : 1;
  for (Shape& shape : shapes_) {
    for (VYRMathPoint2Df& point : shape.points) point = {point.x * xScale, point.y * yScale};
  }
  width_ = width;
  height_ = height;
}

void VYRVectorImage::AddPolyline(std::vector<VYRMathPoint2Df> points, VYRColor color) {
  shapes_.push_back({false, color, std::move(points)});
}

void VYRVectorImage::AddPolygon(std::vector<VYRMathPoint2Df> points, VYRColor color) {
  shapes_.push_back({true, color, std::move(points)});
}

HRESULT VYRVectorImage::Stream(VYRStreamer& streamer) const {
  if (!std::ranges::all_of(shapes_, IsFinite)) return E_FAIL;
  image_io::Bytes payload;
  image_io::FieldWriter out(payload);
  for (const Shape& shape : shapes_) WriteShape(shape, out);
  return image_io::WriteRecord({.kind = ImageKind::kVector, .xSize = width_, .ySize = height_}, payload, streamer);
}

HRESULT VYRVectorImage::UnStream(VYRStreamer& streamer) {
  const auto record = image_io::ParseRecord(streamer.GetBytes());
  if (!record || record->header.kind != ImageKind::kVector) return E_FAIL;
  if (record->header.format != ImageStreamFormat::kRaw) return E_FAIL;
  std::vector<Shape> shapes;
  for (image_io::FieldReader in(record->payload); !in.Rest().empty();) {
    auto shape = ReadShape(in);
    if (!shape) return E_FAIL;
    shapes.push_back(std::move(*shape));
  }
  shapes_ = std::move(shapes);
  width_ = record->header.xSize;
  height_ = record->header.ySize;
  streamer.Consume(record->byteCount);
  return S_OK;
}
