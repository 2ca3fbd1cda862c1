#include "host/drawing/standard/StandardJournal.h"

#include "host/features/VYRDocument.h"

VYRJournal* VYRGetStandardJournal(const VYRFeature* feature) {
  if (feature == nullptr || feature->GetId() == 0 || feature->IsNull()) return nullptr;
  const VYRDocument_var document = feature->GetDocument();
  VYRJournal* const journal = document ? &document->GetJournal() : nullptr;
  return journal != nullptr && journal->IsRecording() ? journal : nullptr;
}
