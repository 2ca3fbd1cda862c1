#pragma once

#include <span>

#include "host/solid/builders/VYRBodyBuilder.h"

// Adds the holes to the definition of a body that has none yet. A hole that does not fit raises VYRError.
void DrillHoles(VYRBodyDefinition& body, std::span<const VYRHoleDefinition> holes);
