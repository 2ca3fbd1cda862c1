// The interfaces that every annotation answers from its attributes and its core alone.

#include <cmath>

#include "host/annotation/AnnotationCatalog.h"
#include "host/annotation/core/ViewContext.h"
#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/system/VYRRegistration.h"

namespace {

using Keys = AnnotationKeys;

class TextProperties final : public VYRIDrwTextProperties {
 public:
  VYRUnicodeString GetFontName() override { return Attributes()->GetString(Keys::kFontName); }
  void SetFontName(const VYRUnicodeString& name) override {
    if (name != GetFontName()) Attributes()->SetString(Keys::kFontName, name);
  }

  double GetFontSize() override { return Attributes()->GetDouble(Keys::kFontSize); }
  void SetFontSize(double size) override {
    if (std::isfinite(size) && size > 0) StoreReal(*Attributes(), Keys::kFontSize, size);
  }

  int GetFrameShape() override { return Attributes()->GetInteger(Keys::kFrameShape); }
  void SetFrameShape(int shape) override { StoreInteger(*Attributes(), Keys::kFrameShape, shape); }

  TextAnchorPoint GetAnchorPoint() override {
    return static_cast<TextAnchorPoint>(Attributes()->GetInteger(Keys::kAnchorPoint));
  }
  void SetAnchorPoint(TextAnchorPoint anchor) override {
    StoreInteger(*Attributes(), Keys::kAnchorPoint, static_cast<int>(anchor));
  }

  HRESULT GetScaleMode(TextScaleMode& mode) override {
    mode = static_cast<TextScaleMode>(Attributes()->GetInteger(Keys::kScaleMode));
    return S_OK;
  }
  void SetScaleMode(TextScaleMode mode) override {
    StoreInteger(*Attributes(), Keys::kScaleMode, static_cast<int>(mode));
  }

  int GetLayoutOption() override { return Attributes()->GetInteger(Keys::kLayoutOption); }
  void SetLayoutOption(int option) override { StoreInteger(*Attributes(), Keys::kLayoutOption, option); }

 private:
  VYRISpecAttrAccess_var Attributes() const { return this; }
};

class PastedAnnotation final : public VYRIPasteAggregation, public VYRIDrwElement {
 public:
  HRESULT AggregateInto(const VYRBaseUnknown_var& target) override {
    return AddAnnotationToView(this, VYRGetPasteView(target));
  }

  // The build lets go of the references that stayed behind in another view.
  void AdjustForPaste(const VYRBaseUnknown_var& /*target*/) override { VYRISpecObject_var(this)->Build(); }

  HRESULT GetPointedElements(VYRListValVYRBaseUnknown_var& positional,
                             VYRListValVYRBaseUnknown_var& directional) override {
    const VYRIDrwAnnotation_var annotation(this);
    AppendReference(annotation->GetAssociativePosition(), positional);
    AppendReference(annotation->GetAssociativeOrientation(), directional);
    return S_OK;
  }

  HRESULT SetPointedElements(const VYRListValVYRBaseUnknown_var& positional,
                             const VYRListValVYRBaseUnknown_var& directional) override {
    const VYRIDrwAnnotation_var annotation(this);
    if (!positional.IsEmpty()) VYR_RETURN_IF_FAILED(annotation->AttachPosition(positional[1]));
    return directional.IsEmpty() ? S_OK : annotation->AttachOrientation(directional[1]);
  }

 private:
  static void AppendReference(const VYRIDrwAssociativeReference_var& feature,
                              VYRListValVYRBaseUnknown_var& references) {
    if (const VYRBaseUnknown_var reference = feature ? feature->GetReferenceElement() : nullptr)
      references.Append(reference);
  }
};

const VYRRegistration<TextProperties, VYRIDrwTextProperties> properties{VYRClassKind::kCodeExtension,
                                                                        DfDrwAnnotationComponent};
const VYRRegistration<PastedAnnotation, VYRIPasteAggregation, VYRIDrwElement> paste{VYRClassKind::kCodeExtension,
                                                                                    DfDrwAnnotationComponent};

}  // namespace
