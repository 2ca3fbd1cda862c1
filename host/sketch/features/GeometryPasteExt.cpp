// Copy and paste of 2D geometry. A curve brings its end points, so copies of neighbours are neighbours again.

#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/paste/VYRICutAndPastable.h"
#include "host/sketch/features/SketchCatalog.h"
#include "host/sketch/features/SketchEdit.h"
#include "host/sketch/interfaces/VYRISketch.h"
#include "host/system/VYRRegistration.h"

using namespace VYRSketchCatalog;

namespace {

// Chooses what a copy takes along, and later puts each pasted object into the target sketch.
class GeometryPasteExt : public ObjectCCP_SPEC, public VYRIPasteAggregation {
 public:
  bool BoundaryExtract(VYRListValVYRBaseUnknown_var& toCopy, const VYRListValVYRBaseUnknown_var& /*selection*/,
                       const VYRFormat* /*format*/) override {
    // These travel only with their fathers.
    if (IsAKindOf(kAxis) || IsAKindOf(kControlPoint)) return true;
    // The geometry comes first, then its end points. A point or a closed curve without end links
    // adds only itself.
    toCopy.Append(this);
    const VYRISpecAttrAccess_var attributes(this);
    for (const VYRAttrKey end : {kStartPoint, kEndPoint}) {
      if (const VYRISpecObject_var point = attributes->GetSpecObject(end)) toCopy.Append(point);
    }
    return true;
  }

  HRESULT AggregateInto(const VYRBaseUnknown_var& target) override {
    const VYRISketch_var sketch = VYRFindPasteTarget<VYRISketch>(target);
    // Without a sketch to paste into, the call ends before anything is changed.
    if (!sketch) return E_INVALIDARG;
    // The element joins its sketch before the announcements, so that a listener finds it there.
    VYR_RETURN_IF_FAILED(VYRISpecAttrAccess_var(sketch)->SetSpecObject(kElements, this));
    VYRAnnounceSketchElement(this);
    // A pasted point is announced as an element only, since it bounds no profile.
    if (IsAKindOf(kCurve)) VYRAnnounceProfileChange(sketch);
    return S_OK;
  }
};

const VYRRegistration<GeometryPasteExt, VYRICutAndPastable, VYRIPasteAggregation> registration{
    VYRClassKind::kCodeExtension, kGeometry};

}  // namespace
