// The drawing of a flange, built topic by topic. Each topic has a source file of its own and adds to the same sheet.
#pragma once

#include <filesystem>

#include "host/drawing/interfaces/VYRIDftPublic.h"
#include "host/drawing/interfaces/VYRIDrwFactory.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/features/VYRDocument.h"
#include "host/math/VYRMathBox2D.h"
#include "host/math/VYRMathPlane.h"
#include "host/projection/interfaces/VYRIDrawItem.h"
#include "host/sketch/interfaces/VYRI2DGeometry.h"
#include "host/solid/interfaces/VYRIPrtPart.h"

// What the flange and its gasket have in common.
inline constexpr double kRimRadius = 45;
inline constexpr double kBoreRadius = 16;
inline constexpr double kBoltCircleRadius = 33;
inline constexpr double kBoltHoleRadius = 4.5;
inline constexpr int kBoltCount = 6;

// What the topics share. Lengths are in millimetres.
struct FlangeDrawing {
  VYRDocument_var document;
  VYRIDrwFactory_var factory;
  VYRIDftSheet_var sheet;
  VYRMathBox2D paper;

  // In the background view, whose coordinates are those of the paper.
  VYRMathBox2D titleBlock;

  VYRIView_var gasketView;
  VYRI2DCircle_var gasketRim;
  VYRI2DCircle_var gasketBore;
  std::vector<VYRI2DCircle_var> gasketHoles;
  // One in each hole, in the same order.
  std::vector<VYRI2DDitto_var> boltHeads;

  VYRIPrtPart_var part;
  VYRIView_var frontView;
  VYRIView_var topView;
  VYRIView_var isometricView;
  VYRIView_var sectionView;
  VYRIView_var detailView;

  VYRIPrtPart_var pipe;
  VYRIView_var pipeView;
};

// Raises VYRError for a failure, which ends the program with a message.
void Check(HRESULT status, const char* file = __builtin_FILE(), int line = __builtin_LINE());

inline VYRMathPoint2D Polar(double radius, double degrees) {
  return VYRMathO2D + VYRMathVector2D::FromDegrees(degrees) * radius;
}

// The topics, in the order in which they are best read.

// Sheet.cpp
FlangeDrawing CreateDrawing();
// A new view of the sheet, with its origin at a point of the paper.
VYRIView_var AddView(const FlangeDrawing& flange, const char16_t* name, const VYRMathPoint2D& position,
                     double scale = 1);
void MakeThick(const VYRBaseUnknown_var& curve);

// Gasket.cpp
void DrawGasket(FlangeDrawing& flange);

// Components.cpp
void PlaceBoltHeads(FlangeDrawing& flange);
// Comes after the gasket is tinted, which the head lies on.
void DrawFittedBolt(const FlangeDrawing& flange);

// GeneratedViews.cpp
// Turned about z, with its base at z = 0.
VYRBody_var BuildFlangeBody(double height = 32);
void GenerateViews(FlangeDrawing& flange);
// A new view of the part, which is empty until it is updated.
VYRIView_var AddGeneratedView(const FlangeDrawing& flange, const char16_t* name, const VYRMathPoint2D& position,
                              const VYRMathPlane& plane, double scale = 1);
// The first item of a face ("Bore", "Bolt1", "Tapped") or of an edge ("Rim|Shoulder").
VYRIDrawItem_var FindItem(const VYRIPrtPart_var& part, const VYRIView_var& view, const VYRTopologyId& cell);

// OperatorViews.cpp
void AddSectionView(FlangeDrawing& flange);
void AddDetailView(FlangeDrawing& flange);
void AddBrokenView(FlangeDrawing& flange);

// Fills.cpp
void HatchSection(const FlangeDrawing& flange);
void TintGasket(const FlangeDrawing& flange);

// Callouts.cpp
void AddCallouts(const FlangeDrawing& flange);

// AxisLines.cpp
void AddAxisLines(const FlangeDrawing& flange);

// Dimensions.cpp
void DimensionFlange(const FlangeDrawing& flange);
void DimensionPipe(const FlangeDrawing& flange);
void DimensionGasket(const FlangeDrawing& flange);

// Notes.cpp
void AddCaptions(const FlangeDrawing& flange);
void AddNotes(const FlangeDrawing& flange);
// Changes the part and updates the front view, the only one that is drawn again.
void LengthenHub(const FlangeDrawing& flange);

// TitleBlock.cpp
void DrawFrame(FlangeDrawing& flange);
void FillTitleBlock(const FlangeDrawing& flange);

// Measures.cpp
VYRUnicodeString DescribeSize(const FlangeDrawing& flange);

// Logo.cpp
void AddLogo(const FlangeDrawing& flange);

// PatternPreviews.cpp
void WritePatternPreviews(const FlangeDrawing& flange, const std::filesystem::path& path);
