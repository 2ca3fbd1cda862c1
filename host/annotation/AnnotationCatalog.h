#pragma once

// The attributes that the host keeps on annotations, leaders and dimensions, beside those of VYRKeySetDraftCatalog.

#include <span>
#include <vector>

#include "host/features/VYRISpecAttrAccess.h"
#include "host/math/VYRMathPoint2D.h"

inline constexpr const char* kDimensionEarlyType = "VYRDimensionEarly";
inline constexpr const char* kSegment3DType = "AnnSegment3D";

struct AnnotationKeys {
  static inline const VYRAttrKey kPosition{"Position"};
  static inline const VYRAttrKey kAngle{"Angle"};
  static inline const VYRAttrKey kAngleOnSheet{"AngleOnSheet"};
  static inline const VYRAttrKey kMirrored{"Mirrored"};
  static inline const VYRAttrKey kSize{"Size"};
  // The box as last built. It is stored so that a change of the view's scale is a change of the annotation.
  static inline const VYRAttrKey kBox{"Box"};
  static inline const VYRAttrKey kLeaders{"Leaders"};

  static inline const VYRAttrKey kFontName{"FontName"};
  static inline const VYRAttrKey kFontSize{"FontSize"};
  static inline const VYRAttrKey kFrameShape{"FrameShape"};
  static inline const VYRAttrKey kAnchorPoint{"AnchorPoint"};
  static inline const VYRAttrKey kScaleMode{"ScaleMode"};
  static inline const VYRAttrKey kLayoutOption{"LayoutOption"};

  // The string of every run, the numbers of the runs that are links, and their parameters.
  static inline const VYRAttrKey kRuns{"Runs"};
  static inline const VYRAttrKey kLinkedRuns{"LinkedRuns"};
  static inline const VYRAttrKey kParameters{"Parameters"};
  static inline const VYRAttrKey kRoughnessCodes{"RoughnessCodes"};
};

struct LeaderKeys {
  static inline const VYRAttrKey kPoints{"Points"};
  static inline const VYRAttrKey kHeadSymbol{"HeadSymbol"};
  static inline const VYRAttrKey kAnchorPoint{"AnchorPoint"};
  static inline const VYRAttrKey kOwnerElement{"OwnerElement"};
  // The length of the head in the units of the view, as last built.
  static inline const VYRAttrKey kHeadLength{"HeadLength"};
};

struct DimensionKeys {
  static inline const VYRAttrKey kType{"DimensionType"};
  static inline const VYRAttrKey kModelType{"ModelType"};
  static inline const VYRAttrKey kClipDriven{"ClipDriven"};
  static inline const VYRAttrKey kCumulated{"Cumulated"};
  static inline const VYRAttrKey kEarlyData{"DimensionEarly"};

  static inline const VYRAttrKey kElements{"Elements"};
  // Those of the elements that stand for generated items, and go with the dimension.
  static inline const VYRAttrKey kConnectors{"Connectors"};
  static inline const VYRAttrKey kMeasuredParts{"MeasuredParts"};
  static inline const VYRAttrKey kReversedLegs{"ReversedLegs"};

  static inline const VYRAttrKey kRepresentation{"Representation"};
  static inline const VYRAttrKey kRequestedRepresentation{"RequestedRepresentation"};
  static inline const VYRAttrKey kOffset{"Offset"};
  static inline const VYRAttrKey kDirection{"Direction"};
  static inline const VYRAttrKey kSlant{"Slant"};
  static inline const VYRAttrKey kFunnelSize{"FunnelSize"};
  static inline const VYRAttrKey kFunnelInside{"FunnelInside"};
  static inline const VYRAttrKey kFunnelSide{"FunnelSide"};

  static inline const VYRAttrKey kPrefix{"Prefix"};

  // The last measure that succeeded.
  static inline const VYRAttrKey kPoints{"Points"};
  static inline const VYRAttrKey kValue{"Value"};

  static inline const VYRAttrKey kSystemMembers{"DimensionList"};
};

// Each writes only what differs, so that the update stamp of a feature tells whether it really changed.
HRESULT StoreInteger(VYRISpecAttrAccess& attributes, VYRAttrKey key, int value);
HRESULT StoreReal(VYRISpecAttrAccess& attributes, VYRAttrKey key, double value);
HRESULT StoreReals(VYRISpecAttrAccess& attributes, VYRAttrKey key, const VYRRawColldouble& values);
HRESULT StorePoints(VYRISpecAttrAccess& attributes, VYRAttrKey key, std::span<const VYRMathPoint2D> points);

std::vector<VYRMathPoint2D> LoadPoints(const VYRISpecAttrAccess& attributes, VYRAttrKey key);
