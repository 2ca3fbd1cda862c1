/*
 * Declares the attributes of parts, tools and the features and results in them, and climbs from a
 * feature through its fathers to the tool or part above it. Edits are counted on the part found
 * that way.
 */
#include "host/solid/parts/PartModel.h"

#include "host/features/VYRCatalog.h"
#include "host/solid/topology/VYRBody.h"

namespace part_model {
namespace {

using Attr = VYRAttrDeclaration;

const VYRTypeDeclaration kPartType{{},
                                   kPart,
                                   {},
                                   {Attr::OwnedList(kTools), Attr::Integer(kRevision),
                                    Attr::Integer(kGraphicStamp).WithQuality(VYRAttrInOut::kInternal)}};
const VYRTypeDeclaration kToolType{{}, kTool, {}, {Attr::Object(kBody), Attr::OwnedList(kFeatures)}};
const VYRTypeDeclaration kThreadFeatureType{
    {}, kThreadFeature, {}, {Attr::Strings(kFaces), Attr::Reals(kDiameters), Attr::Reals(kPitches)}};
const VYRTypeDeclaration kHoleResultType{{}, kHoleResult, {}, {Attr::Strings(kFaces), Attr::Owned(kThread)}};
const VYRTypeDeclaration kThreadResultType{{}, kThreadResult, {}, {Attr::Strings(kFaces), Attr::Real(kDiameter)}};

// The search starts with the feature itself, so a tool or part given directly is its own answer;
// it ends in null past the topmost father.
template <class Interface>
VYRHandle<Interface> FindAbove(VYRISpecObject_var feature) {
  while (feature && !feature.Answers<Interface>()) feature = feature->GetFather();
  return feature;
}

}  // namespace

VYRBody_var FindBodyAbove(const VYRISpecObject_var& feature) {
  const VYRIBasicTool_var tool = FindAbove<VYRIBasicTool>(feature);
  return tool ? tool->GetBody() : nullptr;
}

// Does nothing when no part lies above.
void NoteEdit(const VYRISpecObject_var& feature) {
  if (const VYRISpecAttrAccess_var part = FindAbove<VYRIPrtPart>(feature)) {
    part->SetInteger(kRevision, part->GetInteger(kRevision) + 1);
  }
}

// Zero passes; NaN fails the comparison and infinity fails the second test.
bool IsDiameter(double value) { return value >= 0 && std::isfinite(value); }

}  // namespace part_model
