#include "host/graphics/VYRGraphicAttributeSet.h"

VYRColor VYRGraphicAttributeSet::ResolveColor() const {
  switch (GetColor()) {
    case kTrueColorIndex: return VYRColor::Unpack(packedColor_ | 0xFF);
    case kHighlightColorIndex: return {255, 128, 0};
    case kLightColorIndex: return {255, 255, 255};
    case kDarkColorIndex: return {96, 96, 96};
    default: return {};
  }
}
