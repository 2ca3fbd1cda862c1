/*
 * Draws pixel images as one textured parallelogram and turns vector images into primitives. The
 * vector representation does its work once, in the constructor, and hands the result over as a
 * child.
 */
#include "host/graphics/VYR2DImageReps.h"

#include "host/graphics/VYR2DCustomRep.h"
#include "host/graphics/VYRRender.h"

namespace {
std::shared_ptr<VYRGraphicPrimitive> MakePrimitive(const VYRVectorImage::Shape& shape, const VYRMathPoint2Df& origin) {
  std::vector<VYRMathPoint2Df> points = shape.points;
  // Shifts a copy of the points, so the image's own shapes stay unmoved.
  for (VYRMathPoint2Df& point : points) point = {point.x + origin.x, point.y + origin.y};
  if (shape.filled) return std::make_shared<VYR2DPolygonGP>(std::move(points));
  return std::make_shared<VYR2DLineGP>(std::move(points), LineKind::kOpen);
}
}  // namespace

void VYR2DImagePixelRep::DrawShading(VYRRender& render) const {
  if (render.IsDrawable(GetGraphicAttributeSet(), GetBoundingElement(), *this)) render.Draw(ToShape());
}

DrawnImage VYR2DImagePixelRep::ToShape() const {
  // The extent is the pixel count times the size of one pixel: 200 pixels of 0.5 give a width of
  // 100.
  const double width = image_->GetWidth() * static_cast<double>(image_->GetXPixelSize());
  const double height = image_->GetHeight() * static_cast<double>(image_->GetYPixelSize());
  return {{origin_.ToDouble(), {width, 0}, {0, height}}, image_};
}

VYR2DImageVectorRep::VYR2DImageVectorRep(const VYRVectorImage& image, const VYRMathPoint2Df& origin) {
  const auto content = std::make_shared<VYR2DCustomRep>();
  for (const VYRVectorImage::Shape& shape : image.GetShapes()) {
    VYRGraphicAttributeSet attributes;
    attributes.SetTrueColor(shape.color);
    // Slots follow the order of the shapes, so later shapes are drawn after earlier ones.
    content->AddGP(MakePrimitive(shape, origin), attributes);
  }
  AddChild(content);
}
