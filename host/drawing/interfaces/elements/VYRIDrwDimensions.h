#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "host/drawing/interfaces/VYRDraftingArguments.h"
#include "host/math/VYRMathPoint2D.h"

// The first type of each family of dimensions; the families have further, unnamed types.
enum class DimensionType { kDistance = 0, kAngle = 4, kRadius = 5, kDiameter = 9, kChamfer = 14 };

// What the model of a dimension measures. These codes are not those of `DimensionType`.
enum class DimensionModelType {
  kDistance = 0,
  kLength = 1,
  kAngle = 2,
  kRadius = 3,
  kChamfer = 4,
  kDiameter = 5,
  kCumulatedDistance = 6,
  kCumulatedLength = 7,
  kTangentRadius = 8,
  kTangentDiameter = 9,
};

enum class FunnelSide { kFirst = 0, kSecond = 1, kBoth = 2 };

// Bends extension lines aside to make room. Height and width are in millimetres on paper.
struct VYRDimFunnel {
  double height = 0;
  double width = 0;
  bool inside = false;
  FunnelSide side = FunnelSide::kBoth;
};

// The points at the first and at the second side of a dimension, and a centre for the types that have one.
struct VYRDimPoints {
  VYRMathPoint2D first;
  VYRMathPoint2D second;
  VYRMathPoint2D center;
};

struct VYRIDrwDimFunnel : virtual VYRBaseUnknown {
  virtual double GetHeight() = 0;
  virtual double GetWidth() = 0;
  virtual bool IsInside() = 0;
  virtual FunnelSide GetSide() = 0;
};
using VYRIDrwDimFunnel_var = VYRHandle<VYRIDrwDimFunnel>;

struct VYRIDrwDimExtensionLine : virtual VYRBaseUnknown {
  // The feet on the geometry, and the centre of a radius or a diameter.
  virtual VYRDimPoints GetPoints() = 0;
  // Both are 0 for extension lines of the usual shape, the only one that the host draws.
  virtual std::pair<int, int> GetSideCodes() = 0;
};
using VYRIDrwDimExtensionLine_var = VYRHandle<VYRIDrwDimExtensionLine>;

// The extension lines of a distance answer it too.
struct VYRIDrwDimExtensionLineLinear : virtual VYRBaseUnknown {
  virtual bool HasFunnel() = 0;
  // Null without one.
  virtual VYRIDrwDimFunnel_var GetFunnel() = 0;
  // Null removes it. E_INVALIDARG unless height and width are positive.
  virtual HRESULT SetFunnel(const VYRDimFunnel* funnel) = 0;
  // In degrees from the normal of the dimension line, less than 90 either way.
  virtual HRESULT GetSlantAngle(double& angle) = 0;
  virtual HRESULT SetSlantAngle(double angle) = 0;
};
using VYRIDrwDimExtensionLineLinear_var = VYRHandle<VYRIDrwDimExtensionLineLinear>;

// The blocks of the early data of a dimension, its attribute "DimensionEarly".
struct DimensionLineBlock {
  static constexpr std::string_view kName = "DimLine";
  static constexpr std::string_view kShape = "Shape";
  static constexpr int kStraight = 1;
  static constexpr int kCurved = 2;
};

struct DimensionInstanceBlock {
  static constexpr std::string_view kName = "DimInst";
  static constexpr std::string_view kInstance = "Instance";
  static constexpr std::string_view kVersion = "Version";
};

struct VYRIDrwDimDimensionLine : virtual VYRBaseUnknown {
  // Its ends, and the centre of an angle. The line of a radius starts at the centre.
  virtual VYRDimPoints GetPoints() = 0;
  // The early spec with the DimensionLineBlock.
  virtual VYRBaseUnknown_var GetEarlyData() = 0;
};
using VYRIDrwDimDimensionLine_var = VYRHandle<VYRIDrwDimDimensionLine>;

// A setter only stores; `Build` of the feature measures again and announces the change.
struct VYRIDrwDimDimension : virtual VYRBaseUnknown {
  virtual DimensionType GetDimensionType() = 0;
  // In the units of the view, or in degrees.
  virtual double GetValue() = 0;
  // Both are null for a dimension that has no geometry.
  virtual VYRIDrwDimExtensionLine_var GetExtensionLines() = 0;
  virtual VYRIDrwDimDimensionLine_var GetDimensionLine() = 0;
  // Written before the value, as "Ø" is for the width of a turned face. A radius and a diameter add their own sign.
  virtual HRESULT SetPrefix(const VYRUnicodeString& prefix) = 0;
  // The live elements that it measures; for a generated item, a connector.
  virtual VYRListValVYRISpecObject_var GetMeasuredElements() = 0;

  // In the units of the view. It is how far the line of a distance lies to the left of the first element, the radius
  // of the arc of an angle, and how far the value of a radius or a diameter stands outside its circle.
  virtual double GetOffset() = 0;
  virtual HRESULT SetOffset(double offset) = 0;
};
using VYRIDrwDimDimension_var = VYRHandle<VYRIDrwDimDimension>;

struct VYRIDrwDimDimensionMdl : virtual VYRBaseUnknown {
  virtual DimensionModelType GetModelType() = 0;
  virtual void SetModelType(DimensionModelType type) = 0;
  // Whether the clipping of the view, rather than the measured geometry, decides if the dimension is shown.
  virtual bool IsClipDriven() = 0;
  virtual void SetClipDriven(bool driven) = 0;
};
using VYRIDrwDimDimensionMdl_var = VYRHandle<VYRIDrwDimDimensionMdl>;

struct VYRIDftDimCumulate : virtual VYRBaseUnknown {
  // Succeeds for a cumulated dimension.
  virtual HRESULT QueryCumulated() = 0;
  virtual void SetCumulated(bool cumulated) = 0;
};
using VYRIDftDimCumulate_var = VYRHandle<VYRIDftDimCumulate>;

enum class DimensionPartKind { kLine = 1, kArc = 2 };

// One drawn stroke of a dimension. An arc takes the shorter way about its centre.
struct VYRDimPart {
  // The types of the parts of a dimension line.
  static constexpr int kMainLine = 1;
  static constexpr int kValueLine = 2;
  static constexpr int kValueShelf = 4;
  // The type of a part of an extension line is its side.
  static constexpr int kFirstSide = 1;
  static constexpr int kSecondSide = 2;

  int type = kMainLine;
  VYRMathPoint2D start;
  VYRMathPoint2D end;
  VYRMathPoint2D center;
  DimensionPartKind kind = DimensionPartKind::kLine;
};

// Parts count from 1; another index answers E_INVALIDARG.
struct VYRIDftGraphicDimension : virtual VYRBaseUnknown {
  // The main line, and then the one that carries the value when that stands outside.
  virtual HRESULT CountLineParts(int& count) = 0;
  virtual HRESULT GetLinePart(int index, VYRDimPart& part) = 0;
  // Side 1 first, each from the geometry to the dimension line. A funnelled side has three: foot, slant and leg.
  virtual HRESULT CountExtensionParts(int& count) = 0;
  virtual HRESULT GetExtensionPart(int index, VYRDimPart& part) = 0;
};
using VYRIDftGraphicDimension_var = VYRHandle<VYRIDftGraphicDimension>;

// The data that a dimension of an earlier generation carries. The host makes none.
struct VYRIGen1Dimension : virtual VYRBaseUnknown {
  // (1, 2) when the sides are in their usual order.
  virtual std::pair<int, int> GetSideOrder() = 0;
};
using VYRIGen1Dimension_var = VYRHandle<VYRIGen1Dimension>;

// Owns dimensions in its "DimensionList"; they count as dimensions of the dress-up that holds the system.
struct VYRIDrwDimSystem : virtual VYRBaseUnknown {
  // Takes a dimension over from its father, if it has one.
  virtual HRESULT AddDimension(const VYRISpecObject_var& dimension) = 0;
  virtual HRESULT AppendDimensions(VYRListValVYRISpecObject_var& dimensions) = 0;
};
using VYRIDrwDimSystem_var = VYRHandle<VYRIDrwDimSystem>;

// The subtype under which an element is stored as a default: empty for anything but a dimension.
std::string GetDefaultSubtype(const VYRBaseUnknown_var& element);
std::string GetDefaultSubtype(DimensionType type, bool cumulated);
