#pragma once

#include <optional>

#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/parameters/VYRICkeRelation.h"

// What positions a view on another.
struct PositionLink {
  // None unless the view has a link and a relation drives it.
  static std::optional<PositionLink> Of(const VYRBaseUnknown_var& view) {
    PositionLink found;
    VYRBaseUnknown_var driver;
    if (FAILED(VYRDftModelToolbox::FindMakeup(view, found.makeUp))) return std::nullopt;
    found.makeUp->GetPositionLink(found.link, driver);
    found.relation = driver;
    return found.link && found.relation ? std::optional(found) : std::nullopt;
  }

  VYRIDftViewMakeUp_var makeUp;
  VYRIDftPositionLink_var link;
  VYRICkeRelation_var relation;
};
