#pragma once

// What the operators of a view refer to: their profile sketch, and the view that carries their callout.

#include "host/drawing/interfaces/VYRIView.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/sketch/interfaces/VYRISketch.h"

inline const VYRAttrKey kOperatorSketch = "Sketch";
// The profile of a broken view or a breakout.
inline const VYRAttrKey kOperatorSketchSupport = "SketchSupport";
inline const VYRAttrKey kOperatorCalloutView = "CalloutViewDef";

// Both take any kind of operator, and answer null for one that has no such thing.
VYRISketch_var GetProfileOf(const VYRBaseUnknown_var& viewOperator);
VYRIView_var GetCalloutViewOf(const VYRBaseUnknown_var& viewOperator);

// The callouts of a view that stand for the operator, in order. None for a null view.
VYRListValVYRISpecObject_var ListCalloutsOf(const VYRBaseUnknown_var& viewOperator, const VYRIView_var& view);

// The base of the operators that are drawn in one view and shape another.
template <class Interface>
class OperatorWithCallout : public Interface {
 public:
  VYRISketch_var GetSketch() override { return Attributes()->GetSpecObject(kOperatorSketch); }
  VYRIView_var GetCalloutView() override { return Attributes()->GetSpecObject(kOperatorCalloutView); }
  void SetCalloutView(const VYRIView_var& view) override {
    Attributes()->SetSpecObject(kOperatorCalloutView, VYRISpecObject_var(view));
  }

 protected:
  VYRISpecAttrAccess_var Attributes() const { return this; }
};
