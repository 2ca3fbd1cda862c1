// What a part says about holes and threads: thread features and technological results.
#include "host/solid/interfaces/VYRITechResults.h"
#include "host/solid/parts/PartModel.h"
#include "host/solid/topology/VYRBody.h"
#include "host/system/VYRRegistration.h"

namespace part_model {
namespace {

// Null without a body, and also when the id names no face in it.
VYRFace_var FindFace(const VYRBody_var& body, const VYRUnicodeString& id) {
  return body ? body->FindCell(id.ConvertToChar()) : nullptr;
}

// Three lists run in parallel: position n of kFaces, kDiameters and kPitches describes one thread.
// Code that changes one list has to keep the others in step.
class ThreadFeature final : public VYRIGenDrwThreadableList {
 public:
  // The outputs are emptied first, so old content never mixes with new. A null body means the
  // current body of the tool above; when no face is found the result is E_FAIL and the lists stay
  // empty.
  HRESULT GetThreadData(const VYRBody_var& body, VYRListPtrVYRFace& faces, VYRRawColldouble& diameters,
                        VYRRawColldouble& pitches) const override {
    faces.RemoveAll();
    diameters.RemoveAll();
    pitches.RemoveAll();
    const VYRISpecAttrAccess_var attributes(this);
    const VYRBody_var searched = body ? body : FindBodyAbove(this);
    for (int position = 1; position <= attributes->GetListSize(kFaces); ++position) {
      const VYRFace_var face = FindFace(searched, attributes->GetString(kFaces, position));
      // Skips the whole position to keep the outputs aligned: if the second of three faces is
      // missing from the body, each output holds the values of the first and third.
      if (!face) continue;
      faces.Append(face);
      diameters.Append(attributes->GetDouble(kDiameters, position));
      pitches.Append(attributes->GetDouble(kPitches, position));
    }
    return faces.IsEmpty() ? E_FAIL : S_OK;
  }
};

// Stores face ids only and finds the body by climbing to the tool. A thread owned by a hole climbs
// through the hole.
class Result : public VYRITerTechResBase {
 public:
  VYRBody_var GetBody() const override { return FindBodyAbove(this); }

  // Ids that no longer name a face in the body are left out, so the list can be shorter than
  // kFaces or empty.
  VYRListPtrVYRFace GetFaces() const override {
    const VYRBody_var body = GetBody();
    VYRListPtrVYRFace faces;
    for (const VYRUnicodeString& id : Attributes()->GetStrings(kFaces)) {
      if (const VYRFace_var face = FindFace(body, id)) faces.Append(face);
    }
    return faces;
  }

 protected:
  VYRISpecAttrAccess_var Attributes() const { return this; }
};

class HoleResult final : public Result, public VYRIPrtTechResHole {
 public:
  bool IsThreaded() const override { return Attributes()->IsValuated(kThread); }
  VYRIPrtTechResThread_var GetThread() const override { return Attributes()->GetSpecObject(kThread); }
};

class ThreadResult final : public Result, public VYRIPrtTechResThread {
 public:
  double GetDiameter() const override { return Attributes()->GetDouble(kDiameter); }

  // The part's revision moves only after the value is stored; a refused diameter or a failed write
  // leaves it as it was.
  HRESULT SetDiameter(double diameter) override {
    if (!IsDiameter(diameter)) return E_INVALIDARG;
    VYR_RETURN_IF_FAILED(Attributes()->SetDouble(kDiameter, diameter));
    NoteEdit(this);
    return S_OK;
  }
};

class ResultServices final : public VYRITerTechnoResultServices {
 public:
  VYRList<VYRITerTechResBase_var> ListResults(const VYRFace_var& face, const VYRBody_var& body,
                                              const VYRITerDocument_var& document) const override {
    // The face must belong to the given body, but only ids go on to the document. An earlier body
    // with the same id therefore reaches the same tool and its present results.
    if (!face || !body || !document || !face->BelongsTo(*body)) return {};
    return document->ListResults(body->GetId(), face->GetId());
  }
};

const VYRRegistration<ThreadFeature, VYRIGenDrwThreadableList> featureRegistration{VYRClassKind::kCodeExtension,
                                                                                   kThreadFeature};
const VYRRegistration<HoleResult, VYRITerTechResBase, VYRIPrtTechResHole> holeRegistration{VYRClassKind::kCodeExtension,
                                                                                           kHoleResult};
const VYRRegistration<ThreadResult, VYRITerTechResBase, VYRIPrtTechResThread> threadRegistration{
    VYRClassKind::kCodeExtension, kThreadResult};

}  // namespace
}  // namespace part_model

VYRITerTechnoResultServices_var VYRCreateVYRITerTechnoResultServices() { return VYRMake<part_model::ResultServices>(); }
