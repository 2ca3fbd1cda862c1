// The operator of a broken view.

#include <cmath>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/system/VYRIUnknownList.h"
#include "host/system/VYRRegistration.h"
#include "orvane/views/operators/BreakCurves.h"
#include "orvane/views/operators/OperatorLinks.h"

namespace {

const VYRAttrKey kHorizontal = "H_Direction";
const VYRAttrKey kVertical = "V_Direction";
const VYRAttrKey kBrokenLines = "BrokenLn";

struct PlacedBrokenLine {
  VYRIDrwBrokenLines_var brokenLine;
  double position = 0;
};

// Stores the two curves in the order of the direction. The position is that of the curve that came first before.
HRESULT Orient(const VYRMathVector2D& direction, PlacedBrokenLine& placed) {
  const std::optional<BreakCurves> curves = BreakCurves::Of(placed.brokenLine);
  if (!curves) return E_FAIL;
  placed.position = direction.Dot(curves->firstStart.AsVector());
  const bool isReversed = std::abs(direction.GetAngleTo(curves->secondStart - curves->firstStart)) > VYRPIBY2;
  return isReversed ? placed.brokenLine->SetElements(curves->second, curves->first) : S_OK;
}

// Not stable: these exchanges decide the order of equal positions, and so which shifts a stored view applies.
void SortByExchanges(std::vector<PlacedBrokenLine>& lines) {
  for (bool hasExchanged = true; hasExchanged;) {
    hasExchanged = false;
    for (auto line = lines.begin(); line != lines.end(); ++line) {
      const auto liesBehind = [&line](const PlacedBrokenLine& later) { return later.position < line->position; };
      const auto behind = std::find_if(line + 1, lines.end(), liesBehind);
      if (behind == lines.end()) continue;
      std::iter_swap(line, behind);
      hasExchanged = true;
    }
  }
}

HRESULT SortBrokenLines(const VYRMathVector2D& direction, const VYRListValVYRISpecObject_var& stored,
                        VYRListValVYRISpecObject_var& sorted) {
  if (stored.IsEmpty()) return E_INVALIDARG;
  std::vector<PlacedBrokenLine> lines;
  for (const VYRISpecObject_var& brokenLine : stored) {
    lines.push_back({brokenLine});
    VYR_RETURN_IF_FAILED(Orient(direction, lines.back()));
  }
  SortByExchanges(lines);
  for (const PlacedBrokenLine& line : lines) sorted.Append(line.brokenLine);
  return S_OK;
}

void DeleteCurves(const VYRIDrwBrokenLines_var& brokenLine) {
  VYRListValVYRISpecObject_var elements;
  VYRListValVYRISpecObject_var second;
  if (FAILED(brokenLine->GetElements(elements, second))) return;
  elements.AppendAll(second);
  for (const VYRISpecObject_var& element : elements) {
    VYRDftModelToolbox::DeleteSpec(element);
  }
}

class VYRBrokenImpl : public VYRIDrwBreakView {
 public:
  // A direction that is not finite would be stored as such: the view keeps the one that it has.
  void SetDirection(const VYRMathVector2D& direction) override {
    if (!std::isfinite(direction.x) || !std::isfinite(direction.y)) return;
    if (SUCCEEDED(Attributes()->SetDouble(kHorizontal, direction.x))) Attributes()->SetDouble(kVertical, direction.y);
  }

  VYRMathVector2D GetDirection() override {
    const VYRISpecAttrAccess_var attributes = Attributes();
    return {attributes->HasAttribute(kHorizontal) ? attributes->GetDouble(kHorizontal) : 1.0,
            attributes->GetDouble(kVertical)};
  }

  VYRISketch_var GetSketchSupport() override { return Attributes()->GetSpecObject(kOperatorSketchSupport); }

  HRESULT GetBrokenLines(VYRIUnknownList_var& brokenLines) override {
    VYRListValVYRISpecObject_var sorted;
    if (FAILED(SortBrokenLines(GetDirection(), Attributes()->GetSpecObjects(kBrokenLines), sorted))) return E_FAIL;
    brokenLines = VYRMake<VYRIUnknownListImpl>(sorted);
    return S_OK;
  }

  HRESULT AddBrokenLine(const VYRIDrwBrokenLines_var& brokenLine) override {
    return brokenLine ? Attributes()->SetSpecObject(kBrokenLines, brokenLine) : E_FAIL;
  }

  HRESULT RemoveBrokenLine(const VYRIDrwBrokenLines_var& brokenLine, int& remaining) override {
    if (!brokenLine) return E_FAIL;
    remaining = 0;
    const VYRISpecObject_var father = VYRISpecObject_var(brokenLine)->GetFather();
    if (!father) return E_FAIL;
    if (!Attributes()->HasAttribute(kBrokenLines)) ThrowErrorNullVar();
    remaining = std::max(Attributes()->GetListSize(kBrokenLines) - 1, 0);
    DeleteCurves(brokenLine);
    father->Remove(brokenLine, VYRISpecObject::kDeleteChild);
    return S_OK;
  }

 private:
  VYRISpecAttrAccess_var Attributes() const { return this; }
};

const VYRRegistration<VYRBrokenImpl, VYRIDrwBreakView> registration{VYRClassKind::kDataExtension, DfDrwBreakView};

}  // namespace
