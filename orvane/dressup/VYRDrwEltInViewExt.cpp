#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/views/VYRViewQueries.h"
#include "host/system/VYRRegistration.h"

namespace {

class VYRDrwEltInViewExt : public VYRIDrwEltInView {
 public:
  // The nearest view above the element that is no profile. A 2D component is its own view.
  VYRIView_var GetElementView() override { return VYRFindElementView(this); }
};

const VYRRegistration<VYRDrwEltInViewExt, VYRIDrwEltInView> registration{
    VYRClassKind::kCodeExtension,
    {"SketchElement", "DrwArrow", "DrwAxisLine", "DrwDetail", "DrwCenterLine", "DrwAnnotation", "ConstraintDYS",
     "ConstraintHYB", "DrwLeader", "DftArrow", "DrwDressUp", "DrwAreaFill", "DrwDimSystem", "DrwPicture", "DrwOleSite",
     "AnnCallout", "2DFixTogether"}};

}  // namespace
