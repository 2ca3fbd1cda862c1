/*
 * Implements parameters twice over the same interface: as features that keep the value in an
 * attribute, and as volatile objects that keep it in a variant. The late type or the variant's
 * alternative tells a real from a string. Valuate on a feature skips a value that is already set,
 * writes any other and lets Announce send the events, whereas the factories write the first value
 * without Announce. GetLinkName and VYRFindParameter belong together, since one builds the text
 * that the other takes apart.
 */
#include <array>
#include <charconv>
#include <cmath>
#include <variant>

#include "host/features/VYRCatalog.h"
#include "host/features/VYRDocument.h"
#include "host/features/events/VYRSpecEvents.h"
#include "host/features/parameters/VYRICkeParm.h"
#include "host/features/store/VYRFeature.h"
#include "host/system/VYRRegistration.h"

namespace {

// A link name is the parameter's name, this mark and its number in the document.
constexpr char kNumberMark = '#';

const VYRTypeDeclaration realType{{}, kRealParameterType, {}, {VYRAttrDeclaration::Real(kParameterValue)}};
const VYRTypeDeclaration stringType{{}, kStringParameterType, {}, {VYRAttrDeclaration::String(kParameterValue)}};

VYRUnicodeString FormatReal(double value) {
  std::array<char, 32> text{};
  // Without a precision, to_chars writes the shortest text that reads back as the same double, at
  // most 24 characters, so the buffer suffices. It adds no terminator, hence the view up to the
  // returned end.
  return std::string_view(text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr);
}

class VYRParameter final : public VYRICkeParm {
 public:
  double AsReal() const override { return IsReal() ? Feature()->GetDouble(ValueKey()) : 0.0; }
  VYRUnicodeString AsString() const override {
    return IsReal() ? FormatReal(AsReal()) : Feature()->GetString(ValueKey());
  }

  VYRUnicodeString GetParameterName() const override { return Feature()->GetName(); }
  VYRUnicodeString GetLinkName() const override {
    std::string name = GetParameterName().ConvertToChar();
    std::erase_if(name, [](char letter) { return letter == '<' || letter == '>'; });
    // A parameter "a<b>" with number 7 gives "ab#7". The number keeps parameters of equal names
    // apart. The text is built at each call, so renaming the parameter changes it.
    return name + kNumberMark + std::to_string(Feature()->GetId());
  }

  HRESULT Valuate(double value) override {
    if (!std::isfinite(value)) return E_INVALIDARG;
    // An equal value sends no events. An attribute that was never valuated is still written and
    // announced, even with the value that it already reads as.
    if (IsReal() && value == AsReal() && Feature()->IsValuated(ValueKey())) return S_OK;
    return Announce(Feature()->SetDouble(ValueKey(), value));
  }
  HRESULT Valuate(const VYRUnicodeString& value) override {
    if (!IsReal() && value == AsString() && Feature()->IsValuated(ValueKey())) return S_OK;
    return Announce(Feature()->SetString(ValueKey(), value));
  }

 private:
  static VYRAttrKey ValueKey() {
    static const VYRAttrKey key = kParameterValue;
    return key;
  }

  VYRHandle<VYRFeature> Feature() const { return this; }

  // Whatever is not a real is handled as a string, which holds because the class is registered on
  // the two parameter types alone.
  bool IsReal() const {
    static const VYRLateType type = kRealParameterType;
    return IsAKindOf(type);
  }

  // Takes the status of the write, so that a failed one is passed on and sends nothing.
  // Subscribers to the modified event hear of the change before the model's callbacks, display and
  // parents.
  HRESULT Announce(HRESULT writeStatus) {
    VYR_RETURN_IF_FAILED(writeStatus);
    VYRISpecEvents_var(this)->DispatchModified();
    VYRIModelEvents_var(this)->Dispatch(VYRModify(this));
    return S_OK;
  }
};

class VYRParameterFactory final : public VYRICkeParmFactory {
 public:
  VYRICkeParm_var CreateReal(const VYRUnicodeString& name, double value) override {
    // Tested before the feature is made, so that a refused value leaves no parameter in the
    // container.
    if (!std::isfinite(value)) return nullptr;
    // The factory extends the container, so this stands for the container that receives the
    // feature.
    const VYRISpecAttrAccess_var parameter = VYRCatalog::Instantiate(this, kRealParameterType, name);
    if (parameter) parameter->SetDouble(kParameterValue, value);
    return parameter;
  }

  VYRICkeParm_var CreateString(const VYRUnicodeString& name, const VYRUnicodeString& value) override {
    const VYRISpecAttrAccess_var parameter = VYRCatalog::Instantiate(this, kStringParameterType, name);
    if (parameter) parameter->SetString(kParameterValue, value);
    return parameter;
  }
};

class VYRVolatileParameter final : public VYRICkeParm {
 public:
  using Value = std::variant<double, VYRUnicodeString>;

  VYRVolatileParameter(VYRUnicodeString name, Value value) : name_(std::move(name)), value_(std::move(value)) {}

  double AsReal() const override { return IsReal() ? std::get<double>(value_) : 0.0; }
  VYRUnicodeString AsString() const override {
    return IsReal() ? FormatReal(AsReal()) : std::get<VYRUnicodeString>(value_);
  }
  VYRUnicodeString GetParameterName() const override { return name_; }
  // There is no document and no number to build a link name from, so VYRFindParameter cannot find
  // a volatile parameter.
  VYRUnicodeString GetLinkName() const override { return {}; }
  HRESULT Valuate(double value) override { return std::isfinite(value) ? Store(value) : E_INVALIDARG; }
  HRESULT Valuate(const VYRUnicodeString& value) override { return Store(value); }

 private:
  bool IsReal() const { return std::holds_alternative<double>(value_); }

  HRESULT Store(Value value) {
    // The index tells the kind. Refusing a different one before the assignment keeps a parameter
    // the kind it was created as.
    if (value.index() != value_.index()) return E_INVALIDARG;
    value_ = std::move(value);
    return S_OK;
  }

  VYRUnicodeString name_;
  Value value_;
};

class VYRVolatileParameterFactory final : public VYRICkeParmFactory {
 public:
  VYRICkeParm_var CreateReal(const VYRUnicodeString& name, double value) override {
    if (!std::isfinite(value)) return nullptr;
    return VYRMake<VYRVolatileParameter>(name, value);
  }
  VYRICkeParm_var CreateString(const VYRUnicodeString& name, const VYRUnicodeString& value) override {
    return VYRMake<VYRVolatileParameter>(name, value);
  }
};

const VYRRegistration<VYRParameter, VYRICkeParm, VYRIValue> parameter{VYRClassKind::kCodeExtension,
                                                                      {kRealParameterType, kStringParameterType}};
const VYRRegistration<VYRParameterFactory, VYRICkeParmFactory> factory{VYRClassKind::kCodeExtension, "VYRContainer"};

}  // namespace

VYRICkeParmFactory_var VYRGetVolatileParmFactory() { return VYRMake<VYRVolatileParameterFactory>(); }

VYRICkeParm_var VYRFindParameter(const VYRBaseUnknown_var& context, const VYRUnicodeString& linkName) {
  const VYRDocument_var document = VYRGetDocumentOf(context);
  const std::string name = linkName.ConvertToChar();
  // The last mark counts, because a name may contain the mark itself: "a#b#12" has the number 12.
  const std::size_t mark = name.rfind(kNumberMark);
  if (!document || mark == std::string::npos) return nullptr;

  // Stays 0 when no number follows the mark.
  int id = 0;
  std::from_chars(name.data() + mark + 1, name.data() + name.size(), id);
  const VYRICkeParm_var found = document->FindFeature(id);
  // Comparing the whole link name rejects what the number alone lets through: a parameter renamed
  // since, or text after the digits. "ab#7x" also parses as 7, but that parameter's link name is
  // "ab#7".
  return found && found->GetLinkName() == linkName ? found : nullptr;
}
