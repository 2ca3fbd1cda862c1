#pragma once

#include "host/drawing/interfaces/VYRDraftingHandles.h"
#include "host/features/VYRIVisitor.h"
#include "host/math/VYRMathTransformation2D.h"

struct VYRI2DDitto;
using VYRI2DDitto_var = VYRHandle<VYRI2DDitto>;

// A "DrwDetail" is either a 2D component or an instance of one, a ditto. It answers one of the two, never both.
struct VYRI2DDetail : virtual VYRBaseUnknown {
  // Makes a ditto in a view or in another component of the same document. E_INVALIDARG, and nothing is made, for any
  // other target, for one that this component shows at any depth, and for a placement that `SetPlacement` refuses.
  virtual HRESULT PlaceDitto(const VYRBaseUnknown_var& target, const VYRMathTransformation2D& placement,
                             VYRI2DDitto_var& ditto) = 0;
};
using VYRI2DDetail_var = VYRHandle<VYRI2DDetail>;

struct VYRI2DDitto : virtual VYRBaseUnknown {
  // Null once the component is gone.
  virtual VYRI2DDetail_var GetDetail() = 0;

  // From the coordinates of the component to those of the ditto's view. It must be finite and not singular.
  virtual VYRMathTransformation2D GetPlacement() = 0;
  virtual HRESULT SetPlacement(const VYRMathTransformation2D& placement) = 0;
};

// What a ditto has of its own: an instance of each modifiable element of its component.
struct VYRIDftDittoServices : virtual VYRBaseUnknown {
  // Null for an element that the ditto shows as it is.
  virtual VYRISpecObject_var GetModifiableInstance(const VYRBaseUnknown_var& element) = 0;
  // Stops at the first failure, and answers it.
  virtual HRESULT VisitModifiableInstances(VYRIVisitor& visitor) = 0;
};
using VYRIDftDittoServices_var = VYRHandle<VYRIDftDittoServices>;

// Answered by the containers of drawings and 2D layouts.
struct VYRI2DDetailFactory : virtual VYRBaseUnknown {
  // Makes an empty 2D component without father. The option is only stored.
  virtual HRESULT CreateDetail(VYROutHandle out, int option) = 0;
};
using VYRI2DDetailFactory_var = VYRHandle<VYRI2DDetailFactory>;
