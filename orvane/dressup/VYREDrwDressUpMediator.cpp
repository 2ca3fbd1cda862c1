/*
 * Brings hidden dimensions of a view back when nothing speaks for hiding them any longer, and then
 * the hidden texts placed or turned relative to them. The dimensions must come first, because the
 * texts are compared with the set of dimensions shown in this same call. A text tied only to a
 * dimension that was visible before therefore stays hidden.
 */
#include <unordered_set>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"
#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/projection/VYRAnnServices.h"
#include "host/system/VYRRegistration.h"
#include "orvane/dressup/VYRIDrwDressUpMediator.h"
#include "orvane/support/VYRAssert.h"

namespace {

using Dimensions = std::unordered_set<VYRISpecObject_var>;

// An element without graphic properties counts as hidden.
VYRListValVYRISpecObject_var KeepHidden(const VYRListValVYRISpecObject_var& elements) {
  VYRListValVYRISpecObject_var hidden;
  for (const VYRISpecObject_var& element : elements) {
    const VYRILineicGraphicProperties_var properties(element);
    if (!properties || properties->GetShowMode() == ShowMode::kHidden) hidden.Append(element);
  }
  return hidden;
}

// Elements without graphic properties pass KeepHidden but end here with false, so they never enter
// the set of shown dimensions.
bool Show(const VYRILineicGraphicProperties_var& properties) {
  if (!properties) return false;
  properties->SetShowMode(ShowMode::kShown);
  return true;
}

bool MayBeShown(const VYRISpecObject_var& dimension) {
  const VYRIDrwDimDimensionMdl_var model(dimension);
  // These dimensions are judged by the clip alone. A kDistance dimension inside it may be shown
  // without a look at hidden geometry, while a kCumulatedDistance one that is not clip driven goes
  // on to the test below.
  if (model && (model->IsClipDriven() || model->GetModelType() == DimensionModelType::kDistance))
    return VYRAnnServices::IsInsideClip(dimension);

  // Updated before the geometry is asked about, and only on this path.
  dimension->Update();
  return !VYRAnnServices::IsDimOnHideGeometry(dimension);
}

// To any of the dimensions. Leaders play no part, although the annotation must be one that can have them.
bool IsAnnotationTiedToDimension(VYRIDrwAnnotation& annotation, const Dimensions& dimensions) {
  VYR_REQUIRE_HANDLE(annotation.Answers<VYRIDrwEltWithLeader>(), false);
  const VYRIDrwAssociativePosition_var position = annotation.GetAssociativePosition();
  // One tie is enough, and the orientation is looked at only when the position gives none.
  if (position && dimensions.contains(position->GetPositionalReference())) return true;
  const VYRIDrwAssociativeOrientation_var orientation = annotation.GetAssociativeOrientation();
  return orientation && dimensions.contains(orientation->GetReference());
}

class VYREDrwDressUpMediator final : public VYRIDrwDressUpMediator {
 public:
  HRESULT MediateDressUpVisibility() override {
    const VYRIDrwDressUp_var dressUp(this);
    VYR_REQUIRE_HANDLE(dressUp, E_UNEXPECTED);

    VYRListValVYRISpecObject_var dimensions;
    // The status is not needed: if the read gives no dimensions, the list stays empty and the
    // method ends with S_OK below.
    dressUp->GetDimensions(dimensions);
    const VYRListValVYRISpecObject_var hiddenDimensions = KeepHidden(dimensions);
    if (hiddenDimensions.IsEmpty()) return S_OK;
    const VYRListValVYRISpecObject_var hiddenTexts = KeepHidden(dressUp->GetTexts());

    Dimensions shown;
    for (const VYRISpecObject_var& dimension : hiddenDimensions) {
      // Show comes last because it changes the element; a dimension that fails an earlier test is
      // left untouched.
      if (dimension.Answers<VYRIDrwDimDimension>() && MayBeShown(dimension) && Show(dimension)) shown.insert(dimension);
    }
    // Texts only follow dimensions shown in this call, so without any there is nothing more to do.
    if (shown.empty()) return S_OK;

    for (const VYRIDrwAnnotation_var& text : VYRQueryAll<VYRIDrwAnnotation>(hiddenTexts)) {
      if (IsAnnotationTiedToDimension(*text, shown)) Show(text);
    }
    return S_OK;
  }
};

const VYRRegistration<VYREDrwDressUpMediator, VYRIDrwDressUpMediator> registration{VYRClassKind::kCodeExtension,
                                                                                   DfDrwDressUp};

}  // namespace
