#include "tests/system/Soak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string_view>
#include <utility>

#include "host/annotation/interfaces/VYRIAnnIsolate.h"
#include "host/annotation/interfaces/VYRIDrwAnnotationFactory.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/embedded/VYRIInsertedObject.h"
#include "host/drawing/interfaces/VYRIDftPublic.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/interfaces/elements/VYRI2DDetail.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/elements/VYRIDrwAreaFill.h"
#include "host/drawing/interfaces/elements/VYRIDrwAxisLines.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/drawing/interfaces/elements/VYRIDrwDimensions.h"
#include "host/drawing/interfaces/elements/VYRIDrwPicture.h"
#include "host/drawing/interfaces/generative/VYRIDrwOperators.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/features/VYRDocument.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/store/VYRFeature.h"
#include "host/features/undo/VYRJournal.h"
#include "host/graphics/VYR2DRep.h"
#include "host/graphics/render/VYRSvgWriter.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "host/projection/interfaces/VYRIDrawItem.h"
#include "host/projection/interfaces/VYRIDrwConnector.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/system/VYRError.h"
#include "host/system/session/VYREnvironment.h"
#include "orvane/fills/feature/VYRDrwAreaFillCompute_T4.h"
#include "tests/support/Annotations.h"
#include "tests/support/SampleImages.h"
#include "tests/support/Snapshot.h"

namespace {

using Map = VYRMathTransformation2D;

// The log keeps the start of a message, and so does the report.
constexpr std::size_t kReportedLength = 160;

// Beyond it every step deletes, so that a long run stays at a size that can be walked after each step.
constexpr std::size_t kMostElements = 120;
// Drawing every sheet afresh costs about as much as a step, so a short run compares the display now and then.
constexpr int kDisplayCheckEvery = 100;

// What an edit may pick, by the interfaces that answer it.
const std::array kSelectable{kIid<VYRI2DCurve>,       kIid<VYRIDrwAnnotation>,    kIid<VYRIDrwAreaFill>,
                             kIid<VYRIDrwCenterLine>, kIid<VYRIDrwAxisLine>,      kIid<VYRIDrwThread>,
                             kIid<VYRI2DDitto>,       kIid<VYRIDrwPicture>,       kIid<VYRIDrwDimDimension>,
                             kIid<VYRIDrwArrow>,      kIid<VYRIOleInsertedObject>};

// The features of a container that answer any of the selectable interfaces, in the order of the container. A container
// lists the features of the late types that can answer, so the points of a large drawing cost nothing here.
std::vector<VYRBaseUnknown_var> ListSelectable(const VYRIContainer_var& container) {
  std::vector<VYRBaseUnknown_var> features;
  for (const IID& selectable : kSelectable) {
    for (const VYRBaseUnknown_var& feature : container->ListMembers(selectable)) features.push_back(feature);
  }
  std::ranges::sort(features, {}, [](const VYRBaseUnknown_var& feature) { return feature->GetSerial(); });
  const auto same = [](const VYRBaseUnknown_var& one, const VYRBaseUnknown_var& other) {
    return one->GetSerial() == other->GetSerial();
  };
  features.erase(std::unique(features.begin(), features.end(), same), features.end());
  return features;
}

std::vector<VYRHandle<VYRFeature>> ListFeatures(const VYRDocument_var& document) {
  std::vector<VYRHandle<VYRFeature>> features;
  for (const VYRIContainer_var& container : document->ListContainers()) {
    for (const VYRHandle<VYRFeature>& feature : container->ListMembers<VYRFeature>()) features.push_back(feature);
  }
  return features;
}

std::string Describe(const VYRFeature& feature, const VYRAttrInfo& attribute, int position) {
  std::ostringstream out;
  out << feature.IsA().Text() << "#" << feature.GetId() << "." << attribute.key.Text() << "[" << position << "]";
  return out.str();
}

// A section whose cutting line reaches across the part draws its callouts, with their arrows, as long as the part.
bool IsBoundByThePart(const VYRBaseUnknown_var& model) {
  for (VYRISpecObject_var feature = model; feature; feature = feature->GetFather()) {
    const VYRIDrwCallout_var callout = feature;
    if (!callout) continue;
    const VYRISpecAttrAccess_var section = VYRISection_var(callout->GetFeatureDef());
    return section && section->IsValuated("BoundingBoxDependent") && section->GetBoolean("BoundingBoxDependent");
  }
  return false;
}

bool ReadsThePart(const VYRBaseUnknown_var& model) {
  if (model.Answers<VYRIDrawItem>() || IsBoundByThePart(model)) return true;
  const VYRFeature* const feature = model ? VYRFeature::Of(model) : nullptr;
  if (feature == nullptr) return false;
  for (const VYRAttrInfo& attribute : feature->ListAllAttributes()) {
    if (!attribute.HoldsLinks()) continue;
    for (int position = 1; position <= feature->GetListSize(attribute.key); ++position) {
      if (feature->GetObject(attribute.key, position).Answers<VYRIDrwConnector>()) return true;
    }
  }
  return false;
}

// A target that is gone reads null; one that answers must be alive and belong to an open document.
bool Dangles(const VYRBaseUnknown_var& target) {
  if (!target) return false;
  if (target->IsNull()) return true;
  const VYRFeature* const feature = VYRFeature::Of(target);
  if (feature == nullptr || feature->IsStartUp() || feature->GetId() == 0) return false;
  const VYRDocument_var document = feature->GetDocument();
  return !document || document->IsUnderRemove();
}

}  // namespace

const Soak::Edit Soak::kDelete{"delete", &Soak::Delete, 14};

const std::vector<Soak::Edit>& Soak::Edits() {
  static const std::vector<Edit> edits = [] {
    std::vector<Edit> all;
    for (std::vector<Edit> group : {DrawnEdits(), ViewEdits(), DressUpEdits(), InterfaceEdits(), AttachmentEdits(),
                                    FillEdits(), PictureEdits(), FactoryEdits(), LineEdits(), ServiceEdits()}) {
      all.insert(all.end(), group.begin(), group.end());
    }
    return all;
  }();
  return edits;
}

std::vector<Soak::Edit> Soak::DrawnEdits() {
  return {
      {"draw a circle", &Soak::DrawCircle, 6},
      {"draw a line", &Soak::DrawLine, 4},
      {"mark a center", &Soak::MarkCenter, 4},
      {"fill an area", &Soak::FillAround, 4},
      {"write a note", &Soak::WriteNote, 3},
      {"dimension", &Soak::Dimension, 3},
      {"place a ditto", &Soak::PlaceDitto, 2},
      {"place a picture", &Soak::PlacePicture, 1},
      {"move a circle", &Soak::MoveCircle, 8},
      {"move an element", &Soak::MoveElement, 5},
      kDelete,
      {"change the part", &Soak::ChangePart, 3},
      {"update the views", &Soak::UpdateViews, 3},
      {"run idle work", &Soak::RunIdle, 6, /*isTransaction=*/false},
      {"paste", &Soak::Paste, 3},
      {"isolate", &Soak::Isolate, 3},
      {"store a default", &Soak::StoreDefault, 3},
      {"undo", &Soak::Undo, 8, /*isTransaction=*/false},
      {"redo", &Soak::Redo, 5, /*isTransaction=*/false},
  };
}

Soak::Soak(std::uint32_t seed) : seed_(seed), random_(seed) {
  const std::optional<std::string> every = VYRGetEnv("VYR_SOAK_DISPLAY_EVERY");
  displayCheckEvery_ = every && !every->empty() ? std::stoi(*every) : kDisplayCheckEvery;
  VYRApplication::SetMainApplication(&application_);
  for (const Edit& edit : Edits()) weightSum_ += edit.weight;
  DrawPlate();
  GenerateViews();
  AddSectionAndDetail();
  PlaceComponent();
  AddViewScene();
  AddDressUpScene();
  AddInterfaceScene();
  AddAttachmentScene();
  AddFillScene();
  AddPictureScene();
  AddFactoryScene();
  AddServiceScene();
  Settle();
  ExpectSoundStore();
}

std::map<std::string, int> Soak::TakeLog() {
  NoteLog();
  return std::exchange(logged_, {});
}

void Soak::NoteLog() {
  for (const VYRLogEntry& entry : std::exchange(log_.Entries(), {})) Note(entry.text.substr(0, kReportedLength));
}

// Under what the current edit is called, with the first step at which it was seen.
void Soak::Note(const std::string& text) {
  const std::string key = std::string(current_) + ": " + text;
  auto found = logged_.lower_bound(key);
  if (found == logged_.end() || found->first.compare(0, key.size(), key) != 0) {
    found = logged_.emplace_hint(found, key + " (first at step " + std::to_string(step_) + ")", 0);
  }
  ++found->second;
}

// The scene.

void Soak::DrawPlate() {
  const VYRIView_var& plate = drawing_.view;
  const VYRI2DCircle_var rim = drawing_.Circle({0, 0}, 40);
  drawing_.Circle({0, 0}, 15);
  drawing_.Rectangle({-55, -35}, {55, 35});
  VYRIDrwAnnotationFactory_var(plate)->CreateCenterLine(rim, nullptr);
  FillAround();
  const VYRMathPoint2D tip{40, 0};
  VYRIDrwAnnotationFactory_var(plate)->CreateText(TextAnchorPoint::kCenter, &tip, 60, 20, "Rim");
  AddDimension(plate, DimensionType::kDiameter, {rim}, {30, 30});
  PlacePicture();
}

void Soak::GenerateViews() {
  top_.emplace(drawing_.AddView(), BlockWithHoles(), kTopView);
  const VYRIDrwAnnotationFactory_var factory(top_->view);
  factory->CreateCenterLine(top_->ItemOf("Through"), nullptr);
  AddDimension(top_->view, DimensionType::kDiameter, {top_->ItemOf("Blind")}, {80, 45});
  const VYRMathPoint2D tip{25, 38};
  const VYRIDrwAnnotation_var note = factory->CreateText(TextAnchorPoint::kCenter, &tip, 40, 70, "Through, 8 deep");
  VYRIDrwEltWithLeader_var(note)->GetLeader(1)->TieToFree(top_->ItemOf("Through"));
  note->AttachPosition(top_->ItemOf("Through"));
}

// Cut along y = 30 of the top view, and a detail around the through hole of the section.
void Soak::AddSectionAndDetail() {
  const auto profileOn = [&](const GeneratedView& parent) {
    const VYRIView_var profile = drawing_.AddView();
    profile->GetGenerativeSpec()->SetProjectionPlane(parent.view->GetGenerativeSpec()->GetProjectionPlane());
    return VYRI2DWFFactory_var(profile);
  };
  const auto cut = [&](const GeneratedView& cutView) {
    const VYRI2DWFFactory_var line = profileOn(*top_);
    line->CreateLine({-10, 30}, {110, 30});
    const VYRIGenerSpec_var spec(cutView.view);
    spec->AddSection(line, /*unfold=*/false, /*type=*/0, VYRMathJ, top_->view, /*sectionMode=*/0, nullptr, nullptr);
    spec->SetProjectionPlane(VYRIDrwProjectionDriver_var(spec->GetSectionFeature())->ComputeViewPlane());
    cutView.Update();
  };
  section_.emplace(drawing_.AddView(), top_->part, kTopView);
  cut(*section_);
  detail_.emplace(drawing_.AddView(), top_->part, kTopView);
  cut(*detail_);
  const VYRI2DWFFactory_var circle = profileOn(*section_);
  circle->CreateCircle({25, 10}, 12);
  detail_->view->GetGenerativeSpec()->AddClipping(circle, section_->view, /*quick=*/false);
  detail_->Update();

  for (const auto& [viewOperator, in] :
       {std::pair{section_->view->GetGenerativeSpec()->GetSectionFeature(), top_->view},
        std::pair{detail_->view->GetGenerativeSpec()->GetDetailFeature(), section_->view}}) {
    VYRIDrwCallout_var callout;
    if (SUCCEEDED(drawing_.factory->CreateCalloutForView(viewOperator, /*visibilityFlags=*/0, callout))) {
      in->AddCallout(callout);
    }
  }
  UpdateViews();
}

void Soak::PlaceComponent() {
  drawing_.factory->Create2DComponent(component_, 0);
  VYRIAlias_var(component_)->SetAlias("Bolt");
  drawing_.Rectangle({0, 0}, {10, 4}, component_);
  drawing_.sheet->AddView(component_);
  PlaceDitto();
}

// The edits. Each picks what it works on with the generator, and lets a refusal be.

// The order in which the arguments of a call are worked out is the compiler's choice, so each draw is named first.
void Soak::DrawCircle() {
  const VYRMathPoint2D center = PointInPlate();
  drawing_.Circle(center, Between(2, 30));
}

void Soak::DrawLine() {
  const VYRMathPoint2D start = PointInPlate();
  drawing_.Line(start, PointInPlate());
}

void Soak::MarkCenter() {
  const std::optional<VYRBaseUnknown_var> circle = Pick(ListCircles(/*withGenerated=*/true));
  if (!circle) return;
  const VYRIView_var view =
      VYRIDrwEltInView_var(*circle) ? VYRIDrwEltInView_var(*circle)->GetElementView() : top_->view;
  if (!VYRIDrwAnnotationFactory_var(view)->CreateCenterLine(*circle, nullptr)) Refused(E_FAIL);
}

void Soak::FillAround() {
  const VYRMathPoint2D point = PointInPlate();
  VYRDrwAreaFillCompute_T4 compute;
  VYRIDrwAreaFill_var fill;
  const auto curves = VYRQueryAll<VYRBaseUnknown>(drawing_.view->GetSketch()->GetComponents<VYRI2DCurve>());
  if (const HRESULT found = compute.IsThereAClosedAreaFromElements(AFTolType::kCoarse, curves, &point); FAILED(found)) {
    return Refused(found);
  }
  Refused(compute.CreateOrRerouteAreaFill(fill, /*asPoints=*/Below(2) == 0));
}

void Soak::WriteNote() {
  const VYRIView_var view = *Pick(Views());
  const VYRMathPoint2D tip = PointInPlate();
  const VYRMathPoint2D at = PointInPlate();
  if (!VYRIDrwAnnotationFactory_var(view)->CreateText(TextAnchorPoint::kCenter, &tip, at.x, at.y, "Note")) {
    Refused(E_FAIL);
  }
}

void Soak::Dimension() {
  const std::optional<VYRBaseUnknown_var> circle = Pick(ListCircles(/*withGenerated=*/false));
  if (!circle) return;
  VYRDimensionDefinition definition(Below(2) == 0 ? DimensionType::kDiameter : DimensionType::kRadius);
  definition.selections.push_back({drawing_.view, *circle});
  definition.position = PointInPlate();
  VYRIDrwDimDimension_var dimension;
  Refused(VYRIAnnFactory_var(drawing_.view)->CreateDimensionFromDefinition(definition, dimension));
}

void Soak::PlaceDitto() {
  VYRI2DDitto_var ditto;
  const VYRMathPoint2D at = PointInPlate();
  const Map placement = Map::Translation(at.AsVector()) * Map::Rotation(Between(0, 6));
  Refused(VYRI2DDetail_var(component_)->PlaceDitto(drawing_.view, placement, ditto));
}

void Soak::PlacePicture() {
  VYRIDrwPicture_var picture;
  const VYRMathPoint2D at = PointInPlate();
  Refused(VYRIDrwAnnotationFactory_var(drawing_.view)
              ->CreatePixelPicture(MakeSampleImage(4, 4), at.x, at.y, picture, /*setInContext=*/true));
}

void Soak::MoveCircle() {
  const std::optional<VYRBaseUnknown_var> circle = Pick(ListCircles(/*withGenerated=*/false));
  if (!circle) return;
  const VYRMathPoint2D center = PointInPlate();
  Refused(VYRI2DCircle_var(*circle)->SetCircleData(center, Between(1, 45)));
}

void Soak::MoveElement() {
  std::vector<VYRBaseUnknown_var> movable;
  for (const VYRBaseUnknown_var& element : ListElements()) {
    if (element->Answers<VYRIMove2D>()) movable.push_back(element);
  }
  const std::optional<VYRBaseUnknown_var> element = Pick(movable);
  if (!element) return;
  const VYRIMove2D_var move(*element);
  if (const HRESULT begun = move->BeginMove(); FAILED(begun)) return Refused(begun);
  move->Transform(Map::Translation({Between(-10, 10), Between(-10, 10)}));
  Refused(move->EndMove());
}

void Soak::Delete() {
  if (const std::optional<VYRBaseUnknown_var> element = Pick(ListElements())) Refused(VYRDeleteFeature(*element));
}

void Soak::ChangePart() { top_->Rebuild(BlockWithHoles(Between(80, 120))); }

void Soak::UpdateViews() {
  for (const GeneratedView* view : {&*top_, &*section_, &*detail_}) Refused(VYRISpecObject_var(view->view)->Update());
}

void Soak::RunIdle() { application_.RunIdle(); }

// Until the next update, a generated view and its callouts show their last, and until idle time a fill shows the
// curves that it had; so displays are compared in states that neither waits for. Catching up may reroute a fill onto a
// larger area, for which its dotting is then too fine: the client takes it back there, as after an edit.
void Soak::Settle() {
  {
    VYRTransaction transaction(drawing_.document);
    const std::vector<VYRIView_var> views = Views();
    for (const VYRIView_var& view : views) {
      if (VYRGetHlrView(view)) VYRISpecObject_var(view)->Update();
    }
    // A callout draws its operator's profile as the last update of the view that holds it found it, so every view that
    // holds one catches up: a plain view, and a generated view that the scene keeps out of the edits' views.
    for (const VYRIView_var& view : ListAllViews()) {
      const bool isUpToDate = VYRGetHlrView(view) && std::ranges::find(views, view) != views.end();
      if (!isUpToDate && !view->GetCallouts().IsEmpty()) VYRISpecObject_var(view)->Update();
    }
    transaction.Commit();
  }
  application_.RunIdle();
  TakeBackTooFineDottings();
}

void Soak::Paste() {
  const std::optional<VYRBaseUnknown_var> element = Pick(ListElements());
  if (!element) return;
  if (VYRDrwCopyAndPaste({*element}, *Pick(Views())).Size() == 0) Refused(E_FAIL);
}

void Soak::Isolate() {
  std::vector<VYRBaseUnknown_var> isolable;
  for (const VYRBaseUnknown_var& element : ListElements()) {
    if (element->Answers<VYRIIsolate>() || element->Answers<VYRIAnnIsolate>()) isolable.push_back(element);
  }
  const std::optional<VYRBaseUnknown_var> element = Pick(isolable);
  if (!element) return;
  if (const VYRIAnnIsolate_var annotation = *element) return Refused(annotation->Isolate(Below(2) == 0));
  Refused(VYRIIsolate_var(*element)->Isolate());
}

// Any element that can be the model of its kind: an annotation or a dress-up element, a callout, a sheet or a view.
// The model goes under its own place (the type of its father), under none, or now and then under a context that no
// element has; the next element of its kind is made from it, at once or by a later edit.
void Soak::StoreDefault() {
  std::vector<VYRBaseUnknown_var> models;
  switch (Below(4)) {
    case 0:
      for (const VYRIDrwCallout_var& callout : ListCallouts()) models.emplace_back(callout);
      break;
    case 1:
      for (const VYRISheet_var& sheet : ListSheets()) models.emplace_back(sheet);
      break;
    case 2:
      for (const VYRIView_var& view : ListAllViews()) models.emplace_back(view);
      break;
    default:
      for (const VYRBaseUnknown_var& element : ListElements()) models.push_back(element);
      break;
  }
  std::erase_if(models, [](const VYRBaseUnknown_var& model) { return !model->Answers<VYRIDrwDefault>(); });
  const std::optional<VYRBaseUnknown_var> model = Pick(models);
  if (!model) return;
  const VYRISpecObject_var father = VYRISpecObject_var(*model)->GetFather();
  std::string context;
  switch (Below(5)) {
    case 0:
    case 1: context = father ? std::string(father->IsA().Text()) : std::string(); break;
    case 2: context = Below(2) == 0 ? "Nowhere" : std::string(300, 'x'); break;
    default: break;
  }
  VYRIDrwDefault_var(*model)->StoreAsDefault(context);
  if (Below(2) == 0) CreateFromDefault(*model);
}

// A new element of the kind of a model, made as the platform makes it: a callout of the model's operator, a sheet, or
// a plain view on a sheet other than the first.
void Soak::CreateFromDefault(const VYRBaseUnknown_var& model) {
  if (const VYRIDrwCallout_var callout = model) {
    const VYRISpecObject_var viewOperator = callout->GetFeatureDef();
    const VYRIView_var in = VYRISpecObject_var(callout)->GetFather();
    const int flags = Below(3);
    VYRISpecObject_var made;
    if (!viewOperator || !in || FAILED(drawing_.factory->CreateCalloutForView(viewOperator, flags, made))) {
      return Refused(E_FAIL);
    }
    in->AddCallout(made);
    return Refused(VYRISpecObject_var(in)->Update());
  }
  if (model.Answers<VYRISheet>()) {
    const bool isCurrent = Below(2) == 0;
    VYRIDftSheet_var added;
    return Refused(VYRIDftDrawing_var(drawing_.drawing)->AddSheet(added, nullptr, isCurrent));
  }
  if (model.Answers<VYRIView>()) {
    return AddPlainView();
  }
}

void Soak::Undo() {
  VYRJournal& journal = drawing_.document->GetJournal();
  if (journal.CanUndo()) Expect(journal.Undo() == S_OK, "the undo failed");
}

void Soak::Redo() {
  VYRJournal& journal = drawing_.document->GetJournal();
  if (journal.CanRedo()) Expect(journal.Redo() == S_OK, "the redo failed");
}

// What the edits pick from, in the order of the document, which repeats.

std::vector<VYRBaseUnknown_var> Soak::ListElements() const {
  std::vector<VYRBaseUnknown_var> elements;
  for (const VYRIContainer_var& container : drawing_.document->ListContainers()) {
    for (const VYRBaseUnknown_var& feature : ListSelectable(container)) {
      const VYRIDrwEltInView_var inView(feature);
      if (inView && inView->GetElementView()) elements.push_back(feature);
    }
  }
  return elements;
}

std::vector<VYRBaseUnknown_var> Soak::ListCircles(bool withGenerated) const {
  std::vector<VYRBaseUnknown_var> circles;
  for (const VYRI2DCircle_var& circle : drawing_.view->GetSketch()->GetComponents<VYRI2DCircle>()) {
    circles.emplace_back(circle);
  }
  if (!withGenerated) return circles;
  for (const VYRIDrawItem_var& item : top_->hlr->GetItems()) {
    if (item->Answers<IDMCircle2D>()) circles.emplace_back(item);
  }
  return circles;
}

std::vector<VYRIView_var> Soak::Views() const {
  std::vector<VYRIView_var> views{drawing_.view,   top_->view,       section_->view, detail_->view,
                                  exploded_->view, auxiliary_->view, front_->view};
  for (const VYRIView_var& view : ShapedViews()) views.push_back(view);
  // A view of the scene may have been removed, as the public interface can.
  std::erase_if(views, [](const VYRIView_var& view) { return view->IsNull(); });
  return views;
}

// The run.

void Soak::Run(int steps) {
  isChecked_ = true;
  // The first fault stops the run: what follows it would only repeat it.
  for (int step = 0; step < steps && !broken_; ++step) {
    ++step_;
    Apply(PickEdit());
    ExpectSoundStore();
    if (displayCheckEvery_ > 0 && step_ % displayCheckEvery_ == 0) ExpectDisplayFollows();
  }
}

void Soak::RunUnchecked(int steps) {
  isChecked_ = false;
  for (int step = 0; step < steps && !broken_; ++step) {
    ++step_;
    Apply(PickEdit());
  }
}

const Soak::Edit& Soak::PickEdit() {
  int ticket = Below(weightSum_);
  if (ListElements().size() > kMostElements) return kDelete;
  for (const Edit& edit : Edits()) {
    if ((ticket -= edit.weight) < 0) return edit;
  }
  return Edits().back();
}

void Soak::Apply(const Edit& edit) {
  current_ = edit.name;
  ++counts_[edit.name].runs;
  try {
    if (edit.isTransaction) {
      VYRTransaction transaction(drawing_.document);
      (this->*edit.apply)();
      TakeBackTooFineDottings();
      transaction.Commit();
    } else {
      (this->*edit.apply)();
      TakeBackTooFineDottings();
    }
  } catch (const VYRError& error) {
    // An error that the edit was told to raise aborts it as a refusal does.
    if (expectedRaise_ && std::string_view(error.what()).find(expectedRaise_) != std::string_view::npos) {
      ++counts_[edit.name].refusals;
    } else {
      ++counts_[edit.name].errors;
      Note(std::string("raised ") + error.what());
    }
  }
  expectedRaise_ = nullptr;
  NoteLog();
}

void Soak::Refused(HRESULT status) {
  if (FAILED(status)) ++counts_[current_].refusals;
}

void Soak::ExpectSoundStore() { ExpectSoundStore(drawing_.document); }

void Soak::ExpectSoundStore(const VYRDocument_var& document) {
  for (const VYRHandle<VYRFeature>& feature : ListFeatures(document)) {
    for (const VYRAttrInfo& attribute : feature->ListAllAttributes()) {
      const bool isLink = attribute.HoldsLinks();
      if (!isLink && attribute.ValueKind() != TCKind::kReal) continue;
      // The fault is described only once it is found, since the walk runs after every step.
      for (int position = 1; position <= feature->GetListSize(attribute.key); ++position) {
        if (isLink && Dangles(feature->GetObject(attribute.key, position))) {
          Expect(false, Describe(*feature, attribute, position) + " dangles");
        } else if (!isLink && !std::isfinite(feature->GetDouble(attribute.key, position))) {
          Expect(false, Describe(*feature, attribute, position) + " is not finite");
        }
      }
    }
  }
}

// What the sheets show from their cached representations must be what they show drawn afresh: an edit that neither
// announces nor is announced leaves its element stale. Generated views and fills are let catch up first, as they do at
// the next update and at idle time.
void Soak::ExpectDisplayFollows() {
  Settle();
  ExpectToShowWhatIsDrawnAfresh("after the edit");
}

void Soak::Expect(bool holds, const std::string& fault) {
  if (holds) return;
  broken_ = true;
  ADD_FAILURE() << fault << ", " << Where();
}

std::string Soak::Where() const {
  return "seed " + std::to_string(seed_) + ", step " + std::to_string(step_) + " (" + current_ + ")";
}

void Soak::ExpectToUndoAndRedoAll(const Shot& first, Displays displays) {
  VYRJournal& journal = drawing_.document->GetJournal();
  // Idle work that followed an undo is taken back by the next undo or redo, so the history ends after the last redo.
  while (journal.CanRedo() && !broken_) Expect(journal.Redo() == S_OK, "a redo failed");
  Settle();
  ExpectSoundStore();
  const Shot last = Snapshot();
  int undone = 0;
  for (; journal.CanUndo() && !broken_; ++undone) {
    Expect(journal.Undo() == S_OK, "an undo failed");
    ExpectSoundStore();
    if (displays == Displays::kAtEachStep) ExpectToShowWhatIsDrawnAfresh("after undo " + std::to_string(undone + 1));
  }
  if (displays == Displays::kAtTheEnds) ExpectToShowWhatIsDrawnAfresh("after undoing " + std::to_string(undone));
  ExpectSame(first, "after undoing " + std::to_string(undone) + " steps");
  // The redo is checked after an undo that missed its state too, rather than reported against the state undone: it
  // stops only at a fault of its own, and a fault found before it still breaks the soak.
  const bool wasBroken = std::exchange(broken_, false);
  bool redone = true;
  for (int step = 0; step < undone && redone && !broken_; ++step) {
    redone = journal.Redo() == S_OK;
    if (displays == Displays::kAtEachStep) ExpectToShowWhatIsDrawnAfresh("after redo " + std::to_string(step + 1));
  }
  Expect(redone, "a redo failed");
  ExpectSoundStore();
  if (displays == Displays::kAtTheEnds) ExpectToShowWhatIsDrawnAfresh("after redoing " + std::to_string(undone));
  ExpectSame(last, "after redoing " + std::to_string(undone) + " steps");
  broken_ = broken_ || wasBroken;
}

// The report is the one of the snapshots as text, which are written only when the two differ.
void Soak::ExpectSame(const Shot& expected, const std::string& when) {
  const Shot actual = ShotAsShown();
  if (actual.store == expected.store && !DifferenceOf(expected.shown, actual.shown)) return;
  ExpectSame(expected.store + Write(expected.shown), actual.store + Write(actual.shown), when);
}

void Soak::ExpectSame(const std::string& expected, const std::string& actual, const std::string& when) {
  if (const std::optional<std::string> difference = FirstDifference(expected, actual))
    Expect(false, "the snapshot " + when + " " + *difference);
}

void Soak::ExpectSame(const ShownRecord& expected, const ShownRecord& actual, const std::string& when) {
  if (const std::optional<std::string> difference = DifferenceOf(expected, actual))
    Expect(false, "the snapshot " + when + " " + *difference);
}

// An undo or a redo restores the store in silence, so whatever no event or drop of the replay reaches would go on
// showing what it was. A replay of an edit of the standard draws everything again, which would hide that from a check
// after it: so the check is best made at each step. What reads the part is in it too, since both sides read the part
// as it is now.
void Soak::ExpectToShowWhatIsDrawnAfresh(const std::string& when) {
  const ShownRecord shown = Shown(PartReaders::kIncluded);
  DropRepresentations();
  ExpectSame(Shown(PartReaders::kIncluded), shown, "of what the sheets show " + when);
}

// Without a history the journal records no idle work, so what waits for it is done first.
void Soak::ForgetHistory() {
  Settle();
  drawing_.document->GetJournal().ClearHistory();
  NoteLog();
}

// The store, then what each sheet shows when it is drawn afresh from it. After an undo or a redo, what the sheets show
// without being drawn afresh must be the same: a display that neither follows has gone stale.
Soak::Shot Soak::Snapshot() const {
  DropRepresentations();
  return ShotAsShown();
}

void Soak::DropRepresentations() const {
  for (const VYRHandle<VYRFeature>& feature : ListFeatures(drawing_.document)) {
    if (const VYRIModelDisplay_var display = VYRBaseUnknown_var(feature)) display->DropRep();
  }
}

Soak::Shot Soak::ShotAsShown() const { return {::Snapshot(drawing_.document), Shown(PartReaders::kLeftOut)}; }

// What a view generated is left out unless asked for: it is what the last update made of the part, which lies in a
// document of its own, and an undo leaves it to the next update. So is what rests on it through a connector, which
// reads the part as it is, and the callout of a section that reaches across the part. Both are compared, after an undo
// or a redo, with what is drawn afresh.
ShownRecord Soak::Shown(PartReaders partReaders) const {
  ShownRecord record;
  for (const VYRISpecObject_var& sheet : drawing_.drawing->GetSheets()) {
    const std::shared_ptr<VYR2DRep> rep = VYRI2DGeoVisu_var(sheet)->GetRep();
    if (!rep) continue;
    ShownSheet& shown = record.emplace_back(sheet);
    shown.items = VYRRender::Record(*rep);
    for (const DrawnItem& item : shown.items) shown.models.push_back(item.GetModel());
    if (partReaders == PartReaders::kIncluded) continue;
    // A fill's dots or hatch lines come one after another, all of one model, which is read once.
    std::size_t kept = 0;
    std::optional<VYRBaseUnknown_var> lastModel;
    bool lastReads = false;
    for (std::size_t item = 0; item < shown.items.size(); ++item) {
      if (lastModel != shown.models[item]) {
        lastModel = shown.models[item];
        lastReads = ReadsThePart(*lastModel);
      }
      if (lastReads) continue;
      shown.items[kept] = std::move(shown.items[item]);
      shown.models[kept++] = std::move(shown.models[item]);
    }
    shown.items.resize(kept);
    shown.models.resize(kept);
  }
  return record;
}

int Soak::CountFeatures() const { return ::CountFeatures(drawing_.document); }

std::string Soak::Svg() const {
  const std::shared_ptr<VYR2DRep> rep = VYRI2DGeoVisu_var(drawing_.sheet)->GetRep();
  return rep ? VYRSvgWriter::ToSvg(VYRRender::Record(*rep)) : std::string();
}

std::string Soak::Tally() const {
  std::ostringstream out;
  for (const auto& [name, count] : counts_) {
    out << "  " << name << ": " << count.runs << " runs, " << count.refusals << " refused, " << count.errors
        << " raised\n";
  }
  return out.str();
}
