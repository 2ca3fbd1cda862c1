#pragma once

#include "host/drawing/interfaces/VYRDraftingArguments.h"

// The annotations and dress-up elements of a view or a 2D component, by kind. Adding an element hands it over to the
// dress-up and removing it deletes it. The `Get...List` operations and `ListDressUpElements` want an empty list.
struct VYRIDrwDressUp : virtual VYRBaseUnknown {
  virtual HRESULT ListDressUpElements(IID iid, VYRListValVYRISpecObject_var& elements) = 0;
  virtual HRESULT RemoveFromDressUpList(const VYRBaseUnknown_var& element) = 0;

  virtual HRESULT AddDimension(const VYRBaseUnknown_var& dimension) = 0;
  virtual HRESULT RemoveDimension(const VYRBaseUnknown_var& dimension) = 0;
  // The dimensions of the dimension systems come last.
  virtual HRESULT GetDimensions(VYRListValVYRISpecObject_var& dimensions) = 0;
  virtual HRESULT GetDimensionList(VYRListValVYRBaseUnknown_var& dimensions) = 0;
  virtual HRESULT SortDimensionsByType(VYRListValVYRISpecObject_var& distances, VYRListValVYRISpecObject_var& lengths,
                                       VYRListValVYRISpecObject_var& angles, VYRListValVYRISpecObject_var& radial) = 0;

  virtual HRESULT AddDimSystem(const VYRBaseUnknown_var& system) = 0;
  virtual HRESULT RemoveDimSystem(const VYRBaseUnknown_var& system) = 0;
  virtual HRESULT GetDimSystemList(VYRListValVYRBaseUnknown_var& systems) = 0;

  virtual HRESULT AddText(const VYRBaseUnknown_var& text) = 0;
  virtual HRESULT RemoveText(const VYRBaseUnknown_var& text) = 0;
  virtual VYRListValVYRISpecObject_var GetTexts() = 0;
  virtual HRESULT GetTextList(VYRListValVYRBaseUnknown_var& texts) = 0;

  virtual HRESULT AddArrow(const VYRBaseUnknown_var& arrow) = 0;
  virtual HRESULT RemoveArrow(const VYRBaseUnknown_var& arrow) = 0;
  virtual VYRListValVYRISpecObject_var GetArrows() = 0;
  virtual HRESULT GetArrowList(VYRListValVYRBaseUnknown_var& arrows) = 0;

  virtual HRESULT AddCenterAxisLine(const VYRBaseUnknown_var& line) = 0;
  virtual HRESULT RemoveCenterAxisLine(const VYRBaseUnknown_var& line) = 0;
  virtual VYRListValVYRISpecObject_var GetCenterAxisLines() = 0;
  virtual HRESULT GetCenterAxisLineList(VYRListValVYRBaseUnknown_var& lines) = 0;

  virtual HRESULT AddAreaFill(const VYRBaseUnknown_var& fill) = 0;
  virtual HRESULT RemoveAreaFill(const VYRBaseUnknown_var& fill) = 0;
  virtual VYRListValVYRISpecObject_var GetAreaFills() = 0;
  virtual HRESULT GetAreaFillList(VYRListValVYRBaseUnknown_var& fills) = 0;
};
