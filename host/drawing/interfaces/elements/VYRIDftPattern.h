// The public interfaces of the pattern features. A colour is packed as VYRColor packs it, angles are in degrees, and
// offsets and pitches are lengths on paper.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/system/VYRHandle.h"

enum class DftPatternType { kNone = 0, kHatching = 1, kDotting = 2, kColoring = 3, kMotif = 4 };

// Answered by patterns of every kind.
struct VYRIDftPattern : virtual VYRBaseUnknown {
  virtual HRESULT GetPatternType(DftPatternType& type) = 0;
};
using VYRIDftPattern_var = VYRHandle<VYRIDftPattern>;

struct VYRIDftColoringPattern : virtual VYRBaseUnknown {
  virtual HRESULT SetColor(std::uint32_t color) = 0;
  virtual HRESULT GetColor(std::uint32_t& color) = 0;
};
using VYRIDftColoringPattern_var = VYRHandle<VYRIDftColoringPattern>;

struct VYRIDftDottingPattern : virtual VYRBaseUnknown {
  // E_INVALIDARG for 0 and for what is not finite.
  virtual HRESULT SetPitch(double pitch) = 0;
  virtual HRESULT SetBrightness(unsigned brightness) = 0;
  virtual HRESULT SetZigZag(bool zigZag) = 0;
  virtual HRESULT SetColor(std::uint32_t color) = 0;
  virtual HRESULT GetPitch(double& pitch) = 0;
  virtual HRESULT GetBrightness(unsigned& brightness) = 0;
  virtual HRESULT GetZigZag(bool& zigZag) = 0;
  virtual HRESULT GetColor(std::uint32_t& color) = 0;
};
using VYRIDftDottingPattern_var = VYRHandle<VYRIDftDottingPattern>;

// One or more families of parallel lines, called hatches.
struct VYRIDftHatchingPattern : virtual VYRBaseUnknown {
  // The first hatch only. Any finite value is taken; E_INVALIDARG for another.
  virtual HRESULT SetOffset(double offset) = 0;
  virtual HRESULT SetPitch(double pitch) = 0;
  // Turns all hatches together, until the first has this angle.
  virtual HRESULT SetAngle(double angle) = 0;
  // All hatches.
  virtual HRESULT SetLinetype(int lineType) = 0;
  virtual HRESULT SetThickness(int thickness) = 0;
  virtual HRESULT SetColor(std::uint32_t color) = 0;
  // E_FAIL for what is no hatching, and for one that is this pattern or has it among its hatches.
  virtual HRESULT AddHatching(const VYRBaseUnknown_var& hatching) = 0;

  virtual HRESULT GetHatchCount(int& count) = 0;
  // Hatches count from 0; E_FAIL for one that does not exist. Beyond the first, reals come in single precision.
  virtual HRESULT GetOffset(int index, double& offset) = 0;
  virtual HRESULT GetAngle(int index, double& angle) = 0;
  virtual HRESULT GetPitch(int index, double& pitch) = 0;
  virtual HRESULT GetLinetype(int index, int& lineType) = 0;
  virtual HRESULT GetThickness(int index, int& thickness) = 0;
  virtual HRESULT GetColor(int index, std::uint32_t& color) = 0;
};
using VYRIDftHatchingPattern_var = VYRHandle<VYRIDftHatchingPattern>;

struct VYRIDftMotifPattern : virtual VYRBaseUnknown {
  // The name of the image file; null is the empty text. The image is embedded only when the pattern has none.
  virtual HRESULT SetMotifName(const char16_t* name) = 0;
  // E_FAIL when the output holds a text already. An empty name leaves it without one.
  virtual HRESULT GetMotifName(std::optional<std::u16string>& name) = 0;
  // Stands for the platform's further operations on motifs, which all answer E_FAIL.
  virtual HRESULT UnsupportedMotifRequest() = 0;
};
using VYRIDftMotifPattern_var = VYRHandle<VYRIDftMotifPattern>;
