#pragma once

// What an element can observe on its view and on the view's make-up. Observers are held weakly and called in the
// order of their registration; a second registration changes nothing.

#include "host/drawing/interfaces/VYRDraftingHandles.h"

struct VYRIViewPlaneObserver : virtual VYRBaseUnknown {
  virtual HRESULT OnViewPlaneChanged() = 0;
};
using VYRIViewPlaneObserver_var = VYRHandle<VYRIViewPlaneObserver>;

struct VYRIViewPlaneObservable : virtual VYRBaseUnknown {
  virtual HRESULT AddObserver(const VYRIViewPlaneObserver_var& observer) = 0;
  virtual HRESULT RemoveObserver(const VYRIViewPlaneObserver_var& observer) = 0;
};
using VYRIViewPlaneObservable_var = VYRHandle<VYRIViewPlaneObservable>;

struct VYRIViewElemIsolateObserver : virtual VYRBaseUnknown {
  virtual void OnElementIsolated(const VYRBaseUnknown_var& notifier, const VYRBaseUnknown_var& element) = 0;
};
using VYRIViewElemIsolateObserver_var = VYRHandle<VYRIViewElemIsolateObserver>;

struct VYRIViewElemIsolateObservable : virtual VYRBaseUnknown {
  virtual HRESULT AddObserver(const VYRIViewElemIsolateObserver_var& observer) = 0;
  virtual HRESULT RemoveObserver(const VYRIViewElemIsolateObserver_var& observer) = 0;
  // Tells the observers that an element of the view was cut from the 3D geometry that it was projected from.
  virtual void NotifyElementIsolated(const VYRBaseUnknown_var& element) = 0;
};
using VYRIViewElemIsolateObservable_var = VYRHandle<VYRIViewElemIsolateObservable>;

struct VYRIDftVMUObserver : virtual VYRBaseUnknown {
  // The scale changed.
  virtual void OnViewMakeUpChange(const VYRIDftViewMakeUp_var& makeUp, double oldScale, double newScale) = 0;
  virtual void OnViewMakeUpMove(const VYRIDftViewMakeUp_var& makeUp) = 0;
  virtual void OnViewMakeUpRotate(const VYRIDftViewMakeUp_var& makeUp) = 0;
};
using VYRIDftVMUObserver_var = VYRHandle<VYRIDftVMUObserver>;

struct VYRIDftVMUObservable : virtual VYRBaseUnknown {
  virtual HRESULT AddObserver(const VYRIDftVMUObserver_var& observer) = 0;
  virtual HRESULT RemoveObserver(const VYRIDftVMUObserver_var& observer) = 0;
};
using VYRIDftVMUObservable_var = VYRHandle<VYRIDftVMUObservable>;
