#pragma once

// Axis lines, center lines and threads. The dress-up of their view owns them. A reference is 2D geometry, a generated
// item, or a connector that the line owns.

#include <array>
#include <optional>
#include <vector>

#include "host/drawing/interfaces/VYRDraftingArguments.h"
#include "host/math/VYRMathPoint2D.h"

// The face of a part that a line was made from.
struct VYRDrwFaceReference {
  VYRBaseUnknown_var face;
  VYRBaseUnknown_var body;
  VYRBaseUnknown_var product;
};

struct VYRIDrwAxisLine : virtual VYRBaseUnknown {
  virtual void AddReference(const VYRISpecObject_var& reference) = 0;
  virtual void RemoveReferences() = 0;
  virtual void GetReferences(VYRListValVYRISpecObject_var& references) = 0;
  virtual void SetReferenceFromFace(const VYRDrwFaceReference& face, const VYRMathLine2D* line) = 0;
  virtual void GetAxisGeometry(VYRDrwFaceReference& face, std::optional<VYRMathLine2D>& line,
                               bool* singleReference = nullptr) = 0;
  // Appends the stored line with its start and end parameter, overruns not counted.
  virtual void GetAxisLines(std::vector<VYRMathLine2D>& lines, VYRRawColldouble& starts, VYRRawColldouble& ends) = 0;
  virtual void GetAxisLineOverruns(VYRRawColldouble& starts, VYRRawColldouble& ends) = 0;
  virtual void SetAxisLineOverruns(double start, double end) = 0;
  virtual HRESULT IsGeometryComputed() = 0;
  virtual HRESULT SetAxisLine2D(const VYRMathLine2D& line) = 0;
  virtual HRESULT QueryReferenceProduct(VYROutHandle out) = 0;
  virtual HRESULT QueryGenerationRequest(VYROutHandle out) = 0;
};
using VYRIDrwAxisLine_var = VYRHandle<VYRIDrwAxisLine>;

enum class CenterLineModelization {
  kNone = 0,
  kSecondAxisOnly = 3,
  kStraightAxes = 5,
  // The second axis is an arc around the direction point.
  kArcAxis = 6,
};

// What a center line draws, overruns included.
struct VYRDrwCenterLineEnds {
  CenterLineModelization modelization = CenterLineModelization::kNone;
  VYRMathPoint2D center;
  // Counter-clockwise, from the direction of the first axis.
  std::array<VYRMathPoint2D, 4> ends;
  VYRMathPoint2D directionPoint;
};

// The half-axes of a center line, one value for each in every list.
struct VYRDrwHalfAxes {
  VYRRawColldouble originX;
  VYRRawColldouble originY;
  VYRRawColldouble directionX;
  VYRRawColldouble directionY;
  VYRRawColldouble length;
  VYRRawColldouble arcRadius;
};

struct VYRIDrwCenterLine : virtual VYRBaseUnknown {
  virtual void AddReference(const VYRISpecObject_var& reference) = 0;
  virtual void RemoveReferences() = 0;
  virtual void ListReferences(VYRListValVYRISpecObject_var& references) = 0;
  virtual void GetReferenceData(VYRDrwFaceReference& face, std::optional<VYRMathPoint2D>& center,
                                std::optional<double>& radius) = 0;
  virtual void SetReferenceFromFace(const VYRDrwFaceReference& face, const std::optional<VYRMathPoint2D>& center,
                                    std::optional<double> radius, const VYRBaseUnknown_var& support) = 0;
  virtual void SetDirectionReference(const VYRISpecObject_var& reference) = 0;
  virtual VYRISpecObject_var GetDirectionReference() = 0;
  virtual HRESULT SetHalfAxes(const VYRDrwHalfAxes& halfAxes) = 0;
  virtual void GetHalfAxes(VYRDrwHalfAxes& halfAxes) = 0;
  virtual VYRDrwCenterLineEnds GetCenterLineEnds() = 0;
  virtual HRESULT IsGeometryComputed() = 0;
  virtual void GetDirectionPoint(double& x, double& y) = 0;
  virtual void SetOverrunList(const VYRRawColldouble& overruns) = 0;
  virtual void GetOverrunList(VYRRawColldouble& overruns) = 0;
  virtual HRESULT QueryReferenceProduct(VYROutHandle out) = 0;
  virtual bool IsOwnedByGeneratedDrawing() = 0;
};
using VYRIDrwCenterLine_var = VYRHandle<VYRIDrwCenterLine>;

// Where the arc of a thread lies against its circle.
enum class ThreadType { kInside = 0, kOutside = 1 };

// A center line with an open arc; the quadrant, 0 to 3, is that of the gap.
struct VYRIDrwThread : virtual VYRIDrwCenterLine {
  virtual void SetThreadTypeAndQuadrant(int quadrant, ThreadType type) = 0;
  // Any output may be null.
  virtual HRESULT ComputeThreadArc(VYRMathCircleArc2D* arc, int* quadrant, ThreadType* type, int* lineType) = 0;
  virtual HRESULT AppendThreadArc(std::vector<VYRMathCircleArc2D>& arcs, int& quadrant, ThreadType& type) = 0;
  virtual HRESULT GetThreadSupport(VYRBaseUnknown_var& support) = 0;
  virtual void SetThreadFromFace(const VYRDrwFaceReference& face, const std::optional<VYRMathPoint2D>& center,
                                 std::optional<double> circleRadius, const VYRBaseUnknown_var& support,
                                 std::optional<double> threadRadius) = 0;
  virtual HRESULT SetThreadGeometry(const VYRBaseUnknown_var& reference, double threadRadius, double circleRadius,
                                    const VYRMathPoint2D& center) = 0;
  virtual HRESULT GetGenExternalLink(VYRBaseUnknown_var& link) = 0;
  virtual HRESULT IsPointingTo(const VYRBaseUnknown_var& object, bool& pointing) = 0;
  virtual HRESULT BuildFromTechResult(const VYRBaseUnknown_var& technologicalResult) = 0;
};
using VYRIDrwThread_var = VYRHandle<VYRIDrwThread>;
