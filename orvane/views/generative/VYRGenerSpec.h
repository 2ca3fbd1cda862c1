#pragma once

#include "orvane/views/generative/VYRGenerSpecAdapter.h"

// The generative specification of a view of a drawing. It keeps no state: every value is an attribute of the view or
// of its HLR view feature. Its operations are spread over one source file for each topic.
class VYRGenerSpec : public VYRGenerSpecAdapter {
 public:
  // VYRGenerSpecOptions.cpp
  HRESULT GetFilletRep(FilletRep& representation, bool* fromView) override;
  HRESULT SetFilletRep(FilletRep representation) override;
  HRESULT GetDressUpGeneration(std::string_view kind, bool& generate, bool* fromView) override;
  HRESULT SetDressUpGeneration(std::string_view kind, bool generate) override;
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
  VYRISpecObject_var GetProjectionFeature() override;
  VYRISpecObject_var GetDetailFeature() override;
  VYRISpecObject_var GetBreakViewFeature() override;
  VYRISpecObject_var GetBreakOutFeature() override;
  VYRListValVYRISpecObject_var GetBreakOutFeatureList() override;
  VYRListValVYRISpecObject_var GetOperatorList() override;

 private:
  // The operators of the view that answer an interface, in order.
  VYRListValVYRISpecObject_var ListOperators(const IID& iid) const;
  VYRISpecObject_var FindOperator(const IID& iid) const;
};
