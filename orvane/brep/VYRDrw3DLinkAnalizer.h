#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/drawing/interfaces/VYRDraftingHandles.h"
#include "host/features/VYRIContainer.h"
#include "host/features/VYRISpecObject.h"
#include "host/graphics/VYR3DRep.h"
#include "host/graphics/visu/VYRI3DGeoVisu.h"
#include "host/graphics/visu/VYRPathElement.h"
#include "host/math/VYRMathTransformation.h"
#include "host/projection/interfaces/VYRIDftGenViewLinks.h"
#include "host/solid/VYRSolidHandles.h"
#include "orvane/support/VYRExport.h"

enum class VYRDrw3DLinkType { kPart = 0, kProduct = 1, kLegacyModel = 2, kNone = 3, kVgr = 4 };

enum class TimeStampResult { kFailed = -1, kRead = 0, kModelHasNoStamp = 2, kNothingLinked = 3 };

// How much of a product is to be loaded.
enum class ProductMode { kVisualization = 0, kDesign = 1 };

// Answers questions about the 3D object behind a generated view: its kind of document, what it holds, how large it is,
// whether it has changed and how it looks.
//
// Built on a view or on its links, it leaves box, stamp and visualisation to the links. Built on a 3D object, it works
// them out itself. What it has computed it keeps, so only a new analyser sees a change of the model.
class VYR_EXPORT VYRDrw3DLinkAnalizer {
 public:
  VYRDrw3DLinkAnalizer();
  explicit VYRDrw3DLinkAnalizer(const VYRILinkableObject_var& linkable);
  explicit VYRDrw3DLinkAnalizer(const VYRIView_var& view);
  explicit VYRDrw3DLinkAnalizer(const VYRIDftGenViewLinks_var& links);
  // A copy has the same subject and context, but has computed nothing yet.
  VYRDrw3DLinkAnalizer(const VYRDrw3DLinkAnalizer& other);
  VYRDrw3DLinkAnalizer& operator=(const VYRDrw3DLinkAnalizer& other);
  virtual ~VYRDrw3DLinkAnalizer();

  virtual VYRDrw3DLinkType GetDocumentType() const { return subject_.type; }
  virtual VYRILinkableObject_var GetLinkable() const { return subject_.linkable; }
  virtual VYRIContainer_var GetRootContainer() const { return subject_.rootContainer; }
  virtual VYRDocument_var GetDocument() const { return subject_.document; }

  // Names the variant of the shapes that is wanted. With "Unfolded", a product is shown body by body.
  HRESULT SetContext(const VYRUnicodeString& context);

  // The same bag until ReleaseVisu, which fails when there is none. `shownOnly` filters the solids of legacy models.
  virtual std::shared_ptr<VYR3DBagRep> GetVisu(bool shownOnly);
  virtual HRESULT ReleaseVisu();
  // The box in space. With `stopAtFirst` it may be that of the first body or member only.
  virtual VYRMathBox Get3DEncumbrancy(bool shownOnly, bool stopAtFirst);
  virtual TimeStampResult Get3DTimeStamp(long& stamp);
  // Only looks when the variable DrwComputeStartDrafting or KMB_QRT_IN is set; otherwise true.
  virtual bool IsDrawable();

  // Of a part; null or empty for other documents.
  virtual VYRIPrtPart_var GetPrtPart() const;
  virtual VYRBody_var GetMainBody() const;
  // Each tool, followed by its finite bodies. A null handle stands for a request that is no tool.
  virtual VYRListValVYRBaseUnknown_var GetListOfToolsAndBodies();
  void ComputeToolsAndBodies();

  // Of a product; null, empty or the identity for other documents. A part has a root product too.
  virtual VYRIProduct_var GetRootProduct() const;
  // Whether there are no members. A default analyser is not terminal.
  virtual bool IsTerminal() const { return subject_.isTerminal; }
  // The members at every depth.
  virtual VYRListValVYRISpecObject_var GetAllProduct() const { return subject_.members; }
  // The members that have a shape. Only a member's own show flag counts.
  virtual VYRListValVYRISpecObject_var GetAllTerminalProduct(bool shownOnly);
  // Of any product and those below it, the ones that have a shape and no hidden father.
  virtual VYRListValVYRISpecObject_var GetAllVisualizedProduct(const VYRIProduct_var& product) const;
  // Into the space of the analysed product, and into that of the root.
  virtual VYRMathTransformation GetRelativePosition(const VYRIProduct_var& product) const;
  virtual VYRMathTransformation GetAbsolutePosition(const VYRIProduct_var& product) const;
  // An analyser of the member's shape.
  virtual std::unique_ptr<VYRDrw3DLinkAnalizer> GetRepresentationAnalizer(const VYRIProduct_var& product) const;
  HRESULT ChangeProductMode(ProductMode mode);

  // Of a legacy model: its domains, the solid of each, and both in turn. Only the lists of displayed solids are kept.
  virtual VYRListValVYRBaseUnknown_var GetFr(bool displayedOnly);
  virtual VYRListValVYRBaseUnknown_var GetSolid(bool displayedOnly);
  virtual VYRListValVYRBaseUnknown_var GetSolidAndFr(bool displayedOnly);

 private:
  // What the constructor finds out.
  struct Subject {
    VYRIView_var view;
    VYRIDftGenViewLinks_var links;
    VYRILinkableObject_var linkable;
    VYRDocument_var document;
    VYRIContainer_var rootContainer;
    VYRDrw3DLinkType type = VYRDrw3DLinkType::kNone;
    // In a product document, the linkable or the product that it leads to.
    VYRIProduct_var product;
    VYRListValVYRISpecObject_var members;
    bool isTerminal = false;
  };

  struct Caches {
    std::optional<VYRListValVYRISpecObject_var> terminalProducts;
    std::optional<VYRListValVYRBaseUnknown_var> displayedSolidsAndFrs;
    std::optional<VYRListValVYRBaseUnknown_var> toolsAndBodies;
    std::optional<VYRMathBox> encumbrance;
  };

  // What keeps a visualisation of the analyser's own shown.
  struct Attachment {
    VYRPathElement path;
    VYR3DViewpoint viewpoint;
    std::vector<std::unique_ptr<VYRDrw3DLinkAnalizer>> subAnalysers;
  };

  void Construct(const VYRIDftGenViewLinks_var& links);
  void TakeDocument(const VYRDocument_var& document, VYRDrw3DLinkType type);
  void ListMembers();
  VYRDftGenContext MakeRequestContext() const;
  // Puts a question to the analyser of the view links: question(analyser, context) answers a status.
  template <class Question>
  HRESULT AskLinks(Question question) const;

  VYRMathBox MeasureLinks();
  VYRMathBox MeasurePart(bool stopAtFirst);
  VYRMathBox MeasureProduct(bool shownOnly, bool stopAtFirst);
  VYRMathBox MeasureLegacyModel(bool shownOnly);
  VYRMathBox MeasureVgr();

  void ShowProduct(bool shownOnly);
  void ShowShapeOf(const VYRIProduct_var& member, bool shownOnly, VYR3DBagRep& bag);
  void ShowPart();

  Subject subject_;
  VYRUnicodeString context_;
  Caches caches_;
  std::shared_ptr<VYR3DBagRep> visualisation_;
  std::unique_ptr<Attachment> attachment_;
};
