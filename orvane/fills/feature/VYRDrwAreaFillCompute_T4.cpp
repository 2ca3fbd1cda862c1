/*
 * Runs a search for a closed area and keeps its result, from which a later call creates or
 * reroutes a fill. The search has to come first.
 */
#include "orvane/fills/feature/VYRDrwAreaFillCompute_T4.h"

#include "orvane/fills/feature/AreaFillFromCells.h"
#include "orvane/support/VYRAssert.h"

// Constructor and destructor are defined here because the header only declares the class that the
// unique_ptr owns.
VYRDrwAreaFillCompute_T4::VYRDrwAreaFillCompute_T4() = default;

VYRDrwAreaFillCompute_T4::~VYRDrwAreaFillCompute_T4() = default;

HRESULT VYRDrwAreaFillCompute_T4::IsThereAClosedAreaFromElements(AFTolType toleranceType,
                                                                 const VYRListValVYRBaseUnknown_var& curves,
                                                                 const VYRMathPoint2D* seed) {
  computation_ = std::make_unique<VYRDrwAreaFillComputePrivate>(toleranceType);
  VYR_RETURN_IF_FAILED(computation_->FindClosedArea(curves, seed ? std::optional(*seed) : std::nullopt,
                                                    /*freezeOrder=*/false, GetAreaFillVersion()));
  // A seed picks the region. Without one, two regions leave the choice open and give E_FAIL.
  return seed || computation_->GetDisconnectCellCount() == 1 ? S_OK : E_FAIL;
}

HRESULT VYRDrwAreaFillCompute_T4::CreateOrRerouteAreaFill(VYRIDrwAreaFill_var& fill, bool asPoints) {
  VYR_REQUIRE_POINTER(computation_, E_UNEXPECTED);
  return CreateOrRerouteFromCells(*computation_, fill, asPoints);
}
