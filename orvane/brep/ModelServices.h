#pragma once

// Questions about bodies, and about the solids of a legacy model. An "Fr" is a domain of a solid.

#include <optional>

#include "host/features/VYRIContainer.h"
#include "host/math/VYRMathBox.h"
#include "host/solid/VYRSolidHandles.h"
#include "orvane/support/VYRExport.h"

VYR_EXPORT bool BelongsTo(const VYRBody_var& body, const VYRFace_var& face);

// The volume domains of a body.
VYR_EXPORT VYRListValVYRBaseUnknown_var GetFrFromSolid(const VYRBody_var& body);

// None rather than an empty box. Elements of the list that are no geometry are passed over.
VYR_EXPORT std::optional<VYRMathBox> GetBoundingBox(const VYRBody_var& body);
VYR_EXPORT std::optional<VYRMathBox> GetBoundingBox(const VYRListValVYRBaseUnknown_var& geometries);

// A model is its own master container.
VYR_EXPORT VYRIContainer_var GetMasterContainerFromModel(const VYRIContainer_var& model);

// Solid, domain, solid, domain...: one pair for each volume or skin on a layer that the model's filter lets through.
VYR_EXPORT VYRListValVYRBaseUnknown_var GetSolidAndFrFromModelContainer(const VYRIContainer_var& model,
                                                                        bool displayedOnly);

// The copies, in order. When one cannot be made the list is empty, but those made before it stay in the target.
VYR_EXPORT VYRListValVYRBaseUnknown_var DuplicateFrFromModel(const VYRListValVYRBaseUnknown_var& objects,
                                                             const VYRIContainer_var& target);
