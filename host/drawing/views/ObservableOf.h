#pragma once

#include "host/system/events/VYRObserverSet.h"

// Implements an interface that adds and removes observers. The derived class calls them.
template <class Observable, class Observer>
class ObservableOf : public Observable {
 public:
  HRESULT AddObserver(const VYRHandle<Observer>& observer) override {
    observers_.Add(observer);
    return observer ? S_OK : E_INVALIDARG;
  }

  HRESULT RemoveObserver(const VYRHandle<Observer>& observer) override {
    observers_.Remove(observer);
    return observer ? S_OK : E_INVALIDARG;
  }

 protected:
  VYRObserverSet<Observer> observers_;
};
