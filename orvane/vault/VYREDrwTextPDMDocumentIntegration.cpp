// Tells the vault which other documents a text points to.

#include "host/annotation/texts/VYRDrwTextExternalLinksInfos.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/system/VYRRegistration.h"
#include "orvane/vault/RefusingPDMIntegration.h"

namespace {

// Keeps no state between calls: each query asks the text for its external links anew, so a count
// and a later index agree only while the text is unchanged.
class VYREDrwTextPDMDocumentIntegration : public RefusingPDMIntegration {
 public:
  HRESULT GetPointedDocumentCount(int& count) override {
    VYRDrwTextExternalLinksInfos links;
    return ReadLinks(links) ? links.GetNbLinks(count) : E_FAIL;
  }

  HRESULT GetPointedDocId(int index, VYRUnicodeString& /*linkType*/, VYRIDocId_var& document) override {
    VYRTime timeStamp;
    // The caller must pass an empty handle; one that is already filled is refused with E_FAIL and
    // so not overwritten.
    return document ? E_FAIL : GetLink(index, document, timeStamp);
  }

  HRESULT GetPointedDocTimeStamp(int index, VYRTime& timeStamp) override {
    VYRIDocId_var document;
    // The identifier is fetched along with the stamp and then dropped.
    return GetLink(index, document, timeStamp);
  }

 private:
  bool ReadLinks(VYRDrwTextExternalLinksInfos& links) const {
    const VYRIDrwPrivateText_var text(this);
    return text && SUCCEEDED(text->GetExternalLinks(links));
  }

  HRESULT GetLink(int index, VYRIDocId_var& document, VYRTime& timeStamp) const {
    VYRDrwTextExternalLinksInfos links;
    return ReadLinks(links) ? links.GetLink(index, document, timeStamp) : E_FAIL;
  }
};

// Constructing this object at load time ties the extension to the type DfDrwText.
const VYRRegistration<VYREDrwTextPDMDocumentIntegration, VYRIPDMDocumentIntegration1> registration{
    VYRClassKind::kCodeExtension, DfDrwText};

}  // namespace
