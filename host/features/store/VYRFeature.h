// The object behind a feature: its attributes, its links and the state of its life. It sends no event and calls no
// extension; VYRSpecObjectExt does that. Only the host includes this file.
//
// A live feature belongs to its container. Deletion is a state: the undo journal keeps the same object and brings it
// back, and a deleted feature stays safe to call.
#pragma once

#include <list>
#include <unordered_map>
#include <variant>
#include <vector>

#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/store/VYRLink.h"
#include "host/system/VYRScope.h"

class VYRContainer;
class VYRFeature;
class VYRJournal;

// Originals and their copies, each father ahead of its children.
using VYRCopyPairs = std::vector<std::pair<VYRHandle<VYRFeature>, VYRHandle<VYRFeature>>>;

class VYRFeature : public VYRISpecAttrAccess, public VYRILinkableObject {
 public:
  enum class Role : std::uint8_t {
    kMember,
    kStartUp,    // also the children that a start-up is born with; never journalled or listed
    kTransient,  // regenerated data; never journalled or listed, and kept alive by handles only
  };

  // A feature without attributes. The catalog and the copy give it some.
  static VYRHandle<VYRFeature> Create(VYRContainer& container, VYRLateType type, Role role);
  // The feature behind a component, or null.
  static VYRFeature* Of(const VYRBaseUnknown_var& component) { return VYRHandle<VYRFeature>(component).get(); }

  // For Create.
  VYRFeature(VYRContainer* container, VYRLateType type, Role role);
  // A transient feature, such as a generated item, under a father that does not list it. It may be a derived class.
  VYRFeature(const VYRISpecObject_var& father, VYRLateType type);
  ~VYRFeature() override;

  // The feature's number in its document; 0 for a start-up or a transient feature.
  int GetId() const { return id_; }
  bool IsStartUp() const { return role_ == Role::kStartUp; }
  VYRContainer* GetContainer() const { return container_; }
  VYRDocument_var GetDocument() const final;
  VYRUnicodeString GetName() const;
  void SetName(const VYRUnicodeString& name);

  // Fathers and children.
  VYRFeature* GetFather() const;
  std::vector<VYRHandle<VYRFeature>> ListChildren() const;
  // Becomes the father of a feature, wherever that lay before.
  HRESULT TakeOver(VYRAttrKey key, VYRFeature& child);
  void Detach();
  // The links of live features to this one, oldest first.
  std::vector<const VYRLink*> ListIncomingLinks() const;
  // The oldest of them that matches, or null. It does not look at the newer ones.
  template <class Predicate>
  const VYRLink* FindIncomingLink(Predicate matches) const {
    for (const VYRLink* link : incomingLinks_) {
      if (IsLive(link) && matches(*link)) return link;
    }
    return nullptr;
  }

  // Life.
  bool IsBeingDeleted() const { return beingDeleted_; }
  [[nodiscard]] VYRScopedValue<bool> MarkBeingDeleted() { return {beingDeleted_, true}; }
  // Deletes the feature and its descendants, silently. The caller holds a handle to it.
  void Drop();

  // Instances and copies.
  VYRFeature* GetReference() const;
  void SetReference(const VYRFeature& reference);
  // Makes an instance stand on its own, as if it came from its start-up.
  HRESULT ForgetReference();
  std::vector<VYRHandle<VYRFeature>> ListInstances() const;
  int CountInstances() const { return instanceCount_; }
  VYRHandle<VYRFeature> Instantiate(VYRContainer& container, const VYRUnicodeString& name) const;
  VYRHandle<VYRFeature> CopyInto(VYRContainer& container) const;
  VYRCopyPairs CopyTreeInto(VYRContainer& container) const;

  // Update.
  bool IsUpToDate() const;
  void MarkUpToDate();
  void MarkModified();
  int GetChangeCount() const { return changeCount_; }

  // Attributes.
  HRESULT AddAttribute(const VYRAttrInfo& info);
  HRESULT RemoveAttribute(VYRAttrKey key);
  // ListAttributes with the internal ones.
  std::vector<VYRAttrInfo> ListAllAttributes() const;

  bool HasAttribute(VYRAttrKey key) const override;
  std::optional<VYRAttrInfo> GetAttribute(VYRAttrKey key) const override;
  std::vector<VYRAttrInfo> ListAttributes() const override;
  bool IsValuated(VYRAttrKey key) const override;
  int GetListSize(VYRAttrKey key) const override;

  bool GetBoolean(VYRAttrKey key, int position = 0) const override;
  int GetInteger(VYRAttrKey key, int position = 0) const override;
  double GetDouble(VYRAttrKey key, int position = 0) const override;
  VYRUnicodeString GetString(VYRAttrKey key, int position = 0) const override;
  VYROctets GetOctets(VYRAttrKey key) const override;
  VYRISpecObject_var GetSpecObject(VYRAttrKey key, int position = 0) const override;
  VYRBaseUnknown_var GetObject(VYRAttrKey key, int position = 0) const override;
  VYRRawCollint GetIntegers(VYRAttrKey key) const override;
  VYRRawColldouble GetDoubles(VYRAttrKey key) const override;
  VYRListValVYRUnicodeString GetStrings(VYRAttrKey key) const override;
  VYRListValVYRISpecObject_var GetSpecObjects(VYRAttrKey key) const override;
  VYRListValVYRBaseUnknown_var GetObjects(VYRAttrKey key) const override;
  bool HoldsSpecObject(VYRAttrKey key, const VYRBaseUnknown_var& feature) const override;

  HRESULT SetBoolean(VYRAttrKey key, bool value, int position = 0) override;
  HRESULT SetInteger(VYRAttrKey key, int value, int position = 0) override;
  HRESULT SetDouble(VYRAttrKey key, double value, int position = 0) override;
  HRESULT SetString(VYRAttrKey key, const VYRUnicodeString& value, int position = 0) override;
  HRESULT SetOctets(VYRAttrKey key, VYROctets value) override;
  HRESULT SetSpecObject(VYRAttrKey key, const VYRBaseUnknown_var& target, int position = 0) override;
  HRESULT SetIntegers(VYRAttrKey key, const VYRRawCollint& values) override;
  HRESULT SetDoubles(VYRAttrKey key, const VYRRawColldouble& values) override;
  HRESULT SetStrings(VYRAttrKey key, const VYRListValVYRUnicodeString& values) override;
  HRESULT SetSpecObjects(VYRAttrKey key, const VYRListValVYRISpecObject_var& targets) override;
  HRESULT InsertSpecObject(VYRAttrKey key, const VYRBaseUnknown_var& target, int position) override;
  HRESULT RemoveSpecObject(VYRAttrKey key, const VYRBaseUnknown_var& feature) override;
  HRESULT RemovePosition(VYRAttrKey key, int position) override;
  HRESULT Unset(VYRAttrKey key) override;
  HRESULT Reset(VYRAttrKey key) override;
  bool GetFlag(VYRAttrKey key, VYRAttrFlag flag) const override;
  HRESULT SetFlag(VYRAttrKey key, VYRAttrFlag flag, bool raised) override;

 protected:
  VYRLateType GetLateType() const override { return type_; }
  bool IsDefunct() const override { return deleted_; }

 private:
  static bool IsLive(const VYRLink* link) { return link->IsActive() && !link->GetSource().deleted_; }

  friend class VYRContainer;
  friend class VYRDocument;
  friend class VYRLink;

  using Value = std::variant<std::monostate, int, double, VYRUnicodeString, VYROctets, VYRRawCollint, VYRRawColldouble,
                             VYRListValVYRUnicodeString>;
  struct Attribute {
    VYRAttrInfo info;
    Value value;                         // for any kind but links
    std::unique_ptr<VYRLinkList> links;  // made with the first link
    std::uint32_t journalledInEpoch = 0;
    std::uint8_t flags = 0;
  };

  // What the journal records.
  class ValueChange;
  class LinkChange;
  class AttributeChange;
  class LifeChange;

  // Links an instance to its reference, when that is no start-up.
  static VYRAttrKey ReferenceKey();

  const Attribute* Find(VYRAttrKey key) const;
  Attribute* Find(VYRAttrKey key);
  // Null for a missing attribute and for a deleted feature.
  Attribute* FindWritable(VYRAttrKey key) { return deleted_ ? nullptr : Find(key); }
  // Null while nothing needs recording.
  VYRJournal* GetRecordingJournal() const;
  // Makes a change, and hands it to the journal if that records.
  template <class Change, class... Arguments>
  void Apply(Arguments&&... arguments);
  void NoteWrite(const Attribute& attribute);

  template <class T>
  T Read(VYRAttrKey key, int position) const;
  template <class T>
  VYRList<T> ReadAll(VYRAttrKey key) const;
  template <class T>
  HRESULT Write(VYRAttrKey key, const T& value, int position);
  template <class T>
  HRESULT WriteAll(VYRAttrKey key, const VYRList<T>& values);
  // The value of an attribute, journalled and ready to be changed.
  Value& Edit(Attribute& attribute);

  const VYRLinkList* FindLinks(VYRAttrKey key) const;
  VYRLink* FindLinkTo(VYRAttrKey key, const VYRBaseUnknown_var& feature) const;
  bool MayOwn(const VYRFeature& child) const;
  void AddLink(Attribute& attribute, const VYRBaseUnknown_var& target, bool owns, const VYRLink* next);
  void AddOrAdopt(Attribute& attribute, const VYRBaseUnknown_var& target, const VYRLink* next);
  // Answers the child that the link owned, which is now fatherless.
  VYRHandle<VYRFeature> CutLink(VYRLink& link);
  std::vector<VYRHandle<VYRFeature>> CutAllLinks(const Attribute& attribute);
  void CopyAttributesFrom(const VYRFeature& original, const std::unordered_map<const VYRFeature*, VYRFeature*>& copies);

  void SetDeleted(bool deleted);
  void LeaveClosedContainer();

  VYRLateType type_;
  VYRLink* owningLink_ = nullptr;
  std::list<VYRFeature*>::iterator placeInRoster_;
  // The container's reference, held while the feature is alive.
  VYRBaseUnknown_var heldByContainer_;
  std::vector<Attribute> attributes_;
  std::list<VYRLink*> incomingLinks_;
  VYRWeak<VYRFeature> transientFather_;
  std::uint64_t modifiedAt_ = 0;
  std::uint64_t updatedAt_ = 0;
  int changeCount_ = 0;
  int instanceCount_ = 0;
  int id_ = 0;
  Role role_;
  bool deleted_ = false;
  bool beingDeleted_ = false;
  // Read on the way to an element's father, document and container, and so last: beside the object's own header.
  VYRContainer* container_;
  VYRFeature* owningFather_ = nullptr;  // the source of owningLink_
};
