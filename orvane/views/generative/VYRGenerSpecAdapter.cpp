#include "orvane/views/generative/VYRGenerSpecAdapter.h"

#include "host/sketch/interfaces/VYRISketch.h"
#include "orvane/support/VYRAssert.h"

VYRMathPlane VYRGenerSpecAdapter::GetProjectionPlane() {
  VYRMathPoint origin;
  VYRMathVector horizontal{1, 0, 0};
  VYRMathVector vertical{0, 1, 0};
  VYRISketch_var(this)->GetAxisData(origin, horizontal, vertical);
  return {origin, horizontal.Normalized(), vertical.Normalized()};
}

void VYRGenerSpecAdapter::ReportRefusal(std::string_view operation) const {
  VYRReportAssertion(std::string(operation) + " is not implemented");
}
