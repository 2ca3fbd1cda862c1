#pragma once

#include <memory>

#include "host/drawing/interfaces/VYRIDftStyle.h"
#include "host/drawing/standard/StyleFiles.h"
#include "host/drawing/standard/VYRDftValueTable.h"

inline constexpr char kStandardType[] = "DftStandard";

// The values and styles of a standard feature, and the style files that its drawing embeds. They are settings of the
// drawing, and the journal of its document records their edits as it records those of features.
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

  // A copy of a style file that the drawing carries, under its entry name. The drawing's standard manager keeps them
  // here; they are no values of the standard, so that loading another one keeps them.
  struct EmbeddedFile {
    VYRUnicodeString entry;
    std::shared_ptr<const VYRStyleFile> file;
  };
  // In the order of their embedding.
  const std::vector<EmbeddedFile>& ListEmbeddedFiles() const { return embedded_; }
  // Null when the drawing carries no such file.
  std::shared_ptr<const VYRStyleFile> FindEmbeddedFile(const VYRUnicodeString& entry) const;
  // A new entry comes last; a known one takes the new file in its place.
  void EmbedFile(const VYRUnicodeString& entry, std::shared_ptr<const VYRStyleFile> file);
  // False, and nothing changes, when there is no such entry.
  bool RemoveEmbeddedFile(const VYRUnicodeString& entry);

  // Each change of the standard or of its styles, made, undone or redone, calls it. It drops what is cached, so the
  // hundreds of changes of loading a standard drop once: the rest find nothing.
  void DropRepresentationsOfDocument();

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
  // A drawing embeds a handful of styles, those that its views use.
  std::vector<EmbeddedFile> embedded_;
};
