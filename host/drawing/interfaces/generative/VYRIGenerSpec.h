#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "host/drawing/interfaces/VYRDraftingArguments.h"
#include "host/math/VYRMathBox2D.h"

struct VYRIDrwCalloutAccess;
using VYRIDrwCalloutAccess_var = VYRHandle<VYRIDrwCalloutAccess>;

enum class FilletRep { kNone = 0, kBoundaries = 1, kSymbolic = 2, kOriginalEdges = 3, kProjectedOriginalEdges = 4 };

// How a view is computed: from the exact geometry, from its tessellation (raster views too), or approximately.
enum class RepresentationMode { kExact = 0, kTessellated = 1, kApproximate = 2 };

// The wireframe extraction modes. Always visible also draws the wireframe that the part hides.
constexpr int kWireframeOff = 0;
constexpr int kWireframeOn = 1;
constexpr int kWireframeAlwaysVisible = 2;

// How a view is generated from 3D: its options, its operators and its place in space.
//
// A `fromView` argument may be null. It tells whether the value is the view's own and not that of its generative
// view style.
struct VYRIGenerSpec : virtual VYRBaseUnknown {
  // Projection plane and axis system.
  virtual void SetProjectionPlane(const VYRMathPlane& plane) = 0;
  virtual VYRMathPlane GetProjectionPlane() = 0;
  virtual void Set2Dto3DVector(const VYRMathVector2D& vector) = 0;
  virtual VYRMathVector2D Get2Dto3DVector() = 0;
  virtual HRESULT GetDrwAxisSysteme(VYROutHandle out) = 0;
  virtual HRESULT SetDrwAxisSysteme(const VYRBaseUnknown_var& source) = 0;
  virtual HRESULT GetAxisSysteme(VYRBaseUnknown_var& product, VYRBaseUnknown_var& axisSystem) = 0;
  virtual HRESULT SetAxisSysteme(const VYRBaseUnknown_var& product, const VYRBaseUnknown_var& axisSystem) = 0;
  virtual HRESULT GetAxisSystemeOrigin(VYRMathPoint& origin) = 0;

  // Generation options.
  virtual HRESULT GetFilletRep(FilletRep& representation, bool* fromView = nullptr) = 0;
  virtual HRESULT SetFilletRep(FilletRep representation) = 0;
  // `kind` is "VYRIDrwCenterLine", "VYRIDrwAxisLine" or "VYRIDrwThread".
  virtual HRESULT GetDressUpGeneration(std::string_view kind, bool& generate, bool* fromView = nullptr) = 0;
  virtual HRESULT SetDressUpGeneration(std::string_view kind, bool generate) = 0;
  virtual int GetHiddenLinesMode(bool* fromView = nullptr) = 0;
  virtual void SetHiddenLinesMode(int mode) = 0;
  virtual int GetUse3DSpec(bool* fromView = nullptr) = 0;
  virtual void SetUse3DSpec(int use) = 0;
  virtual int GetWireframeExtractionMode(bool* fromView = nullptr) = 0;
  virtual void SetWireframeExtractionMode(int mode) = 0;
  virtual bool Get3DPointExtractionMode(bool* fromView = nullptr) = 0;
  virtual void Set3DPointExtractionMode(bool extract) = 0;
  virtual HRESULT Get3DColorInheritance(bool& inherit, bool* fromView = nullptr) = 0;
  virtual HRESULT Set3DColorInheritance(bool inherit) = 0;
  virtual HRESULT Get3DPointsSymbol(int& symbol, bool* fromView = nullptr) = 0;
  virtual HRESULT Set3DPointsSymbol(int symbol) = 0;
  virtual HRESULT GetRepresentationMode(RepresentationMode& mode) = 0;
  virtual HRESULT SetRepresentationMode(RepresentationMode mode) = 0;
  // Puts the options back to the settings and leaves the rest to the style.
  virtual HRESULT InitViewAttributes() = 0;

  // The list of operators. A look-up of one feature answers the first of its kind, or null.
  virtual HRESULT AddOperator(const VYRBaseUnknown_var& viewOperator) = 0;
  virtual VYRListValVYRISpecObject_var GetOperatorList() = 0;
  virtual VYRISpecObject_var GetSectionFeature() = 0;
  virtual VYRISpecObject_var GetProjectionFeature() = 0;
  virtual VYRISpecObject_var GetDetailFeature() = 0;
  virtual VYRISpecObject_var GetBreakViewFeature() = 0;
  virtual VYRISpecObject_var GetBreakOutFeature() = 0;
  virtual VYRListValVYRISpecObject_var GetBreakOutFeatureList() = 0;
  virtual int GetSectionNumber() = 0;
  virtual int GetProjectionNumber() = 0;
  virtual int GetClippingNumber() = 0;

  // Creating operators. The 3D sketch and its product may be null.
  virtual HRESULT AddSection(const VYRISketch_var& profile, bool unfold, int type, const VYRMathVector& direction,
                             const VYRIView_var& calloutView, int sectionMode, const VYRBaseUnknown_var& sketch3D,
                             const VYRBaseUnknown_var& product) = 0;
  virtual void AddProjection(const VYRISketch_var& profile, const VYRMathVector& direction,
                             const VYRIView_var& calloutView) = 0;
  virtual HRESULT AddClipping(const VYRBaseUnknown_var& profile, const VYRBaseUnknown_var& calloutView, bool quick) = 0;
  virtual void AddBreakView(const VYRBaseUnknown_var& profile, const VYRMathVector2D& direction,
                            const VYRListValVYRISpecObject_var& firstCurve,
                            const VYRListValVYRISpecObject_var& secondCurve) = 0;
  virtual HRESULT AddBreakOut(const VYRBaseUnknown_var& profile, const VYRMathVector& direction,
                              const VYRMathPlane& firstPlane, const VYRMathPlane& secondPlane) = 0;

  // Reading the profiles of operators.
  virtual void GetSection(std::vector<VYRMathPoint>& points, bool& unfold, VYRMathVector& direction) = 0;
  virtual HRESULT GetSectionProfile(std::vector<VYRMathPoint2D>& points, bool& unfold, VYRMathVector& direction) = 0;
  virtual int GetSectionType() = 0;
  virtual HRESULT GetProjectionProfile(std::array<VYRMathPoint, 2>& ends, VYRMathVector& direction) = 0;
  virtual HRESULT GetDetailProfile(bool& isCircle, std::vector<VYRMathPoint2D>& points, double& radius) = 0;
  virtual void GetClipping(VYRMathPoint& center, double& radius, VYRMathVector& normal) = 0;
  virtual void GetClipping(VYRISketch_var& profile, VYRMathVector& normal) = 0;
  virtual void GetBreakView(VYRMathVector2D& direction) = 0;
  virtual HRESULT GetBreakViewInfo(VYRMathVector2D& direction, VYRListValVYRISpecObject_var& firstCurves,
                                   VYRListValVYRISpecObject_var& secondCurves, VYRRawColldouble& firstTranslations,
                                   VYRRawColldouble& secondTranslations) = 0;
  virtual HRESULT GetOriginCallout(VYRIDrwCalloutAccess_var& callout) = 0;

  // Options of the HLR view feature.
  virtual std::optional<VYRMathBox2D> GetBBoxOf2DGeneratedGeom() = 0;
  virtual HRESULT Get3DMgt(VYROutHandle out) = 0;
  virtual HRESULT GetImageMode(int& mode, bool* on = nullptr) = 0;
  virtual HRESULT SetImageMode(int mode, bool on) = 0;
  virtual HRESULT GetImageDPIPrecision(int& screenMode, int& printMode, double& screenDpi, double& printDpi) = 0;
  virtual HRESULT GetImageDPIPrecision(int& automaticFlags, double& screenDpi, double& printDpi) = 0;
  virtual HRESULT SetImageDPIPrecision(int screenMode, int printMode, double screenDpi, double printDpi) = 0;
  virtual HRESULT SetImageDPIPrecision(int automaticFlags, double screenDpi, double printDpi) = 0;
  virtual HRESULT GetOcclusionCullingMode(bool& on) = 0;
  virtual HRESULT SetOcclusionCullingMode(bool on) = 0;
  virtual HRESULT GetLimitBoundingBox(double& smallestDimension) = 0;
  virtual HRESULT SetLimitBoundingBox(double smallestDimension) = 0;
  virtual HRESULT GetHRVparameters(int& parameter) = 0;
  virtual HRESULT SetHRVparameters(int parameter) = 0;
};
