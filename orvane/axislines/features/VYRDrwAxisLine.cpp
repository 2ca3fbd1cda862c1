// The axis line: a segment along the axis of a turned face, or between two references.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/features/links/VYRSpecLinkServices.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/solid/interfaces/VYRIDftGenRequest.h"
#include "host/system/VYRError.h"
#include "host/system/VYRRegistration.h"
#include "host/system/VYRScope.h"
#include "orvane/axislines/features/VYRDrwAxisCenterExt.h"
#include "orvane/axislines/model/LineContext.h"
#include "orvane/axislines/model/StoredLine.h"
#include "orvane/axislines/model/VYRIDrwAxisCenterModel.h"

namespace {

using Keys = VYRKeySetDraftCatalog;

// The overruns that the oldest version builds into its parameters: a share of the length, or of each radius.
constexpr double kBuiltInLengthOverrun = 0.1;
// For a radius of 10 the axis reaches 13 from the center, so it passes the circle by 3.
constexpr double kBuiltInRadiusFactor = 1.3;

// The axis from a circle or a point to a 3D face runs across that face.
bool IsPerpendicularPair(const VYRISpecObject_var& first, const VYRISpecObject_var& second) {
  const auto isRound = [](const VYRISpecObject_var& reference) {
    return reference.Answers<IDMCircle2D>() || reference.Answers<IDMPoint2D>();
  };
  // Either order of the two references counts. A pair without a connector to 3D is not
  // perpendicular, whatever its shapes.
  return (IsConnectorTo3D(first) && isRound(second)) || (IsConnectorTo3D(second) && isRound(first));
}

// Holds its axis twice: the attributes keep origin, direction and the start and end along it,
// while cachedLine_ keeps a line whose scale serves as the length. Build chooses by the number and
// kind of references whether the axis is resolved, checked or left as stored, and isComputed_
// tells callers the outcome.
class VYRDrwAxisLine final : public VYRDrwAxisCenterExt, public VYRIDrwAxisLine {
 public:
  // The result is S_OK even when no axis is found, so a caller has to ask IsGeometryComputed. No
  // references, more than two, or a lost first one leave the axis as stored; one is resolved by
  // itself; two span an axis, unless a generation request is among them.
  HRESULT Build() override {
    if (isBuilding_) return S_OK;
    const VYRScopedValue building(isBuilding_, true);
    const VYRListValVYRISpecObject_var references = ListReferences();
    if (references.IsEmpty() || references.Size() > 2 || HasLostFirstReference()) {
      KeepFreeAxis();
    } else if (references.Size() == 1) {
      Publish(ComputeOnReference(references[1]));
    } else if (FindGenerationRequest()) {
      VerifyRequestedAxis(references[2]);
    } else {
      Publish(ComputeBetween(references[1], references[2]));
    }
    return S_OK;
  }

  void AddReference(const VYRISpecObject_var& reference) override {
    // The new entry is the last one, so the size of the list is its position. A refused reference
    // subscribes to nothing.
    if (AppendReference(reference)) SubscribeToEntry(Attributes().GetListSize(Keys::GetKeyDrwAxisLineEltList()));
  }

  void RemoveReferences() override { ReleaseReferences(); }
  void GetReferences(VYRListValVYRISpecObject_var& references) override { references = ListReferences(); }

  void SetReferenceFromFace(const VYRDrwFaceReference& face, const VYRMathLine2D* line) override {
    // Lowered first, so that each early return below leaves the line reported as not computed.
    isComputed_ = false;
    // A bare line without its connector computes nothing and its creator takes it away, so a change of the store that
    // fails while the connector is made ends the creation as a refused face does. A line that rested on something
    // lets the failure out, since it has let go of its references.
    const bool isBare = ListReferences().IsEmpty();
    RemoveReferences();
    VYRISpecObject_var connector;
    try {
      connector = CreateConnector(face);
    } catch (const VYRError&) {
      if (!isBare) throw;
      return;
    }
    if (!connector) return;
    AddReference(connector);
    // A build that keeps the supplied line resolves nothing and so would not note the face; it has
    // to be set here.
    current_ = face;
    // Without a line the cache is emptied, and the build resolves the axis from the new connector.
    cachedLine_ = line != nullptr ? std::optional(*line) : std::nullopt;
    // Makes ComputeOnReference store the line just supplied. The flag falls back when the method
    // is left, so the next build resolves the reference again.
    const VYRScopedValue keeping(keepsCachedGeometry_, true);
    Build();
  }

  void GetAxisGeometry(VYRDrwFaceReference& face, std::optional<VYRMathLine2D>& line, bool* singleReference) override {
    if (singleReference != nullptr) *singleReference = ListReferences().Size() == 1;
    if (!cachedLine_) RestoreCache();
    line = cachedLine_;
    // Without an axis the face is handed out empty too, so a caller never gets a face left over
    // from an earlier resolution.
    face = cachedLine_ ? current_ : VYRDrwFaceReference();
  }

  void GetAxisLines(std::vector<VYRMathLine2D>& lines, VYRRawColldouble& starts, VYRRawColldouble& ends) override {
    const std::optional<VYRMathLine2D> line = ReadAxisLine(Attributes());
    const std::optional<AxisGeometry> axis = ReadAxisGeometry(Attributes());
    // Either all three lists grow by one or none does, which keeps a line and its parameters at
    // the same position.
    if (!line || !axis) return;
    lines.push_back(*line);
    starts.Append(axis->start);
    ends.Append(axis->end);
  }

  void GetAxisLineOverruns(VYRRawColldouble& starts, VYRRawColldouble& ends) override {
    VYRRawColldouble overruns;
    Model()->GetOverrunValues(overruns);
    // Positions start at 1: the first value is the overrun at the start, the second the one at the
    // end, in the order SetAxisLineOverruns writes them.
    starts.Append(overruns[1]);
    ends.Append(overruns[2]);
  }

  void SetAxisLineOverruns(double start, double end) override { Model()->SetOverrunValues({start, end}); }
  HRESULT IsGeometryComputed() override { return VYRDrwAxisCenterExt::IsGeometryComputed(); }

  // Sends no redraw and leaves isComputed_ alone, unlike Publish. The cache holds the new line
  // even if storing it fails.
  HRESULT SetAxisLine2D(const VYRMathLine2D& line) override {
    cachedLine_ = line;
    return StoreAxisGeometry(Attributes(), Along(line));
  }

  HRESULT QueryReferenceProduct(VYROutHandle out) override { return VYRDrwAxisCenterExt::QueryReferenceProduct(out); }

  HRESULT QueryGenerationRequest(VYROutHandle out) override {
    // An output in use is told apart from a missing request: E_INVALIDARG for the first, E_FAIL
    // for the second.
    if (out.Get()) return E_INVALIDARG;
    const VYRIDftGenRequest_var request = FindGenerationRequest();
    return request ? out.Assign(request) : E_FAIL;
  }

  void DropCachedGeometry() override { cachedLine_.reset(); }

 private:
  VYRIDrwAxisCenterModel_var Model() { return GetImpl(); }
  bool HasBuiltInOverruns() { return Model()->GetAxisCenterVersion() < kOverrunsSinceVersion; }

  VYRIDftGenRequest_var FindGenerationRequest() const {
    const VYRList<VYRIDftGenRequest_var> requests = VYRQueryAll<VYRIDftGenRequest>(ListReferences());
    return requests.IsEmpty() ? nullptr : requests[1];
  }

  AxisGeometry Along(const VYRMathLine2D& line) {
    const double overrun = HasBuiltInOverruns() ? kBuiltInLengthOverrun * line.GetScale() : 0;
    // A line of scale 50 runs from -5 to 55 with the built-in overrun and from 0 to 50 without.
    // Subtracting from 0 gives a plain 0 where negating would store -0.0.
    return {line.GetOrigin(), line.GetDirection(), 0 - overrun, line.GetScale() + overrun};
  }

  // The status is dropped because a missing line says the same. The call also updates current_,
  // and some callers want nothing else from it.
  std::optional<VYRMathLine2D> ResolveAxis(const VYRISpecObject_var& reference) {
    ReferenceGeometry geometry;
    ComputeReferenceGeometry(reference, {ResolutionKind::kAxis}, geometry);
    return geometry.line;
  }

  std::optional<AxisGeometry> ComputeOnReference(const VYRISpecObject_var& reference) {
    // The cache is overwritten even when nothing is resolved, so an axis that its reference no
    // longer gives does not live on there.
    if (!keepsCachedGeometry_ || !cachedLine_) cachedLine_ = ResolveAxis(reference);
    return cachedLine_ ? std::optional(Along(*cachedLine_)) : std::nullopt;
  }

  // The axis reaches across the circles among its references.
  std::optional<AxisGeometry> ComputeBetween(const VYRISpecObject_var& first, const VYRISpecObject_var& second) {
    const Resolution resolution{ResolutionKind::kOneOfTwo, IsPerpendicularPair(first, second)};
    ReferenceGeometry start;
    ReferenceGeometry end;
    // If the first reference fails, the second is not resolved at all, and the cached line is
    // emptied below.
    const bool areResolved = SUCCEEDED(ComputeReferenceGeometry(first, resolution, start)) &&
                             SUCCEEDED(ComputeReferenceGeometry(second, resolution, end));
    // The axis belongs to neither of the two faces, so what the resolutions noted must not be
    // handed out as its face.
    current_ = {};
    cachedLine_ = areResolved ? ComputeAxisBetween(start, end, Model()->GetAxisCenterVersion()) : std::nullopt;
    if (!cachedLine_) return std::nullopt;

    // Has to come before the parameters below, which are read from the cached line.
    if (!HasBuiltInOverruns()) VYRDrwAxisLineServices::GetLineAfterBreak(GetImpl(), *cachedLine_);
    const double factor = HasBuiltInOverruns() ? kBuiltInRadiusFactor : 1;
    // With radii 10 and 5 and a scale of 100 the axis runs from -13 to 106.5 with the built-in
    // factor, and from -10 to 105 without. A reference without a radius, such as a point, adds 0.
    return AxisGeometry{cachedLine_->GetOrigin(), cachedLine_->GetDirection(), 0 - factor * start.radius.value_or(0),
                        cachedLine_->GetScale() + factor * end.radius.value_or(0)};
  }

  // An axis that cannot be stored counts as none.
  void Publish(const std::optional<AxisGeometry>& axis) {
    // When there is no axis the attributes keep the previous one; just the flag changes, and no
    // redraw is sent.
    isComputed_ = axis && SUCCEEDED(StoreAxisGeometry(Attributes(), *axis));
    if (isComputed_) VYRDfsVisuEventsToolbox::DispatchModify(GetImpl());
  }

  void CacheStoredAxis() {
    const std::optional<AxisGeometry> axis = cachedLine_ ? std::nullopt : ReadAxisGeometry(Attributes());
    if (axis) cachedLine_.emplace(axis->origin, VYRMathDirection2D(axis->direction));
  }

  // The generation has stored this axis itself. It holds as long as its face, if it names one, is there.
  void VerifyRequestedAxis(const VYRISpecObject_var& second) {
    // Cleared first, so that a face found below can only come from the resolution made here.
    current_ = {};
    CacheStoredAxis();
    if (IsConnector(second)) {
      // The resolved line is ignored: the stored axis counts, and the call merely shows whether
      // the connector still leads to a face.
      ResolveAxis(second);
      if (!current_.face) cachedLine_.reset();
    }
    isComputed_ = cachedLine_.has_value();
  }

  void KeepFreeAxis() {
    // Such a line has nothing left to rest on once its references are gone, whereas a free line
    // goes on with its stored axis.
    if (IsOwnedByGeneratedDrawing()) {
      cachedLine_.reset();
      isComputed_ = false;
      return;
    }
    CacheStoredAxis();
    // Without a stored axis the flag stays as it was.
    if (cachedLine_) isComputed_ = true;
  }

  void RestoreCache() {
    const std::optional<AxisGeometry> axis = ReadAxisGeometry(Attributes());
    if (!axis) return;
    // The direction is brought to the length of the end parameter: (3, 4) with an end of 10
    // becomes (6, 8).
    cachedLine_.emplace(axis->origin, axis->direction.Normalized() * axis->end);
    current_.product = GetReferenceProduct();
    const VYRListValVYRISpecObject_var references = ListReferences();
    if (references.Size() == 1 || (references.Size() == 2 && FindGenerationRequest())) {
      // Takes the last entry: the only one, or the one beside the request. The line it returns is
      // dropped in favor of the stored one; the face it notes in current_ is what is needed. Two
      // plain references have no single face to restore.
      ResolveAxis(references[references.Size()]);
    }
  }

  // A third reference is only stored.
  HRESULT SubscribeToEntry(int position) {
    if (position > std::ssize(subscriptions_)) return S_OK;
    // Positions start at 1 and the array at 0, so position 2 uses subscriptions_[1]. Position 3
    // has returned above with S_OK.
    return SubscribeToReference(Attributes().GetSpecObject(Keys::GetKeyDrwAxisLineEltList(), position),
                                subscriptions_.at(position - 1));
  }

  HRESULT SubscribeToReferences() override {
    const VYRAttrKey key = Keys::GetKeyDrwAxisLineEltList();
    HRESULT status = S_OK;
    for (int position = 1; position <= Attributes().GetListSize(key); ++position) {
      // An unresolved link is passed over and does not count as a failure. A reference that does
      // fail is noted, and the rest are still subscribed.
      if (!VYRSpecLinkServices::IsLinkResolved(GetImpl(), key, position)) continue;
      if (FAILED(SubscribeToEntry(position))) status = E_FAIL;
    }
    return status;
  }

  // Both entries serve the list here, so releasing the references cancels every callback of the
  // line.
  std::span<Subscription> GetListSubscriptions() override { return subscriptions_; }
  void CutFromReferences() override { RemoveReferences(); }

  // The axis as it was last computed or supplied.
  std::optional<VYRMathLine2D> cachedLine_;
};

const VYRRegistration<VYRDrwAxisLine, VYRDrwAxisCenterExt, VYRIDrwAxisLine, VYRIDrwSubscriber, VYRIDrwUndoRedo,
                      VYRIIsolate, VYRISpecObject, LifeCycleObject>
    registration{VYRClassKind::kDataExtension, DfDrwAxisLine};

}  // namespace
