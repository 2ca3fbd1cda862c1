// Creates the operators of a view and registers them on it.

#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRIDftPublic.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIDrwFactory.h"
#include "host/solid/interfaces/VYRIProduct.h"
#include "orvane/support/VYRDrwTraces.h"
#include "orvane/views/generative/VYRGenerSpec.h"
#include "orvane/views/operators/VYRDrwOperatorCreators.h"
#include "orvane/views/operators/ViewingSide.h"

namespace {

using Keys = VYRKeySetDraftCatalog;

// Each Add method follows the same path: it creates an operator, registers it under the operator
// key of the view, gives it its geometry and lets it subscribe last. The operator lookups of
// VYRGenerSpec read the same key, so an operator that is not registered is not found by them.
// AddOperator takes an operator that exists already and also makes it an input of the HLR view.
// Depending on the method, a failed creation is traced, returned or passed over in silence.
void Register(const VYRISpecAttrAccess_var& view, const VYRISpecObject_var& viewOperator) {
  view->SetSpecObject(Keys::GetKeyViewOperator(), viewOperator);
}

// S_FALSE for an operator that is no subscriber. One whose view has no axis system to follow counts as subscribed.
HRESULT Subscribe(const VYRIDrwSubscriber_var& viewOperator) {
  // S_FALSE still passes a SUCCEEDED test, so callers that need a subscriber must compare with
  // S_OK.
  if (!viewOperator) return S_FALSE;
  viewOperator->Subscribe();
  return S_OK;
}

void StoreSectionMode(const VYRISpecObject_var& section, int mode) {
  // The attribute is added even when the mode is then turned down, so a section made here has the
  // attribute but perhaps no value in it.
  section->AddAttribute(kSectionMode, TCKind::kInteger);
  if (mode < static_cast<int>(UprightMode::kAsFolded) || mode > static_cast<int>(UprightMode::kKeepVertical)) return;
  VYRISpecAttrAccess_var(section)->SetInteger(kSectionMode, mode);
}

void AddBrokenLines(VYRIDrwFactory& factory, VYRIDrwBreakView& breakView,
                    const VYRListValVYRISpecObject_var& firstCurve, const VYRListValVYRISpecObject_var& secondCurve) {
  // A broken line without a curve on each side could not be sorted, and would spoil the view's other ones.
  if (firstCurve.IsEmpty() || secondCurve.IsEmpty()) return;
  VYRIDrwBrokenLines_var brokenLine;
  // When the creation fails the break view keeps the lines that it has, and the caller is not
  // told.
  if (FAILED(factory.CreateBrokenLines(firstCurve, secondCurve, brokenLine))) return;
  brokenLine->SetElements(firstCurve, secondCurve);
  breakView.AddBrokenLine(brokenLine);
}

// A plane is given by its origin and two directions, and one component that is not finite in any
// of them spoils it.
bool IsFinite(const VYRMathPlane& plane) {
  return plane.GetOrigin().IsFinite() && plane.GetFirstDirection().IsFinite() && plane.GetSecondDirection().IsFinite();
}

}  // namespace

// The container of the view's own feature serves as factory, so new operators are made where the
// view lives. The callers test the result for null before they use it.
VYRIDrwFactory_var VYRGenerSpec::GetFactory() const { return VYRISpecObject_var(this)->GetFeatContainer(); }

HRESULT VYRGenerSpec::AddOperator(const VYRBaseUnknown_var& viewOperator) {
  // Operators are stored and found as spec objects, so anything else is refused before the view is
  // touched.
  if (!viewOperator.Answers<VYRISpecObject>()) return E_INVALIDARG;
  Register(this, viewOperator);
  VYRISpecAttrAccess_var hlrView;
  // A view without generative behaviour is no error: the operator is registered on it all the same
  // and S_OK is returned.
  if (const VYRIDftView_var view = this; view && SUCCEEDED(view->GetGenerativeBehavior(hlrView))) {
    hlrView->SetSpecObject(Keys::GetKeyHlrViewFeatIn_Objects(), viewOperator);
  }
  return S_OK;
}

HRESULT VYRGenerSpec::AddSection(const VYRISketch_var& profile, bool unfold, int type, const VYRMathVector& direction,
                                 const VYRIView_var& calloutView, int sectionMode, const VYRBaseUnknown_var& sketch3D,
                                 const VYRBaseUnknown_var& product) {
  const VYRISection_var section = CreateSection(calloutView);
  if (!section) {
    GetDrwErrorTrace().Write("DRWERROR : VYRGenerSpec::AddSection -----> Erreur creation de section");
    return E_FAIL;
  }
  Register(this, section);
  section->DefineSection(profile, unfold, type, direction);
  // The product only matters together with a 3D sketch; without the sketch it is ignored.
  if (sketch3D) section->SetLinkTo3DSketch(sketch3D, product);
  StoreSectionMode(section, sectionMode);
  return Subscribe(section);
}

// Nothing is returned, so a projection that could not be created shows only in the error trace and
// by its absence from the view.
void VYRGenerSpec::AddProjection(const VYRISketch_var& profile, const VYRMathVector& direction,
                                 const VYRIView_var& calloutView) {
  const VYRIProjection_var projection = CreateProjection(calloutView);
  if (!projection) {
    GetDrwErrorTrace().Write("DRWERROR : VYRGenerSpec::AddProjection -----> Erreur creation de projection");
    return;
  }
  Register(this, projection);
  projection->DefineProjection(profile, direction);
  Subscribe(projection);
}

HRESULT VYRGenerSpec::AddClipping(const VYRBaseUnknown_var& profile, const VYRBaseUnknown_var& calloutView,
                                  bool quick) {
  const VYRIDrwFactory_var factory = GetFactory();
  if (!factory) return E_FAIL;
  // The preset matters because GetRepresentationMode leaves its output alone when it fails; the
  // view is then treated as exact.
  RepresentationMode mode = RepresentationMode::kExact;
  GetRepresentationMode(mode);

  VYRISpecObject_var detail;
  // An approximate view gets a quick detail even if the caller did not ask for one, because
  // SetRepresentationMode lets a true detail go only with exact geometry.
  if (quick || mode == RepresentationMode::kApproximate) {
    factory->CreateQuickDetailOperator(profile, calloutView, detail);
  } else {
    factory->CreateDetailOperator(profile, calloutView, detail);
  }
  // The results of the two creation calls are not looked at; a detail that is still null is what
  // tells of a failure.
  if (!detail) return E_FAIL;
  Register(this, detail);
  return Subscribe(detail);
}

void VYRGenerSpec::AddBreakView(const VYRBaseUnknown_var& profile, const VYRMathVector2D& direction,
                                const VYRListValVYRISpecObject_var& firstCurve,
                                const VYRListValVYRISpecObject_var& secondCurve) {
  const VYRIDrwFactory_var factory = GetFactory();
  if (!factory) return;
  // A view has one break view; each further call only breaks it once more.
  VYRIDrwBreakView_var breakView = GetBreakViewFeature();
  // Profile and direction count only on the call that creates the break view. A second call with
  // another direction adds its line and leaves the first direction in force.
  if (!breakView) {
    if (FAILED(factory->CreateBreakView(profile, breakView))) return;
    Register(this, breakView);
    breakView->SetDirection(direction);
    Subscribe(breakView);
  }
  // Reached for a new and for an existing break view. If either curve list is empty, a new break
  // view stays registered without a line.
  AddBrokenLines(*factory, *breakView, firstCurve, secondCurve);
}

HRESULT VYRGenerSpec::AddBreakOut(const VYRBaseUnknown_var& profile, const VYRMathVector& direction,
                                  const VYRMathPlane& firstPlane, const VYRMathPlane& secondPlane) {
  // The input is checked before the factory is asked, so a refused call leaves no operator behind.
  if (!profile) return E_INVALIDARG;
  // A breakout that could store neither would be half made.
  if (!direction.IsFinite() || !IsFinite(firstPlane) || !IsFinite(secondPlane)) return E_INVALIDARG;
  const VYRIDrwFactory_var factory = GetFactory();
  VYRIDftGenBreakOut_var breakOut;
  if (!factory || FAILED(factory->CreateBreakOut(profile, breakOut))) {
    GetDrwErrorTrace().Write("DRWERROR : VYRGenerSpec::AddBreakOut -----> Erreur creation de breakout");
    return E_FAIL;
  }
  Register(this, breakOut);
  breakOut->SetDirection(direction);
  breakOut->SetPlanes(firstPlane, secondPlane);
  return Subscribe(breakOut);
}
