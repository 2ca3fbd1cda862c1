#pragma once

#include <array>

#include "host/drawing/interfaces/VYRDraftingArguments.h"

// The values that place a view against other views.
struct VYRViewRelationValues {
  double foldingDirection = 0.0;
  double gap = 0.0;
  double angle = 0.0;
  std::array<double, 2> offsets{};
  int relationMode = 0;
};

// The elements of a view relation. Only the fifth, which gives the reference angle, may be null.
using VYRViewRelationElements = std::array<VYRISpecObject_var, 6>;
using VYRControlRelationElements = std::array<VYRISpecObject_var, 4>;

// Creates the features of a drafting container, the annotations of views excepted. The container owns the new
// feature, which has no father yet; `out` receives the interface that it asks for.
struct VYRIDrwFactory : virtual VYRBaseUnknown {
  // A null standard name asks for the default standard.
  virtual HRESULT CreateDrawing(VYROutHandle out, const char16_t* standardName) = 0;
  // The sheet has its two fixed views and is not added to the drawing.
  virtual HRESULT CreateSheet(VYROutHandle out) = 0;
  virtual HRESULT CreateView(VYROutHandle out) = 0;
  virtual HRESULT CreateViewName(VYROutHandle out) = 0;
  virtual HRESULT CreateDressUp(VYROutHandle out) = 0;
  virtual HRESULT CreateViewRelation(const VYRViewRelationElements& elements, const VYRViewRelationValues& values,
                                     VYROutHandle out) = 0;
  virtual HRESULT CreateControlRelation(const VYRControlRelationElements& elements, VYROutHandle out) = 0;
  virtual HRESULT CreateFormat(VYROutHandle out) = 0;
  virtual HRESULT CreateGenerativeViewSpec(VYROutHandle out) = 0;

  virtual HRESULT CreateCalloutForView(const VYRISpecObject_var& viewOperator, int visibilityFlags,
                                       VYROutHandle out) = 0;
  virtual HRESULT CreateDetailCallout(const VYRISpecObject_var& detail, int visibilityFlags, VYROutHandle out) = 0;
  virtual HRESULT CreateProjectionCallout(const VYRISpecObject_var& projection, int visibilityFlags,
                                          VYROutHandle out) = 0;
  virtual HRESULT CreateSectionCallout(const VYRISpecObject_var& section, int visibilityFlags, VYROutHandle out) = 0;
  virtual HRESULT CreateBreakCallout(const VYRISpecObject_var& breakView, int visibilityFlags, VYROutHandle out) = 0;

  // The callout view of an operator may be null.
  virtual HRESULT CreateProjectionOperator(const VYRISpecObject_var& calloutView, VYROutHandle out) = 0;
  virtual HRESULT CreateSectionOperator(const VYRISpecObject_var& calloutView, VYROutHandle out) = 0;
  virtual HRESULT CreateDetailOperator(const VYRISpecObject_var& profile, const VYRISpecObject_var& calloutView,
                                       VYROutHandle out) = 0;
  virtual HRESULT CreateQuickDetailOperator(const VYRISpecObject_var& profile, const VYRISpecObject_var& calloutView,
                                            VYROutHandle out) = 0;
  virtual HRESULT CreateBreakView(const VYRISpecObject_var& profile, VYROutHandle out) = 0;
  // The two curves are not stored: the caller gives them to the new feature.
  virtual HRESULT CreateBrokenLines(const VYRListValVYRISpecObject_var& firstCurve,
                                    const VYRListValVYRISpecObject_var& secondCurve, VYROutHandle out) = 0;
  virtual HRESULT CreateBreakOut(const VYRISpecObject_var& profile, VYROutHandle out) = 0;
  virtual HRESULT CreateProjectedAxis(VYROutHandle out) = 0;
  virtual HRESULT CreateProjectedPlane(VYROutHandle out) = 0;

  virtual HRESULT CreatePatternMappingTable(VYROutHandle out) = 0;
  virtual HRESULT CreatePattern(VYROutHandle out) = 0;
  virtual HRESULT CreateHatchingPattern(VYROutHandle out) = 0;
  virtual HRESULT CreateDottingPattern(VYROutHandle out) = 0;
  virtual HRESULT CreateColoringPattern(VYROutHandle out) = 0;
  virtual HRESULT CreateMotifPattern(VYROutHandle out) = 0;

  // Hands back the make-up, not the component.
  virtual HRESULT Create2DComponentWithMakeUp(VYROutHandle out, int mode) = 0;
  // Hands back the make-up, not the view.
  virtual HRESULT CreateViewWithMakeUp(VYROutHandle out) = 0;
  virtual HRESULT Create2DComponent(VYROutHandle out, int mode) = 0;
  virtual HRESULT CreateViewMakeUp(VYROutHandle out) = 0;

  virtual HRESULT CreateGenViewLinks(VYROutHandle out) = 0;
  virtual HRESULT CreateBox3D(VYROutHandle out) = 0;
  virtual HRESULT CreateAxisSystem(VYROutHandle out) = 0;
  virtual HRESULT CreateGenDimInfo(VYROutHandle out) = 0;
  virtual HRESULT CreateTechnoCtor(VYROutHandle out) = 0;
  virtual HRESULT CreateGenRep(VYROutHandle out) = 0;
};
using VYRIDrwFactory_var = VYRHandle<VYRIDrwFactory>;
