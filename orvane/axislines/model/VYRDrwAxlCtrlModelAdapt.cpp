// VYRIDrwAxisCenterModel on the attribute layouts of axis lines and of center lines.

#include <algorithm>
#include <cmath>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/math/VYRMathConstants.h"
#include "host/system/VYRRegistration.h"
#include "orvane/axislines/model/StoredLine.h"
#include "orvane/axislines/model/VYRIDrwAxisCenterModel.h"
#include "orvane/support/VYRAssert.h"

namespace {

using Keys = VYRKeySetDraftCatalog;

// What both kinds of line share: the version and the no-show flag, packed into one integer, and
// the rules for storing overruns. The derived classes add the list layouts and the default
// overruns.
class VYRDrwAxlCtrlModelAdapt : public VYRIDrwAxisCenterModel {
 public:
  HRESULT SetAxisCenterVersion() override { return Word().SetVersion(kCurrentAxisCenterVersion); }

  int GetAxisCenterVersion() override {
    // A version above the current one is answered with 0, so the version checks that follow treat
    // such a line as the oldest kind.
    const int version = Word().GetVersion();
    VYR_REQUIRE_PLAIN(version <= kCurrentAxisCenterVersion, "Version not supported!", 0);
    return version;
  }

  // A flag of 3 sets the mark and a flag of 2 clears it. The version bits in the same word stay as
  // they are.
  HRESULT SetNoShowFlag(int flag) override { return Word().SetNoShow((flag & 1) != 0); }

  HRESULT GetNoShowFlag(bool& flag) override {
    flag = Word().IsNoShow();
    return S_OK;
  }

  HRESULT HasNoReference(bool& hasNone) override {
    VYR_REQUIRE_POINTER(Attributes().HasAttribute(Keys::GetKeyDrwAxisLineEltList()), E_UNEXPECTED);
    hasNone = !Attributes().IsValuated(Keys::GetKeyDrwAxisLineEltList()) &&
              !Attributes().IsValuated(Keys::GetKeyDrwCenterLineDirectionRefElt());
    return S_OK;
  }

 protected:
  // The extension lives no longer than its feature, which always has attributes.
  VYRISpecAttrAccess& Attributes() { return *VYRISpecAttrAccess_var(this); }
  bool HasDefaultOverruns() { return GetAxisCenterVersion() >= kOverrunsSinceVersion; }

  HRESULT StoreOverruns(VYRAttrKey key, const VYRRawColldouble& overruns, bool isValidSize) {
    // With the attribute unset, GetOverrunValues finds nothing stored and derives the default from
    // the geometry at each call, so the overruns follow later changes of size.
    if (overruns.IsEmpty()) return HasDefaultOverruns() ? Attributes().Unset(key) : S_OK;
    VYR_REQUIRE_PLAIN(isValidSize, "Overrun list size invalid", E_FAIL);
    // Every end is drawn from these, so one that is not finite would leave the line nowhere.
    if (!VYRAreFinite(overruns)) return E_INVALIDARG;
    return Attributes().SetDoubles(key, overruns);
  }

  // This only reports. The caller goes on with default geometry, and a line without any stored
  // list raises no report.
  void CheckListSize(VYRAttrKey key, bool isKnown) {
    if (!isKnown && Attributes().IsValuated(key)) VYRReportAssertion("Unknown modelization");
  }

 private:
  AppNoShowWord Word() { return AppNoShowWord(Attributes()); }
};

class VYREDrwAxlModel final : public VYRDrwAxlCtrlModelAdapt {
 public:
  HRESULT SetGeometryData(const VYRRawColldouble& values) override {
    VYR_REQUIRE(values.Size() == AxisGeometry::kValueCount, "Too much geom data to set on axis line", E_UNEXPECTED);
    // The interface values are already in stored order here, so they need no conversion.
    return StoreAxisGeometry(Attributes(), AxisGeometry::FromValues(values));
  }

  HRESULT GetGeometryData(VYRRawColldouble& values) override {
    values = ReadGeometry().ToValues();
    return S_OK;
  }

  HRESULT GetOverrunValues(VYRRawColldouble& overruns) override {
    const VYRRawColldouble stored = Attributes().GetDoubles(Keys::GetKeyDrwAxisLineOverRunList());
    // The values are appended, so whatever the caller's list already holds stays in front. A
    // stored list of any size but two counts as absent and leads to the defaults.
    if (stored.Size() == kEndCount) {
      overruns.AppendAll(stored);
      return S_OK;
    }
    overruns.AppendAll(std::vector(kEndCount, GetDefaultOverrun()));
    return S_FALSE;
  }

  HRESULT SetOverrunValues(const VYRRawColldouble& overruns) override {
    return StoreOverruns(Keys::GetKeyDrwAxisLineOverRunList(), overruns, overruns.Size() == kEndCount);
  }

 private:
  static constexpr int kEndCount = 2;
  static constexpr double kOverrunRatio = 0.1;

  AxisGeometry ReadGeometry() {
    const VYRAttrKey key = Keys::GetKeyDrwAxisLineCoordVectList();
    CheckListSize(key, Attributes().GetListSize(key) == AxisGeometry::kValueCount);
    // ReadAxisGeometry already turns a list of the wrong size into the default; the fallback here
    // covers a line with no list.
    return ReadAxisGeometry(Attributes()).value_or(AxisGeometry());
  }

  double GetDefaultOverrun() {
    if (!HasDefaultOverruns()) return 0;
    // Parameters -20 and 30 give 0.1 * (20 + 30) = 5 at each end. With 10 and 30 the origin lies
    // outside the segment, and the result is 4 although the segment is only 20 long.
    const AxisGeometry axis = ReadGeometry();
    // This is the length only while the origin lies on the segment; stored drawings rely on it.
    return kOverrunRatio * (std::abs(axis.start) + std::abs(axis.end));
  }
};

class VYREDrwCtrlModel final : public VYRDrwAxlCtrlModelAdapt {
 public:
  HRESULT SetGeometryData(const VYRRawColldouble& values) override {
    VYR_REQUIRE(values.Size() == CenterGeometry::kValueCount, "Too much geom data to set on center line", E_UNEXPECTED);
    // The seven interface values become six stored ones on the way, as direction and radius merge
    // into the half-axis.
    return StoreCenterGeometry(Attributes(), CenterGeometry::FromValues(values));
  }

  HRESULT GetGeometryData(VYRRawColldouble& values) override {
    values = ReadGeometry().ToValues();
    return S_OK;
  }

  HRESULT GetOverrunValues(VYRRawColldouble& overruns) override {
    const VYRRawColldouble stored = Attributes().GetDoubles(Keys::GetKeyDrwCenterLineOverRunList());
    if (stored.IsEmpty()) {
      overruns.AppendAll(std::vector(kEndCount, GetDefaultOverrun()));
      return S_FALSE;
    }
    // One stored value serves all four ends. A list of neither one nor four values reads as no
    // overrun at any end.
    const double common = stored.Size() == 1 ? stored[1] : 0;
    overruns.AppendAll(stored.Size() == kEndCount ? stored.Items() : std::vector(kEndCount, common));
    return S_OK;
  }

  HRESULT SetOverrunValues(const VYRRawColldouble& overruns) override {
    return StoreOverruns(Keys::GetKeyDrwCenterLineOverRunList(), overruns,
                         overruns.Size() == 1 || overruns.Size() == kEndCount);
  }

 private:
  static constexpr int kEndCount = 4;
  static constexpr double kOverrunRatio = 0.3;

  CenterGeometry ReadGeometry() {
    const std::optional<CenterGeometry> stored = ReadCenterGeometry(Attributes());
    // ReadCenterGeometry gives none both for an absent list and for one of unknown size;
    // CheckListSize tells them apart and reports the second.
    CheckListSize(Keys::GetKeyDrwCenterLineCoordVectList(), stored.has_value());
    return stored.value_or(CenterGeometry());
  }

  double GetDefaultOverrun() {
    if (!HasDefaultOverruns()) return 0;
    const CenterGeometry geometry = ReadGeometry();
    // A negative extent is minus the minor radius, so negating it lets the larger radius win:
    // radius 10 and extent -15 give 0.3 * 15 = 4.5. A positive extent drops out: radius 10 and
    // extent 8 give 3.
    return kOverrunRatio * std::max(geometry.radius, -geometry.secondaryExtent);
  }
};

// The model classes are local to this code, so callers reach them through these registrations and
// the interface.
const VYRRegistration<VYREDrwAxlModel, VYRIDrwAxisCenterModel> axisLines{VYRClassKind::kCodeExtension, DfDrwAxisLine};
const VYRRegistration<VYREDrwCtrlModel, VYRIDrwAxisCenterModel> centerLines{VYRClassKind::kCodeExtension,
                                                                            DfDrwCenterLine};

}  // namespace
