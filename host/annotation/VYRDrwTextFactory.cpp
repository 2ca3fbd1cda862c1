#include "host/annotation/VYRDrwTextFactory.h"

#include "host/annotation/AnnotationCatalog.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/features/VYRCatalog.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"

VYRIDrwText_var VYRDrwTextFactory::CreateIsolatedText(const VYRIView_var& view) {
  const VYRISpecObject_var feature(view);
  return feature ? VYRCatalog::Instantiate(feature->GetFeatContainer(), DfDrwText) : nullptr;
}

void VYRDrwTextFactory::SendEvent(const VYRBaseUnknown_var& text, TextEvent event) {
  const VYRISpecObject_var feature(text);
  if (!feature) return;
  // A build announces a text that counts as changed, and also takes in the view that the text has just joined.
  if (event == TextEvent::kModified) feature->SetUpToDate(false);
  feature->Build();
  if (event != TextEvent::kCreated) return;
  VYRDfsVisuEventsToolbox::Announce(feature, feature->GetFather());
}

VYRIDrwLeader_var VYRDrwGeneralTextFactory::CreateLeader(int anchorPoint, double x, double y, HeadSymbol head) const {
  const VYRMathPoint2D tip(x, y);
  const VYRISpecAttrAccess_var leader = tip.IsFinite() ? VYRCatalog::Instantiate(container_, DfDrwLeader) : nullptr;
  if (!leader) return nullptr;
  StorePoints(*leader, LeaderKeys::kPoints, std::array{tip, tip});
  StoreInteger(*leader, LeaderKeys::kAnchorPoint, anchorPoint);
  StoreInteger(*leader, LeaderKeys::kHeadSymbol, static_cast<int>(head));
  return leader;
}
