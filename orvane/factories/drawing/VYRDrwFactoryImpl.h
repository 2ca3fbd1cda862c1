/*
 * Declares the creators of a drawing container, which report through an HRESULT and hand the new
 * feature back through an out handle. Larger features are built from smaller ones by calling
 * creators of the same factory: a sheet asks for its two fixed views, a view with make-up asks for
 * the view and then for the make-up, and a view asks for its dress-up and name. The private
 * helpers hold the steps that several creators share and differ only in the start-up type.
 */
#pragma once

#include "orvane/factories/drawing/VYRDrwFactoryImplAdapter.h"

// The factory of a drawing container. Its operations are spread over one source file for each topic.
class VYRDrwFactoryImpl : public VYRDrwFactoryImplAdapter {
 public:
  bool IsContainerReady() const override;

  HRESULT CreateProjectedAxis(VYROutHandle out) override;
  HRESULT CreateProjectedPlane(VYROutHandle out) override;
  HRESULT CreatePatternMappingTable(VYROutHandle out) override;
  HRESULT CreateGenViewLinks(VYROutHandle out) override;
  HRESULT CreateBox3D(VYROutHandle out) override;
  HRESULT CreateAxisSystem(VYROutHandle out) override;
  HRESULT CreateGenDimInfo(VYROutHandle out) override;
  HRESULT CreateTechnoCtor(VYROutHandle out) override;
  HRESULT CreateGenRep(VYROutHandle out) override;

  // VYRDrwFactorySheets.cpp
  HRESULT CreateDrawing(VYROutHandle out, const char16_t* standardName) override;
  // The sheet comes with a main and a background view, and the main view is current.
  HRESULT CreateSheet(VYROutHandle out) override;

  // VYRDrwFactoryViews.cpp
  HRESULT CreateView(VYROutHandle out) override;
  HRESULT CreateViewMakeUp(VYROutHandle out) override;
  // The handle receives the make-up, not the view; the view is reached through the make-up.
  HRESULT CreateViewWithMakeUp(VYROutHandle out) override;

  // VYRDrwFactoryGenerativeSpec.cpp
  HRESULT CreateGenerativeViewSpec(VYROutHandle out) override;

  // VYRDrwFactoryOperators.cpp
  HRESULT CreateProjectionOperator(const VYRISpecObject_var& calloutView, VYROutHandle out) override;
  HRESULT CreateSectionOperator(const VYRISpecObject_var& calloutView, VYROutHandle out) override;
  HRESULT CreateDetailOperator(const VYRISpecObject_var& profile, const VYRISpecObject_var& calloutView,
                               VYROutHandle out) override;
  HRESULT CreateQuickDetailOperator(const VYRISpecObject_var& profile, const VYRISpecObject_var& calloutView,
                                    VYROutHandle out) override;
  // Fails with E_FAIL without a profile, and then creates nothing. The same holds for
  // CreateBreakOut.
  HRESULT CreateBreakView(const VYRISpecObject_var& profile, VYROutHandle out) override;
  HRESULT CreateBrokenLines(const VYRListValVYRISpecObject_var& firstCurve,
                            const VYRListValVYRISpecObject_var& secondCurve, VYROutHandle out) override;
  HRESULT CreateBreakOut(const VYRISpecObject_var& profile, VYROutHandle out) override;

  // VYRDrwFactoryCallouts.cpp
  HRESULT CreateCalloutForView(const VYRISpecObject_var& viewOperator, int visibilityFlags, VYROutHandle out) override;
  HRESULT CreateDetailCallout(const VYRISpecObject_var& detail, int visibilityFlags, VYROutHandle out) override;
  HRESULT CreateProjectionCallout(const VYRISpecObject_var& projection, int visibilityFlags, VYROutHandle out) override;
  HRESULT CreateSectionCallout(const VYRISpecObject_var& section, int visibilityFlags, VYROutHandle out) override;
  HRESULT CreateBreakCallout(const VYRISpecObject_var& breakView, int visibilityFlags, VYROutHandle out) override;

 private:
  HRESULT CreateCalloutOfType(VYRLateType type, const VYRISpecObject_var& viewOperator, int visibilityFlags,
                              VYROutHandle out) const;
  // Creates the start-up in the container when the search finds none, and then instantiates it.
  HRESULT InstantiateOrCreateStartUp(VYRLateType type, VYROutHandle out) const;
  // Prefers the default stored for the type and falls back to a plain instance of the start-up.
  HRESULT CreateDetailOfType(VYRLateType type, const VYRISpecObject_var& profile, const VYRISpecObject_var& calloutView,
                             VYROutHandle out) const;
  // Null without a profile or a start-up.
  VYRISpecObject_var InstantiateWithProfile(VYRLateType type, const VYRISpecObject_var& profile) const;
};
