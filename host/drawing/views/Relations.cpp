// The relations between views: records of their elements, which nothing evaluates.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/document/HostLinks.h"
#include "host/drawing/interfaces/VYRIDrwRelation.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/system/VYRRegistration.h"

namespace {

// One role per element, in order of addition. The length of this list is the count of elements,
// since the element attributes themselves are not counted anywhere.
const VYRAttrKey kRoles{"_Roles"};
const VYRAttrKey kControlledRelation{"_ControlledRelation"};
constexpr std::string_view kActive = "Active";
constexpr std::string_view kExpressionMode = "ExpressionMode";

// An attribute for each element, so that one that is null or deleted keeps its place.
VYRAttrKey ElementKey(int position) { return "_Element" + std::to_string(position); }

class Relation : public virtual VYRIDrwRelation, public VYRICkeRelation, public VYRICkeRelationExp {
 public:
  void AddElement(const VYRISpecObject_var& element, RelationRole role) override {
    const VYRISpecAttrAccess_var attributes(this);
    VYRISpecObject_var(this)->AddListAttribute(kRoles, TCKind::kInteger, VYRAttrInOut::kInternal);
    attributes->SetInteger(kRoles, static_cast<int>(role));
    // The role is stored first because the new list size numbers the element: the first call
    // writes "_Element1", the second "_Element2". Swapping the steps would shift the keys away
    // from those that GetElements reads.
    SetHostLink(this, ElementKey(attributes->GetListSize(kRoles)), element);
  }

  std::vector<VYRRelationElement> GetElements() override {
    std::vector<VYRRelationElement> elements;
    // Walks the roles and counts positions from 1 alongside them, matching the keys of AddElement.
    // An element whose link leads nowhere is still returned with its role, so callers must expect
    // null elements.
    for (int position = 1; const int role : VYRISpecAttrAccess_var(this)->GetIntegers(kRoles)) {
      elements.push_back({GetHostLink(this, ElementKey(position++)), static_cast<RelationRole>(role)});
    }
    return elements;
  }

  // A view relation is active from its creation, a control relation once it is complete.
  bool IsActive() override {
    // The default applies only while nothing is stored: a new DfRelation reads 1 and a new control
    // relation 0. SetActive(false) stores a 0, which then wins over the default for both.
    return Properties()->GetIntegerProperty(kActive).value_or(IsAKindOf(DfRelation) ? 1 : 0) != 0;
  }

  void SetActive(bool active) override { Properties()->SetIntegerProperty(kActive, active ? 1 : 0); }
  int GetExpressionMode() override { return Properties()->GetIntegerProperty(kExpressionMode).value_or(0); }
  void SetExpressionMode(int mode) override { Properties()->SetIntegerProperty(kExpressionMode, mode); }

 private:
  // Asks this feature for its property interface at each call, so no handle to itself is kept,
  // which could hold it alive.
  VYRIProperty_var Properties() const { return this; }
};

class ControlRelation final : public Relation, public VYRIDrwControlRelation {
 public:
  void SetControlledRelation(const VYRIDrwRelation_var& relation) override {
    SetHostLink(this, kControlledRelation, relation);
  }
  VYRIDrwRelation_var GetControlledRelation() override { return GetHostLink(this, kControlledRelation); }
  // Stores an explicit 1, which replaces the inactive default; until then IsActive answers false
  // unless SetActive was called.
  void Complete() override { SetActive(true); }
};

const VYRRegistration<Relation, VYRIDrwRelation, VYRICkeRelation, VYRICkeRelationExp> relations{
    VYRClassKind::kCodeExtension, DfRelation};
const VYRRegistration<ControlRelation, VYRIDrwControlRelation, VYRIDrwRelation, VYRICkeRelation, VYRICkeRelationExp>
    controls{VYRClassKind::kCodeExtension, DfControlRelation};

}  // namespace
