#pragma once

#include <array>

#include "host/graphics/images/VYRPixelImage.h"

// The image of a material: a copy that later changes to its source do not reach.
class VYRTexturePixelImage : public VYRPixelImage {
 public:
  explicit VYRTexturePixelImage(const VYRPixelImage& source) { ShareContentOf(source); }
};

enum class TextureFilter { kNearest = 0, kLinear = 1 };
enum class TextureWrap { kClamp = 0, kRepeat = 1 };
enum class TextureComponent { kS = 0, kT = 1 };

// A texture that replaces the colour of a polygon. The image spans the texture coordinates (0, 0) to (1, 1), and
// each coordinate is a planar function of the polygon's points.
class VYRGraphicMaterial {
 public:
  // The coordinate of a point is [0] x + [1] y + [2] z + [3].
  using Plane = std::array<float, 4>;

  VYRGraphicMaterial(VYRHandle<VYRTexturePixelImage> texture, TextureFilter filter, TextureWrap wrap)
      : texture_(std::move(texture)), filter_(filter), wrap_(wrap) {}

  const VYRHandle<VYRTexturePixelImage>& GetTexture() const { return texture_; }
  TextureFilter GetFilter() const { return filter_; }
  TextureWrap GetWrap() const { return wrap_; }

  const Plane& GetPlanar(TextureComponent component) const { return component == TextureComponent::kS ? s_ : t_; }
  void SetPlanar(TextureComponent component, const Plane& plane) {
    (component == TextureComponent::kS ? s_ : t_) = plane;
  }

  // A material is drawn only once it has been activated.
  bool IsActive() const { return active_; }
  void SetMaterialPropertiesActivation(bool active) { active_ = active; }

 private:
  VYRHandle<VYRTexturePixelImage> texture_;
  TextureFilter filter_;
  TextureWrap wrap_;
  Plane s_{1, 0, 0, 0};
  Plane t_{0, 1, 0, 0};
  bool active_ = false;
};
