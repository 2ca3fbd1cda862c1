#pragma once

#include "orvane/factories/drawing/VYRDrwRefusingFactory.h"

// What the factories of drawing containers and of 2D-layout containers share. A factory is an extension of the
// container in which it creates, and keeps no state.
class VYRDrwFactoryImplAdapter : public VYRDrwRefusingFactory {
 public:
  // Whether the container may be used for drafting. No creator asks.
  virtual bool IsContainerReady() const = 0;

  HRESULT CreateViewName(VYROutHandle out) override;
  HRESULT CreateViewRelation(const VYRViewRelationElements& elements, const VYRViewRelationValues& values,
                             VYROutHandle out) override;
  HRESULT CreateControlRelation(const VYRControlRelationElements& elements, VYROutHandle out) override;

  HRESULT CreateDressUp(VYROutHandle out) override;
  HRESULT CreateFormat(VYROutHandle out) override;
  HRESULT CreatePattern(VYROutHandle out) override;
  HRESULT CreateHatchingPattern(VYROutHandle out) override;
  HRESULT CreateDottingPattern(VYROutHandle out) override;
  HRESULT CreateColoringPattern(VYROutHandle out) override;
  HRESULT CreateMotifPattern(VYROutHandle out) override;
  HRESULT Create2DComponent(VYROutHandle out, int mode) override;
  HRESULT Create2DComponentWithMakeUp(VYROutHandle out, int mode) override;

 protected:
  VYRIContainer_var Container() const { return this; }

  // A new feature from the start-up of that type; null when the container's catalog has none.
  VYRISpecObject_var Instantiate(VYRLateType type) const;
  // A feature that does not answer the interface of `out` stays in the container.
  HRESULT InstantiateStartUp(VYRLateType type, VYROutHandle out) const;
  HRESULT InstantiateOnLayerZero(VYRLateType type, VYROutHandle out) const;
  // A copy of the default stored for a start-up, or null. A null container is that of the current drawing.
  static VYRISpecObject_var CopyStoredDefault(const VYRISpecObject_var& startUp, const VYRBaseUnknown_var& container);

  // Creates the make-up that shows a view or a 2D component.
  HRESULT AttachViewMakeUp(const VYRISpecObject_var& shown, VYROutHandle out);
  HRESULT InstantiateViewMakeUp(VYRLateType type, VYROutHandle out) const;

  static HRESULT HandBackOnLayerZero(const VYRISpecObject_var& feature, VYROutHandle out);
  static void SetCurrentGenVersion(const VYRISpecObject_var& feature);
};
