#pragma once

#include "host/drawing/interfaces/VYRDraftingHandles.h"

// Where the position of an annotation lies on its box. Any other code is taken for the lower left corner.
enum class TextAnchorPoint {
  kBaseStart = 3,  // The lower left of the characters, inside the frame.
  kLowerLeft = 13,
  kCenter = 16,
  kLowerRight = 19,
};

enum class TextScaleMode {
  kOnPaper = 0,  // The annotation keeps its size on paper whatever the scale of its view.
  kWithView = 1,
};

// The codes of the frames that have a name. Any other one is drawn as a rectangle.
struct FrameShape {
  static constexpr int kNone = 0;
  static constexpr int kRectangle = 1;
  static constexpr int kCircle = 3;
};

// The font, the frame and the layout of an annotation's text.
struct VYRIDrwTextProperties : virtual VYRBaseUnknown {
  virtual VYRUnicodeString GetFontName() = 0;
  virtual void SetFontName(const VYRUnicodeString& name) = 0;
  // In millimetres on paper. A size that is not positive and finite is ignored.
  virtual double GetFontSize() = 0;
  virtual void SetFontSize(double size) = 0;

  virtual int GetFrameShape() = 0;
  virtual void SetFrameShape(int shape) = 0;

  virtual TextAnchorPoint GetAnchorPoint() = 0;
  virtual void SetAnchorPoint(TextAnchorPoint anchor) = 0;
  virtual HRESULT GetScaleMode(TextScaleMode& mode) = 0;
  virtual void SetScaleMode(TextScaleMode mode) = 0;
  // Only stored.
  virtual int GetLayoutOption() = 0;
  virtual void SetLayoutOption(int option) = 0;
};
using VYRIDrwTextProperties_var = VYRHandle<VYRIDrwTextProperties>;
