// Texts and symbols: annotations that show a string. One class serves them all, and each late type answers only the
// interfaces of its kind.

#include <algorithm>
#include <optional>

#include "host/annotation/AnnotationCatalog.h"
#include "host/annotation/core/VYRDrwAnnotationExt.h"
#include "host/annotation/core/ViewContext.h"
#include "host/annotation/texts/TextRuns.h"
#include "host/annotation/texts/VYRDrwTextExternalLinksInfos.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/solid/vault/VYRVault.h"
#include "host/system/VYRRegistration.h"

namespace {

// A parameter outside any document cannot be linked.
VYRICkeParm_var AsLinkable(const VYRBaseUnknown_var& parameter) {
  return parameter.Answers<VYRISpecObject>() && !parameter->IsNull() ? parameter : nullptr;
}

// The string lives in the attributes as runs, and of this class's own data only the selection is
// in the object. Edits from callers pass through Store, which drops the selection, while a
// recompute writes through StoreRuns and keeps it. The linked parameters are the sources that the
// text subscribes to.
class VYRDrwTextExt : public VYRDrwAnnotationExt,
                      public VYRIDrwText,
                      public VYRIDrwSimpleText,
                      public VYRIDrwSubString,
                      public VYRIDrwPrivateText {
 public:
  VYRMathPoint2D GetPosition() override { return VYRDrwAnnotationExt::GetPosition(); }
  HRESULT SetPosition(const VYRMathPoint2D& position) override { return VYRDrwAnnotationExt::SetPosition(position); }
  void SetAnchorPoint(TextAnchorPoint anchor) override { VYRIDrwTextProperties_var(this)->SetAnchorPoint(anchor); }
  void RefreshGeometry() override { Build(); }
  VYRAnnCorners GetCorners() override { return LayOutBox(GetUnit() * GetViewScaleOf(this)).Corners(); }
  // The text is its own single string holder, at index 1.
  VYRIDrwSubString_var GetStringHolder(int index) override { return index == 1 ? this : nullptr; }

  // Without a frame, a box of fixed size is the text's own.
  VYRAnnCorners GetTextBoxCorners() override {
    return GetShapeCode() == FrameShape::kNone ? GetBoxCorners() : GetBox().TextCorners();
  }

  VYRUnicodeString GetString() override {
    VYRUnicodeString shown;
    // A link shows the current value of its parameter, even where the stored string is older.
    for (const TextRun& run : LoadRuns(Attributes())) shown += run.Shown();
    return shown;
  }

  // An empty string becomes no runs rather than one empty run, so position 1 is then the only
  // place for a link.
  void SetString(const VYRUnicodeString& text) override { Store(text.IsEmpty() ? TextRuns{} : TextRuns{{text}}); }

  HRESULT LinkParameter(int position, const VYRBaseUnknown_var& parameter) override {
    const bool isInRange = position >= 1 && position <= CountRuns() + 1;
    // The range is empty, so the link is inserted and replaces nothing. With three runs, position
    // 1 puts it before the first and position 4 after the last.
    return isInRange ? ReplaceByLink({position - 1, position - 1}, parameter) : E_INVALIDARG;
  }

  HRESULT GetLinkedParameters(VYRListValVYRISpecObject_var& parameters) override {
    parameters = ListSources();
    return S_OK;
  }

  HRESULT GetExternalLinks(VYRDrwTextExternalLinksInfos& links) override {
    VYRList<VYRDocument_var> documents;
    for (const VYRISpecObject_var& parameter : ListSources()) documents.Append(VYRGetDocumentOf(parameter));
    // Several parameters from one document make one link.
    documents.RemoveDuplicates();

    links = {};
    for (const VYRDocument_var& document : documents) {
      if (!document || document == VYRGetDocumentOf(this)) continue;
      // Declared inside the loop so that no document can show the time stamp of the one before it.
      VYRTime timeStamp;
      VYRDfsTimeServices::GetTimeStampFromDocID(document->GetDocId(), timeStamp);
      links.AddLink(document->GetDocId(), timeStamp);
    }
    return S_OK;
  }

  HRESULT GetLinkPositions(const VYRBaseUnknown_var& parameter, VYRRawCollint& positions) override {
    positions.RemoveAll();
    int position = 0;
    for (const TextRun& run : LoadRuns(Attributes())) {
      ++position;
      // A literal has a null parameter, so without the first test a null argument would match each
      // literal.
      if (parameter && run.parameter == parameter) positions.Append(position);
    }
    return positions.IsEmpty() ? E_FAIL : S_OK;
  }

  HRESULT SelectRange(int first, int last) override {
    // Positions count from 1 with both ends included, and a first of 0 is read as 1. Both (0, 2)
    // and (1, 2) select offsets 0 to 2, and (2, 3) selects 1 to 3. A last below 1 is refused, so a
    // selection is never empty.
    if (first < 0 || last < std::max(first, 1) || last > CountRuns()) return E_INVALIDARG;
    selection_ = RunRange{std::max(first, 1) - 1, last};
    return S_OK;
  }

  HRESULT ReplaceSelectionByLink(const VYRBaseUnknown_var& parameter) override {
    // An undo may have shortened the string since.
    if (!selection_ || selection_->end > CountRuns()) return E_FAIL;
    return ReplaceByLink(*selection_, parameter);
  }

 protected:
  VYRUnicodeString GetLabel() override { return GetString(); }
  // Resolving can split a literal around the names in it, so a recompute may change the number of
  // runs as well as their values.
  void RecomputeContent() override { StoreRuns(Attributes(), ResolveRuns(LoadRuns(Attributes()), this)); }

  VYRListValVYRISpecObject_var ListSources() const override {
    VYRListValVYRISpecObject_var parameters = Attributes().GetSpecObjects(AnnotationKeys::kParameters);
    // A parameter linked in two places is one source.
    parameters.RemoveDuplicates();
    return parameters;
  }

 private:
  // Offsets into the runs; the end is excluded.
  struct RunRange {
    int begin;
    int end;
  };

  int CountRuns() const { return Attributes().GetListSize(AnnotationKeys::kRuns); }

  HRESULT ReplaceByLink(RunRange range, const VYRBaseUnknown_var& candidate) {
    // Checked before anything changes, so a refused parameter leaves the runs and the selection
    // alone.
    const VYRICkeParm_var parameter = AsLinkable(candidate);
    if (!parameter) return E_INVALIDARG;
    TextRuns runs = LoadRuns(Attributes());
    // The iterator that erase returns marks where the range was. Of five runs, the range {1, 3}
    // removes the second and the third, and the link becomes the second of four.
    const auto gap = runs.erase(runs.begin() + range.begin, runs.begin() + range.end);
    runs.insert(gap, {parameter->AsString(), parameter});
    VYR_RETURN_IF_FAILED(Store(runs));
    // The list of sources has changed, so the text subscribes again, and only after the runs are
    // stored, since ListSources reads the stored parameters.
    return Subscribe();
  }

  HRESULT Store(const TextRuns& runs) {
    // The offsets refer to the old runs, so they go even if the store then fails.
    selection_.reset();
    return StoreRuns(Attributes(), runs);
  }

  // Not an attribute, so an undo does not bring it back into line with the runs;
  // ReplaceSelectionByLink therefore checks its end again.
  std::optional<RunRange> selection_;
};

// A class of its own for each set of interfaces. It derives from those that the text does not have already.
template <class Interface>
struct Absent {};

template <class... Interfaces>
class TextOfKind final
    : public VYRDrwTextExt,
      public std::conditional_t<std::is_base_of_v<Interfaces, VYRDrwTextExt>, Absent<Interfaces>, Interfaces>... {};

// Each kind answers VYRIDrwSubString besides its own list, so any of them can give and take a
// string.
template <class... Interfaces>
using Kind = VYRRegistration<TextOfKind<Interfaces...>, VYRIDrwSubString, Interfaces...>;

constexpr VYRClassKind kData = VYRClassKind::kDataExtension;

// No type is both a text and a simple text: a callout would move its label once for each.
const Kind<VYRIDrwText, VYRIDrwPrivateText> texts{kData, DfDrwText};
const Kind<VYRIDrwSimpleText> simpleTexts{kData, DfDrwSimpleText};
const Kind<VYRIDrwText, VYRIDrwBalloon, VYRIDftBalloon> balloons{kData, {DfDrwBalloon, DfDftBalloon}};
const Kind<VYRIDrwText, VYRIDrwDatumFeature> datumFeatures{kData, {DfDrwDatumFeature, DfDftDatumFeature}};
const Kind<VYRIDrwText, VYRIDrwDatumTarget> datumTargets{kData, {DfDrwDatumTarget, DfDftDatumTarget}};
// From here on the kinds register neither VYRIDrwText nor VYRIDrwSimpleText, so code that looks
// for those two must reach them through another interface.
const Kind<VYRIDrwGDT> toleranceFrames{kData, {DfDrwGDT, DfDftGDT}};
const Kind<VYRIDrwRough, VYRIDftRough> roughnessSymbols{kData, {DfDrwRough, DfDftRough}};
const Kind<VYRIDftWelding> weldingSymbols{kData, DfDrwWelding};
const Kind<VYRIDftTable> tables{kData, DfDrwTable};
const Kind<VYRIDrwAnnBroken> brokenAnnotations{kData, {DfDrwAnnBroken, DfDrwTextBroken}};

}  // namespace
