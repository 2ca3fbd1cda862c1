// The views of a 2D layout are not generated. They have a projection plane, and report every other call.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/system/VYRRegistration.h"
#include "host/system/session/VYREnvironment.h"
#include "orvane/support/VYRAssert.h"
#include "orvane/views/generative/VYRGenerSpecAdapter.h"

namespace {

// Only the two vector accessors below consult this variable; the other refusals are reported
// whatever its value.
constexpr char kSilencingVariable[] = "ALLOW_PVQ_DEPRECIATION";

// Reports the call and hands back E_FAIL, so that a method with an HRESULT can refuse in one
// return statement. For GetSectionType the text reads "GetSectionType is deprecated for PVQ".
HRESULT Refuse(std::string_view operation) {
  VYRReportAssertion(std::string(operation) + " is deprecated for PVQ");
  return E_FAIL;
}

// For methods that return a value and so have no status to give. The result is value-initialized:
// 0, false, a null handle, an empty list or an empty optional. Do not use it with HRESULT, where
// that value would be 0, which is S_OK; those methods return Refuse directly.
template <class Result>
Result RefuseWith(std::string_view operation) {
  Refuse(operation);
  return {};
}

// Overrides the calls to be refused; what is not overridden, such as the projection plane, is left
// to the adapter. No override reads its arguments or writes to its output arguments, so callers
// must check the status or set their variables beforehand. Each body names __func__ itself,
// because inside a shared helper it would give the helper's name.
class VYRViewPVQExtIGenerSpec : public VYRGenerSpecAdapter {
 public:
  void Set2Dto3DVector(const VYRMathVector2D&) override {
    // The static is set on the first call and kept for the life of the process, so a later change
    // of the environment has no effect.
    static const bool isSilent = VYRIsEnvSet(kSilencingVariable);
    if (!isSilent) Refuse(__func__);
  }

  // Returns the same default vector whether silenced or not; the variable only decides whether the
  // call is reported. The flag is separate from that of Set2Dto3DVector, and is read on the first
  // call of this method.
  VYRMathVector2D Get2Dto3DVector() override {
    static const bool isSilent = VYRIsEnvSet(kSilencingVariable);
    if (!isSilent) Refuse(__func__);
    return {};
  }

  // The handle is not assigned; E_FAIL is the only answer.
  HRESULT GetDrwAxisSysteme(VYROutHandle) override { return Refuse(__func__); }
  HRESULT SetDrwAxisSysteme(const VYRBaseUnknown_var&) override { return Refuse(__func__); }
  HRESULT GetAxisSysteme(VYRBaseUnknown_var&, VYRBaseUnknown_var&) override { return Refuse(__func__); }
  HRESULT SetAxisSysteme(const VYRBaseUnknown_var&, const VYRBaseUnknown_var&) override { return Refuse(__func__); }
  HRESULT GetAxisSystemeOrigin(VYRMathPoint&) override { return Refuse(__func__); }
  // The optional flag behind the pointer is not written either, here and in the other getters that
  // take one.
  HRESULT GetFilletRep(FilletRep&, bool*) override { return Refuse(__func__); }
  HRESULT SetFilletRep(FilletRep) override { return Refuse(__func__); }
  HRESULT GetDressUpGeneration(std::string_view, bool&, bool*) override { return Refuse(__func__); }
  HRESULT SetDressUpGeneration(std::string_view, bool) override { return Refuse(__func__); }
  // The 0 returned here cannot be told from a mode whose value is 0, as the method has no status.
  int GetHiddenLinesMode(bool*) override { return RefuseWith<int>(__func__); }
  void SetHiddenLinesMode(int) override { Refuse(__func__); }
  int GetUse3DSpec(bool*) override { return RefuseWith<int>(__func__); }
  void SetUse3DSpec(int) override { Refuse(__func__); }
  int GetWireframeExtractionMode(bool*) override { return RefuseWith<int>(__func__); }
  void SetWireframeExtractionMode(int) override { Refuse(__func__); }
  bool Get3DPointExtractionMode(bool*) override { return RefuseWith<bool>(__func__); }
  void Set3DPointExtractionMode(bool) override { Refuse(__func__); }
  HRESULT Get3DColorInheritance(bool&, bool*) override { return Refuse(__func__); }
  HRESULT Set3DColorInheritance(bool) override { return Refuse(__func__); }
  HRESULT Get3DPointsSymbol(int&, bool*) override { return Refuse(__func__); }
  HRESULT Set3DPointsSymbol(int) override { return Refuse(__func__); }
  HRESULT GetRepresentationMode(RepresentationMode&) override { return Refuse(__func__); }
  HRESULT SetRepresentationMode(RepresentationMode) override { return Refuse(__func__); }
  HRESULT InitViewAttributes() override { return Refuse(__func__); }
  HRESULT AddOperator(const VYRBaseUnknown_var&) override { return Refuse(__func__); }
  // An empty list, so a loop over the operators simply does nothing.
  VYRListValVYRISpecObject_var GetOperatorList() override { return RefuseWith<VYRListValVYRISpecObject_var>(__func__); }
  // This and the four getters below give a null handle, which callers must test before use.
  VYRISpecObject_var GetSectionFeature() override { return RefuseWith<VYRISpecObject_var>(__func__); }
  VYRISpecObject_var GetProjectionFeature() override { return RefuseWith<VYRISpecObject_var>(__func__); }
  VYRISpecObject_var GetDetailFeature() override { return RefuseWith<VYRISpecObject_var>(__func__); }
  VYRISpecObject_var GetBreakViewFeature() override { return RefuseWith<VYRISpecObject_var>(__func__); }
  VYRISpecObject_var GetBreakOutFeature() override { return RefuseWith<VYRISpecObject_var>(__func__); }
  // Being empty, the list passes the test in VYRDrwHRVToolbox::IsBreakoutViewCompatibleWithHRV,
  // which then judges only the further breakouts that its caller hands in.
  VYRListValVYRISpecObject_var GetBreakOutFeatureList() override {
    return RefuseWith<VYRListValVYRISpecObject_var>(__func__);
  }
  // The three counts are 0, in keeping with the null features above.
  int GetSectionNumber() override { return RefuseWith<int>(__func__); }
  int GetProjectionNumber() override { return RefuseWith<int>(__func__); }
  int GetClippingNumber() override { return RefuseWith<int>(__func__); }
  HRESULT AddSection(const VYRISketch_var&, bool, int, const VYRMathVector&, const VYRIView_var&, int,
                     const VYRBaseUnknown_var&, const VYRBaseUnknown_var&) override {
    return Refuse(__func__);
  }
  // With no return value, the report is the only sign that nothing was added.
  void AddProjection(const VYRISketch_var&, const VYRMathVector&, const VYRIView_var&) override { Refuse(__func__); }
  HRESULT AddClipping(const VYRBaseUnknown_var&, const VYRBaseUnknown_var&, bool) override { return Refuse(__func__); }
  void AddBreakView(const VYRBaseUnknown_var&, const VYRMathVector2D&, const VYRListValVYRISpecObject_var&,
                    const VYRListValVYRISpecObject_var&) override {
    Refuse(__func__);
  }
  HRESULT AddBreakOut(const VYRBaseUnknown_var&, const VYRMathVector&, const VYRMathPlane&,
                      const VYRMathPlane&) override {
    return Refuse(__func__);
  }
  // The list is not emptied here, unlike in VYRGenerSpec::GetSection: points that the caller left
  // in it are still there afterwards.
  void GetSection(std::vector<VYRMathPoint>&, bool&, VYRMathVector&) override { Refuse(__func__); }
  HRESULT GetSectionProfile(std::vector<VYRMathPoint2D>&, bool&, VYRMathVector&) override { return Refuse(__func__); }
  int GetSectionType() override { return RefuseWith<int>(__func__); }
  HRESULT GetProjectionProfile(std::array<VYRMathPoint, 2>&, VYRMathVector&) override { return Refuse(__func__); }
  HRESULT GetDetailProfile(bool&, std::vector<VYRMathPoint2D>&, double&) override { return Refuse(__func__); }
  // The radius is not set to 0 as it is in VYRGenerSpec, so a caller that takes 0 for "no
  // clipping" must set it beforehand.
  void GetClipping(VYRMathPoint&, double&, VYRMathVector&) override { Refuse(__func__); }
  void GetClipping(VYRISketch_var&, VYRMathVector&) override { Refuse(__func__); }
  void GetBreakView(VYRMathVector2D&) override { Refuse(__func__); }
  HRESULT GetBreakViewInfo(VYRMathVector2D&, VYRListValVYRISpecObject_var&, VYRListValVYRISpecObject_var&,
                           VYRRawColldouble&, VYRRawColldouble&) override {
    return Refuse(__func__);
  }
  HRESULT GetOriginCallout(VYRIDrwCalloutAccess_var&) override { return Refuse(__func__); }
  // The empty optional says that there is no box, which differs from a box of no size.
  std::optional<VYRMathBox2D> GetBBoxOf2DGeneratedGeom() override {
    return RefuseWith<std::optional<VYRMathBox2D>>(__func__);
  }
  HRESULT Get3DMgt(VYROutHandle) override { return Refuse(__func__); }
  HRESULT GetImageMode(int&, bool*) override { return Refuse(__func__); }
  HRESULT SetImageMode(int, bool) override { return Refuse(__func__); }
  // The overloads for image precision report the same name, since __func__ carries no parameter
  // types.
  HRESULT GetImageDPIPrecision(int&, int&, double&, double&) override { return Refuse(__func__); }
  HRESULT GetImageDPIPrecision(int&, double&, double&) override { return Refuse(__func__); }
  HRESULT SetImageDPIPrecision(int, int, double, double) override { return Refuse(__func__); }
  HRESULT SetImageDPIPrecision(int, double, double) override { return Refuse(__func__); }
  HRESULT GetOcclusionCullingMode(bool&) override { return Refuse(__func__); }
  HRESULT SetOcclusionCullingMode(bool) override { return Refuse(__func__); }
  HRESULT GetLimitBoundingBox(double&) override { return Refuse(__func__); }
  HRESULT SetLimitBoundingBox(double) override { return Refuse(__func__); }
  HRESULT GetHRVparameters(int&) override { return Refuse(__func__); }
  HRESULT SetHRVparameters(int) override { return Refuse(__func__); }
};

// The constructor of this constant does the registration during static initialization. The class
// is local to this namespace, so other sources reach it through the interface and the view type
// named here.
const VYRRegistration<VYRViewPVQExtIGenerSpec, VYRIGenerSpec> registration{VYRClassKind::kCodeExtension, DfViewPVQ};

}  // namespace
