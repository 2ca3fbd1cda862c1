#pragma once

#include "host/drawing/interfaces/VYRDraftingHandles.h"

class VYRGeoFactory;

// The drafting session: the drawing that the user works on, and what goes with it. It keeps no drawing alive.
class VYRDrwSession {
 public:
  // Null between `End` and the next `Begin`. A process starts with a session, which has no current drawing.
  static VYRDrwSession* GetSession();
  static VYRDrwSession& Begin();
  static void End();

  // Null once the drawing is deleted or its document closed.
  VYRIDrawing_var GetCurrentDrawing() const;
  void SetCurrentDrawing(const VYRIDrawing_var& drawing) { drawing_ = drawing; }

  // The containers of the current drawing, or null.
  VYRIContainer_var GetDrwContainer() const;
  VYRIContainer_var GetStartUpContainer() const { return GetDrwContainer(); }
  VYRIContainer_var GetDrwDefaultContainer() const;

  // Makes 3D geometry that belongs to no document.
  VYRHandle<VYRGeoFactory> GetTmpContainer() const;

  // An object that answers `VYRIDrwPropTBManager`, or null.
  const VYRBaseUnknown_var& GetPropertiesToolbar() const { return toolbar_; }
  void SetPropertiesToolbar(const VYRBaseUnknown_var& toolbar) { toolbar_ = toolbar; }

 private:
  VYRWeak<VYRIDrawing> drawing_;
  VYRBaseUnknown_var toolbar_;
};
