#include "host/projection/view/Dependants.h"

#include <unordered_set>
#include <vector>

#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/projection/interfaces/VYRIDrwConnector.h"
#include "host/projection/interfaces/VYRIHlrView.h"

namespace {

using Features = VYRListValVYRISpecObject_var;
using FeatureSet = std::unordered_set<VYRISpecObject_var>;

void UpdateConnectors(const VYRISpecObject_var& hlrView) {
  for (const VYRISpecObject_var& connector : hlrView->ListPointing()) {
    if (!connector.Answers<VYRIDrwConnector>()) continue;
    connector->SetUpToDate(false);
    try {
      connector->Update();
    } catch (const VYRError&) {
      // Its cell is gone, which its user finds out when it is built.
    }
  }
}

// The members of the set to which a feature links, by itself or through its descendants.
void AppendReferences(const VYRISpecObject_var& feature, const FeatureSet& among, Features& references) {
  const VYRISpecAttrAccess_var attributes(feature);
  for (const VYRAttrInfo& attribute : attributes->ListAttributes()) {
    if (!attribute.HoldsLinks()) continue;
    for (const VYRISpecObject_var& target : attributes->GetSpecObjects(attribute.key)) {
      if (target->GetFather() == feature) {
        AppendReferences(target, among, references);
      } else if (among.contains(target)) {
        references.Append(target);
      }
    }
  }
}

// The same order, except that each annotation comes after those that it is attached to.
Features ReferencesFirst(const Features& annotations) {
  struct Visit {
    VYRISpecObject_var annotation;
    bool isExpanded;
  };
  FeatureSet waiting(annotations.begin(), annotations.end());
  std::vector<Visit> stack;
  Features ordered;
  for (int position = annotations.Size(); position >= 1; --position) stack.push_back({annotations[position], false});
  while (!stack.empty()) {
    const Visit visit = stack.back();
    stack.pop_back();
    if (visit.isExpanded) {
      ordered.Append(visit.annotation);
    } else if (waiting.erase(visit.annotation) != 0) {
      stack.push_back({visit.annotation, true});
      Features references;
      AppendReferences(visit.annotation, waiting, references);
      for (const VYRISpecObject_var& reference : references) stack.push_back({reference, false});
    }
  }
  return ordered;
}

// A build may delete its own feature, or another.
void BuildAll(const Features& snapshot) {
  for (const VYRISpecObject_var& feature : snapshot) {
    if (feature && !feature->IsNull()) feature->Build();
  }
}

}  // namespace

void RebuildDependants(const VYRIView_var& view) {
  UpdateConnectors(VYRGetHlrView(view));
  const VYRIDrwDressUp_var dressUp = view->GetDressUp();
  if (!dressUp) return;
  BuildAll(dressUp->GetCenterAxisLines());

  Features annotations;
  dressUp->GetDimensions(annotations);
  annotations.AppendAll(dressUp->GetTexts());
  annotations.AppendAll(dressUp->GetArrows());
  BuildAll(ReferencesFirst(annotations));
}
