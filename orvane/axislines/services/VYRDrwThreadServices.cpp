/*
 * Answers how a thread is drawn and what it is linked to, and puts the faces around threads in
 * order. The questions about links rest on the thread's reference list, which counts from 1 and
 * whose first entry decides the kind of link and leads to the body. The face lists are changed in
 * place, and a face, its diameter and its measured circle share one position, so they have to be
 * moved together.
 */
#include "orvane/axislines/services/VYRDrwThreadServices.h"

#include <cmath>
#include <utility>

#include "host/drawing/interfaces/VYRIDftStandard.h"
#include "host/projection/VYRAnnViewContAccessTool.h"
#include "host/projection/connectors/VYRCntrUtilities.h"
#include "host/solid/interfaces/VYRIProduct.h"
#include "host/solid/topology/VYRBody.h"
#include "orvane/axislines/features/VYRDrwThread.h"
#include "orvane/axislines/model/LineContext.h"
#include "orvane/axislines/services/VYRDrwAxisLineServices.h"
#include "orvane/brep/VYRDrwFaceAnalyzer.h"
#include "orvane/support/VYRAssert.h"

namespace {

struct SeenCircle {
  VYRMathPoint2D center;
  double radius = 0;
};

// Anything but S_OK from either reading, S_FALSE included, counts as no circle.
std::optional<SeenCircle> GetSeenCircle(VYRDrwFaceAnalyzer analyzer) {
  SeenCircle circle;
  if (analyzer.GetRadius(circle.radius) != S_OK || analyzer.GetCenter(circle.center) != S_OK) return std::nullopt;
  return circle;
}

// A missing circle is like nothing, not even another missing one, so faces without a circle are
// not brought together.
bool AreAlike(const std::optional<SeenCircle>& first, const std::optional<SeenCircle>& second) {
  return first && second && first->center.DistanceTo(second->center) < LengthTolerance() &&
         std::abs(first->radius - second->radius) < LengthTolerance();
}

}  // namespace

HRESULT VYRDrwThreadServices::BuildFast(const VYRIDrwThread_var& thread, VYRListPtrVYRFace& faces,
                                        VYRRawColldouble& diameters) {
  const VYRHandle<VYRDrwThread> implementation(thread);
  return implementation ? implementation->BuildFromFaces(faces, diameters) : E_FAIL;
}

HRESULT VYRDrwThreadServices::DrawFullCircle(const VYRBaseUnknown_var& thread, bool& isFullCircle) {
  VYR_REQUIRE_HANDLE(thread.Answers<VYRIDrwThread>(), E_UNEXPECTED);
  const VYRIDftElementWithStandard_var element(thread);
  VYR_REQUIRE(element, "", E_UNEXPECTED);

  VYRUnicodeString representation;
  if (const VYRIDftStandard_var standard = element->GetStandard()) {
    standard->GetString("DressUp.Thread.ThreadRepresentation", 1, representation);
  }
  // An explicit setting in the standard wins over its name: "Arc circle" gives an open arc even
  // under ANSI. Any other text, or no standard at all, leaves the choice to the name.
  if (representation == "Circle" || representation == "Arc circle") {
    isFullCircle = representation == "Circle";
  } else {
    const VYRUnicodeString name = VYRAnnViewContAccessTool::GetDrwStandardName(thread);
    isFullCircle = name == "ANSI" || name == "ASME" || name == "JIS";
  }
  return S_OK;
}

// Both outputs are cleared first, so no old handle survives a failure. E_FAIL can still come with
// one of them set, when only the other was not found.
HRESULT VYRDrwThreadServices::GetBody(const VYRIDrwThread_var& thread, VYRBody_var& body, VYRIProduct_var& product) {
  body = nullptr;
  product = nullptr;
  const VYRListValVYRISpecObject_var references = ListReferencesOf(thread);
  if (references.IsEmpty() || !references[1].Answers<VYRIConnector>()) return E_FAIL;
  // The update comes first so that body and product are both read from the connector's updated
  // state.
  UpdateConnector(references[1]);
  body = VYRCntrTopoUtilities::GetBodyFromConnector(references[1]);
  product = VYRCntrUtilities::GetProduct(references[1]);
  return body && product ? S_OK : E_FAIL;
}

HRESULT VYRDrwThreadServices::GetLinkType(const VYRIDrwThread_var& thread, unsigned& linkType) {
  VYR_REQUIRE_HANDLE(thread, E_UNEXPECTED);
  const VYRListValVYRISpecObject_var references = ListReferencesOf(thread);
  if (references.IsEmpty()) {
    linkType = kThreadLinkNone;
  } else if (!IsConnector(references[1])) {
    linkType = kThreadLinkGeometry2D;
  } else {
    linkType = IsConnectorToResult(references[1]) ? kThreadLinkResult : kThreadLinkConnector;
  }
  // The support bit is added to the bit of the first reference: a plain connector with a second
  // reference gives 4 + 8 = 12, and 2D geometry alone gives 2.
  if (references.Size() >= 2) linkType |= kThreadLinkSupport;
  return S_OK;
}

HRESULT VYRDrwThreadServices::GetPathObject(std::u16string_view pickName, const VYRBaseUnknown_var& thread,
                                            VYRIPathObject_var& path) {
  return VYRDrwAxisLineServices::GetPathObject(pickName, thread, path);
}

HRESULT VYRDrwThreadServices::RemoveInvalidFacesArrangeFaceListSequence(
    VYRListPtrVYRFace& faces, VYRRawColldouble& diameters, const VYRIHlrView_var& hlrView,
    const VYRIProduct_var& product, const VYRIView_var& view, const VYRMathTransformation* transformation,
    const VYRMathPlane& plane) {
  if (faces.IsEmpty() || diameters.IsEmpty() || !hlrView || !product || !view) return E_INVALIDARG;
  // One or two faces return here, before the unseen ones are removed and before the number of
  // diameters is checked, so both lists stay untouched.
  if (faces.Size() < 3) return S_OK;
  if (diameters.Size() < faces.Size()) return E_INVALIDARG;
  RemoveUnseenFaces(faces, diameters, hlrView, product);

  VYRList<std::optional<SeenCircle>> circles;
  // Measured after the removal, so that the positions match those of the faces that are left.
  for (const VYRFace_var& face : faces) circles.Append(GetSeenCircle({face, plane, view, product, transformation}));

  // Each face pulls one of its kind next to it, even past one that is there already; callers rely on that order.
  for (int position = 1; position < faces.Size(); ++position) {
    const int next = position + 1;
    // The search begins behind next and does not test next itself. With A1 A2 B A3, the first pass
    // swaps A2 and A3, and the second swaps B and A2, which ends in A1 A3 A2 B.
    for (int other = next + 1; other <= faces.Size(); ++other) {
      if (!AreAlike(circles[position], circles[other])) continue;
      std::swap(faces[next], faces[other]);
      std::swap(diameters[next], diameters[other]);
      std::swap(circles[next], circles[other]);
      break;
    }
  }
  return S_OK;
}
