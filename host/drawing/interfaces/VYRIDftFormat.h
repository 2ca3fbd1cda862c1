#pragma once

#include "host/drawing/interfaces/VYRDraftingHandles.h"

// A named paper size, in millimetres.
struct VYRIDftFormat : virtual VYRBaseUnknown {
  virtual VYRUnicodeString GetFormatName() = 0;
  virtual void GetSize(double& width, double& height) = 0;
  virtual HRESULT SetSize(double width, double height) = 0;
};

// The formats of a drawing, by name.
struct VYRIDftDrawingFormats : virtual VYRBaseUnknown {
  // Makes a format that the drawing owns. A name such as "A3 ISO" or "B ANSI" brings its size; any other is A4.
  virtual HRESULT CreateFormat(const VYRUnicodeString& name, VYRIDftFormat_var& format) = 0;
  // The oldest format of that name, or null.
  virtual VYRIDftFormat_var FindFormat(const VYRUnicodeString& name) = 0;
};
using VYRIDftDrawingFormats_var = VYRHandle<VYRIDftDrawingFormats>;

// The format of a sheet, which links one of its drawing's formats.
struct VYRIDftSheetFormat : virtual VYRBaseUnknown {
  // A standard size is added to the drawing on demand; any other name must be one of its formats.
  virtual HRESULT SetFormat(const VYRUnicodeString& name) = 0;
  virtual VYRIDftFormat_var GetFormat() = 0;
};
using VYRIDftSheetFormat_var = VYRHandle<VYRIDftSheetFormat>;
