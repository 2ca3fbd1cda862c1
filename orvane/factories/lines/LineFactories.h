#pragma once

// The factories that build a line on selected elements of their view. The second element may be null. A generated item
// that has no link to 3D just now gives a free line; an element on which no line can be built gives a null handle.

#include "orvane/factories/lines/VYRDrwAxlCtrlThdFactoryAdapt.h"

struct VYRIDftGenExternalLink;

class VYRDrwAxisLineFactory final : public VYRDrwAxlCtrlThdFactoryAdapt {
 public:
  explicit VYRDrwAxisLineFactory(const VYRBaseUnknown_var& view) : VYRDrwAxlCtrlThdFactoryAdapt(view, kAxisLineKind) {}

  VYRIDrwAxisLine_var CreateAxisLineFromReferences(const VYRBaseUnknown_var& first, const VYRBaseUnknown_var& second);

 private:
  bool BuildBetween(const VYRIDrwAxisLine_var& line, const RealReference& first, const RealReference& second);
};

class VYRDrwCenterLineFactory final : public VYRDrwAxlCtrlThdFactoryAdapt {
 public:
  explicit VYRDrwCenterLineFactory(const VYRBaseUnknown_var& view)
      : VYRDrwAxlCtrlThdFactoryAdapt(view, kCenterLineKind) {}

  VYRIDrwCenterLine_var CreateCenterLineFromReferences(const VYRBaseUnknown_var& circle,
                                                       const VYRBaseUnknown_var& direction);
};

class VYR_EXPORT VYRDrwThreadFactory final : public VYRDrwAxlCtrlThdFactoryAdapt {
 public:
  explicit VYRDrwThreadFactory(const VYRBaseUnknown_var& view) : VYRDrwAxlCtrlThdFactoryAdapt(view, kThreadKind) {}

  VYRIDrwThread_var CreateThreadFromReferences(const VYRBaseUnknown_var& circle, const VYRBaseUnknown_var& direction,
                                               ThreadType type, int quadrant);
  // A bare thread, into a handle that is still null. A view without dress-up gives none, with S_OK.
  HRESULT CreateThreadInstance(VYRIDrwThread_var& thread);

  // A thread of the generation. Its support is a technological result or a threadable list, and prescribes the thread
  // radius unless one is given. It is not announced.
  static VYRIDrwThread_var CreateDrwThread(const VYRFace_var& face, const VYRBody_var& body,
                                           const VYRIProduct_var& product, const VYRIView_var& view,
                                           const VYRISpecObject_var& support,
                                           const std::optional<VYRMathPoint2D>& center,
                                           std::optional<double> circleRadius, std::optional<double> threadRadius);
  // Always null; it is kept for the libraries that link to it.
  static VYRIDrwThread_var CreateDrwThreadFromSR(const VYRIView_var& view,
                                                 const VYRHandle<VYRIDftGenExternalLink>& link, double circleRadius,
                                                 double threadRadius, const VYRMathPoint2D& center);
};
