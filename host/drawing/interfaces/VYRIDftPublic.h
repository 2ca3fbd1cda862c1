#pragma once

// The interfaces through which client programs reach drawings, sheets and views.

#include <string>

#include "host/drawing/interfaces/VYRDraftingArguments.h"

// A view or a 2D component.
struct VYRIDftView : virtual VYRBaseUnknown {
  virtual HRESULT GetViewType(int& type) = 0;
  virtual HRESULT GetViewName(std::u16string& name) = 0;
  // Null is the empty name.
  virtual HRESULT SetViewName(const char16_t* name) = 0;
  virtual HRESULT GetViewNameParameter(VYRBaseUnknown_var& parameter) = 0;
  // The elements that answer the interface. E_FAIL when the view has no 2D geometry and nothing else was found.
  virtual HRESULT GetComponents(IID iid, VYRIUnknownList_var& components) = 0;
  // S_FALSE for a view without make-up: only its sheet becomes current.
  virtual HRESULT Activate() = 0;
  virtual HRESULT IsActive(bool& active) = 0;
  virtual HRESULT GetGenerativeSpec(VYRIGenerSpec_var& spec) = 0;
  // An interface of the HLR view feature; E_FAIL while the view has none.
  virtual HRESULT GetGenerativeBehavior(VYROutHandle out) = 0;
  // S_FALSE when the view had it already.
  virtual HRESULT CreateGenerativeBehavior(VYROutHandle out) = 0;
};
using VYRIDftView_var = VYRHandle<VYRIDftView>;

struct VYRIDftDrawing;
using VYRIDftDrawing_var = VYRHandle<VYRIDftDrawing>;

struct VYRIDftSheet : virtual VYRBaseUnknown {
  // Null until the sheet is added to a drawing.
  virtual HRESULT GetDrawing(VYRIDftDrawing_var& drawing) = 0;
  // Makes the sheet the current one.
  virtual HRESULT RunSheetAction() = 0;
  // Rebuilds the background view.
  virtual HRESULT RunSheetObjectAction() = 0;

  // The scale.
  virtual HRESULT GetSheetReal(double& scale) = 0;
  virtual HRESULT SetSheetReal(double scale) = 0;
  // The projection method.
  virtual HRESULT GetSheetInteger(int& projectionMethod) = 0;
  virtual HRESULT SetSheetInteger(int projectionMethod) = 0;

  // The main view.
  virtual HRESULT GetSheetViewA(VYRIDftView_var& view) = 0;
  // The background view.
  virtual HRESULT GetSheetViewB(VYRIDftView_var& view) = 0;
  virtual HRESULT GetActiveView(VYRIDftView_var& view) = 0;
  // Adds a view to the sheet.
  virtual HRESULT ForwardViewRequestA(const VYRBaseUnknown_var& view) = 0;
  // Makes a view the current one.
  virtual HRESULT ForwardViewRequestB(const VYRBaseUnknown_var& view) = 0;
  // Those of the two fixed views excepted.
  virtual HRESULT GetViewMakeUps(VYRIUnknownList_var& makeUps) = 0;

  // Options that are only stored.
  virtual HRESULT ForwardSheetRequest(int displayMode) = 0;
  virtual HRESULT ForwardSheetRequestC(int orientation) = 0;
  virtual HRESULT ForwardSheetRequestD(int paperSize) = 0;
  // Stores the grid, and answers E_NOTIMPL all the same.
  virtual HRESULT UnsupportedSheetRequest(int grid, bool shown) = 0;

  // Four values: x, y, width and height.
  virtual HRESULT SetPrintArea(const double* area) = 0;
  virtual HRESULT SetPrintAreaActivation(bool active) = 0;
  virtual HRESULT SetGenViewsPosMode(int mode) = 0;
  virtual HRESULT GetGenViewsPosMode(int& mode) = 0;
};
using VYRIDftSheet_var = VYRHandle<VYRIDftSheet>;

// A drawing or a 2D layout.
struct VYRIDftDrawing : virtual VYRBaseUnknown {
  // The name may be null.
  virtual HRESULT AddSheet(VYRIDftSheet_var& sheet, const char16_t* name, bool makeCurrent = false) = 0;
  virtual HRESULT RemoveSheet(const VYRBaseUnknown_var& sheet) = 0;
  virtual HRESULT GetActiveSheet(VYRIDftSheet_var& sheet) = 0;
  virtual HRESULT GetActiveView(VYRIDftView_var& view) = 0;
  virtual HRESULT GetSheets(VYRIUnknownList_var& sheets) = 0;
  // The views of the last sheet come first, those of each sheet in their own order.
  virtual HRESULT GetViews(VYRIUnknownList_var& views) = 0;

  // Options that are only stored.
  virtual HRESULT ForwardDrawingRequestA(int unit) = 0;
  virtual HRESULT ForwardDrawingRequestB(int displayMode) = 0;
  virtual HRESULT UnsupportedDrawingRequest() = 0;
};

// Answered by drawing documents.
struct VYRIDftDocumentServices : virtual VYRBaseUnknown {
  // An interface of the document's drawing; E_FAIL while it has none.
  virtual HRESULT GetDrawingRootInterface(VYROutHandle out) = 0;
};
using VYRIDftDocumentServices_var = VYRHandle<VYRIDftDocumentServices>;
