#pragma once

#include <optional>

#include "host/drawing/interfaces/VYRDraftingHandles.h"

class VYRDrwCoordConverter;

// The root feature of a drawing or of a 2D layout. It owns its sheets, in order.
struct VYRIDrawing : virtual VYRBaseUnknown {
  virtual VYRListValVYRISpecObject_var GetSheets() = 0;
  // The first sheet added becomes the current one.
  virtual HRESULT AddSheet(const VYRISheet_var& sheet) = 0;
  virtual VYRISheet_var GetCurrentSheet() = 0;
  // E_INVALIDARG for a sheet of another drawing.
  virtual HRESULT SetCurrentSheet(const VYRISheet_var& sheet) = 0;

  // Two values that are only kept for the application.
  virtual HRESULT SetUnit(int unit) = 0;
  virtual int GetUnit() = 0;
  virtual HRESULT SetDisplayMode(int mode) = 0;
  virtual int GetDisplayMode() = 0;
};

// Answered by a drawing, and by the container of a 2D layout.
struct VYRIDrawingServices : virtual VYRBaseUnknown {
  virtual VYRUnicodeString GetStandardName() = 0;
  // Replaces the values and styles of the drawing's standard. An unknown name fails and changes nothing.
  virtual HRESULT ApplyStandard(const VYRUnicodeString& name) = 0;
  // The converter of the current view of the current sheet; none without such a view.
  virtual std::optional<VYRDrwCoordConverter> GetCoordConverter() = 0;
};
using VYRIDrawingServices_var = VYRHandle<VYRIDrawingServices>;

// Marks the root feature of a 2D layout.
struct VYRI2DLayout : virtual VYRBaseUnknown {};
using VYRI2DLayout_var = VYRHandle<VYRI2DLayout>;
