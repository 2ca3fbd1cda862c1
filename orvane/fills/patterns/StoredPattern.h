#pragma once

#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "orvane/fills/patterns/VYRIDrwPattern.h"

// What the extensions of all pattern features share: their attributes, and the comment that names their value.
template <class Interface>
class StoredPattern : public Interface {
 public:
  void SetComment(const VYRUnicodeString& comment) override { Attributes()->SetString(commentKey_, comment); }
  VYRUnicodeString GetComment() const override { return Attributes()->GetString(commentKey_); }

 protected:
  using Keys = VYRKeySetDraftCatalog;

  explicit StoredPattern(VYRAttrKey commentKey) : commentKey_(commentKey) {}

  VYRISpecAttrAccess_var Attributes() const { return this; }

  // A colour is stored as the integer of the same bits.
  void StoreColor(VYRAttrKey key, std::uint32_t color) { Attributes()->SetInteger(key, static_cast<int>(color)); }
  std::uint32_t ReadColor(VYRAttrKey key) const { return static_cast<std::uint32_t>(Attributes()->GetInteger(key)); }

  template <class Kind>
  std::unique_ptr<Kind> MakeNamedValue() const {
    auto value = std::make_unique<Kind>();
    value->name = GetComment();
    return value;
  }

 private:
  VYRAttrKey commentKey_;
};
