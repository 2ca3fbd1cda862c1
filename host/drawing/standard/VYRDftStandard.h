#pragma once

#include "host/drawing/interfaces/VYRIDftStyle.h"
#include "host/drawing/standard/VYRDftValueTable.h"

inline constexpr char kStandardType[] = "DftStandard";

// The values and styles of a standard feature. They are settings of the drawing, and the journal of its document
// records their edits as it records those of features.
class VYRDftStandard final : public VYRDftValueTable,
                             public VYRIDftStandard,
                             public VYRIStandardValue,
                             public VYRIDftStyleManager {
 public:
  // Replaces everything by the content of a built-in standard. An unknown name fails and changes nothing.
  HRESULT Load(const VYRUnicodeString& name);

  VYRUnicodeString GetStandardName() override { return name_; }
  void SetStandardName(const VYRUnicodeString& name) override;
  int GetVersion() override { return version_; }
  void SetVersion(int version) override;
  HRESULT GetGroupSize(const VYRUnicodeString& group, int& size) override;
  HRESULT GetStrings(const VYRUnicodeString& key, std::vector<VYRUnicodeString>& values) override;

  HRESULT InsertOccurrence(const VYRUnicodeString& group, int occurrence) override;
  HRESULT ClearOccurrence(const VYRUnicodeString& group, int occurrence) override;

  HRESULT GetDefaultStyleName(const VYRUnicodeString& objectType, VYRUnicodeString& name) override;
  HRESULT GetStyle(const VYRUnicodeString& name, const VYRUnicodeString& objectType, VYRIDftStyle_var& style) override;
  VYRIDftStyle_var AddStyle(const VYRUnicodeString& name, const VYRUnicodeString& objectType) override;
  void RemoveStyles(const VYRUnicodeString& objectType) override;

  // Every style, by object type and then from the oldest.
  std::vector<VYRIDftStyle_var> ListStyles() const;

 protected:
  VYRBaseUnknown_var GetJournallingStandard() const override { return this; }

 private:
  using Styles = std::vector<VYRIDftStyle_var>;

  int CountOccurrences(const VYRUnicodeString& group) const;
  // A type that loses its styles keeps an empty list, so that a journalled change can always find its place again.
  Styles& EditStyles(const VYRUnicodeString& objectType);
  const Styles* FindStyles(const VYRUnicodeString& objectType) const;
  void SetHeader(const VYRUnicodeString& name, int version);

  VYRUnicodeString name_;
  int version_ = 0;
  std::map<VYRUnicodeString, Styles> stylesByType_;
};
