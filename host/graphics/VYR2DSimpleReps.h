// Representations of one primitive, drawn with the representation's own attributes.
#pragma once

#include "host/graphics/VYR2DRep.h"
#include "host/graphics/VYRGraphicPrimitive.h"
#include "host/graphics/VYRRender.h"

template <class Primitive>
class VYR2DPrimitiveRep : public VYR2DRep {
 public:
  explicit VYR2DPrimitiveRep(Primitive primitive) : primitive_(std::move(primitive)) {}

  const Primitive& GetPrimitive() const { return primitive_; }

  void DrawShading(VYRRender& render) const override {
    if (render.IsDrawable(GetGraphicAttributeSet(), GetBoundingElement(), *this)) DrawPrimitive(render);
  }

 protected:
  virtual void DrawPrimitive(VYRRender& render) const { primitive_.Draw(render); }
  VYR2DBoundingBox MeasureContent() const override { return primitive_.GetBoundingBox(); }

 private:
  Primitive primitive_;
};

class VYR2DLineRep : public VYR2DPrimitiveRep<VYR2DLineGP> {
 public:
  VYR2DLineRep(const VYRMathPoint2Df& from, const VYRMathPoint2Df& to) : VYR2DPrimitiveRep(VYR2DLineGP(from, to)) {}
};

class VYR2DPointRep : public VYR2DPrimitiveRep<VYR2DMarkerGP> {
 public:
  VYR2DPointRep(const VYRMathPoint2Df& point, VYRSymbolType symbol) : VYR2DPrimitiveRep(VYR2DMarkerGP(point, symbol)) {}
};

// A polygon with holes, filled with its colour or with the texture of an active material.
class VYR2DPerforatedPolygonRep : public VYR2DPrimitiveRep<VYR2DPolygonGP> {
 public:
  using VYR2DPrimitiveRep::VYR2DPrimitiveRep;

  const std::shared_ptr<VYRGraphicMaterial>& GetGraphicMaterial() const { return material_; }
  void SetGraphicMaterial(std::shared_ptr<VYRGraphicMaterial> material) { material_ = std::move(material); }

 protected:
  void DrawPrimitive(VYRRender& render) const override;

 private:
  std::shared_ptr<VYRGraphicMaterial> material_;
};
