// The drawing of a flange, built topic by topic. Each topic has a source file of its own and adds to the same sheet.
#pragma once

#include "host/drawing/interfaces/VYRIDftPublic.h"
#include "host/drawing/interfaces/VYRIDrwFactory.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/features/VYRDocument.h"
#include "host/math/VYRMathBox2D.h"
#include "host/sketch/interfaces/VYRI2DGeometry.h"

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
};

// Raises VYRError for a failure, which ends the program with a message.
void Check(HRESULT status, const char* file = __builtin_FILE(), int line = __builtin_LINE());

// Sheet.cpp
FlangeDrawing CreateDrawing();
// A new view of the sheet, with its origin at a point of the paper.
VYRIView_var AddView(const FlangeDrawing& flange, const char16_t* name, const VYRMathPoint2D& position,
                     double scale = 1);

// DrawnGeometry.cpp
void DrawFrame(FlangeDrawing& flange);
void DrawGasket(FlangeDrawing& flange);
