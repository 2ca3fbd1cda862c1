// Operators as features: their removal of children, and the update of those that are tied to 3D.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/features/VYRSpecObjectExt.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/math/VYRMathTransformation.h"
#include "host/projection/interfaces/VYRIDftGenViewLinks.h"
#include "host/system/VYRDrwError.h"
#include "host/system/VYRIUnknownList.h"
#include "host/system/VYRRegistration.h"
#include "host/system/VYRScope.h"
#include "orvane/views/operators/OperatorAttributes.h"
#include "orvane/views/operators/OperatorLinks.h"
#include "orvane/views/operators/ViewingSide.h"
#include "orvane/views/profiles/VYRDftGenModelToolbox.h"

namespace {

class VYRDrwOperatorSpecObjectExt : public VYRSpecObjectExt {
 public:
  // Without its profile, the operator gives its callouts no line to draw.
  HRESULT Remove(const VYRISpecObject_var& child, int mode) override {
    const bool isProfile = child && child == VYRISpecObject_var(GetProfileOf(this));
    const VYRListValVYRISpecObject_var callouts = isProfile ? ListOwnCallouts() : VYRListValVYRISpecObject_var();
    VYRDfsVisuEventsToolbox::DispatchDelete(child);
    const HRESULT status = VYRSpecObjectExt::Remove(child, mode);
    Redraw(callouts);
    return status;
  }

  // A callout that stays behind draws no line once its operator is gone, so it is drawn again.
  void remove(bool documentIsClosing) override {
    const VYRListValVYRISpecObject_var callouts =
        documentIsClosing ? VYRListValVYRISpecObject_var() : ListOwnCallouts();
    VYRSpecObjectExt::remove(documentIsClosing);
    Redraw(callouts);
  }

 private:
  VYRListValVYRISpecObject_var ListOwnCallouts() const { return ListCalloutsOf(this, GetCalloutViewOf(this)); }

  static void Redraw(const VYRListValVYRISpecObject_var& callouts) {
    for (const VYRISpecObject_var& callout : callouts) {
      if (!callout->IsNull() && !callout->IsBeingDeleted()) VYRDfsVisuEventsToolbox::DispatchModify(callout);
    }
  }
};

// Serves breakouts too.
class VYRSectionSpecObjectExt : public VYRDrwOperatorSpecObjectExt {
 public:
  HRESULT Update(const VYRBaseUnknown_var& context) override;
  // Copies the linked 3D sketch, if any, into the profile. An invalid one raises VYRDrwError before anything is
  // written.
  HRESULT Build() override;

 private:
  bool isUpdating_ = false;
};

const VYRRegistration<VYRDrwOperatorSpecObjectExt, VYRISpecObject> operatorRegistration{VYRClassKind::kDataExtension,
                                                                                        {DfProjection, DfDetail}};
const VYRRegistration<VYRSectionSpecObjectExt, VYRISpecObject> sectionRegistration{VYRClassKind::kDataExtension,
                                                                                   {DfSection, DfDrwBreakOut}};

void Check3DProfile(const VYRISketch_var& sketch3D, VYRDftProfileType type) {
  auto diagnosis = VYRDftSketchAnalysisDiagnosis::kAnalysisFailed;
  if (FAILED(VYRDftGenModelToolbox::AnalyzeSketch(sketch3D, VYRDftProfileProvenance::k3DSketch, type, diagnosis)) ||
      diagnosis != VYRDftSketchAnalysisDiagnosis::kValid) {
    throw VYRDrwError("VYRDrwError.Invalid3DProfile");
  }
}

// None for a path that does not begin with a placement.
std::optional<VYRMathTransformation> FindPlacement(VYRIDftTechnoCtor& link) {
  VYRIUnknownList_var path;
  if (FAILED(link.ListPathElements(path)) || !path) return VYRMathTransformation();
  const VYRIDftGenPersistentTransfo_var instance = path->Item(0);
  if (!instance) return std::nullopt;
  VYRMathTransformation placement;
  return SUCCEEDED(instance->GetTransformation(placement)) ? placement : VYRMathTransformation();
}

VYRMathVector ReadViewingDirection(VYRISection& section) {
  std::vector<VYRMathPoint> points;
  bool isUnfolded = false;
  VYRMathVector direction = VYRMathI;
  section.GetProfilePoints(points, isUnfolded, direction);
  return direction;
}

HRESULT VYRSectionSpecObjectExt::Update(const VYRBaseUnknown_var& context) {
  if (isUpdating_) return S_OK;
  const VYRScopedValue updating(isUpdating_, true);
  const VYRISpecAttrAccess& attributes = Attributes();
  // Nothing tells the section that its 3D sketch has changed, so a linked one is rebuilt at every update.
  if (const VYRISpecObject_var link = attributes.GetSpecObject(kSectionLink)) {
    link->Update(context);
    Build();
  }
  if (const VYRISpecObject_var connector = GetBreakOutConnector(attributes)) connector->Update();
  return VYRSpecObjectExt::Update();
}

HRESULT VYRSectionSpecObjectExt::Build() {
  const VYRIDftTechnoCtor_var link = Attributes().GetSpecObject(kSectionLink);
  VYRISketch_var sketch3D;
  if (!link || FAILED(link->GetLinkedElement(sketch3D)) || !Attributes().HasAttribute(kSectionUnfold)) return S_OK;
  const bool isUnfolded = Attributes().GetInteger(kSectionUnfold) != 0;
  const VYRDftProfileType type = isUnfolded ? VYRDftProfileType::kUnfolded : VYRDftProfileType::kStepped;
  Check3DProfile(sketch3D, type);

  const VYRISection_var section(this);
  const VYRISketch_var profile = section->GetSketch();
  if (!profile) return S_OK;
  const VYRMathVector viewingDirection = ReadViewingDirection(*section);
  if (const std::optional<VYRMathTransformation> placement = FindPlacement(*link)) {
    VYRDftGenModelToolbox::Copy3DProfileInSketch(sketch3D, type, *placement, profile);
  }
  StoreViewingSide(section, profile, viewingDirection);

  // Every callout of the section draws the profile just rewritten, as after a move of the view's axis system.
  for (const VYRISpecObject_var& callout : ListCalloutsOf(section, section->GetCalloutView())) callout->Build();
  return S_OK;
}

}  // namespace
