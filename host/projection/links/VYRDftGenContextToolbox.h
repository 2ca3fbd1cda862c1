#pragma once

#include "host/projection/interfaces/VYRIDftGenViewLinks.h"
#include "host/solid/interfaces/VYRIDftGenRequest.h"

class VYRDftGenContextToolbox {
 public:
  // Asks for volumes and skins. The links may be null.
  static VYRDftGenContext CreateGenContext(const VYRIDftGenViewLinks_var& links);
  // On the view's links, and with wires and points where its options extract them.
  static VYRDftGenContext CreateContextAccordingToViewOptions(const VYRIView_var& view);
};
