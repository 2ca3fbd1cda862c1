// The tool of a part, and the way back to it from its body.
#include <unordered_map>

#include "host/features/VYRCatalog.h"
#include "host/solid/interfaces/VYRIDftGenRequest.h"
#include "host/solid/parts/PartModel.h"
#include "host/solid/topology/VYRBody.h"
#include "host/system/VYRRegistration.h"

namespace part_model {
namespace {

// Sits on a body and points back to the tool that took it last. The tool already holds the body,
// so a strong pointer here would tie the two in a cycle.
struct BodyOwner final : virtual VYRBaseUnknown {
  VYRWeak<VYRIBasicTool> tool;
};

void RequireDiameter(double diameter) {
  if (!IsDiameter(diameter)) throw VYRError("VYRSolid.InvalidSize", "a thread needs a finite diameter from 0 up");
}

class Tool final : public VYRIBasicTool,
                   public VYRIMechanicalTool,
                   public VYRIDftGenRequest,
                   public VYRIGenBodyRequest,
                   public ToolIndex {
 public:
  VYRBody_var GetBody() const override { return Attributes()->GetObject(kBody); }

  // The first body may have any id; later ones must repeat it, so that lookups by body id still
  // find this tool. The owner is marked only after the attribute is written, so a failed write
  // does not redirect the way back.
  HRESULT SetBody(const VYRBody_var& body) override {
    const VYRBody_var former = GetBody();
    if (!body || (former && former->GetId() != body->GetId())) return E_INVALIDARG;
    VYR_RETURN_IF_FAILED(Attributes()->SetSpecObject(kBody, body));
    VYRHandle<BodyOwner>(body)->tool = this;
    NoteEdit(this);
    return S_OK;
  }

  // The diameters are checked before a feature exists, so a bad one leaves nothing behind. Faces A
  // and B with diameters 8 and 10 and pitches 1.25 and 1.5 become the lists A, B and 8, 10 and
  // 1.25, 1.5, matched by position.
  VYRIGenDrwThreadableList_var AddThreadFeature(const std::vector<VYRThreadedFace>& faces) override {
    std::vector<VYRTopologyId> ids;
    for (const VYRThreadedFace& face : faces) {
      RequireDiameter(face.diameter);
      ids.push_back(face.face);
    }
    const VYRISpecAttrAccess_var feature = CreateOnFaces(kThreadFeature, ids);
    for (const VYRThreadedFace& face : faces) {
      feature->SetDouble(kDiameters, face.diameter);
      feature->SetDouble(kPitches, face.pitch);
    }
    return Adopt(feature);
  }

  // The thread gets the same faces as the hole but hangs under it in kThread, not in kFeatures.
  // ListFeaturesOfFace therefore names the hole, and the thread is reached through it.
  VYRISpecObject_var AddHoleResult(const std::vector<VYRTopologyId>& faces,
                                   std::optional<double> threadDiameter) override {
    const VYRISpecObject_var thread = threadDiameter ? CreateThreadResult(faces, *threadDiameter) : nullptr;
    const VYRISpecAttrAccess_var hole = CreateOnFaces(kHoleResult, faces);
    hole->SetSpecObject(kThread, thread);
    return Adopt(hole);
  }

  VYRISpecObject_var AddThreadResult(const std::vector<VYRTopologyId>& faces, double diameter) override {
    return Adopt(CreateThreadResult(faces, diameter));
  }

  VYRBody_var GetResultBody() const override { return GetBody(); }
  VYRISpecObject_var GetAssembledFeature() const override { return this; }

  std::vector<VYRDftGenRequestWithMatrix> GetSubRequests(const VYRDftGenContext&) const override { return {}; }
  std::vector<VYRDftGenResult> GetResults(const VYRDftGenContext&) const override { return {{GetBody()}}; }
  VYRList<VYRBody_var> GetBodies(const VYRUnicodeString&) const override {
    return VYRQueryAll<VYRBody>(Attributes()->GetObjects(kBody));
  }

  // Refreshes the index first, then turns its weak entries back into features in the order of
  // kFeatures.
  VYRListValVYRISpecObject_var ListFeaturesOfFace(const VYRTopologyId& face) const override {
    RefreshIndex();
    VYRListValVYRISpecObject_var features;
    if (const auto found = featuresOfFace_.find(face); found != featuresOfFace_.end()) {
      for (const VYRWeak<VYRISpecObject>& feature : found->second) features.Append(feature.Lock());
    }
    return features;
  }

 private:
  VYRISpecAttrAccess_var Attributes() const { return this; }

  // Needs a tool that already has a body, and throws for an id that is not a face of it before
  // creating anything. The new feature is not yet linked to the tool: the caller adopts it or
  // hangs it under another.
  VYRISpecObject_var CreateOnFaces(VYRLateType type, const std::vector<VYRTopologyId>& faces) const {
    for (const VYRTopologyId& face : faces) {
      if (!GetBody()->FindCell(face).Answers<VYRFace>()) throw VYRError("VYRSolid.UnknownCell", face);
    }
    const VYRISpecAttrAccess_var feature = VYRCatalog::Instantiate(VYRISpecObject_var(this)->GetFeatContainer(), type);
    feature->SetStrings(kFaces, {faces.begin(), faces.end()});
    return feature;
  }

  VYRISpecObject_var CreateThreadResult(const std::vector<VYRTopologyId>& faces, double diameter) const {
    RequireDiameter(diameter);
    const VYRISpecAttrAccess_var thread = CreateOnFaces(kThreadResult, faces);
    thread->SetDouble(kDiameter, diameter);
    return thread;
  }

  // Linking comes before the edit is noted, so the new revision already covers the feature.
  VYRISpecObject_var Adopt(const VYRISpecObject_var& feature) {
    Attributes()->SetSpecObject(kFeatures, feature);
    NoteEdit(this);
    return feature;
  }

  // Rebuilds the index only when the tool's update stamp differs from the one last indexed. A hole
  // on faces A and B followed by a thread feature on A gives A: hole, thread and B: hole.
  void RefreshIndex() const {
    const int stamp = VYRISpecObject_var(this)->GetUpdateStamp();
    if (indexedStamp_ == stamp) return;
    featuresOfFace_.clear();
    for (const VYRISpecObject_var& feature : Attributes()->GetSpecObjects(kFeatures)) {
      for (const VYRUnicodeString& face : VYRISpecAttrAccess_var(feature)->GetStrings(kFaces)) {
        featuresOfFace_[face.ConvertToChar()].emplace_back(feature);
      }
    }
    // Recorded last, so a rebuild cut short by an exception is done again on the next call.
    indexedStamp_ = stamp;
  }

  // Weak entries, so the index does not keep removed features alive. Mutable because the const
  // lookup fills it on demand.
  mutable std::unordered_map<VYRTopologyId, std::vector<VYRWeak<VYRISpecObject>>> featuresOfFace_;
  // Empty until the first build; an empty optional equals no stamp, which forces that build.
  mutable std::optional<int> indexedStamp_;
};

const VYRRegistration<BodyOwner> ownerRegistration{VYRClassKind::kDataExtension, "VYRBody"};
const VYRRegistration<Tool, VYRIBasicTool, VYRIMechanicalTool, VYRIDftGenRequest, VYRIGenBodyRequest, ToolIndex>
    toolRegistration{VYRClassKind::kDataExtension, kTool};

}  // namespace

// A body that was replaced still carries its mark, so the mark alone proves nothing; the tool must
// also hold this very body now.
VYRIBasicTool_var FindToolOfBody(const VYRBody_var& body) {
  const VYRIBasicTool_var tool = body ? VYRHandle<BodyOwner>(body)->tool.Lock() : nullptr;
  return tool && !tool->IsNull() && tool->GetBody() == body ? tool : nullptr;
}

}  // namespace part_model
