#pragma once

#include "host/annotation/interfaces/VYRIAnnFactory.h"

// The annotation factory of views and 2D components.
class VYRAnnFactoryExt : public VYRIAnnFactory {
 public:
  VYRIDrwDimDimension_var CreateDimensionOnTwoElements(
      DimensionType type, const VYRIDimRepresentation_var& representation, const VYRBaseUnknown_var& first,
      const VYRBaseUnknown_var& second, const VYRMathPoint2D* firstPick, MeasuredPart firstPart,
      const VYRMathPoint2D* secondPick, MeasuredPart secondPart, const VYRMathPoint2D* position,
      const VYRDimFunnel* funnel) override;
  VYRIDrwDimDimension_var CreateDimensionOnElement(DimensionType type, const VYRIDimRepresentation_var& representation,
                                                   const VYRBaseUnknown_var& element, MeasuredPart part,
                                                   const VYRMathPoint2D* pick, bool cumulated,
                                                   const VYRMathPoint2D* position) override;
  HRESULT CreateDimensionFromDefinition(const VYRDimensionDefinition& definition,
                                        VYRIDrwDimDimension_var& dimension) override;
  VYRIDrwDimDimension_var CreateDimension(DimensionType type, const VYRBaseUnknown_var* elements, int count,
                                          const VYRMathPoint2D* picks, DimRepresentation representation,
                                          DimRepresentation requested, const VYRMathPoint2D* position, bool associative,
                                          bool cumulated) override;
  VYRIDrwDimDimension_var CreateDimensionFromSelections(DimensionType type, std::span<const VYRAnnSelection> selections,
                                                        const VYRMathPoint2D* position,
                                                        DimRepresentation representation, DimRepresentation requested,
                                                        std::uint64_t reserved, bool associative,
                                                        bool cumulated) override;
  VYRIDrwText_var CreateText(TextAnchorPoint anchor, const VYRMathPoint2D* leaderTip, double x, double y,
                             const VYRUnicodeString& text) override;
  VYRIDrwText_var CreateText(const VYRMathPoint2D* position, const char16_t* text,
                             const VYRMathPoint2D* leaderTip) override;
  VYRIDrwText_var CreateText(double x, double y, const VYRUnicodeString& text) override;
  VYRIDrwText_var CreateText() override;
  VYRIDrwSimpleText_var CreateSimpleText(double x, double y, TextAnchorPoint anchor, double angle, int frameShape,
                                         const char16_t* text, const VYRIView_var& view) override;
  VYRIDrwBalloon_var CreateBalloon(double tipX, double tipY, double x, double y, const char16_t* text) override;
  VYRIDrwDatumFeature_var CreateDatumFeature(double tipX, double tipY, double x, double y,
                                             const char16_t* text) override;
  VYRIDrwDatumTarget_var CreateDatumTarget(double tipX, double tipY, double x, double y, const char16_t* area,
                                           const char16_t* label, bool withLeader) override;
  VYRIDrwGDT_var CreateGDT(double x, double y) override;
  VYRIDrwGDT_var CreateGDT() override;
  VYRIDrwRough_var CreateRoughness(double x, double y, double angle, const char16_t* value, int process, int lay,
                                   int extent) override;
  VYRIDrwRough_var CreateRoughness(double x, double y, const char16_t* value) override;

  HRESULT CreateDimensionSystem(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, std::uint8_t) override {
    return E_NOTIMPL;
  }
  HRESULT CreateDimensionInSystem(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) override {
    return E_NOTIMPL;
  }
  HRESULT CreateWelding(int, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) override {
    return E_NOTIMPL;
  }
  HRESULT CreateCoordinateDimension(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, int, int, VYRAnnArgument,
                                    VYRAnnArgument) override {
    return E_NOTIMPL;
  }
  HRESULT CreateTable(VYRAnnArgument, VYRAnnArgument) override { return E_NOTIMPL; }
  HRESULT CreateTableFromTemplate(VYRAnnArgument, VYRAnnArgument) override { return E_NOTIMPL; }
  HRESULT CreateArrow(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) override { return E_NOTIMPL; }
  HRESULT CreateRichText(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) override { return E_NOTIMPL; }
  HRESULT CreateRichTextWithLeader(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) override {
    return E_NOTIMPL;
  }
  HRESULT CreateThreadDimension(int, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) override {
    return E_NOTIMPL;
  }
  HRESULT CreateRichBalloon(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) override {
    return E_NOTIMPL;
  }
  HRESULT CreateWeldingOnElement(VYRAnnArgument, int, int, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument,
                                 VYRAnnArgument, VYRAnnArgument) override {
    return E_NOTIMPL;
  }
  HRESULT CreateRoughnessOnElement(VYRAnnArgument, int, int, VYRAnnArgument, VYRAnnArgument) override {
    return E_NOTIMPL;
  }
  HRESULT CreateTableWithCells(VYRAnnArgument, int, int, double, double, VYRAnnArgument, VYRAnnArgument) override {
    return E_NOTIMPL;
  }
  HRESULT CreateHoleTable(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, int, VYRAnnArgument, int) override {
    return E_NOTIMPL;
  }
  HRESULT CreatePointTable(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, int, VYRAnnArgument, int) override {
    return E_NOTIMPL;
  }
  HRESULT CreateGDTOnElement(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) override { return E_NOTIMPL; }
  HRESULT CreateDatumTargetOnElement(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) override {
    return E_NOTIMPL;
  }
  HRESULT CreateDatumFeatureOnElement(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) override { return E_NOTIMPL; }
  HRESULT CreateFlagNote(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) override { return E_NOTIMPL; }
};
