// A product answers the generation as a part does: it asks its shape and its children.
#include "host/solid/interfaces/VYRIDftGenRequest.h"
#include "host/solid/products/ProductModel.h"
#include "host/system/VYRRegistration.h"

namespace {

class ProductRequest : public VYRIDftGenRequest {
 public:
  std::vector<VYRDftGenRequestWithMatrix> GetSubRequests(const VYRDftGenContext& /*context*/) const override {
    std::vector<VYRDftGenRequestWithMatrix> requests;
    if (const VYRIDftGenRequest_var shape = VYRIProductInSession_var(this)->GetShape()) requests.push_back({shape, {}});
    for (const VYRIProduct_var& child : VYRIProduct_var(this)->GetChildren()) {
      requests.push_back({child, VYRIMovable_var(child)->GetRelativePosition()});
    }
    return requests;
  }
  std::vector<VYRDftGenResult> GetResults(const VYRDftGenContext& /*context*/) const override { return {}; }
};

const VYRRegistration<ProductRequest, VYRIDftGenRequest> registration{VYRClassKind::kCodeExtension, kProductType};

}  // namespace
