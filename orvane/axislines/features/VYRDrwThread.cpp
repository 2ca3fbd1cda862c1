#include "orvane/axislines/features/VYRDrwThread.h"

#include <array>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/graphics/VYRGraphicAttributeSet.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/math/VYRMathCircleArc2D.h"
#include "host/math/VYRMathConstants.h"
#include "host/projection/connectors/VYRCntrUtilities.h"
#include "host/projection/interfaces/VYRIDftGenViewLinks.h"
#include "host/system/VYRRegistration.h"
#include "host/system/VYRScope.h"
#include "orvane/axislines/model/LineContext.h"
#include "orvane/support/VYRAssert.h"

namespace {

using Keys = VYRKeySetDraftCatalog;

constexpr int kLastQuadrant = 3;
constexpr int kLastLineType = 63;
constexpr double kGapDegrees = 70;

const VYRRegistration<VYRDrwThread, VYRDrwCenterLine, VYRDrwAxisCenterExt, VYRIDrwThread, VYRIDrwCenterLine,
                      VYRIDrwSubscriber, VYRIDrwUndoRedo, VYRIIsolate, VYRISpecObject, LifeCycleObject>
    registration{VYRClassKind::kDataExtension, DfDrwThread};

// The attribute "Quadrant": two bytes. A write clears whatever lies above them.
struct QuadrantWord {
  static constexpr int kNoLineType = 0;

  static QuadrantWord Read(const VYRISpecAttrAccess& attributes) {
    const int word = attributes.GetInteger(Keys::GetKeyDrwThreadQuadrant());
    return {.quadrant = word & 0xFF, .lineType = word >> 8 & 0xFF};
  }

  HRESULT Write(VYRISpecAttrAccess& attributes) const {
    return attributes.SetInteger(Keys::GetKeyDrwThreadQuadrant(), lineType << 8 | quadrant);
  }

  // A thread is drawn solid until it is given a line type.
  int GetShownLineType() const { return lineType != kNoLineType ? lineType : static_cast<int>(LineType::kSolid); }

  int quadrant;
  int lineType;
};

// Quadrant 1 has the gap between the first two half-axes; the next ones follow clockwise.
VYRMathCircleArc2D MakeThreadArc(const CenterGeometry& geometry, double radius, int quadrant) {
  const double gapMiddle = VYRMathI2D.AngleTo(geometry.direction) + 45 - 90.0 * (quadrant - 1);
  const double start = VYRNormalizeAngle(VYRToRadians(gapMiddle + kGapDegrees / 2));
  return {geometry.center, radius, start, start + VYRToRadians(360 - kGapDegrees)};
}

}  // namespace

HRESULT VYRDrwThread::Build() {
  if (isBuilding_) return S_OK;
  const VYRScopedValue building(isBuilding_, true);
  std::optional<CenterGeometry> geometry = ComputeCenterAndRadius();
  if (!geometry) return S_OK;
  const std::optional<double> threadRadius = ComputeThreadRadius(*geometry);
  if (!threadRadius) {
    isComputed_ = false;
    return S_OK;
  }
  geometry->threadRadius = *threadRadius;
  Publish(*geometry);
  return S_OK;
}

ThreadType VYRDrwThread::GetThreadType() {
  const auto type = static_cast<ThreadType>(Attributes().GetInteger(Keys::GetKeyDrwThreadThreadType()));
  VYRCheck(type == ThreadType::kInside || type == ThreadType::kOutside, "Bad value set on attribut", kAssertPlain);
  return type;
}

double VYRDrwThread::GetDefaultThreadRadius(double circleRadius) {
  // A thread of radius 6 is 1 deep, and its depth grows by an eighth of its radius.
  const double depth = (circleRadius - 6) * 0.125 + 1;
  if (GetThreadType() == ThreadType::kOutside) return circleRadius + depth;
  return circleRadius > depth ? circleRadius - depth : circleRadius;
}

// The type and the quadrant are drawn as they are stored, so the display is told at once: the build that usually
// follows may fail, and then it tells nothing.
void VYRDrwThread::SetThreadTypeAndQuadrant(int quadrant, ThreadType type) {
  const VYRScopeExit redraw([this] { VYRDfsVisuEventsToolbox::DispatchModify(GetImpl()); });
  Attributes().SetInteger(Keys::GetKeyDrwThreadThreadType(), static_cast<int>(type));
  if (quadrant < 0 || quadrant > kLastQuadrant) return;
  QuadrantWord word = QuadrantWord::Read(Attributes());
  word.quadrant = quadrant;
  word.Write(Attributes());
}

HRESULT VYRDrwThread::SetLineType(int lineType) {
  if (lineType < 1 || lineType > kLastLineType) return E_INVALIDARG;
  QuadrantWord word = QuadrantWord::Read(Attributes());
  word.lineType = lineType;
  return word.Write(Attributes());
}

// None without a stored geometry or a radius. A stored thread radius outweighs the stored type.
std::optional<VYRMathCircleArc2D> VYRDrwThread::FindThreadArc(ThreadType* type) {
  const std::optional<CenterGeometry> geometry = ReadCenterGeometry(Attributes());
  if (!geometry) return std::nullopt;
  const bool isStored = geometry->threadRadius > 0;
  const double radius = isStored ? geometry->threadRadius : GetDefaultThreadRadius(geometry->radius);
  if (type != nullptr) *type = isStored ? geometry->GetThreadSide() : GetThreadType();
  if (radius <= 0) return std::nullopt;
  return MakeThreadArc(*geometry, radius, QuadrantWord::Read(Attributes()).quadrant);
}

HRESULT VYRDrwThread::ComputeThreadArc(VYRMathCircleArc2D* arc, int* quadrant, ThreadType* type, int* lineType) {
  const QuadrantWord word = QuadrantWord::Read(Attributes());
  if (quadrant != nullptr) *quadrant = word.quadrant;
  if (lineType != nullptr) *lineType = word.GetShownLineType();
  if (const auto found = FindThreadArc(type); found && arc != nullptr) *arc = *found;
  return S_OK;
}

HRESULT VYRDrwThread::AppendThreadArc(std::vector<VYRMathCircleArc2D>& arcs, int& quadrant, ThreadType& type) {
  quadrant = QuadrantWord::Read(Attributes()).quadrant;
  if (const auto found = FindThreadArc(&type)) arcs.push_back(*found);
  return S_OK;
}

HRESULT VYRDrwThread::SetThreadGeometry(const VYRBaseUnknown_var& reference, double threadRadius, double circleRadius,
                                        const VYRMathPoint2D& center) {
  if (!reference.Answers<VYRISpecObject>()) return E_FAIL;
  // Refused before anything changes: the stored geometry takes no value that is not finite, and the thread would keep
  // its new reference with its old geometry.
  if (!VYRAreFinite(std::array{threadRadius, circleRadius, center.x, center.y})) return E_INVALIDARG;
  ReleaseReferences(reference);
  AddReference(reference);

  CenterGeometry geometry = ReadGeometryToRebuild();
  geometry.center = center;
  geometry.radius = circleRadius;
  geometry.threadRadius = threadRadius;
  VYR_RETURN_IF_FAILED(StoreCenterGeometry(Attributes(), geometry));
  Cache(center, circleRadius);
  isComputed_ = true;
  return S_OK;
}

HRESULT VYRDrwThread::GetGenExternalLink(VYRBaseUnknown_var& link) {
  const VYRListValVYRISpecObject_var references = VYRDrwCenterLine::ListReferences();
  if (link || references.IsEmpty()) return E_FAIL;
  link = VYRIDftGenExternalLink_var(references[1]);
  return link ? S_OK : E_NOINTERFACE;
}

HRESULT VYRDrwThread::IsPointingTo(const VYRBaseUnknown_var& object, bool& pointing) {
  pointing = false;
  VYR_REQUIRE_POINTER(object, E_UNEXPECTED);
  const VYRListValVYRISpecObject_var references = VYRDrwCenterLine::ListReferences();
  if (references.IsEmpty()) return S_OK;
  if (IsConnector(references[1])) return VYRCntrUtilities::AmIPointing(references[1], object, pointing);
  pointing = references[1] == object || (references.Size() >= 2 && references[2] == object);
  return S_OK;
}
