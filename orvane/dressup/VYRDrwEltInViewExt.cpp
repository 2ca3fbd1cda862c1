#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/system/VYRRegistration.h"

namespace {

class VYRDrwEltInViewExt : public VYRIDrwEltInView {
 public:
  // A 2D component is its own view.
  VYRIView_var GetElementView() override {
    for (VYRISpecObject_var feature(this); feature; feature = feature->GetFather()) {
      VYRIView_var view(feature);
      if (view && view->GetViewType() != ViewType::kProfile) return view;
    }
    return nullptr;
  }
};

const VYRRegistration<VYRDrwEltInViewExt, VYRIDrwEltInView> registration{
    VYRClassKind::kCodeExtension,
    {"SketchElement", "DrwArrow", "DrwAxisLine", "DrwDetail", "DrwCenterLine", "DrwAnnotation", "ConstraintDYS",
     "ConstraintHYB", "DrwLeader", "DftArrow", "DrwDressUp", "DrwAreaFill", "DrwDimSystem", "DrwPicture", "DrwOleSite",
     "AnnCallout", "2DFixTogether"}};

}  // namespace
