#pragma once

#include "host/drawing/interfaces/VYRDraftingHandles.h"

// The main view and the background view, which head the views and the make-ups of every sheet.
inline constexpr int kFixedViewCount = 2;

// The values of a sheet's projection method.
enum class ProjectionMethod { kFirstAngle = 0, kThirdAngle = 1 };

// A sheet of a drawing. It owns its views and 2D components and the make-ups that place them, in the same order.
struct VYRISheet : virtual VYRBaseUnknown {
  // Null until the sheet is added to a drawing.
  virtual VYRIDrawing_var GetDrawing() = 0;
  virtual bool IsCurrent() = 0;
  // Makes this the current sheet of its drawing; E_FAIL without a drawing.
  virtual HRESULT MakeCurrent() = 0;

  virtual VYRListValVYRISpecObject_var GetViews() = 0;
  // Adopts the view and its make-up, which is created when the view has none.
  virtual HRESULT AddView(const VYRIView_var& view) = 0;
  // The two views that every sheet starts with.
  virtual VYRIView_var GetMainView() = 0;
  virtual VYRIView_var GetBackgroundView() = 0;

  virtual VYRIView_var GetCurrentView() = 0;
  // Takes a view of this sheet or its make-up; null leaves the sheet without a current view.
  virtual HRESULT SetCurrentView(const VYRBaseUnknown_var& viewOrMakeUp) = 0;

  virtual double GetScale() = 0;
  virtual void SetScale(double scale) = 0;
  virtual ProjectionMethod GetProjectionMethod() = 0;
  virtual void SetProjectionMethod(ProjectionMethod method) = 0;

  // Values that are only kept for the application.
  enum class Option { kDisplayMode, kOrientation, kPaperSize, kGrid, kPickMode };
  virtual HRESULT SetOption(Option option, int value) = 0;
  virtual int GetOption(Option option) = 0;
};

// How the generated views of a drawing's sheet are positioned. The sheet of a 2D layout does not answer it.
struct VYRIGenerativeSheet : virtual VYRBaseUnknown {
  virtual HRESULT SetGenViewsPosMode(int mode) = 0;
  virtual HRESULT GetGenViewsPosMode(int& mode) = 0;
};
using VYRIGenerativeSheet_var = VYRHandle<VYRIGenerativeSheet>;
