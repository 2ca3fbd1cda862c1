// Which faces of a generation want dress-up, and where it goes in the view. Holes and turned faces seen end on want a
// center line, and a thread when the part says that they are threaded; seen from the side, an axis line. A fillet, a
// sphere, a cone whose apex points at the viewer and whatever lies outside a detail want none.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/projection/interfaces/VYRDressUpMakers.h"
#include "host/projection/view/HlrResult.h"

// Indexed by the role.
using DressUpRoles = std::array<bool, 3>;

struct WantedDressUp {
  // Names the role, the instance by its path in the product, the body and the face, and so outlives a change of the
  // part.
  std::string key;
  VYRDressUpRequest request;
};

// In the order of the scene's bodies and of their faces.
std::vector<WantedDressUp> FindWantedDressUp(const VYRIView_var& view, const HlrResult& result,
                                             const DressUpRoles& asked);

DressUpRole RoleOfKey(const std::string& key);
