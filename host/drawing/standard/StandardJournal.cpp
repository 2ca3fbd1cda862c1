/*
 * Finds the journal for an edit of a standard and drops the representations of its document.
 */
#include "host/drawing/standard/StandardJournal.h"

#include "host/drawing/standard/VYRDftStandard.h"
#include "host/features/VYRDocument.h"

VYRJournal* VYRGetStandardJournal(const VYRFeature* feature) {
  if (feature == nullptr || feature->GetId() == 0 || feature->IsNull()) return nullptr;
  const VYRDocument_var document = feature->GetDocument();
  VYRJournal* const journal = document ? &document->GetJournal() : nullptr;
  // A journal that is not recording counts as none, so VYRJournalStandardEdit returns before
  // copying any state.
  return journal != nullptr && journal->IsRecording() ? journal : nullptr;
}

void VYRDropRepresentationsOfDocument(const VYRBaseUnknown_var& standard) {
  if (const VYRHandle<VYRDftStandard> table(standard); table) table->DropRepresentationsOfDocument();
}
