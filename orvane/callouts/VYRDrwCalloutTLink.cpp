// The pieces of a cutting line, as geometry that annotations can point at. A piece is named by its number, from 1.
#include <cstdlib>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/drawing/interfaces/elements/VYRITechnoLink.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/features/VYRISpecObject.h"
#include "host/sketch/services/VYRDftFurtiveGeometry.h"
#include "host/system/VYRRegistration.h"
#include "orvane/brep/BrokenView.h"
#include "orvane/callouts/CalloutContext.h"

namespace {

// A name that does not start with a number stands for the first piece.
long ReadPieceNumber(std::u16string_view name) {
  const std::string text = VYRUnicodeString(std::u16string(name)).ConvertToChar();
  char* end = nullptr;
  const long number = std::strtol(text.c_str(), &end, 10);
  return end == text.c_str() ? 1 : number;
}

// Null when the callout is not that of a section in a view, or has no such piece.
VYRDftFurtiveGeometry_var MakePiece(const VYRIDrwCallout_var& callout, long number) {
  const VYRISection_var section = callout->GetFeatureDef();
  if (!section || !VYRISpecObject_var(section)->GetFather().Answers<VYRIGenerSpec>()) return nullptr;
  std::vector<VYRMathPoint> points;
  bool isUnfolded = false;
  VYRMathVector viewingDirection;
  section->GetProfilePoints(points, isUnfolded, viewingDirection);
  const VYRIView_var view = section->GetCalloutView();
  if (!view || number < 1 || number >= std::ssize(points)) return nullptr;

  std::vector<VYRMathPoint2D> ends = ProjectIntoView(std::span(points).subspan(number - 1, 2), view);
  for (VYRMathPoint2D& end : ends) GetPointInBrokenView(view, end, end);
  return VYRMake<VYRDftFurtiveLine>(ends.front(), ends.back(), callout);
}

class VYRDrwCalloutTLink final : public VYRITechnoLinkableMarkup {
 public:
  HRESULT GetTechnoLinkType(std::u16string& type) override {
    type = u"Markup";
    return S_OK;
  }

  HRESULT GetGeometryName(const VYRBaseUnknown_var& furtiveGeometry, std::u16string& name) override {
    const VYRDftFurtiveGeometry_var geometry(furtiveGeometry);
    if (!geometry) return S_FALSE;
    name = geometry->GetName();
    return S_OK;
  }

  // Callers go by the output: the status is a failure even when they get their line.
  HRESULT BuildMarkupGeometry(std::u16string_view pickName, VYROutHandle out) override {
    const VYRDftFurtiveGeometry_var piece = MakePiece(this, ReadPieceNumber(pickName));
    if (piece) piece->SetName(pickName);
    out.Assign(piece);
    return E_FAIL;
  }
};

const VYRRegistration<VYRDrwCalloutTLink, VYRITechnoLink, VYRITechnoLinkableMarkup> registration{
    VYRClassKind::kCodeExtension, DfDrwCallout};

}  // namespace
