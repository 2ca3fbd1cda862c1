#include "host/drawing/interfaces/elements/VYRIDrwGenDim.h"
#include "host/features/links/VYRSpecLinkServices.h"
#include "host/projection/connectors/VYRCntrUtilities.h"
#include "host/solid/interfaces/VYRIProduct.h"
#include "host/system/VYRRegistration.h"
#include "orvane/views/generative/VYRGenDimEarly.h"

namespace {

// Where the elements of a dimension are looked for: in the document of its product's reference first, when it has one.
struct Documents {
  VYRIDocId_var reference;
  VYRIDocId_var given;

  VYRBaseUnknown_var Bind(const VYRLinkName& name) const {
    const VYRBaseUnknown_var inReference = reference ? VYRBindLinkName(name, reference) : nullptr;
    return inReference ? inReference : VYRBindLinkName(name, given);
  }
};

// Answers the document of the product's reference; null when the link does not bind.
VYRIDocId_var RebindProduct(const VYRIDrwGenDim_var& dimension, const VYRLinkName& name,
                            const VYRIDocId_var& document) {
  const VYRIProduct_var product = VYRBindLinkName(name, document);
  if (!product) return nullptr;
  dimension->SetProduct(product);
  return VYRCntrUtilities::GetRefDocIdFromPrdInstance(product);
}

void RebindElement(const VYRIDrwGenDim_var& dimension, int index, const Documents& documents) {
  VYRLinkName name;
  if (FAILED(dimension->GetElementIdentifier(index, name))) return;
  if (const VYRBaseUnknown_var element = documents.Bind(name)) {
    dimension->SetElement(index, element);
  } else if (SUCCEEDED(VYRReplaceDocInfo(name, documents.reference ? documents.reference : documents.given))) {
    VYRIEarlySpec_var(dimension)->SetIdentifier(kGenDimProductEntry + index, name);
  }
}

void RebindGenDimLinks(const VYRIDrwGenDim_var& dimension, const VYRIDocId_var& document) {
  VYRLinkName mainName;
  VYRLinkName productName;
  dimension->GetIdentifiers(mainName, productName);
  const Documents documents{RebindProduct(dimension, productName, document), document};

  // A main link that binds nowhere is cleared rather than left on the old document.
  dimension->SetMainElement(documents.Bind(mainName));

  int count = 0;
  dimension->GetElementCount(count);
  for (int index = 1; index <= count; ++index) RebindElement(dimension, index, documents);
}

// Points the links of a generative dimension at a document that is given anew.
class VYRDrwGenDimLinkValuateExt : public VYRIExternalLinkValuate {
 public:
  HRESULT GetValuationText(VYRUnicodeString& /*text*/) override { return S_OK; }

  HRESULT GetValuationTextForDocument(const VYRIDocId_var& document, VYRUnicodeString& /*text*/) override {
    return document ? S_OK : E_INVALIDARG;
  }

  // Callers expect the failure, whatever was rebound.
  HRESULT ValuateExternalLinks(const VYRIDocId_var& document) override {
    if (document) RebindGenDimLinks(this, document);
    return E_FAIL;
  }
};

const VYRRegistration<VYRDrwGenDimLinkValuateExt, VYRIExternalLinkValuate> registration{VYRClassKind::kDataExtension,
                                                                                        kGenDimEarlyType};

}  // namespace
