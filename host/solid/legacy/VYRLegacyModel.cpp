#include "host/solid/legacy/VYRLegacyModel.h"

#include <map>

#include "host/features/VYRCatalog.h"
#include "host/features/VYRDocument.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/solid/VYRSolidDocuments.h"
#include "host/solid/topology/VYRBody.h"
#include "host/system/VYRRegistration.h"
#include "host/system/session/VYRSessionReset.h"

namespace {

const VYRLateType kWorkspace = "ModelWorkspace";
const VYRAttrKey kSolids = "Solids";
const VYRTypeDeclaration kWorkspaceType{{}, kWorkspace, {}, {VYRAttrDeclaration::Objects(kSolids)}};

class Model;

struct Session {
  // By entity number, from 1.
  std::vector<int> layers;
  VYRWeak<Model> activeModel;
};

Session& TheSession() {
  static Session session;
  return session;
}

const VYRSessionReset reset{[] { TheSession() = {}; }};

bool IsInFilter(int layer) { return layer >= 0 && layer < std::ssize(VYRLayerFilter()); }

VYRBodyDefinition Renamed(const VYRBody& body, VYRTopologyId id) {
  VYRBodyDefinition definition = body.GetDefinition();
  definition.id = std::move(id);
  return definition;
}

class Solid final : public VYRBody,
                    public VYRImplementationKORVA,
                    public VYRIGraphicProperties,
                    public VYRINewDuplicate {
 public:
  Solid(const VYRBody& body, int entityNumber, const KORVAModel& model, const VYRLegacySolidOptions& options)
      : VYRBody(Renamed(body, "Solid" + std::to_string(entityNumber))),
        entityNumber_(entityNumber),
        model_(&model),
        options_(options) {}

  int GetEntityNumber() const override { return entityNumber_; }
  KORVAModel_var GetModel() const override { return VYRGetDocumentOf(model_.Lock()); }
  bool IsShown() const override { return options_.isShown; }
  bool IsPickable() const override { return options_.isPickable; }

  VYRListValVYRBaseUnknown_var Duplicate(const VYRIContainer_var& target) const override {
    if (const KORVAModel_var model = VYRGetDocumentOf(target)) return {model->AddSolid(*this, options_)};
    const VYRIPrtContainer_var container(target);
    if (!container) throw VYRError("VYRSolid.InvalidTarget", "a solid goes into a model or a part");
    const VYRIPrtPart_var part = container->GetPart();
    VYRTopologyId id = GetId();
    while (part->FindTool(id)) id += "'";
    return {part->AddTool(VYRMake<VYRBody>(Renamed(*this, id)))->GetBody()};
  }

 private:
  VYRLateType GetLateType() const override { return options_.kind; }

  int entityNumber_;
  VYRWeak<VYRBaseUnknown> model_;
  VYRLegacySolidOptions options_;
};

VYRHandle<Solid> SolidOf(const VYRBaseUnknown& domain) { return VYRDomain_var(&domain)->GetCells()[1]->GetBody(); }

class SolidDomain final : public VYRINewDuplicate {
 public:
  VYRListValVYRBaseUnknown_var Duplicate(const VYRIContainer_var& target) const override {
    const VYRHandle<Solid> solid = SolidOf(*this);
    const VYRBody_var copy = solid->Duplicate(target)[1];
    return {copy->GetDomains()[solid->GetDomains().Locate(this)]};
  }
};

class Workspace final : public VYRIContainer {
 public:
  VYRListValVYRBaseUnknown_var ListMembers(const IID& iid) const override {
    return ListSolids([&](const VYRBaseUnknown& solid) { return solid.Answers(iid); });
  }
  VYRListValVYRBaseUnknown_var ListMembersOfType(VYRLateType type) const override {
    return ListSolids([&](const VYRBaseUnknown& solid) { return solid.IsA() == type; });
  }

 private:
  template <class Test>
  VYRListValVYRBaseUnknown_var ListSolids(Test isWanted) const {
    VYRListValVYRBaseUnknown_var solids;
    for (const VYRBaseUnknown_var& solid : VYRISpecAttrAccess_var(this)->GetObjects(kSolids)) {
      if (isWanted(*solid)) solids.Append(solid);
    }
    return solids;
  }
};

class Model final : public KORVAModel, public KORVAEntity, public VYRImplementationKORVA {
 public:
  Model() { filter_.fill(true); }

  const VYRLayerFilter& GetFilter() const { return filter_; }

  KORVAEntity_var GetRootContainer() const override { return GetWorkspace() ? this : nullptr; }

  VYRBody_var AddSolid(const VYRBody& body, const VYRLegacySolidOptions& options) override {
    std::vector<int>& layers = TheSession().layers;
    layers.push_back(options.layer);
    const auto solid = VYRMake<Solid>(body, static_cast<int>(layers.size()), *this, options);
    GetWorkspace()->SetSpecObject(kSolids, solid);
    return solid;
  }

  HRESULT SetLayerFiltered(int layer, bool isLetThrough) override {
    if (!IsInFilter(layer)) return E_INVALIDARG;
    filter_[layer] = isLetThrough;
    ++filterChanges_;
    return S_OK;
  }

  VYRList<VYRBody_var> ListShownSolids() const override {
    VYRList<VYRBody_var> shown;
    if (!GetWorkspace()) return shown;
    for (const VYRHandle<Solid>& solid : VYRIContainer_var(GetWorkspace())->ListMembers<Solid>()) {
      const int layer = lecniv(solid->GetEntityNumber());
      if (solid->IsShown() && IsInFilter(layer) && filter_[layer]) shown.Append(solid);
    }
    return shown;
  }

  int GetChangeCount() const override {
    const VYRISpecObject_var workspace = GetWorkspace();
    return filterChanges_ + (workspace ? workspace->GetUpdateStamp() : 0);
  }

  void Activate() override { TheSession().activeModel = this; }
  std::span<const std::uint8_t> DataAccess(int block) const override {
    const auto found = blocks_.find(block);
    return found == blocks_.end() ? std::span<const std::uint8_t>() : found->second;
  }
  void SetData(int block, std::vector<std::uint8_t> data) override { blocks_[block] = std::move(data); }

  int GetEntityNumber() const override { return 0; }
  KORVAModel_var GetModel() const override { return VYRGetDocumentOf(this); }

 private:
  VYRISpecAttrAccess_var GetWorkspace() const {
    const VYRIContainer_var root = VYRDocument_var(this)->GetRootContainer();
    const VYRListValVYRBaseUnknown_var workspaces =
        root ? root->ListMembersOfType(kWorkspace) : VYRListValVYRBaseUnknown_var();
    return workspaces.IsEmpty() ? nullptr : workspaces[1];
  }

  VYRLayerFilter filter_{};
  int filterChanges_ = 0;
  std::map<int, std::vector<std::uint8_t>> blocks_;
};

const VYRRegistration<SolidDomain, VYRINewDuplicate> domainRegistration{
    VYRClassKind::kCodeExtension, "VYRDomain", [](const VYRBaseUnknown& domain) { return SolidOf(domain) != nullptr; }};
const VYRRegistration<Workspace, VYRIContainer> workspaceRegistration{VYRClassKind::kCodeExtension, kWorkspace};
const VYRRegistration<Model, KORVAModel, KORVAEntity, VYRImplementationKORVA> modelRegistration{
    VYRClassKind::kDataExtension, {kModelDocument, kZebuModelDocument}};

}  // namespace

KORVAModel_var VYRCreateLegacyModel(VYRLateType kind) {
  const VYRDocument_var document = VYRDocument::Create(kind);
  VYRCatalog::Instantiate(document->AddContainer("VYRModelCont"), kWorkspace, "Master");
  return document;
}

KORVAEntity_var KORVAPlug::GetEntity(const VYRImplementationKORVA_var& object) {
  const KORVAModel_var model = object ? object->GetModel() : nullptr;
  return model ? model->GetRootContainer() : nullptr;
}

int lecniv(int entityNumber) {
  const std::vector<int>& layers = TheSession().layers;
  return entityNumber >= 1 && entityNumber <= std::ssize(layers) ? layers[entityNumber - 1] : -1;
}

VYRLayerFilter ReadLayFil() {
  const VYRHandle<Model> model = TheSession().activeModel.Lock();
  return model ? model->GetFilter() : VYRLayerFilter();
}
