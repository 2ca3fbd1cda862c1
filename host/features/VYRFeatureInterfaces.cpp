#include "host/features/VYRFeatureInterfaces.h"

#include "host/features/VYRISpecAttrAccess.h"
#include "host/system/VYRRegistration.h"

namespace {

class VYRFeatureDescendants final : public VYRIDescendants {
 public:
  VYRListValVYRISpecObject_var GetChildren(const IID& iid) const override {
    VYRListValVYRISpecObject_var children;
    for (const VYRISpecObject_var& child : VYRISpecObject_var(this)->ListChildren()) {
      if (child->Answers(iid)) children.Append(child);
    }
    return children;
  }

  void RemoveChild(const VYRISpecObject_var& child) override {
    VYRISpecObject_var(this)->Remove(child, VYRISpecObject::kDeleteChild);
  }
};

// Each property is an internal attribute.
class VYRFeatureProperties final : public VYRIProperty {
 public:
  std::optional<double> GetRealProperty(std::string_view name) const override {
    if (!Holds(name, TCKind::kReal)) return std::nullopt;
    return Attributes()->GetDouble(KeyOf(name));
  }
  std::optional<int> GetIntegerProperty(std::string_view name) const override {
    if (!Holds(name, TCKind::kInteger)) return std::nullopt;
    return Attributes()->GetInteger(KeyOf(name));
  }
  std::optional<VYRUnicodeString> GetStringProperty(std::string_view name) const override {
    if (!Holds(name, TCKind::kString)) return std::nullopt;
    return Attributes()->GetString(KeyOf(name));
  }

  HRESULT SetRealProperty(std::string_view name, double value) override {
    return Attributes()->SetDouble(Prepare(name, TCKind::kReal), value);
  }
  HRESULT SetIntegerProperty(std::string_view name, int value) override {
    return Attributes()->SetInteger(Prepare(name, TCKind::kInteger), value);
  }
  HRESULT SetStringProperty(std::string_view name, const VYRUnicodeString& value) override {
    return Attributes()->SetString(Prepare(name, TCKind::kString), value);
  }
  HRESULT RemoveProperty(std::string_view name) override {
    return VYRISpecObject_var(this)->RemoveAttribute(KeyOf(name));
  }

 private:
  static VYRAttrKey KeyOf(std::string_view name) { return std::string("_Property.").append(name); }

  VYRISpecAttrAccess_var Attributes() const { return this; }

  bool Holds(std::string_view name, TCKind kind) const {
    const std::optional<VYRAttrInfo> info = Attributes()->GetAttribute(KeyOf(name));
    return info && info->kind == kind;
  }

  VYRAttrKey Prepare(std::string_view name, TCKind kind) {
    if (!Holds(name, kind)) RemoveProperty(name);
    return VYRISpecObject_var(this)->AddAttribute(KeyOf(name), kind, VYRAttrInOut::kInternal);
  }
};

const VYRRegistration<VYREOsmAlias, VYRIAlias> alias{VYRClassKind::kCodeExtension, "VYRFeature"};
const VYRRegistration<VYRFeatureDescendants, VYRIDescendants> descendants{VYRClassKind::kCodeExtension, "VYRFeature"};
const VYRRegistration<VYRFeatureProperties, VYRIProperty> properties{VYRClassKind::kCodeExtension, "VYRFeature"};

}  // namespace

void VYREOsmAlias::SetAlias(const VYRUnicodeString& alias) { VYRISpecObject_var(this)->SetName(alias); }

VYRUnicodeString VYREOsmAlias::GetAlias() const { return VYRISpecObject_var(this)->GetDisplayName(); }
