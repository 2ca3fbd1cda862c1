#include "host/solid/vault/VYRIPDMIntegration.h"

#include "host/features/store/VYRFeature.h"
#include "host/system/VYRDrwError.h"
#include "host/system/VYRRegistration.h"

namespace {

VYRFeature* FatherOf(const VYRIProduct_var& product) {
  const VYRFeature* const feature = VYRFeature::Of(product);
  return feature != nullptr ? feature->GetFather() : nullptr;
}

class ARPath final : public VYRIPDMARPath {
 public:
  void ComputePath(const VYRBaseUnknown_var& object) override {
    VYRIProduct_var product(object);
    if (!product || product->IsNull() || !VYRVault::Find(product)) {
      throw VYRDrwError("VYRDrwError.InvalidARPath", "the object is no product of a vault document");
    }
    // The names are gathered from the instance up and joined from the root down. Each father is read off the feature,
    // as GetFatherProduct does, but without making a feature extension for every instance of a large assembly.
    std::vector<VYRLinkName> names;
    for (; product; product = VYRIProduct_var(FatherOf(product))) names.push_back(VYRGetLinkName(product));
    octets_.clear();
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
      octets_.insert(octets_.end(), name->begin(), name->end());
    }
  }

  const VYROctetSequence& GetSequence() const override { return octets_; }

 private:
  VYRLateType GetLateType() const override { return "PDMARPath"; }

  VYROctetSequence octets_;
};

class ContextFactory final : public VYRIPDMContextFactory {
 public:
  HRESULT CreateContext(const VYRListValVYRBaseUnknown_var& products) override {
    if (IsNull()) return E_FAIL;
    products_ = products;
    return S_OK;
  }
  std::optional<VYRListValVYRBaseUnknown_var> GetContext() const override { return products_; }

  HRESULT ChangeComponentState(int, int) override {
    products_.reset();
    return S_OK;
  }

 private:
  std::optional<VYRListValVYRBaseUnknown_var> products_;
};

const VYRRegistration<ContextFactory, VYRIPDMContextFactory> registration{VYRClassKind::kDataExtension, "VYRDocument"};

}  // namespace

VYRIPDMARPath_var VYRCreateARPath() { return VYRMake<ARPath>(); }
