#pragma once

#include "host/sketch/interfaces/VYRI2DGeometry.h"
#include "host/sketch/interfaces/VYRISketch.h"

// The lines that make up the profile of a sketch, in order: all but those defined outside it. None for a null sketch.
inline VYRList<VYRI2DLine_var> VYRListProfileLines(const VYRISketch_var& sketch) {
  VYRList<VYRI2DLine_var> lines;
  if (!sketch) return lines;
  for (const VYRI2DLine_var& line : sketch->GetComponents<VYRI2DLine>()) {
    if (!line.Answers<VYRI2DOutParameters>()) lines.Append(line);
  }
  return lines;
}
