#pragma once

#include <memory>

#include "orvane/fills/feature/VYRDrwAreaFillServices.h"

class VYRDrwAreaFillComputePrivate;

// Finds the area that curves of a view close around a point, and makes an area fill of it:
//
//   VYRDrwAreaFillCompute_T4 compute;
//   VYRIDrwAreaFill_var fill;
//   if (SUCCEEDED(compute.IsThereAClosedAreaFromElements(AFTolType::kCoarse, curves, &seed))) {
//     compute.CreateOrRerouteAreaFill(fill, /*asPoints=*/false);
//   }
class VYR_EXPORT VYRDrwAreaFillCompute_T4 {
 public:
  VYRDrwAreaFillCompute_T4();
  virtual ~VYRDrwAreaFillCompute_T4();

  // E_FAIL when there is no such area. With a null seed the curves must enclose exactly one region.
  HRESULT IsThereAClosedAreaFromElements(AFTolType toleranceType, const VYRListValVYRBaseUnknown_var& curves,
                                         const VYRMathPoint2D* seed);

  // Creates a fill on the area of the last search when `fill` is null, else gives that fill the area as its new
  // boundary. The fill follows its curves, unless it is asked for as points or all its curves are generated.
  HRESULT CreateOrRerouteAreaFill(VYRIDrwAreaFill_var& fill, bool asPoints);

 private:
  std::unique_ptr<VYRDrwAreaFillComputePrivate> computation_;
};
