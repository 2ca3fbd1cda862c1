/*
 * Turns the typed operations of the dress-up interface into calls that carry a DressUpList kind,
 * so that a derived class only has to say how elements are added and read. Adding goes to
 * AddToDressUpList, and the list getters end in GetDressUpList. Removing needs no kind and goes to
 * RemoveFromDressUpList. ListDressUpElements, which filters by an interface across the kinds, is
 * also left to the derived classes.
 */
#pragma once

#include "host/drawing/interfaces/elements/VYRIDrwDressUp.h"

// The values must start at 1 and have no gaps, because the dress-up of a view uses the value less
// one as an index into its attribute names: kTexts is 3 and reads entry 2, "DrwTextList". A new
// kind also needs its interfaces in the dress-up of a 2D component and a place in both
// ListDressUpElements loops.
enum class DressUpList {
  kDimensions = 1,
  kArrows = 2,
  kTexts = 3,
  kCenterAxisLines = 4,
  kAreaFills = 5,
  kDimSystems = 6
};

// The typed operations of a dress-up, over two that say how its elements are stored.
class VYREDrwDressUpBase : public VYRIDrwDressUp {
 public:
  // Finds the owner through the element's father. The typed removals below all forward here
  // without checking the type, so RemoveText on an arrow does the same as RemoveArrow.
  HRESULT RemoveFromDressUpList(const VYRBaseUnknown_var& element) override;

  HRESULT AddDimension(const VYRBaseUnknown_var& dimension) override {
    // The element is converted to a feature handle on the way. AppendToAttribute refuses a null
    // one with E_FAIL.
    return AddToDressUpList(DressUpList::kDimensions, dimension);
  }
  HRESULT RemoveDimension(const VYRBaseUnknown_var& dimension) override { return RemoveFromDressUpList(dimension); }
  // Empties the given list first, unlike GetDimensionList, which fails on a list that is not
  // empty.
  HRESULT GetDimensions(VYRListValVYRISpecObject_var& dimensions) override;
  HRESULT GetDimensionList(VYRListValVYRBaseUnknown_var& list) override {
    return GetRawList(DressUpList::kDimensions, list);
  }
  HRESULT SortDimensionsByType(VYRListValVYRISpecObject_var& distances, VYRListValVYRISpecObject_var& lengths,
                               VYRListValVYRISpecObject_var& angles, VYRListValVYRISpecObject_var& radial) override;

  HRESULT AddDimSystem(const VYRBaseUnknown_var& system) override {
    return AddToDressUpList(DressUpList::kDimSystems, system);
  }
  HRESULT RemoveDimSystem(const VYRBaseUnknown_var& system) override { return RemoveFromDressUpList(system); }
  // Gives the systems themselves. Their dimensions are part of what GetDimensionList gives.
  HRESULT GetDimSystemList(VYRListValVYRBaseUnknown_var& list) override {
    return GetRawList(DressUpList::kDimSystems, list);
  }

  HRESULT AddText(const VYRBaseUnknown_var& text) override { return AddToDressUpList(DressUpList::kTexts, text); }
  HRESULT RemoveText(const VYRBaseUnknown_var& text) override { return RemoveFromDressUpList(text); }
  // Returns the elements without a status. GetTextList gives the same elements and tells whether
  // the read succeeded; the arrows, lines and area fills have the same pair.
  VYRListValVYRISpecObject_var GetTexts() override { return GetDressUpSpecList(DressUpList::kTexts); }
  HRESULT GetTextList(VYRListValVYRBaseUnknown_var& list) override { return GetRawList(DressUpList::kTexts, list); }

  HRESULT AddArrow(const VYRBaseUnknown_var& arrow) override { return AddToDressUpList(DressUpList::kArrows, arrow); }
  HRESULT RemoveArrow(const VYRBaseUnknown_var& arrow) override { return RemoveFromDressUpList(arrow); }
  VYRListValVYRISpecObject_var GetArrows() override { return GetDressUpSpecList(DressUpList::kArrows); }
  HRESULT GetArrowList(VYRListValVYRBaseUnknown_var& list) override { return GetRawList(DressUpList::kArrows, list); }

  // Centre lines and axis lines share one kind, so the getters return them mixed.
  HRESULT AddCenterAxisLine(const VYRBaseUnknown_var& line) override {
    return AddToDressUpList(DressUpList::kCenterAxisLines, line);
  }
  HRESULT RemoveCenterAxisLine(const VYRBaseUnknown_var& line) override { return RemoveFromDressUpList(line); }
  VYRListValVYRISpecObject_var GetCenterAxisLines() override {
    return GetDressUpSpecList(DressUpList::kCenterAxisLines);
  }
  HRESULT GetCenterAxisLineList(VYRListValVYRBaseUnknown_var& list) override {
    return GetRawList(DressUpList::kCenterAxisLines, list);
  }

  HRESULT AddAreaFill(const VYRBaseUnknown_var& fill) override {
    return AddToDressUpList(DressUpList::kAreaFills, fill);
  }
  HRESULT RemoveAreaFill(const VYRBaseUnknown_var& fill) override { return RemoveFromDressUpList(fill); }
  VYRListValVYRISpecObject_var GetAreaFills() override { return GetDressUpSpecList(DressUpList::kAreaFills); }
  HRESULT GetAreaFillList(VYRListValVYRBaseUnknown_var& list) override {
    return GetRawList(DressUpList::kAreaFills, list);
  }

 protected:
  // An implementation may ignore the kind if it can tell the elements apart on reading, as that of
  // a 2D component does.
  virtual HRESULT AddToDressUpList(DressUpList kind, const VYRISpecObject_var& element) = 0;
  // Fills an empty list.
  virtual HRESULT GetDressUpList(DressUpList kind, VYRListValVYRISpecObject_var& elements) = 0;

  // Writes to an attribute of the feature that this object extends. Fails for a null element.
  HRESULT AppendToAttribute(VYRAttrKey list, const VYRISpecObject_var& element);
  // Skips null candidates and keeps what the list already holds.
  static void AppendAnswering(const VYRListValVYRISpecObject_var& candidates, const IID& iid,
                              VYRListValVYRISpecObject_var& elements);
  // Does nothing, and fails, for a feature that is no dimension system.
  static HRESULT AppendDimensionsOfSystem(const VYRISpecObject_var& system, VYRListValVYRISpecObject_var& dimensions);

 private:
  VYRListValVYRISpecObject_var GetDressUpSpecList(DressUpList kind);
  HRESULT GetRawList(DressUpList kind, VYRListValVYRBaseUnknown_var& list);
};
