/*
 * Gives drafting factories a common base in which an operation fails until a derived class
 * overrides it. Each creation method here ignores its arguments and returns the result of Refuse,
 * so the answer to an unserved call is decided in one place. A derived class works on two levels:
 * it overrides the creators it serves, and may override Refuse to change what happens for the
 * rest. No method keeps state or depends on an earlier call.
 */
#pragma once

#include "host/drawing/interfaces/VYRIDrwFactory.h"

// The root of the drafting factories. It refuses every operation, so each factory overrides only what it serves.
class VYRDrwRefusingFactory : public VYRIDrwFactory {
 public:
  // Nothing is written to the out handle on a refusal, so a caller has to test the HRESULT and not
  // the handle, which may still hold what it held before the call.
  HRESULT CreateDrawing(VYROutHandle, const char16_t*) override { return Refuse(); }
  HRESULT CreateSheet(VYROutHandle) override { return Refuse(); }
  HRESULT CreateView(VYROutHandle) override { return Refuse(); }
  HRESULT CreateViewName(VYROutHandle) override { return Refuse(); }
  HRESULT CreateDressUp(VYROutHandle) override { return Refuse(); }
  // The elements and values are not looked at, so unusable input gets the same answer as good
  // input.
  HRESULT CreateViewRelation(const VYRViewRelationElements&, const VYRViewRelationValues&, VYROutHandle) override {
    return Refuse();
  }
  HRESULT CreateControlRelation(const VYRControlRelationElements&, VYROutHandle) override { return Refuse(); }
  HRESULT CreateFormat(VYROutHandle) override { return Refuse(); }
  HRESULT CreateGenerativeViewSpec(VYROutHandle) override { return Refuse(); }
  HRESULT CreateCalloutForView(const VYRISpecObject_var&, int, VYROutHandle) override { return Refuse(); }
  HRESULT CreateDetailCallout(const VYRISpecObject_var&, int, VYROutHandle) override { return Refuse(); }
  HRESULT CreateProjectionCallout(const VYRISpecObject_var&, int, VYROutHandle) override { return Refuse(); }
  HRESULT CreateSectionCallout(const VYRISpecObject_var&, int, VYROutHandle) override { return Refuse(); }
  HRESULT CreateBreakCallout(const VYRISpecObject_var&, int, VYROutHandle) override { return Refuse(); }
  HRESULT CreateProjectionOperator(const VYRISpecObject_var&, VYROutHandle) override { return Refuse(); }
  HRESULT CreateSectionOperator(const VYRISpecObject_var&, VYROutHandle) override { return Refuse(); }
  HRESULT CreateDetailOperator(const VYRISpecObject_var&, const VYRISpecObject_var&, VYROutHandle) override {
    return Refuse();
  }
  HRESULT CreateQuickDetailOperator(const VYRISpecObject_var&, const VYRISpecObject_var&, VYROutHandle) override {
    return Refuse();
  }
  HRESULT CreateBreakView(const VYRISpecObject_var&, VYROutHandle) override { return Refuse(); }
  HRESULT CreateBrokenLines(const VYRListValVYRISpecObject_var&, const VYRListValVYRISpecObject_var&,
                            VYROutHandle) override {
    return Refuse();
  }
  HRESULT CreateBreakOut(const VYRISpecObject_var&, VYROutHandle) override { return Refuse(); }
  HRESULT CreateProjectedAxis(VYROutHandle) override { return Refuse(); }
  HRESULT CreateProjectedPlane(VYROutHandle) override { return Refuse(); }
  HRESULT CreatePatternMappingTable(VYROutHandle) override { return Refuse(); }
  HRESULT CreatePattern(VYROutHandle) override { return Refuse(); }
  HRESULT CreateHatchingPattern(VYROutHandle) override { return Refuse(); }
  HRESULT CreateDottingPattern(VYROutHandle) override { return Refuse(); }
  HRESULT CreateColoringPattern(VYROutHandle) override { return Refuse(); }
  HRESULT CreateMotifPattern(VYROutHandle) override { return Refuse(); }
  HRESULT Create2DComponentWithMakeUp(VYROutHandle, int) override { return Refuse(); }
  HRESULT CreateViewWithMakeUp(VYROutHandle) override { return Refuse(); }
  HRESULT Create2DComponent(VYROutHandle, int) override { return Refuse(); }
  HRESULT CreateViewMakeUp(VYROutHandle) override { return Refuse(); }
  HRESULT CreateGenViewLinks(VYROutHandle) override { return Refuse(); }
  HRESULT CreateBox3D(VYROutHandle) override { return Refuse(); }
  HRESULT CreateAxisSystem(VYROutHandle) override { return Refuse(); }
  HRESULT CreateGenDimInfo(VYROutHandle) override { return Refuse(); }
  HRESULT CreateTechnoCtor(VYROutHandle) override { return Refuse(); }
  HRESULT CreateGenRep(VYROutHandle) override { return Refuse(); }

 protected:
  // Virtual and without arguments, so a derived class can add a report for all refused operations
  // at once, though it can't tell which one was called. An override should keep returning a
  // failure code: with a success code, callers would go on to use an out handle that was never
  // filled.
  virtual HRESULT Refuse() const { return E_NOTIMPL; }
};
