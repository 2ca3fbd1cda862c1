#include "host/annotation/interfaces/VYRDimensionDefinition.h"

#include "host/system/VYRIUnknownList.h"

HRESULT VYRDrwDimFactory::GetVYRDimensionDefinition(const VYRIUnknownList_var& elements,
                                                    std::span<const VYRMathPoint2D> picks, DimensionType type,
                                                    const VYRDimDefinition* options, const VYRMathPoint2D* position,
                                                    bool cumulated, VYRDimensionDefinition& definition) {
  if (!elements || elements->Items().empty()) return E_INVALIDARG;
  if (!picks.empty() && picks.size() != elements->Items().size()) return E_INVALIDARG;

  definition = VYRDimensionDefinition(type);
  for (const VYRBaseUnknown_var& element : elements->Items()) {
    VYRAnnSelection selection{nullptr, element};
    if (!picks.empty()) selection.point = picks[definition.selections.size()];
    definition.selections.push_back(selection);
  }
  if (options != nullptr) definition.representation = definition.requestedRepresentation = options->representation;
  if (position != nullptr) definition.position = *position;
  definition.cumulated = cumulated;
  return S_OK;
}
