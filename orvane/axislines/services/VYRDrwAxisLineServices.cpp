/*
 * Reads the 2D geometry that a line can be built on, answers questions about an existing line and
 * rewrites the stored geometry of center lines. Nothing is kept between calls: the state belongs
 * to the objects behind the handles, which are cast to whatever interface a step needs. Turning a
 * center line takes two steps in a fixed order: its direction reference is dropped, then its
 * values are read from the model, changed as a CenterGeometry and written back together.
 */
#include "orvane/axislines/services/VYRDrwAxisLineServices.h"

#include <algorithm>

#include "host/drawing/interfaces/elements/VYRITechnoLink.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/solid/interfaces/VYRIDftGenRequest.h"
#include "host/system/VYRIUnknownList.h"
#include "orvane/axislines/features/VYRDrwCenterLine.h"
#include "orvane/axislines/model/LineContext.h"
#include "orvane/axislines/model/VYRIDrwAxisCenterModel.h"
#include "orvane/support/VYRAssert.h"

namespace {

HRESULT DropDirectionReference(const VYRBaseUnknown_var& line) {
  VYR_REQUIRE_POINTER(line, E_UNEXPECTED);
  const VYRIDrwCenterLine_var centerLine(line);
  VYR_REQUIRE_HANDLE(centerLine, E_UNEXPECTED);
  centerLine->SetDirectionReference(nullptr);
  return S_OK;
}

// Only what turn changes gets a new value; the rest goes back as it was read. An elliptical
// geometry leaves before the write and stays as stored, although the callers have already dropped
// its direction reference by then.
template <class Turn>
HRESULT TurnCenterLine(const VYRIDrwAxisCenterModel_var& model, Turn turn) {
  VYRRawColldouble values;
  VYR_REQUIRE(SUCCEEDED(model->GetGeometryData(values)), "", E_UNEXPECTED);
  CenterGeometry geometry = CenterGeometry::FromValues(values);
  if (geometry.IsElliptical()) return S_FALSE;
  turn(geometry);
  VYR_REQUIRE(SUCCEEDED(model->SetGeometryData(geometry.ToValues())), "", E_UNEXPECTED);
  return S_OK;
}

}  // namespace

// The kind matters only for lines and ellipses, since circles and points are read for both. Data
// is assigned as a whole once a read has succeeded, so fields that a branch does not name become
// empty instead of keeping old values.
HRESULT VYRDrwAxisLineServices::GetDatas(ElementDataKind kind, const VYRBaseUnknown_var& element,
                                         ReferenceGeometry& data) {
  VYRMathPoint2D center;
  if (const IDMCircle2D_var circle = element) {
    double radius = 0;
    VYR_RETURN_IF_FAILED(circle->GetCircleData(center, radius));
    data = {.center = center, .radius = radius};
    return S_OK;
  }
  if (const IDMPoint2D_var point = element) {
    VYR_RETURN_IF_FAILED(point->GetPointData(center));
    data = {.center = center, .radius = kPointReferenceRadius};
    return S_OK;
  }
  if (const auto segment = kind == ElementDataKind::kLine ? GetSegmentOf(element) : std::nullopt) {
    data = {.line = segment};
    return S_OK;
  }
  if (const IDMEllipse2D_var ellipse = kind == ElementDataKind::kCenter ? element : nullptr) {
    VYRMathVector2D major;
    double ratio = 0;
    VYR_RETURN_IF_FAILED(ellipse->GetEllipseData(center, major, ratio));
    // A major half-axis of length 8 with a ratio of 0.5 gives the radius 8 and the secondary
    // extent -4.
    data = {VYRMathLine2D(center, major), center, major.Norm(), -major.Norm() * ratio};
    return S_OK;
  }
  return E_FAIL;
}

HRESULT VYRDrwAxisLineServices::GetGeomDatas(const VYRBaseUnknown_var& line, VYRRawColldouble& values) {
  const VYRIDrwAxisCenterModel_var model(line);
  VYR_REQUIRE_HANDLE(model, E_UNEXPECTED);
  return model->GetGeometryData(values);
}

HRESULT VYRDrwAxisLineServices::IsIsolated(const VYRBaseUnknown_var& line, bool& isIsolated) {
  const VYRIDrwAxisCenterModel_var model(line);
  VYR_REQUIRE_HANDLE(model, E_UNEXPECTED);
  return model->HasNoReference(isIsolated);
}

HRESULT VYRDrwAxisLineServices::IsOnlyBasedOn3D(const VYRBaseUnknown_var& line, bool& isOnly3D) {
  isOnly3D = false;
  VYR_REQUIRE_PLAIN(line.Answers<VYRIDrwAxisLine>() || line.Answers<VYRIDrwCenterLine>(),
                    "Written only for axis and center lines", E_INVALIDARG);
  const VYRListValVYRISpecObject_var references = ListAllReferencesOf(line);
  // all_of is true for an empty list, so a line without references has to be ruled out first. A
  // single reference of another sort is enough for false.
  isOnly3D = !references.IsEmpty() && std::ranges::all_of(references, [](const VYRISpecObject_var& reference) {
    return IsConnectorTo3D(reference) || reference.Answers<VYRIDftGenRequest>();
  });
  return S_OK;
}

HRESULT VYRDrwAxisLineServices::GetPathObject(std::u16string_view pickName, const VYRBaseUnknown_var& line,
                                              VYRIPathObject_var& path) {
  const VYRIPathObjectFactory_var factory(line);
  const VYRITechnoLink_var link(line);
  if (!factory || !link) return E_FAIL;
  VYRBaseUnknown_var piece;
  link->BuildMarkupGeometry(pickName, piece);
  // The piece itself tells whether the name led to any geometry; without one, path is left as it
  // was.
  if (!piece) return E_FAIL;
  factory->CreatePathObject(VYRMake<VYRIUnknownListImpl>(std::array{piece, line}), path);
  return S_OK;
}

HRESULT VYRDrwAxisLineServices::ModifyCenterLine(const VYRIDrwCenterLine_var& line,
                                                 const std::optional<VYRMathPoint2D>& center,
                                                 std::optional<double> radius, const VYRMathVector2D& direction,
                                                 double threadRadius, double secondaryExtent) {
  const VYRHandle<VYRDrwCenterLine> centerLine(line);
  if (!centerLine || !center || !radius) return E_FAIL;
  // The extent comes before the thread radius here, the reverse of the parameter order. Both are
  // doubles, so the compiler would accept them swapped.
  return centerLine->SetCenterGeometry({*center, direction, *radius, secondaryExtent, threadRadius});
}

HRESULT VYRDrwAxisLineServices::SetDirectionRef(const VYRBaseUnknown_var& line, const VYRMathDirection2D* direction) {
  VYR_RETURN_IF_FAILED(DropDirectionReference(line));
  // A null direction only cuts the link: the stored orientation stays as it is.
  if (direction == nullptr) return S_OK;
  return TurnCenterLine(line, [direction](CenterGeometry& geometry) {
    geometry.direction = *direction;
    geometry.secondaryExtent = 0;
  });
}

HRESULT VYRDrwAxisLineServices::SetDirectionRef(const VYRBaseUnknown_var& line, const VYRMathPoint2D* point) {
  VYR_RETURN_IF_FAILED(DropDirectionReference(line));
  return TurnCenterLine(line, [point](CenterGeometry& geometry) {
    // A point within the tolerance of the centre would give a direction made of rounding noise, so
    // it is treated like a null point. For the centre (4, 3) and the point (1, -1), away is (3,
    // 4), which gives the direction (0.6, 0.8) and the extent 5.
    const bool isApart = point != nullptr && point->DistanceTo(geometry.center) > LengthTolerance();
    const VYRMathVector2D away = isApart ? geometry.center - *point : VYRMathVector2D();
    geometry.direction = away.Normalized();
    geometry.secondaryExtent = away.Norm();
  });
}
