#pragma once

#include "host/annotation/interfaces/VYRIAnnFactory.h"
#include "host/drawing/interfaces/elements/VYRIDrwAreaFill.h"
#include "host/drawing/interfaces/elements/VYRIDrwAxisLines.h"
#include "host/drawing/interfaces/elements/VYRIDrwPicture.h"

class VYRPixelImage;
class VYRVectorImage;

// The factory with which the workbench creates elements in a view or a 2D component. An operation that VYRIAnnFactory
// has too is described there.
struct VYRIDrwAnnotationFactory : virtual VYRBaseUnknown {
  // Without a pattern, a fill takes that of its style. The list holds break elements, and the text is not used.
  virtual VYRIDrwAreaFill_var CreateAreaFill(std::span<const VYRMathPoint2D> points,
                                             const VYRBaseUnknown_var& pattern) = 0;
  virtual VYRIDrwAreaFill_var CreateAreaFillFromFeatureList(const VYRListValVYRISpecObject_var& breakElements,
                                                            const VYRBaseUnknown_var& pattern,
                                                            const VYRUnicodeString& text) = 0;

  // A representation that does not answer VYRIDimRepresentation counts as none.
  virtual VYRIDrwDimDimension_var CreateDimensionOnTwoElements(
      DimensionType type, const VYRBaseUnknown_var& representation, const VYRBaseUnknown_var& first,
      const VYRBaseUnknown_var& second, const VYRMathPoint2D* firstPick, MeasuredPart firstPart,
      const VYRMathPoint2D* secondPick, MeasuredPart secondPart, const VYRMathPoint2D* position,
      const VYRDimFunnel* funnel) = 0;

  // There is a pick for each element, or none at all; E_FAIL otherwise, and without elements.
  virtual HRESULT CreateDimensionFromDefinition(const VYRIUnknownList_var& elements,
                                                std::span<const VYRMathPoint2D> picks, VYRDrwDimType type,
                                                const VYRDimDefinition* options, VYRIDrwDimDimension_var& dimension,
                                                const VYRMathPoint2D* position, bool cumulated) = 0;

  // A null element is passed over, along with its pick.
  virtual VYRIDrwDimDimension_var CreateDimensionFromSelections(
      DimensionType type, const VYRMathPoint2D* position, const VYRBaseUnknown_var& first,
      const VYRMathPoint2D* firstPick, const VYRBaseUnknown_var& second, const VYRMathPoint2D* secondPick,
      const VYRBaseUnknown_var& third, const VYRMathPoint2D* thirdPick, DimRepresentation representation) = 0;
  virtual VYRIDrwDimDimension_var CreateDimensionOnElement(DimensionType type, const VYRBaseUnknown_var& representation,
                                                           const VYRBaseUnknown_var& element, MeasuredPart part,
                                                           const VYRMathPoint2D* pick, bool cumulated,
                                                           const VYRMathPoint2D* position) = 0;

  // `elements` and `picks` have `count` items. An isolated dimension does not follow its elements.
  virtual VYRIDrwDimDimension_var CreateDimension(const VYRBaseUnknown_var* elements, int count, DimensionType type,
                                                  const VYRMathPoint2D* picks, DimRepresentation representation,
                                                  const VYRMathPoint2D* position) = 0;
  virtual VYRIDrwDimDimension_var CreateIsolatedDimension(const VYRBaseUnknown_var* elements, int count,
                                                          DimensionType type, const VYRMathPoint2D* picks,
                                                          DimRepresentation representation,
                                                          const VYRMathPoint2D* position) = 0;
  virtual HRESULT CreateDimensionSystem(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument,
                                        std::uint8_t) = 0;
  virtual HRESULT CreateDimensionInSystem(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) = 0;

  virtual VYRIDrwText_var CreateText(TextAnchorPoint anchor, const VYRMathPoint2D* leaderTip, double x, double y,
                                     const VYRUnicodeString& text) = 0;
  virtual VYRIDrwText_var CreateText(const VYRMathPoint2D* position, const char16_t* text,
                                     const VYRMathPoint2D* leaderTip) = 0;
  virtual VYRIDrwText_var CreateText(double x, double y, const VYRUnicodeString& text) = 0;
  virtual VYRIDrwText_var CreateText() = 0;

  // The references lie in this view, and the second may be null. Null when no line can be built on them.
  virtual VYRIDrwAxisLine_var CreateAxisLine(const VYRBaseUnknown_var& first, const VYRBaseUnknown_var& second) = 0;
  virtual VYRIDrwCenterLine_var CreateCenterLine(const VYRBaseUnknown_var& first, const VYRBaseUnknown_var& second) = 0;
  virtual VYRIDrwThread_var CreateThread(const VYRBaseUnknown_var& first, const VYRBaseUnknown_var& second,
                                         ThreadType type, int quadrant) = 0;

  virtual VYRIDrwSimpleText_var CreateSimpleText(double x, double y, TextAnchorPoint anchor, double angle,
                                                 int frameShape, const char16_t* text,
                                                 const VYRBaseUnknown_var& view) = 0;
  virtual VYRIDrwBalloon_var CreateBalloon(double tipX, double tipY, double x, double y, const char16_t* text) = 0;
  virtual VYRIDrwDatumFeature_var CreateDatumFeature(double tipX, double tipY, double x, double y,
                                                     const char16_t* text) = 0;
  virtual HRESULT CreateDatumFeatureOnElement(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) = 0;
  virtual VYRIDrwDatumTarget_var CreateDatumTarget(double tipX, double tipY, double x, double y, const char16_t* area,
                                                   const char16_t* label, bool withLeader) = 0;
  virtual VYRIDrwGDT_var CreateGDT(double x, double y) = 0;
  virtual VYRIDrwGDT_var CreateGDT() = 0;
  virtual VYRIDrwRough_var CreateRoughness(double x, double y, double angle, const char16_t* value, int process,
                                           int lay, int extent) = 0;
  virtual VYRIDrwRough_var CreateRoughness(double x, double y, const char16_t* value) = 0;
  virtual VYRIDrwDimDimension_var CreateCumulatedDimension(const VYRBaseUnknown_var* elements, int count,
                                                           DimensionType type, const VYRMathPoint2D* picks,
                                                           DimRepresentation representation,
                                                           const VYRMathPoint2D* position) = 0;
  virtual VYRIDrwDimDimension_var CreateIsolatedCumulatedDimension(const VYRBaseUnknown_var* elements, int count,
                                                                   DimensionType type, const VYRMathPoint2D* picks,
                                                                   DimRepresentation representation,
                                                                   const VYRMathPoint2D* position) = 0;
  virtual HRESULT CreateWelding(int, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument,
                                VYRAnnArgument) = 0;

  // The position is that of the lower left corner. E_FAIL when no picture is made. A picture that is not set in context
  // has no father yet.
  virtual HRESULT CreateVectorPicture(const VYRHandle<VYRVectorImage>& image, double x, double y,
                                      VYRIDrwPicture_var& picture) = 0;
  virtual HRESULT CreatePixelPicture(const VYRHandle<VYRPixelImage>& image, double x, double y,
                                     VYRIDrwPicture_var& picture, bool setInContext) = 0;

  virtual HRESULT CreateCoordinateDimension(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, int, int, VYRAnnArgument,
                                            VYRAnnArgument) = 0;
  virtual HRESULT CreateDatumTargetOnElement(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) = 0;
  virtual HRESULT CreateThreadDimension(int, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) = 0;
  virtual HRESULT CreateTable(VYRAnnArgument, VYRAnnArgument) = 0;
  virtual HRESULT CreateTableFromTemplate(VYRAnnArgument, VYRAnnArgument) = 0;
  virtual HRESULT CreateArrow(VYRAnnArgument, VYRAnnArgument, VYRAnnArgument) = 0;
};
using VYRIDrwAnnotationFactory_var = VYRHandle<VYRIDrwAnnotationFactory>;
