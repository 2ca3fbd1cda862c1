#pragma once

#include "host/drawing/toolboxes/VYRDrwGenericFactory.h"
#include "orvane/axislines/services/VYRDrwAxisLineServices.h"
#include "orvane/factories/lines/DressUpLineKind.h"
#include "orvane/support/VYRExport.h"

// The base of the factories of axis lines, center lines and threads. Its context is a view, whose dress-up owns the
// lines. A creation that fails leaves neither a line nor a connector behind.
class VYR_EXPORT VYRDrwAxlCtrlThdFactoryAdapt : public VYRDrwGenericFactory {
 public:
  VYRDrwAxlCtrlThdFactoryAdapt(const VYRBaseUnknown_var& context, const DressUpLineKind& kind)
      : VYRDrwGenericFactory(context), kind_(kind) {}

  HRESULT GetStartUp(VYRISpecObject_var& startUp) override;
  HRESULT ApplyFactoryStyle(const VYRISpecObject_var& element) override;
  // A line enters its dress-up before its first build, which needs its view.
  HRESULT AggregateInContext(const VYRISpecObject_var& /*element*/) override { return S_OK; }

  // The second reference may be null.
  HRESULT CheckReferencesInView(const VYRBaseUnknown_var& first, const VYRBaseUnknown_var& second);

  // A line of the current version without references, in the dress-up if the view has one; null when there is no
  // start-up. It has the graphics of the stored default, or else black, thin and chain-dotted ones.
  VYRISpecObject_var CreateBareLine();
  // Makes it a line of the generation: owned, on layer 0 and styled.
  void ClaimForGeneration(const VYRISpecObject_var& line);
  VYRIDrwDressUp_var GetDressUp() const;

 protected:
  // What a line is to store for a selected element.
  struct RealReference {
    VYRBaseUnknown_var selected;
    VYRISpecObject_var reference;
    // False when only the present geometry of the element can be taken.
    bool isAssociative = true;

    bool IsRefused() const { return isAssociative && !reference; }
    // Deletes the connector that was made for the element, unless a line has taken it.
    void DiscardIfUnused() const;
  };

  RealReference MakeRealReference(VYRDrwAxisLineType type, const VYRBaseUnknown_var& selected, ReferenceRank rank,
                                  const VYRISpecObject_var& result = nullptr) const;
  // Sets a line that was built in context, and deletes any other. Answers what is left.
  VYRISpecObject_var Finish(const VYRISpecObject_var& line, bool isBuilt);

 private:
  DressUpLineKind kind_;
};
