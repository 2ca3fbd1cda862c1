#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "host/graphics/VYRRender.h"

struct VYRSvgOptions {
  // The part of the paper to show; by default everything drawn, with a margin.
  std::optional<VYR2DBoundingBox> window;
  VYRColor background{255, 255, 255};
};

// Writes what a render recorded as an SVG document in paper millimetres, with y running upwards.
class VYRSvgWriter {
 public:
  static std::string ToSvg(std::span<const DrawnItem> items, const VYRSvgOptions& options = {});
  static HRESULT Write(const VYR2DRep& rep, const std::filesystem::path& path, const VYRSvgOptions& options = {});
};
