/*
 * Declares the class through which callers read and change how a view is generated from 3D: its
 * options, the operators applied to it, their profiles, its axis system, its placement and its
 * image settings. The projection plane comes from the adapter it derives from, and the axis system
 * methods share that base's lookup, so both work on the same feature. Operators are reached by the
 * interface they answer, through the private helpers at the end. Methods differ in how they
 * report: some answer a status, others a bare value or nothing, so a caller has to look at each
 * signature before relying on an error.
 */
#pragma once

#include "host/drawing/interfaces/VYRIDrwFactory.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "orvane/views/generative/VYRGenerSpecAdapter.h"

// The generative specification of a view of a drawing. It keeps no state: every value is an attribute of the view or
// of its HLR view feature. Its operations are spread over one source file for each topic.
class VYRGenerSpec : public VYRGenerSpecAdapter {
 public:
  // VYRGenerSpecOptions.cpp
  HRESULT GetFilletRep(FilletRep& representation, bool* fromView) override;
  HRESULT SetFilletRep(FilletRep representation) override;
  // The kind is a std::string_view and does not own its characters, so an implementation that
  // keeps it must copy them.
  HRESULT GetDressUpGeneration(std::string_view kind, bool& generate, bool* fromView) override;
  HRESULT SetDressUpGeneration(std::string_view kind, bool generate) override;
  // The mode is the return value itself, so no status tells a failed read from a real mode. The
  // same holds for GetUse3DSpec.
  int GetHiddenLinesMode(bool* fromView) override;
  void SetHiddenLinesMode(int mode) override;
  int GetUse3DSpec(bool* fromView) override;
  void SetUse3DSpec(int use) override;
  HRESULT GetRepresentationMode(RepresentationMode& mode) override;
  HRESULT SetRepresentationMode(RepresentationMode mode) override;
  HRESULT InitViewAttributes() override;

  // VYRGenerSpecExtraction.cpp
  int GetWireframeExtractionMode(bool* fromView) override;
  void SetWireframeExtractionMode(int mode) override;
  bool Get3DPointExtractionMode(bool* fromView) override;
  void Set3DPointExtractionMode(bool extract) override;
  HRESULT Get3DColorInheritance(bool& inherit, bool* fromView) override;
  HRESULT Set3DColorInheritance(bool inherit) override;
  HRESULT Get3DPointsSymbol(int& symbol, bool* fromView) override;
  HRESULT Set3DPointsSymbol(int symbol) override;

  // VYRGenerSpecOperatorList.cpp
  VYRISpecObject_var GetSectionFeature() override;
  // Null is taken as no projection by the toolbox, which asks for the section first when it looks
  // for the operator of a view.
  VYRISpecObject_var GetProjectionFeature() override;
  // A detail feature alone does not make a true detail: the toolbox also requires
  // GetClippingNumber to be 0.
  VYRISpecObject_var GetDetailFeature() override;
  VYRISpecObject_var GetBreakViewFeature() override;
  VYRISpecObject_var GetBreakOutFeature() override;
  // Code that must reach more than one break-out needs this list, as GetBreakOutFeature answers a
  // single feature.
  VYRListValVYRISpecObject_var GetBreakOutFeatureList() override;
  VYRListValVYRISpecObject_var GetOperatorList() override;
  int GetSectionNumber() override;
  int GetProjectionNumber() override;
  int GetClippingNumber() override;

  // VYRGenerSpecNewOperators.cpp
  HRESULT AddOperator(const VYRBaseUnknown_var& viewOperator) override;
  // The type and the sectionMode are both plain int, so exchanging their values still compiles.
  HRESULT AddSection(const VYRISketch_var& profile, bool unfold, int type, const VYRMathVector& direction,
                     const VYRIView_var& calloutView, int sectionMode, const VYRBaseUnknown_var& sketch3D,
                     const VYRBaseUnknown_var& product) override;
  // Returns nothing, unlike AddSection, so a caller cannot learn from the call itself whether the
  // projection was added.
  void AddProjection(const VYRISketch_var& profile, const VYRMathVector& direction,
                     const VYRIView_var& calloutView) override;
  HRESULT AddClipping(const VYRBaseUnknown_var& profile, const VYRBaseUnknown_var& calloutView, bool quick) override;
  void AddBreakView(const VYRBaseUnknown_var& profile, const VYRMathVector2D& direction,
                    const VYRListValVYRISpecObject_var& firstCurve,
                    const VYRListValVYRISpecObject_var& secondCurve) override;
  // Both planes have the same type, so only their order tells them apart.
  HRESULT AddBreakOut(const VYRBaseUnknown_var& profile, const VYRMathVector& direction, const VYRMathPlane& firstPlane,
                      const VYRMathPlane& secondPlane) override;

  // VYRGenerSpecProfiles.cpp
  void GetSection(std::vector<VYRMathPoint>& points, bool& unfold, VYRMathVector& direction) override;
  // Gives the points in 2D, where GetSection gives them in space, and answers a status, which
  // GetSection does not.
  HRESULT GetSectionProfile(std::vector<VYRMathPoint2D>& points, bool& unfold, VYRMathVector& direction) override;
  int GetSectionType() override;
  // The array fixes the profile at exactly two ends.
  HRESULT GetProjectionProfile(std::array<VYRMathPoint, 2>& ends, VYRMathVector& direction) override;
  HRESULT GetDetailProfile(bool& isCircle, std::vector<VYRMathPoint2D>& points, double& radius) override;
  void GetClipping(VYRMathPoint& center, double& radius, VYRMathVector& normal) override;
  // Gives the sketch itself in place of a center and a radius. A derived class that overrides just
  // one of the two forms hides the other from calls made through that class.
  void GetClipping(VYRISketch_var& profile, VYRMathVector& normal) override;
  void GetBreakView(VYRMathVector2D& direction) override;
  HRESULT GetBreakViewInfo(VYRMathVector2D& direction, VYRListValVYRISpecObject_var& firstCurves,
                           VYRListValVYRISpecObject_var& secondCurves, VYRRawColldouble& firstTranslations,
                           VYRRawColldouble& secondTranslations) override;
  HRESULT GetOriginCallout(VYRIDrwCalloutAccess_var& callout) override;

  // VYRGenerSpecAxisSystem.cpp
  HRESULT GetDrwAxisSysteme(VYROutHandle out) override;
  // The view gets a copy of the source, never the source itself.
  HRESULT SetDrwAxisSysteme(const VYRBaseUnknown_var& source) override;
  // Fails for a view without axis system before either argument is written.
  HRESULT GetAxisSysteme(VYRBaseUnknown_var& product, VYRBaseUnknown_var& axisSystem) override;
  // Creates the axis system on first use and reuses it afterwards. If the reference cannot be set,
  // a feature created by the same call is deleted again, while an older one stays.
  HRESULT SetAxisSysteme(const VYRBaseUnknown_var& product, const VYRBaseUnknown_var& axisSystem) override;
  // Reads the same origin that SetProjectionPlane holds on to when the plane changes.
  HRESULT GetAxisSystemeOrigin(VYRMathPoint& origin) override;

  // VYRGenerSpecPlacement.cpp
  void Set2Dto3DVector(const VYRMathVector2D& vector) override;
  VYRMathVector2D Get2Dto3DVector() override;

  // VYRGenerSpecImage.cpp
  std::optional<VYRMathBox2D> GetBBoxOf2DGeneratedGeom() override;
  HRESULT Get3DMgt(VYROutHandle out) override;
  HRESULT GetImageMode(int& mode, bool* on) override;
  HRESULT SetImageMode(int mode, bool on) override;
  HRESULT GetImageDPIPrecision(int& screenMode, int& printMode, double& screenDpi, double& printDpi) override;
  // Chosen by its three arguments instead of four, with one int in place of the two modes.
  HRESULT GetImageDPIPrecision(int& automaticFlags, double& screenDpi, double& printDpi) override;
  HRESULT SetImageDPIPrecision(int screenMode, int printMode, double screenDpi, double printDpi) override;
  HRESULT SetImageDPIPrecision(int automaticFlags, double screenDpi, double printDpi) override;
  HRESULT GetOcclusionCullingMode(bool& on) override;
  HRESULT SetOcclusionCullingMode(bool on) override;
  HRESULT GetLimitBoundingBox(double& smallestDimension) override;
  HRESULT SetLimitBoundingBox(double smallestDimension) override;
  HRESULT GetHRVparameters(int& parameter) override;
  HRESULT SetHRVparameters(int parameter) override;

 private:
  // The operators of the view that answer an interface, in order.
  VYRListValVYRISpecObject_var ListOperators(const IID& iid) const;
  // Answers one feature where ListOperators answers a list; the interface selects the kind in
  // both.
  VYRISpecObject_var FindOperator(const IID& iid) const;
  // Null, after a line in the error trace, for a view without section.
  VYRISection_var ExpectSection();
  // Null when the view's container has none.
  VYRIDrwFactory_var GetFactory() const;
};
