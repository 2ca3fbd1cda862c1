#pragma once

#include "host/math/VYRMathBox.h"
#include "host/projection/interfaces/VYRIDrawItem.h"

struct VYRIDftGenViewLinks;
using VYRIDftGenViewLinks_var = VYRHandle<VYRIDftGenViewLinks>;

enum class ViewUpdateStatus { kOutOfDate = 0, kUpToDate = 1, kUpdating = 3 };

// What was generated for a view. Updating its feature, or the view, regenerates it when it is out of date.
//
// Look-ups cost what they answer, and list silhouettes before edges. A null product stands for every instance.
struct VYRIHlrView : virtual VYRBaseUnknown {
  // Around the items; E_FAIL without any.
  virtual HRESULT GetBox2D(VYRMathBox2D& box) = 0;
  // Around what the view was generated from, in the space of the assembly; empty when nothing is linked.
  virtual HRESULT GetBox3D(VYRMathBox& box) = 0;

  virtual VYRListValVYRIDrawItem GetItems() = 0;
  // Its silhouettes and the items of its edges.
  virtual VYRListValVYRIDrawItem GetItemsOfFace(const VYRFace_var& face, const VYRIProduct_var& product) = 0;
  virtual VYRListValVYRIDrawItem GetItemsOfEdge(const VYREdge_var& edge, const VYRIProduct_var& product) = 0;
  virtual VYRListValVYRIDrawItem GetItemsOfProduct(const VYRIProduct_var& product) = 0;
  virtual VYRListValVYRIDrawItem GetItemsOfConnector(const VYRBaseUnknown_var& connector) = 0;
  // The items are always ready, so this does nothing.
  virtual HRESULT PrepareHlrResult() = 0;

  // False while the items are being replaced.
  virtual bool IsAvailable() = 0;
  virtual ViewUpdateStatus GetUpdateStatus() = 0;
  // Holds until the next generation; a view that is called up to date still goes stale when its inputs change.
  virtual void SetUpdateStatus(ViewUpdateStatus status) = 0;
  // Only stored: generation is always exact.
  virtual bool IsApproximate() = 0;
  virtual void SetApproximate(bool approximate) = 0;

  // The links to 3D.
  virtual HRESULT Get3DMgt(VYROutHandle links) = 0;
  // E_FAIL when the view has no generative style.
  virtual HRESULT GetStyleName(VYRUnicodeString& name) = 0;
  virtual HRESULT SetStyleName(const VYRUnicodeString& name) = 0;
};
using VYRIHlrView_var = VYRHandle<VYRIHlrView>;

// The generative behaviour of a view. It is the same feature as its VYRIHlrView.
struct VYRIDftGenView : virtual VYRBaseUnknown {
  virtual HRESULT GetLinks(VYRIDftGenViewLinks_var& links) = 0;
};
using VYRIDftGenView_var = VYRHandle<VYRIDftGenView>;

// Stands for the items of one placed body.
struct VYRIDrwGenDrawShape : virtual VYRBaseUnknown {};
using VYRIDrwGenDrawShape_var = VYRHandle<VYRIDrwGenDrawShape>;

struct VYRIUnknownList;

struct VYRIDftGenGeomAccess : virtual VYRBaseUnknown {
  // A new list of the generated shapes that answer the interface; E_FAIL when it is empty.
  virtual HRESULT GetAllGeneratedShapes(const IID& iid, VYRHandle<VYRIUnknownList>& shapes) = 0;
};
using VYRIDftGenGeomAccess_var = VYRHandle<VYRIDftGenGeomAccess>;

// Null for a view that has no generative behaviour, and for anything that is no view.
VYRIHlrView_var VYRGetHlrView(const VYRBaseUnknown_var& view);

class VYRDfuDSVToolbox {
 public:
  // A view of drawn geometry is always up to date. E_INVALIDARG, and the status left alone, for what is no view.
  static HRESULT GetViewUpdateStatus(const VYRBaseUnknown_var& view, ViewUpdateStatus& status);
};
using VYRDbiUpdateToolbox = VYRDfuDSVToolbox;
