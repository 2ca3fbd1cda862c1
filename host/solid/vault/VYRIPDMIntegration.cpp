#include "host/solid/vault/VYRIPDMIntegration.h"

#include "host/system/VYRDrwError.h"
#include "host/system/VYRRegistration.h"

namespace {

class ARPath final : public VYRIPDMARPath {
 public:
  void ComputePath(const VYRBaseUnknown_var& object) override {
    VYRIProduct_var product(object);
    if (!product || product->IsNull() || !VYRVault::Find(product)) {
      throw VYRDrwError("VYRDrwError.InvalidARPath", "the object is no product of a vault document");
    }
    octets_.clear();
    for (; product; product = product->GetFatherProduct()) {
      const VYRLinkName name = VYRGetLinkName(product);
      octets_.insert(octets_.begin(), name.begin(), name.end());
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
