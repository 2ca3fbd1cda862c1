#pragma once

// The operators that shape a generated view. The view owns them, and each owns its profile sketch.

#include <array>
#include <vector>

#include "host/drawing/interfaces/VYRDraftingArguments.h"

struct VYRIConnector;
using VYRIConnector_var = VYRHandle<VYRIConnector>;

// An operator that decides the projection plane of its view.
struct VYRIDrwProjectionDriver : virtual VYRBaseUnknown {
  // The default plane when there is no usable profile.
  virtual VYRMathPlane ComputeViewPlane() = 0;
};
using VYRIDrwProjectionDriver_var = VYRHandle<VYRIDrwProjectionDriver>;

// Cuts the part along the lines of a profile.
struct VYRISection : virtual VYRBaseUnknown {
  virtual void DefineSection(const VYRISketch_var& profile, bool unfold, int type, const VYRMathVector& direction) = 0;
  // x1, y1, x2, y2 ... in the profile sketch.
  virtual std::vector<double> GetProfileCoordinates() = 0;
  // Without a profile there is no point and the direction is left as it is.
  virtual void GetProfilePoints(std::vector<VYRMathPoint>& points, bool& unfold, VYRMathVector& direction) = 0;
  virtual VYRISketch_var GetSketch() = 0;
  virtual void SetType(int type) = 0;
  virtual int GetType() = 0;
  virtual int GetVersion() = 0;
  virtual VYRIView_var GetCalloutView() = 0;
  virtual void SetCalloutView(const VYRIView_var& view) = 0;
  virtual HRESULT Get3DList(VYRListValVYRISpecObject_var& elements) = 0;
  virtual HRESULT AcceptFeature(const VYRISpecObject_var& feature) = 0;
  virtual HRESULT GetUnfoldTransformation(const VYRBaseUnknown_var& sketchElement,
                                          VYRMathTransformation& transformation) = 0;
  virtual HRESULT SetLinkTo3DSketch(const VYRISketch_var& sketch3D, const VYRIProduct_var& product) = 0;
  virtual HRESULT QueryLinkTo3DSketch(VYROutHandle out) = 0;
  virtual HRESULT SetBoundingBoxDependent(bool dependent) = 0;
};
using VYRISection_var = VYRHandle<VYRISection>;

// Defines an auxiliary view by one profile line and a side.
struct VYRIProjection : virtual VYRBaseUnknown {
  virtual void DefineProjection(const VYRISketch_var& profile, const VYRMathVector& direction) = 0;
  virtual void GetProfileLine(std::array<VYRMathPoint, 2>& ends, VYRMathVector& direction) = 0;
  virtual VYRISketch_var GetSketch() = 0;
  virtual VYRIView_var GetCalloutView() = 0;
  virtual void SetCalloutView(const VYRIView_var& view) = 0;
};
using VYRIProjection_var = VYRHandle<VYRIProjection>;

// A detail, a quick detail or a clipping: keeps what lies inside a closed profile.
struct VYRIDetail : virtual VYRBaseUnknown {
  virtual void DefineDetail(const VYRISketch_var& profile) = 0;
  virtual VYRISketch_var GetSketch() = 0;
  virtual VYRIView_var GetCalloutView() = 0;
  virtual void SetCalloutView(const VYRIView_var& view) = 0;
  virtual VYRMathVector GetProfileNormal() = 0;
  virtual HRESULT SetClipping() = 0;
  virtual HRESULT RemoveClipping() = 0;
  // S_OK for a clipping, S_FALSE for a true detail.
  virtual HRESULT IsClipping() = 0;
};
using VYRIDetail_var = VYRHandle<VYRIDetail>;

// One pair of break curves of a broken view.
struct VYRIDrwBrokenLines : virtual VYRBaseUnknown {
  // The shifts, along the break direction, of what lies before the first curve and after the second.
  virtual HRESULT SetTranslation(double before, double after) = 0;
  virtual HRESULT GetTranslation(double& before, double& after) = 0;
  virtual HRESULT GetElements(VYRListValVYRISpecObject_var& firstCurve, VYRListValVYRISpecObject_var& secondCurve) = 0;
  virtual HRESULT SetElements(const VYRListValVYRISpecObject_var& firstCurve,
                              const VYRListValVYRISpecObject_var& secondCurve) = 0;
};
using VYRIDrwBrokenLines_var = VYRHandle<VYRIDrwBrokenLines>;

// Shortens a view by leaving out what lies between pairs of break curves.
struct VYRIDrwBreakView : virtual VYRBaseUnknown {
  virtual void SetDirection(const VYRMathVector2D& direction) = 0;
  virtual VYRMathVector2D GetDirection() = 0;
  virtual VYRISketch_var GetSketchSupport() = 0;
  // Sorted along the break direction.
  virtual HRESULT GetBrokenLines(VYRIUnknownList_var& brokenLines) = 0;
  virtual HRESULT AddBrokenLine(const VYRIDrwBrokenLines_var& brokenLine) = 0;
  virtual HRESULT RemoveBrokenLine(const VYRIDrwBrokenLines_var& brokenLine, int& remaining) = 0;
};
using VYRIDrwBreakView_var = VYRHandle<VYRIDrwBreakView>;

// Removes the matter inside a profile, between two planes.
struct VYRIDftGenBreakOut : virtual VYRBaseUnknown {
  virtual HRESULT GetSketch(VYRISketch_var& profile) = 0;
  virtual HRESULT SetPlanes(const VYRMathPlane& first, const VYRMathPlane& second) = 0;
  virtual HRESULT GetPlanes(VYRMathPlane& first, VYRMathPlane& second) = 0;
  virtual HRESULT SetDirection(const VYRMathVector& direction) = 0;
  virtual HRESULT GetDirection(VYRMathVector& direction) = 0;
};
using VYRIDftGenBreakOut_var = VYRHandle<VYRIDftGenBreakOut>;

// A 3D axis or plane brought into the profile of an operator.
struct VYRIDrwImportedGeometry : virtual VYRBaseUnknown {
  virtual void SetConnector(const VYRIConnector_var& connector) = 0;
  virtual VYRIConnector_var GetConnector() = 0;
  virtual void SetTransformation(const VYRMathTransformation& transformation) = 0;
  virtual void InvalidateTransformation() = 0;
};
using VYRIDrwImportedGeometry_var = VYRHandle<VYRIDrwImportedGeometry>;
