// A document in memory: named containers of features, the roots of its model and its undo journal. Its kind is its
// late type, so extensions attach to it as they do to features. It stays open, and alive, until it is closed.
#pragma once

#include <string>
#include <vector>

#include "host/features/VYRIContainer.h"

class VYRContainer;
class VYRFeature;
class VYRJournal;

// Names a document, open or not. An open document has one such object, so handles to it compare.
struct VYRIDocId : virtual VYRBaseUnknown {
  virtual const std::string& GetIdentifier() const = 0;
  // Null while no open document has the identifier.
  virtual VYRDocument_var GetDocument() const = 0;
};
using VYRIDocId_var = VYRHandle<VYRIDocId>;

VYRIDocId_var VYRMakeDocId(std::string identifier);

struct VYRIDocRoots : virtual VYRBaseUnknown {
  // The live roots, in the order in which they were added.
  virtual VYRListValVYRBaseUnknown_var GetRoots() const = 0;
};
using VYRIDocRoots_var = VYRHandle<VYRIDocRoots>;

class VYRDocument final : public VYRIDocRoots, public VYRILinkableObject {
 public:
  // Opens an empty document. Without an identifier it is given one; that of another open document raises VYRError.
  static VYRDocument_var Create(VYRLateType kind, std::string identifier = {});
  static VYRDocument_var Find(std::string_view identifier);
  // In the order in which they were opened.
  static std::vector<VYRDocument_var> ListOpen();

  // For Create.
  VYRDocument(VYRLateType kind, std::string identifier);
  ~VYRDocument() override;

  VYRLateType GetKind() const { return kind_; }
  const VYRIDocId_var& GetDocId() const { return id_; }
  VYRDocument_var GetDocument() const override;

  // The container's name is its late type. The first one added is the root container.
  VYRIContainer_var AddContainer(VYRLateType type);
  VYRIContainer_var GetContainer(VYRLateType name) const;
  VYRIContainer_var GetRootContainer() const;
  std::vector<VYRIContainer_var> ListContainers() const;

  void AddRoot(const VYRBaseUnknown_var& root);
  VYRListValVYRBaseUnknown_var GetRoots() const override;

  // The live feature with a number (VYRFeature::GetId), or null.
  VYRBaseUnknown_var FindFeature(int id) const;

  VYRJournal& GetJournal() const { return *journal_; }

  // Sends no deletion: every feature gets remove(true), every extension ChangeComponentState(kStateOpen, kStateClosed),
  // and then the attributes and the journal are emptied. Afterwards the document and its features answer IsNull.
  void Close();
  // True from the start of Close.
  bool IsUnderRemove() const { return stage_ != Stage::kOpen; }

 private:
  friend class VYRContainer;
  enum class Stage { kOpen, kClosing, kClosed };

  VYRLateType GetLateType() const override { return kind_; }
  bool IsDefunct() const override { return stage_ == Stage::kClosed; }

  int Enrol(VYRFeature& feature);
  void Forget(int id);
  std::vector<VYRHandle<VYRFeature>> ListAllFeatures() const;

  VYRLateType kind_;
  VYRIDocId_var id_;
  Stage stage_ = Stage::kOpen;
  std::vector<VYRHandle<VYRContainer>> containers_;
  VYRListValVYRBaseUnknown_var roots_;
  std::vector<VYRFeature*> featuresById_;
  std::unique_ptr<VYRJournal> journal_;
};
