// Inside the visualisation: the open transactions, and the objects whose rebuild waits for the outermost to end.
#pragma once

#include "host/system/events/VYRObserverSet.h"

struct VYRI2DGeoVisu;

struct VisuTransactions {
  static VisuTransactions& Get();

  int depth = 0;
  VYRObserverSet<VYRI2DGeoVisu> waiting;
};
