// How a drawing refers to 3D: the links of a view, of a section's profile and of a view's axis system.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/drawing/interfaces/VYRDraftingHandles.h"
#include "host/math/VYRMathBox.h"
#include "host/math/VYRMathTransformation.h"
#include "host/solid/VYRSolidHandles.h"
#include "host/system/VYRIUnknownList.h"

class VYR3DBagRep;
class VYRDftGenContext;
class VYRDocument;
struct VYRIDocId;
struct VYRPlacedBody;

// A view of the 3D annotations that a drawing view was made from.
struct VYRIDftGenSelectTPSView : virtual VYRBaseUnknown {
  // Whether the user limited the cutting line, which is otherwise stretched across the part.
  virtual bool HasLimitedProfile() = 0;
};
using VYRIDftGenSelectTPSView_var = VYRHandle<VYRIDftGenSelectTPSView>;

// What a view shows: everything under its source, or only the links that were added.
struct VYRIDftGenViewLinks : virtual VYRBaseUnknown {
  // A 3D document, a part feature or a product. Null unlinks the view. The added links are dropped.
  virtual HRESULT SetSource(const VYRBaseUnknown_var& source) = 0;
  // The product under which the view looks: the root product for a part, and null for a legacy model.
  virtual VYRIProduct_var GetSourceProduct() = 0;
  virtual HRESULT GetSourceDocument(VYRHandle<VYRDocument>& document) = 0;

  // An instance under the source, with all that it holds or with one body of its own shape.
  virtual HRESULT AddLink(const VYRIProduct_var& instance, const VYRBody_var& body = nullptr) = 0;
  virtual bool HasInstanceList() = 0;
  // The linked instances, then the TPS view, as far as they answer the interface.
  virtual VYRIUnknownList_var ListLinks(const IID& iid = kIid<VYRBaseUnknown>) = 0;
  virtual HRESULT SelectTPSView(bool hasLimitedProfile) = 0;

  // What the links come to now, placed in the space of the source.
  virtual std::vector<VYRPlacedBody> ListShownBodies() = 0;
};
using VYRIDftGenViewLinks_var = VYRHandle<VYRIDftGenViewLinks>;

// Measures what the links show. Every question is put between OpenContext and CloseContext, and fails outside.
struct VYRIDftGenViewLinksAnalyzer : virtual VYRBaseUnknown {
  virtual HRESULT OpenContext(const VYRDftGenContext& context) = 0;
  virtual HRESULT CloseContext(const VYRDftGenContext& context) = 0;

  // The stamp changes with anything that is shown. E_FAIL when nothing is linked.
  virtual HRESULT GetTimeStamp(const VYRDftGenContext& context, long& stamp) = 0;
  // One bag for each placed body. The links keep it until ReleaseVisu, which fails when there is none.
  virtual HRESULT GetVisu(const VYRDftGenContext& context, std::shared_ptr<VYR3DBagRep>& representation) = 0;
  virtual HRESULT ReleaseVisu(const VYRDftGenContext& context) = 0;
  // In the space of the source; empty when nothing is shown.
  virtual HRESULT GetBox(const VYRDftGenContext& context, VYRMathBox& box) = 0;
  // From an instance into the space of the source. E_FAIL for an instance that is not under it.
  virtual HRESULT GetTransformation(const VYRDftGenContext& context, const VYRIProduct_var& instance,
                                    VYRMathTransformation& transformation) = 0;
  // The source document and those of the shapes that are shown, each once.
  virtual HRESULT ListDocumentIds(const VYRDftGenContext& context, std::vector<VYRHandle<VYRDocument>>& documents) = 0;
};
using VYRIDftGenViewLinksAnalyzer_var = VYRHandle<VYRIDftGenViewLinksAnalyzer>;

// Keeps a context open on an analyser to the end of the scope.
class VYRDftGenAnalysis {
 public:
  VYRDftGenAnalysis(const VYRIDftGenViewLinksAnalyzer_var& analyzer, const VYRDftGenContext& context)
      : analyzer_(analyzer), context_(context) {
    analyzer_->OpenContext(context_);
  }
  VYRDftGenAnalysis(const VYRDftGenAnalysis&) = delete;
  VYRDftGenAnalysis& operator=(const VYRDftGenAnalysis&) = delete;
  ~VYRDftGenAnalysis() { analyzer_.get()->CloseContext(context_); }

 private:
  VYRIDftGenViewLinksAnalyzer_var analyzer_;
  const VYRDftGenContext& context_;
};

// A stored link to one 3D object, which may outlive it.
struct VYRIDftGenExternalLink : virtual VYRBaseUnknown {
  virtual HRESULT GetLinkedObject(VYRBaseUnknown_var& object) = 0;
};
using VYRIDftGenExternalLink_var = VYRHandle<VYRIDftGenExternalLink>;

struct VYRIDftGenPersistentTransfo : virtual VYRBaseUnknown {
  // The current placement of the linked instance; the identity for a lone part.
  virtual HRESULT GetTransformation(VYRMathTransformation& transformation) = 0;
};
using VYRIDftGenPersistentTransfo_var = VYRHandle<VYRIDftGenPersistentTransfo>;

// Links a section to a sketch of a part.
struct VYRIDftTechnoCtor : virtual VYRBaseUnknown {
  // [root, instance, sketch] or [sketch].
  virtual HRESULT SetPath(const VYRIUnknownList_var& path) = 0;
  // Succeeds when the path leads to a live object.
  virtual HRESULT BuildLink() = 0;
  virtual HRESULT GetLinkedElement(VYROutHandle element) = 0;
  // The features of the link. The first answers VYRIDftGenPersistentTransfo and VYRIDftGenExternalLink.
  virtual HRESULT ListPathElements(VYRIUnknownList_var& elements) = 0;
  // Binds the path to the features with the same identifiers in another document.
  virtual HRESULT Valuate(const VYRHandle<VYRIDocId>& document) = 0;
};
using VYRIDftTechnoCtor_var = VYRHandle<VYRIDftTechnoCtor>;

// The 3D object that gives a view its origin: a VYRPoint, a vertex or a sketch.
struct VYRIDftAxisSysteme : virtual VYRBaseUnknown {
  // The product may be null. Sends VYRModify at once.
  virtual HRESULT SetReference(const VYRBaseUnknown_var& product, const VYRBaseUnknown_var& axisSystem) = 0;
  virtual HRESULT GetReference(VYRBaseUnknown_var& product, VYRBaseUnknown_var& axisSystem) = 0;
  // Where the product places it now.
  virtual HRESULT GetOrigin(VYRMathPoint& origin) = 0;
};
using VYRIDftAxisSysteme_var = VYRHandle<VYRIDftAxisSysteme>;
