#pragma once

#include "host/drawing/interfaces/VYRDraftingHandles.h"

enum class ViewType {
  kBackground = 0,  // The second view of a sheet: frame and title block.
  kComponent = 1,   // A 2D component or a ditto.
  kPlain = 12,
  kMain = 13,     // The first view of a sheet.
  kProfile = 14,  // The profile sketch of an operator; passed over when looking for the view of an element.
};

// A view of a sheet: a sketch with a name, a dress-up, callouts and, once generated, a 3D source. A 2D component
// answers it too.
struct VYRIView : virtual VYRBaseUnknown {
  virtual VYRUnicodeString GetName() = 0;
  virtual VYRISheet_var GetSheet() = 0;
  virtual VYRIGenerSpec_var GetGenerativeSpec() = 0;
  virtual VYRISketch_var GetSketch() = 0;

  virtual VYRIDrwDressUp_var GetDressUp() = 0;
  virtual void SetDressUp(const VYRIDrwDressUp_var& dressUp) = 0;

  // The first 3D object that the view is generated from, and its container. Null for a view of drawn geometry.
  virtual VYRILinkableObject_var GetLinkedObject() = 0;
  virtual VYRIContainer_var Get3DContainer() = 0;

  virtual ViewType GetViewType() = 0;
  virtual void SetViewType(ViewType type) = 0;
  virtual bool IsComponentView() = 0;
  virtual bool IsCurrent() = 0;

  // The feature that holds prefix, ident and suffix, and the string parameter composed from them.
  virtual VYRIViewName_var GetViewName() = 0;
  virtual void SetViewName(const VYRIViewName_var& name) = 0;
  virtual VYRISpecObject_var GetViewNameParameter() = 0;

  virtual VYRListValVYRISpecObject_var GetCallouts() = 0;
  // Lists the callout in the view and subscribes it.
  virtual void AddCallout(const VYRISpecObject_var& callout) = 0;
  virtual VYRListValVYRISpecObject_var GetOleSites() = 0;

  virtual HRESULT Update(const VYRBaseUnknown_var& context) = 0;

  // Shortcuts to the dress-up. Without one they do nothing.
  virtual void AddDimension(const VYRISpecObject_var& dimension) = 0;
  virtual void RemoveDimension(const VYRISpecObject_var& dimension) = 0;
  virtual void GetDimensions(VYRListValVYRISpecObject_var& dimensions) = 0;
  virtual void SortDimensionsByType(VYRListValVYRISpecObject_var& first, VYRListValVYRISpecObject_var& second,
                                    VYRListValVYRISpecObject_var& third, VYRListValVYRISpecObject_var& fourth) = 0;
  virtual void AddText(const VYRISpecObject_var& text) = 0;
  virtual void RemoveText(const VYRISpecObject_var& text) = 0;
  virtual VYRListValVYRISpecObject_var GetTexts() = 0;
};

// The host's own way to the view of an element: the nearest ancestor that is a view and no profile.
struct VYRIDftElementInView : virtual VYRBaseUnknown {
  virtual VYRIView_var GetElementView() = 0;
};
using VYRIDftElementInView_var = VYRHandle<VYRIDftElementInView>;

// The factor by which a view enlarges the offsets of its annotations.
struct VYRIDft3DViewContext : virtual VYRBaseUnknown {
  virtual double GetRatio() = 0;
};
using VYRIDft3DViewContext_var = VYRHandle<VYRIDft3DViewContext>;
