// How VYRDrwThread takes its radius from a part: from a technological result or from a threadable list.

#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/graphics/VYRGraphicAttributeSet.h"
#include "host/projection/connectors/VYRCntrUtilities.h"
#include "host/projection/interfaces/VYRIDftGenViewLinks.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/solid/interfaces/VYRIProduct.h"
#include "host/solid/interfaces/VYRIPrtPart.h"
#include "host/solid/topology/VYRBody.h"
#include "host/system/VYRScope.h"
#include "orvane/axislines/features/VYRDrwThread.h"
#include "orvane/axislines/model/LineContext.h"
#include "orvane/axislines/model/VYRIDrwAxisCenterModel.h"
#include "orvane/brep/VYRDrwFaceAnalyzer.h"
#include "orvane/support/VYRAssert.h"

namespace {

// Null for a plain hole.
VYRIPrtTechResThread_var GetTechResultThread(const VYRBaseUnknown_var& result) {
  // Hole results are tried first, as they only lead to a thread; anything else has to be a thread
  // result itself, or the conversion gives null.
  if (const VYRIPrtTechResHole_var hole = result) return hole->IsThreaded() ? hole->GetThread() : nullptr;
  return result;
}

// None, not 0, when there is no thread or its diameter is negligible: FindPrescribedRadius passes
// that on, and Build then marks the thread as not computed. A diameter of 8 gives 4.
std::optional<double> GetResultRadius(const VYRBaseUnknown_var& result) {
  const VYRIPrtTechResThread_var thread = GetTechResultThread(result);
  const double radius = thread ? thread->GetDiameter() / 2 : 0;
  return radius > LengthTolerance() ? std::optional(radius) : std::nullopt;
}

// Half the diameter that is listed for the connector's face; 0 without one.
double GetFaceThreadRadius(const VYRISpecObject_var& reference, const VYRListPtrVYRFace& faces,
                           const VYRRawColldouble& diameters) {
  if (!IsConnectorTo3D(reference)) return 0;
  for (const VYRListValVYRBaseUnknown_var& cells : VYRCntrTopoUtilities::GetCellsFromConnector(reference)) {
    for (const VYRFace_var& face : VYRQueryAll<VYRFace>(cells)) {
      // Locate counts from 1 and gives 0 for a face that is not listed. The diameters run parallel
      // to the faces, so a match at position 3 with diameters[3] = 12 gives 6. The first match
      // wins.
      if (const int position = faces.Locate(face)) return diameters[position] / 2;
    }
  }
  return 0;
}

// That of the outermost tool around a feature.
VYRBody_var FindResultBody(VYRISpecObject_var feature) {
  // Each step replaces the body with that of the next tool outwards, so the last one stays. A null
  // feature, or one without a tool as its father, gives null.
  VYRBody_var body;
  while (const VYRIMechanicalTool_var tool = feature ? feature->GetFather() : nullptr) {
    body = tool->GetResultBody();
    feature = tool->GetAssembledFeature();
  }
  return body;
}

}  // namespace

void RemoveUnseenFaces(VYRListPtrVYRFace& faces, VYRRawColldouble& diameters, const VYRIHlrView_var& hlrView,
                       const VYRIProduct_var& product) {
  // Runs backwards, because a removal shifts only positions that were already visited. Both lists
  // lose the same position and so stay paired.
  for (int position = faces.Size(); position >= 1; --position) {
    if (!hlrView->GetItemsOfFace(faces[position], product).IsEmpty()) continue;
    faces.RemovePosition(position);
    diameters.RemovePosition(position);
  }
}

std::optional<double> VYRDrwThread::ComputeThreadRadius(const CenterGeometry& geometry) {
  const VYRListValVYRISpecObject_var references = VYRDrwCenterLine::ListReferences();
  const std::optional<double> radius = FindPrescribedRadius(references, geometry.threadRadius);
  // No radius goes back as it is and stops the build. A value below the tolerance means that
  // nothing is prescribed: a thread on a point keeps its stored radius, and any other derives one
  // from its circle. A circle of radius 14 has depth 2 and gives 16 outside or 12 inside.
  if (!radius || *radius >= LengthTolerance()) return radius;
  const bool isOnPoint = !references.IsEmpty() && references[1].Answers<IDMPoint2D>();
  return isOnPoint ? geometry.threadRadius : GetDefaultThreadRadius(geometry.radius);
}

std::optional<double> VYRDrwThread::FindPrescribedRadius(const VYRListValVYRISpecObject_var& references,
                                                         double storedRadius) {
  if (references.IsEmpty()) return storedRadius;
  const VYRISpecObject_var& first = references[1];
  // The supplied radius stays in its member after the build that used it, so the flag is what
  // keeps it out of other builds.
  const std::optional<double> supplied = keepsCachedGeometry_ ? suppliedThreadRadius_ : std::nullopt;
  if (references.Size() == kSupportPosition) {
    // A supplied radius spares reading the threadable list.
    return supplied ? supplied : ReadThreadableList(first, references[kSupportPosition]);
  }

  if (references.Size() == 1) {
    if (first.Answers<VYRIDftGenExternalLink>()) return storedRadius;
    const VYRITerTechResBase_var result = VYRCntrUtilities::GetPointedSpecFeat(first);
    // A result without a usable thread, such as a plain hole, ends here with none; it does not
    // fall back to the radius of the circle.
    if (result) return GetResultRadius(result);
    // In newer models, a thread in a generated drawing with neither a result nor a second
    // reference counts as having lost its support. Older models and other drawings go on to the
    // default radius.
    const bool needsSupport = GetModelVersion(GetImpl()) >= kGeneratedThreadNeedsSupportSinceVersion;
    if (needsSupport && IsOwnedByGeneratedDrawing()) return std::nullopt;
  }
  return supplied.value_or(0);
}

std::optional<double> VYRDrwThread::ReadThreadableList(const VYRISpecObject_var& circle,
                                                       const VYRISpecObject_var& support) {
  const VYRIGenDrwThreadableList_var list(support);
  if (!list) return std::nullopt;
  VYRListPtrVYRFace faces;
  VYRRawColldouble diameters;
  VYRRawColldouble pitches;
  if (FAILED(list->GetThreadData(FindResultBody(support), faces, diameters, pitches))) {
    // In a generated drawing an unreadable list means that the support is lost. Elsewhere 0 lets
    // ComputeThreadRadius fall back to a default.
    return IsOwnedByGeneratedDrawing() ? std::nullopt : std::optional(0.0);
  }
  // A single diameter holds for the whole support, so no face has to match. With several, lists of
  // unequal size cannot be paired and prescribe nothing.
  if (diameters.Size() == 1) return diameters[1] / 2;
  return faces.Size() == diameters.Size() ? GetFaceThreadRadius(circle, faces, diameters) : 0;
}

void VYRDrwThread::SetThreadFromFace(const VYRDrwFaceReference& face, const std::optional<VYRMathPoint2D>& center,
                                     std::optional<double> circleRadius, const VYRBaseUnknown_var& support,
                                     std::optional<double> threadRadius) {
  VYR_REQUIRE_HANDLE(support);
  RemoveReferences();
  // A technological result is pointed to by the connector itself and stays the only reference. Any
  // other support is added as the second one. FindPrescribedRadius tells the two cases apart by
  // that count.
  const bool isOnResult = support.Answers<VYRIPrtTechResHole>() || support.Answers<VYRIPrtTechResThread>();
  const VYRISpecObject_var connector = CreateConnector(face, isOnResult ? support : nullptr);
  if (!connector) return;
  AddReference(connector);
  current_ = face;
  Cache(center, circleRadius);
  if (isOnResult) {
    BuildFromTechResult(support);
    return;
  }

  AddReference(support);
  // Before the build, whose event has the arc drawn.
  const bool isHidden =
      SUCCEEDED(VYRDrwFaceAnalyzer(face.face, {}, GetViewOf(GetImpl()), face.product, nullptr, true).GetShowMode());
  SetLineType(static_cast<int>(isHidden ? LineType::kDashed : LineType::kSolid));
  // Has to be set before the build, which reads it through FindPrescribedRadius while the flag
  // below is up. Without a value, the build reads the threadable list instead.
  suppliedThreadRadius_ = threadRadius;
  const VYRScopedValue keeping(keepsCachedGeometry_, true);
  Build();
}

HRESULT VYRDrwThread::BuildFromTechResult(const VYRBaseUnknown_var& technologicalResult) {
  VYR_REQUIRE_POINTER(technologicalResult, E_UNEXPECTED);
  std::optional<CenterGeometry> geometry = ComputeCenterAndRadius(technologicalResult);
  // Even a geometry that was found is not stored while the line counts as not computed.
  if (!geometry || !isComputed_) return E_FAIL;
  const std::optional<double> radius = GetResultRadius(technologicalResult);
  // Without a radius in the result, a generated drawing marks the thread as not computed, while
  // any other accepts the default. The geometry is stored in both cases, and the call succeeds.
  isComputed_ = radius || !IsOwnedByGeneratedDrawing();
  geometry->threadRadius = radius ? *radius : GetDefaultThreadRadius(geometry->radius);
  StoreCenterGeometry(Attributes(), *geometry);
  return S_OK;
}

HRESULT VYRDrwThread::BuildFromFaces(VYRListPtrVYRFace& faces, VYRRawColldouble& diameters) {
  if (faces.Size() != diameters.Size()) return E_FAIL;
  std::optional<CenterGeometry> geometry = ComputeCenterAndRadius();
  if (!geometry) return E_FAIL;

  const VYRListValVYRISpecObject_var references = VYRDrwCenterLine::ListReferences();
  // With two references the connector's face must be among the given ones. If it is not, the
  // previous thread radius stays in the geometry, which is still stored, but the thread is not
  // computed.
  if (references.Size() == 2 && !faces.IsEmpty()) {
    const double radius = GetFaceThreadRadius(references[1], faces, diameters);
    if (radius > LengthTolerance()) {
      geometry->threadRadius = radius;
    } else {
      isComputed_ = false;
    }
  }
  // Comes after the radius is looked up, because the check removes unseen faces from the caller's
  // lists and the connector's own face may be among them.
  if (!references.IsEmpty() && FAILED(CheckThreadFaces(references[1], faces, diameters))) isComputed_ = false;
  StoreCenterGeometry(Attributes(), *geometry);
  return S_OK;
}

// A thread is worth drawing when the view shows half a turn of its faces.
HRESULT VYRDrwThread::CheckThreadFaces(const VYRISpecObject_var& reference, VYRListPtrVYRFace& faces,
                                       VYRRawColldouble& diameters) {
  // An empty list passes, but a list that becomes empty once the unseen faces are removed ends
  // with a total of 0 and fails.
  if (faces.IsEmpty()) return S_OK;
  const VYRIView_var view = GetViewOf(GetImpl());
  const VYRIHlrView_var hlrView = VYRGetHlrView(view);
  VYR_REQUIRE_HANDLE(hlrView, E_UNEXPECTED);
  if (!IsConnector(reference)) return E_FAIL;
  const VYRMathTransformation placement = GetReferenceTransformation(reference);
  const VYRIProduct_var product = VYRCntrUtilities::GetProduct(reference);
  // Leaves only faces with at least one drawn item, which the loop relies on when it takes the
  // first item of each.
  RemoveUnseenFaces(faces, diameters, hlrView, product);

  double total = 0;
  VYRIDrawItem_var counted;
  // The last face does not count; which threads stored drawings show relies on that.
  for (int position = 1; position < faces.Size(); ++position) {
    VYRDrwFaceAnalyzer analyzer(faces[position], GetViewPlaneOf(view), view, product, &placement);
    const VYRIDrawItem_var item = hlrView->GetItemsOfFace(faces[position], product)[1];
    double angle = 0;
    // Neighbouring faces drawn by the same item count once. The comparison is only with the item
    // counted last, so the order of the faces matters.
    if (analyzer.GetAngle(angle, true) != S_OK || (total != 0 && item == counted)) continue;
    total += angle;
    counted = item;
  }
  // Two quarter turns add up to half a turn and pass; one alone does not. The angular tolerance is
  // in degrees and is converted before it is subtracted.
  return total >= VYRPI - VYRToRadians(GetDrwTolerance(DrwToleranceType::kAngle)) ? S_OK : E_FAIL;
}

HRESULT VYRDrwThread::GetThreadSupport(VYRBaseUnknown_var& support) {
  support = nullptr;
  const VYRAttrKey key = VYRKeySetDraftCatalog::GetKeyDrwCenterLineEltList();
  const int count = Attributes().GetListSize(key);
  const VYRISpecObject_var connector = count > 0 ? Attributes().GetSpecObject(key, 1) : nullptr;
  if (!IsConnector(connector)) return E_FAIL;

  // A single reference leads to the thread behind the connector, and a plain hole leaves the
  // support null, so the call fails. So does any count that neither branch handles.
  if (count == 1) {
    support = GetTechResultThread(VYRCntrUtilities::GetPointedSpecFeat(connector));
  } else if (count == kSupportPosition) {
    // Asking for the support also changes state: the connector is updated before its product is
    // read, and that product stays in current_. The product link is valuated only for a product
    // outside a part document.
    UpdateConnector(connector);
    const VYRIProduct_var product = VYRCntrUtilities::GetProduct(connector);
    current_.product = product;
    if (product && !IsInPartDocument(product)) ValuateProductLink();
    support = Attributes().GetSpecObject(key, kSupportPosition);
  }
  return support ? S_OK : E_FAIL;
}
