#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/system/VYRRegistration.h"
#include "orvane/support/VYRAssert.h"

namespace {

// No start-up has it: it is added with the first name.
constexpr const char* kOwnerAttribute = "Owner";

class VYREOwner : public VYRIOwner {
 public:
  HRESULT SetOwnerName(const char16_t* name) override { return SetOwnerName(VYRUnicodeString(name)); }

  HRESULT SetOwnerName(const VYRUnicodeString& name) override {
    const VYRISpecAttrAccess_var attributes(this);
    VYR_REQUIRE_HANDLE(attributes, E_UNEXPECTED);
    VYRISpecObject_var(this)->AddAttribute(kOwnerAttribute, TCKind::kString);
    VYR_REQUIRE_POINTER(SUCCEEDED(attributes->SetString(kOwnerAttribute, name)), E_UNEXPECTED);
    return S_OK;
  }

  HRESULT GetOwnerName(std::u16string& name) override {
    name.clear();
    VYRUnicodeString text;
    VYR_REQUIRE(SUCCEEDED(GetOwnerName(text)), "", E_UNEXPECTED);
    name = text.Units();
    return S_OK;
  }

  HRESULT GetOwnerName(VYRUnicodeString& name) override {
    name = {};
    const VYRISpecAttrAccess_var attributes(this);
    VYR_REQUIRE_HANDLE(attributes, E_UNEXPECTED);
    name = attributes->GetString(kOwnerAttribute);
    return S_OK;
  }
};

const VYRRegistration<VYREOwner, VYRIOwner> registration{
    VYRClassKind::kCodeExtension,
    {"DrwCenterLine", "DrwThread", "DrwAxisLine", "DrwAnnotation", "View", "DrwLeader", "Ann3DLeader", "ViewPVQ",
     "DrwAreaFill", "DrwPicture", "AnnCallout"}};

}  // namespace
