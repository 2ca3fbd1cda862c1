#pragma once

#include "host/drawing/interfaces/VYRDraftingHandles.h"

// The base of the factories that make one kind of element in a view. A factory is a plain object that lives for one
// creation.
class VYRDrwGenericFactory {
 public:
  // The context is a view, or any extension of one.
  explicit VYRDrwGenericFactory(const VYRBaseUnknown_var& context) : context_(context) {}
  virtual ~VYRDrwGenericFactory() = default;

  const VYRBaseUnknown_var& GetContextObject() const { return context_; }
  VYRIContainer_var GetContextContainer() const;

  virtual HRESULT GetStartUp(VYRISpecObject_var& startUp) = 0;
  virtual HRESULT ApplyFactoryStyle(const VYRISpecObject_var& element) = 0;
  virtual HRESULT AggregateInContext(const VYRISpecObject_var& element) = 0;

  // A new element without father: a copy of the stored default, or else an instance of the start-up.
  virtual HRESULT GetInstance(VYRISpecObject_var& element, bool& fromDefault);

  // Aggregates the element, puts it on layer 0, styles it unless it came from a default, and announces it.
  virtual HRESULT SetInContext(const VYRISpecObject_var& element);

  // Connects the element to its father and announces its creation.
  virtual HRESULT ManageModelEvents(const VYRISpecObject_var& element);

 private:
  VYRBaseUnknown_var context_;
  VYRISpecObject_var copyOfDefault_;
};
