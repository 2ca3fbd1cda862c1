#pragma once

#include <cstdint>
#include <span>

#include "host/annotation/interfaces/VYRDimensionDefinition.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"

// An argument of an operation that the host does not carry out.
using VYRAnnArgument = const void*;

// Creates annotations in a view or a 2D component: each from the stored default when there is one, in the dress-up,
// built and announced. Bad input gives null or a failure and leaves nothing behind. A null string is empty, and any
// other pointer may be null to leave the choice to the factory.
struct VYRIAnnFactory : virtual VYRBaseUnknown {
  // A dimension that is not `associative` is measured once and does not follow its elements. Of two representations,
  // the first is used and the second only recorded.
  virtual VYRIDrwDimDimension_var CreateDimensionOnTwoElements(
      DimensionType type, const VYRIDimRepresentation_var& representation, const VYRBaseUnknown_var& first,
      const VYRBaseUnknown_var& second, const VYRMathPoint2D* firstPick, MeasuredPart firstPart,
      const VYRMathPoint2D* secondPick, MeasuredPart secondPart, const VYRMathPoint2D* position,
      const VYRDimFunnel* funnel) = 0;
  virtual VYRIDrwDimDimension_var CreateDimensionOnElement(DimensionType type,
                                                           const VYRIDimRepresentation_var& representation,
                                                           const VYRBaseUnknown_var& element, MeasuredPart part,
                                                           const VYRMathPoint2D* pick, bool cumulated,
                                                           const VYRMathPoint2D* position) = 0;
  virtual HRESULT CreateDimensionFromDefinition(const VYRDimensionDefinition& definition,
                                                VYRIDrwDimDimension_var& dimension) = 0;
  // `elements` and `picks` have `count` items.
  virtual VYRIDrwDimDimension_var CreateDimension(DimensionType type, const VYRBaseUnknown_var* elements, int count,
                                                  const VYRMathPoint2D* picks, DimRepresentation representation,
                                                  DimRepresentation requested, const VYRMathPoint2D* position,
                                                  bool associative, bool cumulated) = 0;
  virtual VYRIDrwDimDimension_var CreateDimensionFromSelections(DimensionType type,
                                                                std::span<const VYRAnnSelection> selections,
                                                                const VYRMathPoint2D* position,
                                                                DimRepresentation representation,
                                                                DimRepresentation requested, std::uint64_t reserved,
                                                                bool associative, bool cumulated) = 0;

  virtual VYRIDrwText_var CreateText(TextAnchorPoint anchor, const VYRMathPoint2D* leaderTip, double x, double y,
                                     const VYRUnicodeString& text) = 0;
  virtual VYRIDrwText_var CreateText(const VYRMathPoint2D* position, const char16_t* text,
                                     const VYRMathPoint2D* leaderTip) = 0;
  virtual VYRIDrwText_var CreateText(double x, double y, const VYRUnicodeString& text) = 0;
  virtual VYRIDrwText_var CreateText() = 0;
  // A view that is given takes the text in place of the factory's own.
  virtual VYRIDrwSimpleText_var CreateSimpleText(double x, double y, TextAnchorPoint anchor, double angle,
                                                 int frameShape, const char16_t* text, const VYRIView_var& view) = 0;

  virtual VYRIDrwBalloon_var CreateBalloon(double tipX, double tipY, double x, double y, const char16_t* text) = 0;
  virtual VYRIDrwDatumFeature_var CreateDatumFeature(double tipX, double tipY, double x, double y,
                                                     const char16_t* text) = 0;
  virtual VYRIDrwDatumTarget_var CreateDatumTarget(double tipX, double tipY, double x, double y, const char16_t* area,
                                                   const char16_t* label, bool withLeader) = 0;
  virtual VYRIDrwGDT_var CreateGDT(double x, double y) = 0;
  virtual VYRIDrwGDT_var CreateGDT() = 0;
  // The three codes are only stored.
  virtual VYRIDrwRough_var CreateRoughness(double x, double y, double angle, const char16_t* value, int process,
                                           int lay, int extent) = 0;
  virtual VYRIDrwRough_var CreateRoughness(double x, double y, const char16_t* value) = 0;

  // The host answers E_NOTIMPL to all that follow.
  virtual HRESULT CreateDimensionSystem(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument,
                                        std::uint8_t) = 0;
  virtual HRESULT CreateDimensionInSystem(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) = 0;
  virtual HRESULT CreateWelding(int, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument,
                                VYRAnnArgument) = 0;
  virtual HRESULT CreateCoordinateDimension(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, int, int, VYRAnnArgument,
                                            VYRAnnArgument) = 0;
  virtual HRESULT CreateTable(VYRAnnArgument, VYRAnnArgument) = 0;
  virtual HRESULT CreateTableFromTemplate(VYRAnnArgument, VYRAnnArgument) = 0;
  virtual HRESULT CreateArrow(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) = 0;
  virtual HRESULT CreateRichText(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) = 0;
  virtual HRESULT CreateRichTextWithLeader(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) = 0;
  virtual HRESULT CreateThreadDimension(int, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) = 0;
  virtual HRESULT CreateRichBalloon(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) = 0;
  virtual HRESULT CreateWeldingOnElement(VYRAnnArgument, int, int, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument,
                                         VYRAnnArgument, VYRAnnArgument) = 0;
  virtual HRESULT CreateRoughnessOnElement(VYRAnnArgument, int, int, VYRAnnArgument, VYRAnnArgument) = 0;
  virtual HRESULT CreateTableWithCells(VYRAnnArgument, int, int, double, double, VYRAnnArgument, VYRAnnArgument) = 0;
  virtual HRESULT CreateHoleTable(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, int, VYRAnnArgument, int) = 0;
  virtual HRESULT CreatePointTable(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, int, VYRAnnArgument, int) = 0;
  virtual HRESULT CreateGDTOnElement(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) = 0;
  virtual HRESULT CreateDatumTargetOnElement(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) = 0;
  virtual HRESULT CreateDatumFeatureOnElement(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) = 0;
  virtual HRESULT CreateFlagNote(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) = 0;
};
using VYRIAnnFactory_var = VYRHandle<VYRIAnnFactory>;
