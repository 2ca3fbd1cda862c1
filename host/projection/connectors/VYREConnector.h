#pragma once

#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/features/VYRSpecObjectExt.h"
#include "host/features/links/VYRSpecLinkServices.h"
#include "host/projection/interfaces/VYRIDrwConnector.h"
#include "host/system/events/VYRCallbacks.h"

// The behaviour of a connector. It stores what identifies its target, and finds the target anew at each question.
class VYREConnector : public VYRSpecObjectExt,
                      public VYRIDrwConnector,
                      public VYRIConnector,
                      public VYRIDrwSubscriber,
                      public VYRIDrwUndoRedo,
                      public VYRIExternalLinkValuate {
 public:
  // For the factory, once.
  void PointAtElement(const VYRISpecObject_var& element);
  // An empty name stands for the whole element.
  void PointAtPiece(const VYRISpecObject_var& element, const VYRUnicodeString& pickName);
  void PointAtCell(const VYRIProduct_var& product, const VYRCell& cell, const VYRIView_var& view);
  void PointAtResult(const VYRIProduct_var& product, const VYRISpecObject_var& result, const VYRIView_var& view);

  ConnectorType GetConnectorType() const;
  VYRIProduct_var GetProduct() const;
  VYRIView_var GetView() const;
  VYRBody_var GetBody() const;
  VYRList<VYRCell_var> GetCells() const;
  // The 2D element, or the piece of it; null for a connector to 3D.
  VYRBaseUnknown_var GetElementGeometry() const;
  bool ComputesGeometry() const;
  HRESULT SetComputesGeometry(bool computes);

  // Raises VYRDrwError once the target is gone.
  HRESULT Update(const VYRBaseUnknown_var& context = nullptr) override;
  void remove(bool documentIsClosing) override;

  VYRBaseUnknown_var GetPointedObject() override;
  ConnectorSubtype GetSubtype() override;
  HRESULT GetPointedElements(VYRIUnknownList_var& elements) override;
  HRESULT SetAssociativity(const VYRAnnAssociativity& associativity) override;
  HRESULT GetAssociativity(VYRAnnAssociativity& associativity) override;
  VYRMathTransformation GetTransformation() override;

  // Only a connector to 2D listens; for the others both succeed and do nothing.
  HRESULT Subscribe() override;
  HRESULT Unsubscribe() override;
  int IsSubscribed() override { return callback_ != kNoCallback ? 1 : 0; }
  HRESULT OnUndoRedo() override;

  HRESULT GetValuationText(VYRUnicodeString& /*text*/) override { return S_OK; }
  HRESULT GetValuationTextForDocument(const VYRIDocId_var& document, VYRUnicodeString& /*text*/) override {
    return document ? S_OK : E_INVALIDARG;
  }
  // Takes the product from that document, and a result from the product's shape. A connector to 2D stays as it is.
  HRESULT ValuateExternalLinks(const VYRIDocId_var& document) override;

 private:
  void Start(ConnectorType type, const VYRIProduct_var& product, const VYRIView_var& view);
  VYRISpecObject_var GetElement() const;
  VYRCell_var GetCell() const;
  void OnElementEvent(const VYRNotification& notification);

  VYRWeak<VYRBaseUnknown> publisher_;
  VYRCallback callback_ = kNoCallback;
};
using VYREConnector_var = VYRHandle<VYREConnector>;
