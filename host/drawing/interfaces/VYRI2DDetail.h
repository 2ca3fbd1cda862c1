#pragma once

#include "host/drawing/interfaces/VYRDraftingHandles.h"

// A "DrwDetail" is either a 2D component or an instance of one, a ditto. It answers one of the two, never both.
struct VYRI2DDetail : virtual VYRBaseUnknown {};
using VYRI2DDetail_var = VYRHandle<VYRI2DDetail>;

struct VYRI2DDitto : virtual VYRBaseUnknown {
  // Null once the component is gone.
  virtual VYRI2DDetail_var GetDetail() = 0;
};
using VYRI2DDitto_var = VYRHandle<VYRI2DDitto>;

// Answered by the containers of drawings and 2D layouts.
struct VYRI2DDetailFactory : virtual VYRBaseUnknown {
  // Makes an empty 2D component without father. The option is only stored.
  virtual HRESULT CreateDetail(VYROutHandle out, int option) = 0;
};
using VYRI2DDetailFactory_var = VYRHandle<VYRI2DDetailFactory>;
