/*
 * Supplies the paste steps that any feature falls back on, and the table that ties originals to
 * copies. BoundaryExtract names the feature, Create copies it and records the pairs, and Update
 * reads the pairs back to turn links towards copies. Update must wait until the other originals
 * have been through Create, since a target not yet recorded looks like one that was not copied.
 */
#include "host/features/paste/VYRICutAndPastable.h"

#include "host/features/store/VYRContainer.h"
#include "host/features/store/VYRFeature.h"
#include "host/system/VYRRegistration.h"

namespace {

const VYRRegistration<ObjectCCP_SPEC, VYRICutAndPastable> registration{VYRClassKind::kCodeExtension, "VYRFeature"};

int FindIndex(const std::unordered_map<VYRBaseUnknown_var, int>& indexes, const VYRBaseUnknown_var& object) {
  const auto found = indexes.find(object);
  return found == indexes.end() ? 0 : found->second;
}

// Gathers the replacements first and writes them afterwards, so no lookup reads a link that this
// call has already changed. With links to A, X and B, of which A and B were copied, it collects
// positions 1 and 3, and position 2 keeps X.
void RedirectLinks(VYRFeature& copy, VYRAttrKey key, const VYRBaseUnknown_Associations& associations) {
  std::vector<std::pair<int, VYRBaseUnknown_var>> redirections;
  for (int position = 1; position <= copy.GetListSize(key); ++position) {
    if (VYRBaseUnknown_var target = associations.IsAssociatedTo(copy.GetObject(key, position))) {
      redirections.emplace_back(position, std::move(target));
    }
  }
  for (const auto& [position, target] : redirections) copy.SetSpecObject(key, target, position);
}

}  // namespace

void VYRBaseUnknown_Associations::AddAssociation(const VYRBaseUnknown_var& original, const VYRBaseUnknown_var& copy) {
  // The pair is appended only after this line, hence the + 1: the first original gets 1 while the
  // list is still empty. A known original makes emplace fail, and the early return keeps indexes
  // and pairs in step.
  if (!original || !indexOfOriginal_.emplace(original, pairs_.Size() + 1).second) return;
  pairs_.Append({original, copy});
  // After the append, Size() is the index of the new pair. An original with a null copy still has
  // its own index, so LocateIndexFromWas finds it although IsAssociatedTo answers null.
  if (copy) indexOfCopy_.emplace(copy, pairs_.Size());
}

VYRBaseUnknown_var VYRBaseUnknown_Associations::IsAssociatedTo(const VYRBaseUnknown_var& original) const {
  const int index = LocateIndexFromWas(original);
  return index == 0 ? nullptr : pairs_[index].second;
}

VYRBaseUnknown_var VYRBaseUnknown_Associations::WasAssociatedTo(const VYRBaseUnknown_var& copy) const {
  const int index = LocateIndexFromIs(copy);
  return index == 0 ? nullptr : pairs_[index].first;
}

int VYRBaseUnknown_Associations::LocateIndexFromWas(const VYRBaseUnknown_var& original) const {
  return FindIndex(indexOfOriginal_, original);
}

int VYRBaseUnknown_Associations::LocateIndexFromIs(const VYRBaseUnknown_var& copy) const {
  return FindIndex(indexOfCopy_, copy);
}

VYRListValVYRBaseUnknown_var VYRBaseUnknown_Associations::ListCopies() const {
  VYRListValVYRBaseUnknown_var copies;
  for (const auto& [original, copy] : pairs_) {
    if (copy) copies.Append(copy);
  }
  return copies;
}

bool ObjectCCP_SPEC::BoundaryExtract(VYRListValVYRBaseUnknown_var& toCopy,
                                     const VYRListValVYRBaseUnknown_var& /*selection*/, const VYRFormat* /*format*/) {
  toCopy.Append(this);
  return true;
}

bool ObjectCCP_SPEC::Create(VYRBaseUnknown_Associations& associations, const VYRFormat* /*format*/) {
  const VYRHandle<VYRContainer> target(associations.GetTargetContainer());
  if (!target) return false;
  const VYRCopyPairs pairs = VYRFeature::Of(this)->CopyTreeInto(*target);
  // The pairs of the descendants go in as well, so links to a child of a copied feature can be
  // redirected too.
  for (const auto& [original, copy] : pairs) associations.AddAssociation(original, copy);
  return !pairs.empty();
}

bool ObjectCCP_SPEC::Update(VYRBaseUnknown_Associations& associations, const VYRFormat* /*format*/,
                            const VYRListValVYRBaseUnknown_var* /*pasted*/) {
  VYRFeature& copy = *VYRFeature::Of(this);
  // ListAllAttributes returns a vector of its own, so rewriting links inside the loop does not
  // disturb the iteration.
  for (const VYRAttrInfo& attribute : copy.ListAllAttributes()) {
    if (attribute.HoldsLinks()) RedirectLinks(copy, attribute.key, associations);
  }
  return true;
}
