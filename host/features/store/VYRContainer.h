// Inside the feature store: a container. It knows its features by late type, and makes their start-ups.
#pragma once

#include <list>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/features/VYRIContainer.h"

class VYRFeature;
class VYRJournal;

class VYRContainer final : public VYRIContainer, public VYRILinkableObject, public VYRICatalogManager {
 public:
  using Roster = std::list<VYRFeature*>;

  VYRContainer(VYRDocument& document, VYRLateType type) : document_(&document), type_(type) {}

  VYRListValVYRBaseUnknown_var ListMembers(const IID& iid) const override;
  VYRListValVYRBaseUnknown_var ListMembersOfType(VYRLateType type) const override;
  VYRDocument_var GetDocument() const override;
  HRESULT LoadCatalog(std::string_view catalog) override;

  // False from the moment its document starts to close.
  bool IsOpen() const;
  bool SharesDocumentWith(const VYRContainer& other) const { return document_ == other.document_; }
  VYRJournal& GetJournal() const;

  // Whether FindStartUp may hand out the start-up of a type.
  bool SeesType(VYRLateType type) const;
  // The start-up of a declared or added type, made at first need; otherwise null.
  VYRFeature* ObtainStartUp(VYRLateType type);
  // The same for a type that is added to this container at run time.
  VYRFeature* AddStartUp(VYRLateType type);

 private:
  friend class VYRDocument;
  friend class VYRFeature;

  VYRLateType GetLateType() const override { return type_; }
  bool IsDefunct() const override { return document_ == nullptr; }

  // A feature stays enrolled for as long as its object lives, so undo finds it in its old place and Close reaches it.
  void Enrol(VYRFeature& feature);
  void Forget(VYRFeature& feature);
  Roster& RosterOf(const VYRFeature& feature);
  void AppendAllFeatures(std::vector<VYRHandle<VYRFeature>>& features) const;
  void Dissolve();

  VYRDocument* document_;
  VYRLateType type_;
  std::unordered_map<VYRLateType, Roster> members_;
  Roster others_;  // start-ups and transient features
  std::unordered_map<VYRLateType, VYRFeature*> startUps_;
  std::unordered_set<VYRLateType> visibleTypes_;
};
