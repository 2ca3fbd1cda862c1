/*
 * Runs a paste as a sequence of passes over one table of associations. Copy gathers the originals,
 * has the topmost ones create their copies, remembers those copies as roots, and then updates the
 * live copies. Place and ListSelectedCopies depend on these roots, so they have nothing to work on
 * before Copy. Liveness is tested again in each pass, because an earlier step may have deleted an
 * object.
 */
#include "host/features/paste/VYRPaste.h"

#include <algorithm>
#include <deque>

#include "host/features/VYRFeatureQueries.h"

namespace {

using Objects = VYRListValVYRBaseUnknown_var;

// Climbs from father to father until one is in the set or the chain ends. The feature itself is
// not looked up, so being in the set does not make it its own ancestor.
bool HasAncestorIn(const VYRISpecObject_var& feature, const std::unordered_set<VYRBaseUnknown_var>& objects) {
  const VYRISpecObject_var father = feature ? feature->GetFather() : nullptr;
  return father && (objects.contains(father) || HasAncestorIn(father, objects));
}

// A descendant is copied with its ancestor.
Objects WithoutDescendants(const Objects& objects) {
  // The set is complete before the first test, so a child listed ahead of its ancestor is dropped
  // too. If A and its grandchild C are listed without the child B between them, C is still found
  // through B.
  const std::unordered_set<VYRBaseUnknown_var> all(objects.begin(), objects.end());
  Objects roots;
  for (const VYRBaseUnknown_var& object : objects) {
    if (!HasAncestorIn(object, all)) roots.Append(object);
  }
  return roots;
}

// Calls the step on each object that is still alive when its turn comes and answers the interface.
template <class Interface, class Step>
void ForEachLive(const Objects& objects, Step step) {
  for (const VYRBaseUnknown_var& object : objects) {
    if (const VYRHandle<Interface> answer = VYRIsLive(object) ? object : nullptr) step(answer);
  }
}

}  // namespace

// associations_ reads the member target_, as the parameter has been moved from by then. This
// relies on target_ being declared before associations_.
VYRPaste::VYRPaste(Objects selection, VYRBaseUnknown_var target, VYRFormat format)
    : selection_(std::move(selection)),
      target_(std::move(target)),
      format_(std::move(format)),
      associations_(VYRContainerOf(target_)) {
  // ListSelectedCopies walks this list, so a feature selected twice would otherwise yield its copy
  // twice.
  selection_.RemoveDuplicates();
}

// Asks each selected feature, and then each that one of them adds, until nothing more comes.
Objects VYRPaste::Extract() const {
  Objects toCopy;
  std::deque<VYRBaseUnknown_var> pending(selection_.begin(), selection_.end());
  std::unordered_set<VYRBaseUnknown_var> asked;
  for (; !pending.empty(); pending.pop_front()) {
    const VYRICutAndPastable_var pastable(pending.front());
    // The set of asked features ends the loop when two features add each other. If A appends A and
    // B, both are queued, A is then skipped and B is asked.
    if (!VYRIsLive(pastable) || !asked.insert(pastable).second) continue;
    const int sizeBefore = toCopy.Size();
    pastable->BoundaryExtract(toCopy, selection_, &format_);
    // A list that got shorter counts as a refusal. The empty result leaves Copy with nothing to
    // create, and it answers E_FAIL.
    if (toCopy.Size() < sizeBefore) return {};
    pending.insert(pending.end(), toCopy.begin() + sizeBefore, toCopy.end());
  }
  toCopy.RemoveDuplicates();
  return toCopy;
}

HRESULT VYRPaste::Copy() {
  if (!VYRIsLive(target_) || !associations_.GetTargetContainer()) return E_INVALIDARG;
  ForEachLive<VYRICutAndPastable>(WithoutDescendants(Extract()), [this](const VYRICutAndPastable_var& original) {
    original->Create(associations_, &format_);
    // Only the copy of the original that was asked becomes a root. Copies of its descendants are
    // in the associations alone, which is how Place tells the two apart.
    if (VYRBaseUnknown_var copy = associations_.IsAssociatedTo(original)) roots_.insert(std::move(copy));
  });

  const Objects copies = ListCopies();
  ForEachLive<VYRICutAndPastable>(
      copies, [&](const VYRICutAndPastable_var& copy) { copy->Update(associations_, &format_, &copies); });
  // Update may have deleted copies since the list was taken, so liveness is tested once more. One
  // survivor is enough for S_OK.
  return std::ranges::any_of(copies, VYRIsLive) ? S_OK : E_FAIL;
}

void VYRPaste::DeleteOriginals() {
  // Starts from the live copies and goes back to their originals. An original whose copy has been
  // deleted is therefore not reached.
  for (const VYRBaseUnknown_var& copy : ListSelectedCopies()) VYRDeleteFeature(associations_.WasAssociatedTo(copy));
}

void VYRPaste::DeleteCopies() {
  for (const VYRBaseUnknown_var& copy : ListCopies()) VYRDeleteFeature(copy);
}

void VYRPaste::Place() {
  const Objects copies = ListCopies();
  ForEachLive<VYRIPasteAggregation>(copies, [this](const VYRHandle<VYRIPasteAggregation>& copy) {
    // A root that already has a father has found its place and is left there.
    if (!IsRoot(copy) || VYRISpecObject_var(copy)->GetFather()) return;
    if (FAILED(copy->AggregateInto(target_))) VYRDeleteFeature(copy);
  });
  // The list dates from before the aggregation. ForEachLive skips the copies deleted since, but
  // the list handed to PostProcessPaste can still contain them.
  ForEachLive<VYRIMmiCCPPostProcess>(copies, [&](const VYRIMmiCCPPostProcess_var& copy) {
    if (!IsRoot(copy))
      copy->PostProcessPaste(copies, &format_, VYRPasteContext::kWithFather, VYRPasteMode::kIntoDocument);
  });
}

Objects VYRPaste::ListSelectedCopies() const {
  Objects copies;
  for (const VYRBaseUnknown_var& original : selection_) {
    const VYRBaseUnknown_var copy = associations_.IsAssociatedTo(original);
    if (VYRIsLive(copy) && IsRoot(copy)) copies.Append(copy);
  }
  return copies;
}

Objects VYRPaste::ListCopies() const {
  Objects copies;
  for (const VYRBaseUnknown_var& copy : associations_.ListCopies()) {
    if (VYRIsLive(copy)) copies.Append(copy);
  }
  return copies;
}
