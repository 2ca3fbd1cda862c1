/*
 * Keeps the session's list of open documents and, for each, its containers, roots, numbered
 * features and undo journal. Create puts a document on the list under a unique identifier and
 * Close takes it off. Identifiers and documents are tied only by a search of that list. Close
 * works from the inside out: journal shut, features removed, then the extensions of features,
 * containers and document closed, and only then the containers dissolved.
 */
#include "host/features/VYRDocument.h"

#include <algorithm>

#include "host/features/store/VYRContainer.h"
#include "host/features/store/VYRFeature.h"
#include "host/features/undo/VYRJournal.h"
#include "host/system/session/VYRSessionReset.h"
#include "host/system/session/VYRSysLog.h"

namespace {

// Holds the identifier and no handle on the document, so it does not keep alive the document that
// owns it. The search is made at each call: the answer is null once the document is closed, and a
// document opened later under the same identifier is found.
class VYRDocId final : public VYRIDocId {
 public:
  explicit VYRDocId(std::string identifier) : identifier_(std::move(identifier)) {}

  const std::string& GetIdentifier() const override { return identifier_; }
  VYRDocument_var GetDocument() const override { return VYRDocument::Find(identifier_); }

 private:
  std::string identifier_;
};

struct Session {
  std::vector<VYRDocument_var> openDocuments;
  int lastNumber = 0;
};

Session& TheSession() {
  // Never destroyed: a document that is left open must not be taken apart after the code of its extensions is gone.
  static auto& session = *new Session;
  return session;
}

std::string NewIdentifier() {
  std::string identifier;
  // Skips identifiers that are in use. If Document1 was opened by name, the first number tried is
  // 1, is found taken, and the result is Document2.
  do {
    identifier = "Document" + std::to_string(++TheSession().lastNumber);
  } while (VYRDocument::Find(identifier));
  return identifier;
}

void CloseAll() {
  // A copy of the list, because each Close erases its document from the session's own.
  std::vector<VYRDocument_var> documents = VYRDocument::ListOpen();
  // Newest first: a drawing usually goes before the parts that it shows.
  std::for_each(documents.rbegin(), documents.rend(), [](const VYRDocument_var& document) { document->Close(); });
  TheSession().lastNumber = 0;
}

const VYRSessionReset reset{CloseAll, VYRSessionReset::Stage::kDocuments};

}  // namespace

VYRDocument_var VYRGetDocumentOf(const VYRBaseUnknown_var& object) {
  // Mostly asked of a feature, whose own answer needs no interface.
  if (const VYRFeature* feature = VYRFeature::Of(object)) return feature->GetDocument();
  const VYRILinkableObject_var linkable(object);
  return linkable ? linkable->GetDocument() : nullptr;
}

VYRIDocId_var VYRMakeDocId(std::string identifier) {
  // An open document gives its own id. Otherwise the new id finds nothing until a document of that
  // identifier is opened.
  if (const VYRDocument_var document = VYRDocument::Find(identifier)) return document->GetDocId();
  return VYRMake<VYRDocId>(std::move(identifier));
}

VYRDocument_var VYRDocument::Create(VYRLateType kind, std::string identifier) {
  if (identifier.empty()) identifier = NewIdentifier();
  if (Find(identifier)) throw VYRError("VYRError.DocumentAlreadyOpen", identifier);
  return TheSession().openDocuments.emplace_back(VYRMake<VYRDocument>(kind, std::move(identifier)));
}

VYRDocument_var VYRDocument::Find(std::string_view identifier) {
  for (const VYRDocument_var& document : TheSession().openDocuments) {
    if (document->id_->GetIdentifier() == identifier) return document;
  }
  return nullptr;
}

std::vector<VYRDocument_var> VYRDocument::ListOpen() { return TheSession().openDocuments; }

VYRDocument::VYRDocument(VYRLateType kind, std::string identifier)
    : kind_(kind), id_(VYRMake<VYRDocId>(std::move(identifier))), journal_(std::make_unique<VYRJournal>(*this)) {}

// Defined here, where VYRJournal is a complete type, as the unique_ptr needs to delete it.
VYRDocument::~VYRDocument() = default;

VYRDocument_var VYRDocument::GetDocument() const { return IsNull() ? nullptr : this; }

VYRIContainer_var VYRDocument::AddContainer(VYRLateType type) {
  if (IsUnderRemove()) return nullptr;
  return containers_.emplace_back(VYRMake<VYRContainer>(*this, type));
}

// With several containers of one type, the one added first is found.
VYRIContainer_var VYRDocument::GetContainer(VYRLateType name) const {
  const auto found =
      std::ranges::find_if(containers_, [name](const auto& container) { return container->IsA() == name; });
  return found == containers_.end() ? VYRIContainer_var() : VYRIContainer_var(*found);
}

VYRIContainer_var VYRDocument::GetRootContainer() const {
  return containers_.empty() ? VYRIContainer_var() : VYRIContainer_var(containers_.front());
}

std::vector<VYRIContainer_var> VYRDocument::ListContainers() const { return {containers_.begin(), containers_.end()}; }

// A null root, a repeated one and one that comes while the document is being removed are ignored
// without an error.
void VYRDocument::AddRoot(const VYRBaseUnknown_var& root) {
  if (root && !IsUnderRemove() && !roots_.Contains(root)) roots_.Append(root);
}

VYRListValVYRBaseUnknown_var VYRDocument::GetRoots() const {
  VYRListValVYRBaseUnknown_var roots;
  for (const VYRBaseUnknown_var& root : roots_) {
    // A root that was removed keeps its place in roots_ until Close and is only left out of the
    // answer.
    if (!root->IsNull()) roots.Append(root);
  }
  return roots;
}

VYRBaseUnknown_var VYRDocument::FindFeature(int id) const {
  // Ids count from 1, one ahead of the index. With three features enrolled, 1 to 3 are looked up,
  // while 0 and 4 give null.
  if (id < 1 || id > std::ssize(featuresById_)) return nullptr;
  const VYRFeature* const feature = featuresById_[id - 1];
  return feature != nullptr && !feature->IsNull() ? feature : nullptr;
}

int VYRDocument::Enrol(VYRFeature& feature) {
  featuresById_.push_back(&feature);
  return static_cast<int>(featuresById_.size());
}

// Blanks the slot rather than erasing it. Erasing would shift the features behind it, and their
// ids would then find the wrong ones.
void VYRDocument::Forget(int id) { featuresById_[id - 1] = nullptr; }

std::vector<VYRHandle<VYRFeature>> VYRDocument::ListAllFeatures() const {
  std::vector<VYRHandle<VYRFeature>> features;
  for (const VYRHandle<VYRContainer>& container : containers_) container->AppendAllFeatures(features);
  // The rosters are sorted runs, which a merge takes in its stride and which drive a quicksort to its worst case.
  std::ranges::stable_sort(features, {}, [](const VYRHandle<VYRFeature>& feature) { return feature->GetSerial(); });
  return features;
}

void VYRDocument::Close() {
  if (IsUnderRemove()) return;
  // The session's handle is erased at the end of this function and may be the last one; this one
  // keeps the document alive until the function returns.
  const VYRDocument_var keepAlive(this);
  stage_ = Stage::kClosing;
  journal_->Shut();

  // The loop runs over a list of handles of its own, so removing a feature may take others with it
  // without upsetting the loop. Those are skipped when their turn comes.
  for (const VYRHandle<VYRFeature>& feature : ListAllFeatures()) {
    if (!feature->IsNull()) VYRLogErrors([&feature] { LifeCycleObject_var(feature)->remove(true); });
  }
  // Listed anew after the removals. These handles last until the function returns and are released
  // before keepAlive, so they do not outlive its hold on the document.
  const std::vector<VYRHandle<VYRFeature>> features = ListAllFeatures();
  for (const VYRHandle<VYRFeature>& feature : features) {
    VYRLogErrors([&feature] { feature->ChangeStateOfExtensions(kStateOpen, kStateClosed); });
  }
  for (const VYRHandle<VYRContainer>& container : containers_) {
    VYRLogErrors([&container] { container->ChangeStateOfExtensions(kStateOpen, kStateClosed); });
  }
  VYRLogErrors([this] { ChangeStateOfExtensions(kStateOpen, kStateClosed); });

  stage_ = Stage::kClosed;
  // Comes after all extensions were told of the close, so that while they react the containers are
  // still whole.
  for (const VYRHandle<VYRContainer>& container : containers_) container->Dissolve();
  containers_.clear();
  roots_.RemoveAll();
  featuresById_.clear();
  // Comes last, so Find and ListOpen still give the document while its features and extensions are
  // being closed.
  std::erase(TheSession().openDocuments, keepAlive);
}
