#pragma once

#include "host/drawing/interfaces/VYRIDftStyle.h"
#include "host/drawing/standard/VYRDftValueTable.h"

inline constexpr char kStandardType[] = "DftStandard";

// The values and styles of a standard feature. They are settings of the drawing, and no undo takes them back.
class VYRDftStandard final : public VYRDftValueTable,
                             public VYRIDftStandard,
                             public VYRIStandardValue,
                             public VYRIDftStyleManager {
 public:
  // Replaces everything by the content of a built-in standard. An unknown name fails and changes nothing.
  HRESULT Load(const VYRUnicodeString& name);

  VYRUnicodeString GetStandardName() override { return name_; }
  void SetStandardName(const VYRUnicodeString& name) override { name_ = name; }
  int GetVersion() override { return version_; }
  void SetVersion(int version) override { version_ = version; }
  HRESULT GetGroupSize(const VYRUnicodeString& group, int& size) override;
  HRESULT GetStrings(const VYRUnicodeString& key, std::vector<VYRUnicodeString>& values) override;

  HRESULT InsertOccurrence(const VYRUnicodeString& group, int occurrence) override;
  HRESULT ClearOccurrence(const VYRUnicodeString& group, int occurrence) override;

  HRESULT GetDefaultStyleName(const VYRUnicodeString& objectType, VYRUnicodeString& name) override;
  HRESULT GetStyle(const VYRUnicodeString& name, const VYRUnicodeString& objectType, VYRIDftStyle_var& style) override;
  VYRIDftStyle_var AddStyle(const VYRUnicodeString& name, const VYRUnicodeString& objectType) override;
  void RemoveStyles(const VYRUnicodeString& objectType) override { stylesByType_.erase(objectType); }

 private:
  int CountOccurrences(const VYRUnicodeString& group);

  VYRUnicodeString name_;
  int version_ = 0;
  std::map<VYRUnicodeString, std::vector<VYRIDftStyle_var>> stylesByType_;
};
