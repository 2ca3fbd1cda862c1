/*
 * Finds or adds the mirror container of a document and keeps the state attached to it. The lookup
 * ties a new container to the others of its document, while the two structure calls go through the
 * extension on the container and answer from its flag. Association and structure depend on order:
 * the structure can be created only while no relatives are held. A container that has relatives
 * therefore needs RemoveAssociation, then CreateInternalStructure, then AddAssociation.
 */
#include "host/drawing/components/VYRDftMirrorContToolbox.h"

#include "host/drawing/document/VYRDrawingDocument.h"
#include "host/features/VYRDocument.h"
#include "host/system/VYRRegistration.h"

namespace {

class MirrorContainer final : public VYRITriContRelatives {
 public:
  HRESULT AddAssociation() override {
    const VYRDocument_var document = VYRGetDocumentOf(this);
    if (!document || !relatives_.empty()) return E_FAIL;
    // This is a snapshot: a container added to the document later joins only when the association
    // is removed and made again.
    for (const VYRIContainer_var& container : document->ListContainers()) {
      if (!IsEqual(container.get())) relatives_.emplace_back(container);
    }
    return S_OK;
  }

  // The list is emptied in the same step that tests it, so a second call in a row answers E_FAIL.
  HRESULT RemoveAssociation() override { return std::exchange(relatives_, {}).empty() ? E_FAIL : S_OK; }

  VYRList<VYRIContainer_var> ListRelatives() override {
    VYRList<VYRIContainer_var> containers;
    for (const VYRWeak<VYRIContainer>& relative : relatives_) containers.Append(relative.Lock());
    return containers;
  }

  HRESULT CheckStructure() const { return hasStructure_ ? S_OK : S_FALSE; }

  HRESULT CreateStructure() {
    if (!relatives_.empty()) return E_FAIL;
    hasStructure_ = true;
    return S_OK;
  }

 private:
  // Weak, so the association keeps no container alive. An empty list stands for "not associated".
  std::vector<VYRWeak<VYRIContainer>> relatives_;
  bool hasStructure_ = false;
};

const VYRRegistration<MirrorContainer, VYRITriContRelatives> registration{VYRClassKind::kDataExtension,
                                                                          kMirrorContainerType};

}  // namespace

VYRIContainer_var VYRDftMirrorContToolbox::ObtainMirrorContainer(const VYRBaseUnknown_var& object) {
  const VYRDocument_var document = VYRGetDocumentOf(object);
  if (!document) return nullptr;
  if (VYRIContainer_var existing = document->GetContainer(kMirrorContainerType)) return existing;

  VYRIContainer_var mirror = document->AddContainer(kMirrorContainerType);
  VYRITriContRelatives_var(mirror)->AddAssociation();
  return mirror;
}

HRESULT VYRDftMirrorContToolbox::CheckInternalStructure(const VYRIContainer_var& container) {
  const VYRHandle<MirrorContainer> mirror(container);
  return mirror ? mirror->CheckStructure() : E_INVALIDARG;
}

HRESULT VYRDftMirrorContToolbox::CreateInternalStructure(const VYRIContainer_var& container) {
  const VYRHandle<MirrorContainer> mirror(container);
  return mirror ? mirror->CreateStructure() : E_INVALIDARG;
}
