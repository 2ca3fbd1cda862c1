#pragma once

// The mirror container of a drawing holds components that lie on no sheet, and live only as long as they have dittos.

#include "host/features/VYRIContainer.h"

// The ties between a mirror container and the other containers of its document.
struct VYRITriContRelatives : virtual VYRBaseUnknown {
  // E_FAIL when the container is associated already, or is not.
  virtual HRESULT AddAssociation() = 0;
  virtual HRESULT RemoveAssociation() = 0;
  virtual VYRList<VYRIContainer_var> ListRelatives() = 0;
};
using VYRITriContRelatives_var = VYRHandle<VYRITriContRelatives>;

// The operations on the structure answer E_INVALIDARG for a container of another kind.
class VYRDftMirrorContToolbox {
 public:
  // That of the document of any object; null without an open document. A new one is associated, but has no structure.
  static VYRIContainer_var ObtainMirrorContainer(const VYRBaseUnknown_var& object);

  // S_FALSE when it needs repair.
  static HRESULT CheckInternalStructure(const VYRIContainer_var& container);
  // E_FAIL while the container is associated.
  static HRESULT CreateInternalStructure(const VYRIContainer_var& container);
};
