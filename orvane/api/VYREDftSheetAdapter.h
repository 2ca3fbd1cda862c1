#pragma once

#include "host/drawing/interfaces/VYRIDftPublic.h"
#include "host/drawing/interfaces/VYRISheet.h"

// The public interface of the sheets of drawings and of 2D layouts, but for the position mode of generated views.
class VYREDftSheetAdapter : public VYRIDftSheet {
 public:
  HRESULT GetDrawing(VYRIDftDrawing_var& drawing) override;
  HRESULT RunSheetAction() override;
  HRESULT RunSheetObjectAction() override;
  HRESULT GetSheetReal(double& scale) override;
  HRESULT SetSheetReal(double scale) override;
  HRESULT GetSheetInteger(int& projectionMethod) override;
  HRESULT SetSheetInteger(int projectionMethod) override;

  HRESULT GetSheetViewA(VYRIDftView_var& view) override;
  HRESULT GetSheetViewB(VYRIDftView_var& view) override;
  HRESULT GetActiveView(VYRIDftView_var& view) override;
  HRESULT ForwardViewRequestA(const VYRBaseUnknown_var& view) override;
  HRESULT ForwardViewRequestB(const VYRBaseUnknown_var& view) override;
  HRESULT GetViewMakeUps(VYRIUnknownList_var& makeUps) override;

  HRESULT ForwardSheetRequest(int displayMode) override;
  HRESULT ForwardSheetRequestC(int orientation) override;
  HRESULT ForwardSheetRequestD(int paperSize) override;
  HRESULT UnsupportedSheetRequest(int grid, bool shown) override;

  HRESULT SetPrintArea(const double* area) override;
  HRESULT SetPrintAreaActivation(bool active) override;

 private:
  VYRISheet_var Sheet() const { return this; }
};
