// The model interface of an area fill, which keeps its stored data consistent.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/VYRIDrwFactory.h"
#include "host/system/VYRRegistration.h"
#include "orvane/fills/feature/AreaFillStorage.h"
#include "orvane/fills/feature/VYRDrwAreaFill.h"
#include "orvane/fills/feature/VYRIDrwBreakElem.h"
#include "orvane/fills/patterns/PatternCreation.h"
#include "orvane/fills/patterns/VYRDftPatternToolBox.h"
#include "orvane/support/VYRAssert.h"

namespace {

using Keys = AreaFillKeys;

bool CheckIsStorableKind(PatternType kind) {
  VYR_REQUIRE_PLAIN(kind != PatternType::kNone, "Not yet supported", false);
  // Relies on the order of the enum: a new kind is accepted only if it lies between kHatching and
  // kMotif.
  VYR_REQUIRE_PLAIN(kind >= PatternType::kHatching && kind <= PatternType::kMotif, "Should never happen", false);
  return true;
}

// A break element is a component of its fill. One that a fill holds already, this one or another, is copied: shared,
// it would go with the first of them that is deleted, and leave the other without a contour.
VYRISpecObject_var OwnPiece(const VYRISpecObject_var& piece, const VYRIContainer_var& container) {
  return piece->GetFather() ? piece->InstanciateForCopy(container) : piece;
}

// Keeps its whole state in the attributes of the fill it extends. The break elements of all
// contours lie in one list, and ContourSizes tells how many belong to each: sizes 4 and 3 mean
// that elements 1 to 4 are the outer contour and 5 to 7 a hole. The appending methods therefore
// add the elements first and then their count, and one contour must be complete before the next is
// begun.
class VYREDrwAreaFillModel final : public VYRIDrwAreaFillModel {
 public:
  HRESULT SetCurrentVersion() override { return Stored().SetInteger(Keys::Version(), GetAreaFillVersion()); }

  int GetVersion() override {
    const int version = Stored().GetInteger(Keys::Version());
    // A stored number below zero or above the current version is answered with the current
    // version, so callers get a value in that range.
    VYR_REQUIRE(version >= 0 && version <= GetAreaFillVersion(), "", GetAreaFillVersion());
    return version;
  }

  HRESULT SetToleranceType(AFTolType type) override {
    VYR_REQUIRE(type == AFTolType::kCoarse || type == AFTolType::kFine, "", E_UNEXPECTED);
    // What is stored is the tolerance value and not the enum, and ReadToleranceType turns it back
    // into a type.
    return Stored().SetDouble(Keys::Tolerance(),
                              type == AFTolType::kFine ? kFineAreaFillTolerance : kCoarseAreaFillTolerance);
  }

  HRESULT GetToleranceType(AFTolType& type) override {
    const std::optional<AFTolType> stored = ReadToleranceType(Stored());
    // Given a value before the check, so the output is coarse when the stored tolerance matches no
    // type.
    type = stored.value_or(AFTolType::kCoarse);
    VYR_REQUIRE(stored, "", E_UNEXPECTED);
    return S_OK;
  }

  HRESULT GetType(AFType& type) override {
    const std::optional<AFType> legacyType = GetLegacyType();
    // Tested before element 1 is read, which an empty list does not have.
    if (Stored().GetListSize(Keys::BreakElems()) == 0) return S_FALSE;
    // The first element speaks for the whole fill, since its contours are all of one type.
    const VYRISpecAttrAccess_var first = Stored().GetSpecObject(Keys::BreakElems(), 1);
    VYR_REQUIRE_POINTER(first, E_UNEXPECTED);

    // The size, unlike the value, still tells of a curve that has been deleted.
    const bool hasCurve = first->GetListSize(VYRKeySetDraftCatalog::GetKeyDrwBreakElemCurve()) > 0;
    type = hasCurve ? AFType::kCurves : AFType::kPoints;
    // The stored type wins even where it differs from what the element shows, but only for a fill
    // of version 0 whose first element has its containment set.
    if (legacyType && first->IsValuated(VYRKeySetDraftCatalog::GetKeyDrwBreakElemcontainment())) {
      VYRCheck(*legacyType == type, "Pb in type of area fill");
      type = *legacyType;
    }
    return S_OK;
  }

  HRESULT AppendBreakElemContour(const VYRListValVYRISpecObject_var& breakElements) override {
    const VYRHandle<VYRDrwAreaFill> fill(this);
    VYR_REQUIRE_POINTER(fill, E_UNEXPECTED);
    // Goes before Accepts, which would otherwise let the legacy type decide instead of the
    // elements that are really there.
    UnsetType();
    VYR_REQUIRE_PLAIN(Accepts(AFType::kCurves), "Not expected call", E_FAIL);
    VYR_REQUIRE(!breakElements.IsEmpty(), "", E_UNEXPECTED);

    int count = 0;
    for (const VYRISpecObject_var& feature : breakElements) {
      const VYRIDrwBreakElem_var element(feature);
      const VYRI2DCurve_var curve = element ? element->GetCurve() : nullptr;
      // An element without a curve is neither added nor counted, which keeps the count in step
      // with the list: of 5 elements with one such among them, 4 are stored and the size is 4.
      if (!VYRCheckHandle(curve)) continue;
      const VYRISpecObject_var own = OwnPiece(feature, VYRISpecObject_var(this)->GetFeatContainer());
      VYR_REQUIRE_HANDLE(own, E_FAIL);
      VYR_RETURN_IF_FAILED(Stored().SetSpecObject(Keys::BreakElems(), own));
      ++count;
      // A move looks for the area among the subscribed elements, so the curve itself is subscribed
      // to, not the break element.
      fill->SubscribeToElement(curve);
    }
    // Closes the contour: the elements added above belong to it, and later ones to the next.
    return Stored().SetInteger(Keys::ContourSizes(), count);
  }

  HRESULT AppendPointContour(const VYRRawColldouble& coordinates) override {
    VYR_REQUIRE_PLAIN(coordinates.Size() % 2 == 0, "Invalid number of arguments in list of points", E_FAIL);
    UnsetType();
    VYR_REQUIRE(Accepts(AFType::kPoints), "", E_UNEXPECTED);
    const VYRIDrwBreakElemFactory_var factory = Container();
    VYR_REQUIRE_PLAIN(factory, "Retrieve of break elem fact fails", E_FAIL);

    int count = 0;
    // Six values give x = 1, 3 and 5, hence three elements. An odd number was refused above, so x
    // + 1 exists for each x.
    for (int x = 1; x < coordinates.Size(); x += 2) {
      // The null curve is what GetType later recognises a fill on points by.
      const VYRIDrwBreakElem_var element = factory->CreateBreakElem(nullptr, coordinates[x], coordinates[x + 1]);
      if (element && SUCCEEDED(Stored().SetSpecObject(Keys::BreakElems(), element))) ++count;
    }
    return Stored().SetInteger(Keys::ContourSizes(), count);
  }

  HRESULT GetContourCurves(int contour, VYRListValVYRBaseUnknown_var& curves) override {
    AFType type = AFType::kCurves;
    VYR_REQUIRE(SUCCEEDED(GetType(type)), "", E_UNEXPECTED);
    if (type == AFType::kPoints) return S_FALSE;
    VYR_REQUIRE(contour >= 1 && contour <= Stored().GetListSize(Keys::ContourSizes()), "", E_UNEXPECTED);

    for (const VYRISpecObject_var& feature : ReadContourElements(Stored(), contour)) {
      const VYRIDrwBreakElem_var element(feature);
      if (!VYRCheckHandle(element)) continue;
      if (const VYRI2DCurve_var curve = element->GetCurve()) curves.Append(curve);
    }
    // A curve that is gone was skipped above and shows up here: a stored size of 4 with 3 curves
    // found gives E_FAIL, with those 3 left in the output. The list must come in empty, as its
    // whole length is compared.
    return curves.Size() == Stored().GetInteger(Keys::ContourSizes(), contour) ? S_OK : E_FAIL;
  }

  HRESULT UnsetType() override { return Stored().Unset(Keys::LegacyType()); }

  HRESULT SetOrderedGeometry(const VYRListValVYRBaseUnknown_var& curves) override {
    return Stored().SetSpecObjects(Keys::OrderedGeometry(), VYRQueryAll<VYRISpecObject>(curves));
  }

  HRESULT GetOrderedGeometry(VYRListValVYRBaseUnknown_var& curves) override {
    // Replaces the caller's list, whereas GetContourCurves appends to it.
    curves = Stored().GetObjects(Keys::OrderedGeometry());
    return S_OK;
  }

  HRESULT UnsetOrderedGeometry() override { return Stored().Unset(Keys::OrderedGeometry()); }

  HRESULT SetPatternFromValue(const VYRPatternVisu* value) override {
    VYR_REQUIRE_POINTER(value, E_UNEXPECTED);
    if (!HasFiniteReals(*value)) return E_INVALIDARG;
    const VYRIDrwFactory_var factory = Container();
    VYR_REQUIRE_HANDLE(factory, E_UNEXPECTED);
    VYRIDrwPattern_var pattern;
    // For a kind that cannot be stored the pattern stays null, and the next check returns
    // E_UNEXPECTED before SetPattern is reached, so the fill keeps the pattern it had.
    if (CheckIsStorableKind(value->type)) VYRDftPatternToolBox::CreatePatternFromPatternVisu(factory, value, pattern);
    VYR_REQUIRE_POINTER(pattern, E_UNEXPECTED);
    VYRIDrwAreaFill_var(this)->SetPattern(pattern);
    return S_OK;
  }

 private:
  // The extended feature, which lives as long as this extension.
  VYRISpecAttrAccess& Stored() { return *VYRISpecAttrAccess_var(this); }
  // New elements and patterns are created in the container that holds the fill itself.
  VYRIContainer_var Container() { return VYRISpecObject_var(this)->GetFeatContainer(); }

  // The oldest fills store their type.
  std::optional<AFType> GetLegacyType() {
    // From version 1 on the attribute is ignored even if it is set.
    if (GetVersion() != 0 || !Stored().IsValuated(Keys::LegacyType())) return std::nullopt;
    return Stored().GetInteger(Keys::LegacyType()) != 0 ? AFType::kPoints : AFType::kCurves;
  }

  // The contours of a fill are all of one type.
  bool Accepts(AFType contourType) {
    // Starts as the type asked for, because GetType leaves it untouched with S_FALSE for a fill
    // without elements. The first contour may so be of either type, while a point contour on a
    // fill that has curves is refused.
    AFType type = contourType;
    return SUCCEEDED(GetType(type)) && type == contourType;
  }
};

const VYRRegistration<VYREDrwAreaFillModel, VYRIDrwAreaFillModel> registration{VYRClassKind::kCodeExtension,
                                                                               DfDrwAreaFill};

}  // namespace
