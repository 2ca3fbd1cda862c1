// One pair of break curves. The elements of both lie in one list, and a second list tells where each curve begins.

#include <cmath>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/system/VYRRegistration.h"

namespace {

const VYRAttrKey kElements = "SketchElem";
// Two zero-based offsets into the list of elements. Curves of 3 and 2 elements are stored as one
// list of 5 with the offsets {0, 3}, so the second offset is also the size of the first curve.
const VYRAttrKey kCurveOffsets = "IndexElem";
const VYRAttrKey kTranslation = "Translation";

class VYRDrwBrokenLinesImpl : public VYRIDrwBrokenLines {
 public:
  HRESULT SetTranslation(double before, double after) override {
    // Refused before the write, so that the stored pair stays as it was.
    if (!std::isfinite(before) || !std::isfinite(after)) return E_INVALIDARG;
    return Attributes()->SetDoubles(kTranslation, {before, after});
  }

  HRESULT GetTranslation(double& before, double& after) override {
    const VYRRawColldouble shifts = Attributes()->GetDoubles(kTranslation);
    // These collections count from 1. With fewer than two values, neither output is touched.
    if (shifts.Size() < 2) return E_FAIL;
    before = shifts[1];
    after = shifts[2];
    return S_OK;
  }

  // A deleted element keeps its place, as a null handle.
  HRESULT GetElements(VYRListValVYRISpecObject_var& firstCurve, VYRListValVYRISpecObject_var& secondCurve) override {
    const VYRISpecAttrAccess_var attributes = Attributes();
    const int count = attributes->GetListSize(kElements);
    // This test stands before the lists are emptied, so on E_FAIL the caller's lists keep what
    // they held.
    if (count == 0 || !attributes->HasAttribute(kCurveOffsets)) return E_FAIL;
    const int firstCount = CountElementsOfFirstCurve(count);
    firstCurve.RemoveAll();
    secondCurve.RemoveAll();
    // Positions count from 1: with a first count of 3 and 5 elements, positions 1 to 3 go to the
    // first curve, 4 and 5 to the second.
    for (int position = 1; position <= count; ++position) {
      (position <= firstCount ? firstCurve : secondCurve).Append(attributes->GetSpecObject(kElements, position));
    }
    return S_OK;
  }

  HRESULT SetElements(const VYRListValVYRISpecObject_var& firstCurve,
                      const VYRListValVYRISpecObject_var& secondCurve) override {
    const VYRISpecAttrAccess_var attributes = Attributes();
    // Neither attribute is added here; both have to exist on the object already.
    if (!attributes->HasAttribute(kElements) || !attributes->HasAttribute(kCurveOffsets)) return E_FAIL;
    VYRListValVYRISpecObject_var elements = VYRQueryAll<VYRISpecObject>(firstCurve);
    // Taken before the second curve is appended, while the list still holds the first curve alone.
    const int firstCount = elements.Size();
    elements.AppendAll(VYRQueryAll<VYRISpecObject>(secondCurve));
    VYR_RETURN_IF_FAILED(attributes->SetSpecObjects(kElements, elements));
    return attributes->SetIntegers(kCurveOffsets, {0, firstCount});
  }

 private:
  VYRISpecAttrAccess_var Attributes() const { return this; }

  // One, unless the stored offset leaves an element to each curve.
  int CountElementsOfFirstCurve(int total) const {
    const VYRRawCollint offsets = Attributes()->GetIntegers(kCurveOffsets);
    // The size is tested first, so that offsets[2] is read only if it exists. Of 5 elements, an
    // offset of 3 is kept, while 5 would leave the second curve empty and gives 1.
    return offsets.Size() >= 2 && offsets[2] >= 1 && offsets[2] < total ? offsets[2] : 1;
  }
};

const VYRRegistration<VYRDrwBrokenLinesImpl, VYRIDrwBrokenLines> registration{VYRClassKind::kDataExtension,
                                                                              DfBrokenLines};

}  // namespace
