/*
 * Stores a material's name, comment and pattern on the drawing feature that this extension belongs
 * to. Name and comment are plain values, while the pattern is a feature of its own, reached
 * through the "Pattern" attribute. GetMaterial may write as well as read, because it can fill in a
 * missing pattern, and SetMaterialColor passes the colour on to the stored pattern.
 */
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/system/VYRRegistration.h"
#include "orvane/fills/patterns/PatternCreation.h"
#include "orvane/fills/patterns/VYRIDrwMaterial.h"
#include "orvane/fills/patterns/VYRIDrwPattern.h"

namespace {

constexpr const char* kComment = "Comment";
constexpr const char* kPattern = "Pattern";

class VYRDrwSpecMaterialExt : public VYRIDrwMaterial {
 public:
  void SetMaterial(const VYRUnicodeString& name, const VYRUnicodeString& comment,
                   const VYRISpecObject_var& pattern) override {
    Feature()->SetName(name);
    Attributes()->SetString(kComment, comment);
    Attributes()->SetSpecObject(kPattern, pattern);
  }

  void GetMaterial(VYRUnicodeString& name, VYRUnicodeString& comment, VYRISpecObject_var& pattern) override {
    name = Feature()->GetName();
    comment = Attributes()->GetString(kComment);
    // The feature is created only where the attribute exists but is still empty, so a second call
    // finds the first one's pattern.
    if (Attributes()->HasAttribute(kPattern) && !StoredPattern()) {
      Attributes()->SetSpecObject(kPattern, InstantiatePattern(Feature()->GetFeatContainer(), DfPattern));
    }
    // Without a stored pattern, the caller's handle keeps its value.
    if (const VYRISpecObject_var stored = StoredPattern()) pattern = stored;
  }

  HRESULT SetMaterialColor(std::uint32_t color) override {
    const VYRIDrwColoringPattern_var coloring(StoredPattern());
    if (!coloring) return E_FAIL;
    coloring->SetColor(color);
    return S_OK;
  }

 private:
  VYRISpecObject_var Feature() const { return this; }
  VYRISpecAttrAccess_var Attributes() const { return this; }
  VYRISpecObject_var StoredPattern() const { return Attributes()->GetSpecObject(kPattern); }
};

const VYRRegistration<VYRDrwSpecMaterialExt, VYRIDrwMaterial> registration{VYRClassKind::kCodeExtension,
                                                                           DfDrwFeatureMaterial};

}  // namespace
