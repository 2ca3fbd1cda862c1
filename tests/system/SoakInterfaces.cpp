// The soak's edits of the public interfaces, pictures, and copy and paste across views and sheets.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/document/VYRDrawingDocument.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/embedded/VYRIInsertedObject.h"
#include "host/drawing/interfaces/VYRIDftPublic.h"
#include "host/drawing/interfaces/VYRIDftStandard.h"
#include "host/drawing/interfaces/VYRIDftStyle.h"
#include "host/drawing/interfaces/VYRIDftViewMakeUp.h"
#include "host/drawing/interfaces/VYRIDrawing.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/VYRIDrwFactory.h"
#include "host/drawing/interfaces/VYRISheet.h"
#include "host/drawing/interfaces/elements/VYRIDftPattern.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/drawing/interfaces/elements/VYRIDrwAreaFill.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/drawing/interfaces/elements/VYRIDrwImageBase.h"
#include "host/drawing/interfaces/elements/VYRIDrwPicture.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/drawing/knowledge/VYRIInstance.h"
#include "host/features/VYRDocument.h"
#include "host/features/VYRFeatureInterfaces.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/parameters/VYRICkeParm.h"
#include "host/graphics/VYR2DRep.h"
#include "host/graphics/visu/VYRDfsVisuEventsToolbox.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "host/solid/VYRSolidDocuments.h"
#include "host/solid/vault/VYRIPDMIntegration.h"
#include "host/solid/vault/VYRVault.h"
#include "host/system/VYRIUnknownList.h"
#include "host/system/VYRRegistration.h"
#include "host/system/session/VYREnvironment.h"
#include "host/ui/VYRICmdAvailabilityMng.h"
#include "host/ui/dialog/VYR2DViewer.h"
#include "host/ui/dialog/VYRDialog.h"
#include "host/ui/dialog/VYRDlgControls.h"
#include "orvane/api/VYRDftDocumentServices.h"
#include "orvane/fills/chooser/VYRPatternFrameChooser.h"
#include "orvane/fills/chooser/VYRPatternTable.h"
#include "orvane/fills/feature/VYRDrwAreaFillCompute_T4.h"
#include "orvane/fills/feature/VYRIDrwAreaFillModel.h"
#include "orvane/fills/patterns/VYRDftPatternToolBox.h"
#include "orvane/fills/patterns/VYRDrwMotifPattern.h"
#include "orvane/fills/patterns/VYRIDrwMaterial.h"
#include "orvane/fills/patterns/VYRIDrwPattern.h"
#include "orvane/fills/patterns/VYRPatternVisu.h"
#include "orvane/pictures/VYRDrwPictureFactory.h"
#include "orvane/pictures/VYRIDrwPictureModel.h"
#include "orvane/vault/VYRDftGenZRKToolbox.h"
#include "orvane/vault/VYRDrwPDMDocumentIntegrationAdpt.h"
#include "tests/support/SampleImages.h"
#include "tests/support/Solids.h"
#include "tests/system/Soak.h"

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// What a caller may hand over in place of a length or an angle.
constexpr std::array kBadReals{kNan, kInfinity, -kInfinity, 0.0, -1.0, 1e300};

bool AreFinite(std::initializer_list<double> values) {
  return std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
}

VYRIProduct_var AddVaultPart(const VYRIProduct_var& assembly, const char* name, double x) {
  const VYRIPrtPart_var part = VYRCreatePart(Shaft(5, 10).Build());
  VYRVault::Enter(part, {.timeStamp = VYRTime{2009, 3, 7, 14, 5, 9}});
  return assembly->AddInstance(name, part, VYRMathTransformation(VYRMathVector(x, 0, 0)));
}

// Two shafts, and a box whose shaft is a black box that only the box's own path names.
VYRIProduct_var VaultAssembly(VYRPersistency persistency) {
  VYRIProduct_var assembly = VYRCreateAssembly();
  VYRVault::Enter(assembly, {.persistency = persistency});
  AddVaultPart(assembly, "Shaft.1", 0);
  AddVaultPart(assembly, "Shaft.2", 30);
  const VYRIProduct_var box = assembly->AddInstance("Box");
  VYRPDMLogServices::SetAllReferencesExposed(AddVaultPart(box, "Shaft.3", 60), true);
  return assembly;
}

// What the application derives from the library's adapter to save a drawing into the vault. Before each save it lists
// the documents that the drawing's generated views show, and no paths of assemblies of its own.
class DrawingIntegration : public VYRDrwPDMDocumentIntegrationAdpt {
 public:
  HRESULT AcceptPersistencyIntoPDM(const VYRUnicodeString& vaultKind) override {
    arPaths_ = VYRMake<VYRIUnknownListImpl>();
    pointedDocuments_ = VYRMake<VYRIUnknownListImpl>(ListShownDocuments());
    return VYRDrwPDMDocumentIntegrationAdpt::AcceptPersistencyIntoPDM(vaultKind);
  }
  HRESULT GetARPath(int index, VYRUnicodeString& linkType, VYRIPDMARPath_var& path) override {
    return GetARPathAtPos(index, linkType, path);
  }
  HRESULT GetPointedDocId(int index, VYRUnicodeString& linkType, VYRIDocId_var& document) override {
    return GetPointedDocIdAtPos(index, linkType, document);
  }

 private:
  // Each once, in the order of the views.
  std::vector<VYRBaseUnknown_var> ListShownDocuments() {
    std::vector<VYRBaseUnknown_var> documents;
    VYRIDftDrawing_var drawing;
    VYRIUnknownList_var views;
    if (FAILED(VYRIDftDocumentServices_var(this)->GetDrawingRootInterface(drawing)) || FAILED(drawing->GetViews(views)))
      return documents;
    for (const VYRIDftView_var view : views->Items()) {
      VYRIDftGenView_var generated;
      VYRIDftGenViewLinks_var links;
      VYRDocument_var source;
      if (!view || FAILED(view->GetGenerativeBehavior(generated)) || FAILED(generated->GetLinks(links)) ||
          FAILED(links->GetSourceDocument(source)) || !source) {
        continue;
      }
      const VYRBaseUnknown_var id = source->GetDocId();
      if (std::ranges::find(documents, id) == documents.end()) documents.push_back(id);
    }
    return documents;
  }
};

const VYRRegistration<DrawingIntegration, VYRIPDMDocumentIntegration1> integration{VYRClassKind::kDataExtension,
                                                                                   kDrawingDocumentType};

}  // namespace

std::vector<Soak::Edit> Soak::InterfaceEdits() {
  return {
      {"restyle a pattern", &Soak::RestylePattern, 3},
      {"read a pattern", &Soak::ReadPattern, 2},
      {"choose a pattern", &Soak::ChoosePattern, 2},
      {"set a material", &Soak::SetMaterial, 1},
      {"map the patterns", &Soak::MapPatterns, 1},
      {"edit a picture", &Soak::EditPicture, 3},
      {"embed an object", &Soak::EmbedObject, 1},
      {"edit a sheet", &Soak::EditSheet, 2},
      {"edit a view", &Soak::EditView, 3},
      {"valuate a parameter", &Soak::ValuateParameter, 2},
      {"name an owner", &Soak::NameOwner, 1},
      {"link the vault", &Soak::LinkVault, 1},
      {"paste across", &Soak::PasteAcross, 3},
      {"edit the standard", &Soak::EditStandard, 2},
      {"read through the interfaces", &Soak::ReadPublic, 2},
      {"save into the vault", &Soak::SaveIntoVault, 1},
  };
}

// A sheet with two views of assemblies from the vault, one exploded and one a black box; a material and the pattern
// mapping table of the drawing.
void Soak::AddInterfaceScene() {
  otherSheet_ = drawing_.AddSheet();
  exploded_.emplace(drawing_.AddView(otherSheet_), VaultAssembly(VYRPersistency::kExplode), kTopView);
  blackBox_.emplace(drawing_.AddView(otherSheet_), VaultAssembly(VYRPersistency::kBlackBox), kFrontView);
  material_ = drawing_.Instantiate(DfDrwFeatureMaterial);
  // Every ditto of the component shows its picture, and takes it along when exploded.
  VYRDrwPictureFactory(component_).CreatePictureFromPixelImage(MakeSampleImage(4, 2), 2, 1, /*setInContext=*/true);
  drawing_.factory->CreatePatternMappingTable(mappingTable_);
  AddPatternSamples();
}

// Disks on a view of their own, each filled with a pattern of another kind, given its values as a client program
// gives them: two hatches, a dotting, a coloring, a motif whose image is missing, and a pattern of no kind.
void Soak::AddPatternSamples() {
  const VYRIView_var samples = drawing_.AddView(otherSheet_);
  using Creator = HRESULT (VYRIDrwFactory::*)(VYROutHandle);
  constexpr std::array<Creator, 5> kCreators{
      &VYRIDrwFactory::CreateHatchingPattern, &VYRIDrwFactory::CreateDottingPattern,
      &VYRIDrwFactory::CreateColoringPattern, &VYRIDrwFactory::CreateMotifPattern, &VYRIDrwFactory::CreatePattern};
  for (std::size_t index = 0; index < kCreators.size(); ++index) {
    const VYRMathPoint2D center{30.0 * static_cast<double>(index), 0};
    const VYRBaseUnknown_var rim = drawing_.Circle(center, 10, samples);
    VYRDrwAreaFillCompute_T4 compute;
    VYRIDrwAreaFill_var fill;
    VYRISpecObject_var pattern;
    if (FAILED(compute.IsThereAClosedAreaFromElements(AFTolType::kCoarse, {rim}, &center)) ||
        FAILED(compute.CreateOrRerouteAreaFill(fill, /*asPoints=*/false)) ||
        FAILED(((*drawing_.factory).*kCreators[index])(pattern))) {
      throw VYRError("A sample of a pattern was not made");
    }
    if (const VYRIDftHatchingPattern_var hatching = pattern) {
      hatching->SetPitch(3);
      hatching->SetAngle(45);
      hatching->SetOffset(1);
      VYRIDftHatchingPattern_var crossing;
      drawing_.factory->CreateHatchingPattern(crossing);
      crossing->SetAngle(135);
      crossing->SetPitch(4.5);
      crossing->SetLinetype(2);
      hatching->AddHatching(crossing);
    }
    if (const VYRIDftDottingPattern_var dotting = pattern) {
      dotting->SetPitch(2);
      dotting->SetBrightness(40);
      dotting->SetZigZag(true);
      dotting->SetColor(0xff0000ff);
    }
    if (const VYRIDftColoringPattern_var coloring = pattern) coloring->SetColor(0x00ff00ff);
    if (const VYRIDftMotifPattern_var motif = pattern) motif->SetMotifName(u"Missing.bmp");
    fill->SetPattern(pattern);
  }
}

double Soak::RealOr(double low, double high) {
  return Below(6) == 0 ? kBadReals[Below(static_cast<int>(kBadReals.size()))] : Between(low, high);
}

void Soak::ExpectStatus(HRESULT status, HRESULT stated, const char* call,
                        std::initializer_list<std::string_view> messages) {
  Refused(status);
  Expect(status == stated,
         std::string(call) + " answered " + std::to_string(status) + " instead of " + std::to_string(stated));
  for (const std::string_view message : messages) TakeMessage(call, message);
}

void Soak::TakeMessage(const char* call, std::string_view message) {
  std::vector<VYRLogEntry>& entries = log_.Entries();
  const auto said = std::ranges::find_if(
      entries, [message](const VYRLogEntry& entry) { return entry.text.find(message) != std::string::npos; });
  Expect(said != entries.end(), std::string(call) + " did not say \"" + std::string(message) + "\"");
  if (said != entries.end()) entries.erase(said);
}

std::vector<VYRBaseUnknown_var> Soak::ListAnswering(bool (*answers)(const VYRBaseUnknown_var&)) const {
  std::vector<VYRBaseUnknown_var> found;
  for (const VYRBaseUnknown_var& element : ListElements()) {
    if (answers(element)) found.push_back(element);
  }
  return found;
}

std::vector<VYRISheet_var> Soak::ListSheets() const {
  const VYRList<VYRISheet_var> sheets = VYRQueryAll<VYRISheet>(drawing_.drawing->GetSheets());
  return {sheets.begin(), sheets.end()};
}

std::vector<VYRIView_var> Soak::ListAllViews() const {
  std::vector<VYRIView_var> views;
  for (const VYRISheet_var& sheet : ListSheets()) {
    for (const VYRIView_var& view : VYRQueryAll<VYRIView>(sheet->GetViews())) {
      if (view != aside_) views.push_back(view);
    }
  }
  return views;
}

// Patterns.

void Soak::RestylePattern() {
  const std::optional<VYRBaseUnknown_var> fill =
      Pick(ListAnswering([](const VYRBaseUnknown_var& element) { return element->Answers<VYRIDrwAreaFill>(); }));
  if (!fill) return;
  if (Below(4) == 0) return GiveNewPattern(*fill);
  const VYRISpecObject_var pattern = VYRIDrwAreaFill_var(*fill)->GetPattern();
  DftPatternType type = DftPatternType::kNone;
  if (const VYRIDftPattern_var typed = pattern; !typed || FAILED(typed->GetPatternType(type))) return Refused(E_FAIL);
  const double real = RealOr(0.5, 8);
  const auto color = static_cast<std::uint32_t>(random_());
  // A length or an angle that is not finite is refused, and so is a dot pitch of 0; any other is taken, and read back
  // as it was given.
  const auto setReal = [this](HRESULT status, bool isRefused, const char* call,
                              const std::function<double()>& readBack = nullptr, double given = 0) {
    ExpectStatus(status, isRefused ? E_INVALIDARG : S_OK, call);
    if (!isRefused && readBack) Expect(readBack() == given, std::string(call) + " reads back another value");
  };
  if (const VYRIDftHatchingPattern_var hatching = pattern) {
    const auto first = [&hatching](HRESULT (VYRIDftHatchingPattern::*getter)(int, double&)) {
      return [&hatching, getter] {
        double value = 0;
        ((*hatching).*getter)(0, value);
        return value;
      };
    };
    switch (Below(6)) {
      case 0:
        return setReal(hatching->SetPitch(real), !std::isfinite(real), "SetPitch of a hatching",
                       first(&VYRIDftHatchingPattern::GetPitch), real);
      case 1: {
        const double angle = RealOr(-180, 180);
        return setReal(hatching->SetAngle(angle), !std::isfinite(angle), "SetAngle of a hatching",
                       first(&VYRIDftHatchingPattern::GetAngle), angle);
      }
      case 2:
        return setReal(hatching->SetOffset(real), !std::isfinite(real), "SetOffset of a hatching",
                       first(&VYRIDftHatchingPattern::GetOffset), real);
      case 3: {
        Refused(hatching->SetColor(color));
        std::uint32_t shown = 0;
        hatching->GetColor(0, shown);
        return Expect(shown == color, "a hatching reads back another colour");
      }
      case 4: {
        // Another hatch, or the pattern itself, or what is no hatching.
        VYRIDftHatchingPattern_var hatch;
        if (Below(3) == 0)
          return ExpectStatus(hatching->AddHatching(Below(2) == 0 ? VYRBaseUnknown_var(pattern) : *fill), E_FAIL,
                              "AddHatching");
        if (FAILED(drawing_.factory->CreateHatchingPattern(hatch))) return Refused(E_FAIL);
        hatch->SetAngle(Between(0, 180));
        return Refused(hatching->AddHatching(hatch));
      }
      default: {
        int count = 0;
        double angle = 0;
        hatching->GetHatchCount(count);
        return ExpectStatus(hatching->GetAngle(count + Below(2), angle), E_FAIL, "GetAngle beyond the last hatch");
      }
    }
  }
  if (const VYRIDftDottingPattern_var dotting = pattern) {
    if (Below(4) == 0) return ExpectStatus(dotting->SetPitch(0), E_INVALIDARG, "SetPitch of a dotting with 0");
    if (Below(2) == 0) {
      setReal(
          dotting->SetPitch(real), real == 0 || !std::isfinite(real), "SetPitch of a dotting",
          [&dotting] {
            double pitch = 0;
            dotting->GetPitch(pitch);
            return pitch;
          },
          real);
      CoarsenTooFineDotting(*fill);
      return;
    }
    Refused(dotting->SetBrightness(Below(300)));
    return Refused(dotting->SetZigZag(Below(2) == 0));
  }
  if (const VYRIDftColoringPattern_var coloring = pattern) {
    Refused(coloring->SetColor(color));
    std::uint32_t shown = 0;
    coloring->GetColor(shown);
    return Expect(shown == color, "a coloring reads back another colour");
  }
  if (const VYRIDftMotifPattern_var motif = pattern) {
    std::optional<std::u16string> name = u"stale";
    ExpectStatus(motif->GetMotifName(name), E_FAIL, "GetMotifName into a filled output");
    const char16_t* const given = Below(2) == 0 ? nullptr : u"Missing.bmp";
    Refused(motif->SetMotifName(given));
    name.reset();
    motif->GetMotifName(name);
    return Expect(given == nullptr ? !name : name == given, "a motif reads back another name");
  }
}

// As a client program would: a pattern of any kind from the factory, given its values through its public interface.
void Soak::GiveNewPattern(const VYRIDrwAreaFill_var& fill) {
  using Creator = HRESULT (VYRIDrwFactory::*)(VYROutHandle);
  // A pattern of no kind draws the outline alone.
  constexpr std::array<Creator, 5> kCreators{
      &VYRIDrwFactory::CreateHatchingPattern, &VYRIDrwFactory::CreateDottingPattern,
      &VYRIDrwFactory::CreateColoringPattern, &VYRIDrwFactory::CreateMotifPattern, &VYRIDrwFactory::CreatePattern};
  VYRISpecObject_var pattern;
  if (const HRESULT made = ((*drawing_.factory).*kCreators[Below(static_cast<int>(kCreators.size()))])(pattern);
      FAILED(made)) {
    return Refused(made);
  }
  if (const VYRIDftHatchingPattern_var hatching = pattern) {
    Refused(hatching->SetPitch(Between(1, 5)));
    Refused(hatching->SetAngle(Between(0, 180)));
    Refused(hatching->SetLinetype(1 + Below(4)));
    Refused(hatching->SetThickness(1 + Below(3)));
  }
  if (const VYRIDftDottingPattern_var dotting = pattern) {
    Refused(dotting->SetPitch(Between(1, 4)));
    Refused(dotting->SetColor(static_cast<std::uint32_t>(random_())));
  }
  if (const VYRIDftColoringPattern_var coloring = pattern)
    Refused(coloring->SetColor(static_cast<std::uint32_t>(random_())));
  // A motif whose image is not found is drawn with the warning image.
  if (const VYRIDftMotifPattern_var motif = pattern)
    Refused(motif->SetMotifName(Below(2) == 0 ? u"Missing.bmp" : nullptr));
  // Named by its maker, at times longer than a pattern's name holds, which then keeps the whole characters that fit.
  if (Below(3) == 0) VYRIDrwPattern_var(pattern)->SetComment(Below(2) == 0 ? "Acier écrouit éprouvé" : "Fonte");
  fill->SetPattern(pattern);
  CoarsenTooFineDotting(fill);
}

// A pattern of each kind as often as of any other, read through its public interfaces as a client program reads it.
// Each answer is the feature's own value, a hatch beyond the last is refused and leaves what it was given, and nothing
// changes.
void Soak::ReadPattern() {
  std::map<PatternType, std::vector<VYRISpecObject_var>> byKind;
  for (const VYRBaseUnknown_var& fill :
       ListAnswering([](const VYRBaseUnknown_var& element) { return element->Answers<VYRIDrwAreaFill>(); })) {
    const VYRISpecObject_var pattern = VYRIDrwAreaFill_var(fill)->GetPattern();
    if (const VYRIDrwPattern_var feature = pattern) byKind[feature->GetPatternDefinition()->type].push_back(pattern);
  }
  if (byKind.empty()) return;
  auto kind = byKind.begin();
  std::advance(kind, Below(static_cast<int>(byKind.size())));
  const VYRISpecObject_var pattern = *Pick(kind->second);
  const std::optional<Shot> before = isChecked_ ? std::optional(Snapshot()) : std::nullopt;

  auto type = static_cast<DftPatternType>(-1);
  ExpectStatus(VYRIDftPattern_var(pattern)->GetPatternType(type), S_OK, "GetPatternType");
  Expect(static_cast<int>(type) == static_cast<int>(kind->first), "GetPatternType answered another kind");
  // Each pattern answers the interface of its own kind only.
  const std::array answers{pattern.Answers<VYRIDftHatchingPattern>(), pattern.Answers<VYRIDftDottingPattern>(),
                           pattern.Answers<VYRIDftColoringPattern>(), pattern.Answers<VYRIDftMotifPattern>()};
  for (std::size_t index = 0; index < answers.size(); ++index) {
    Expect(answers[index] == (static_cast<int>(kind->first) == static_cast<int>(index) + 1),
           "a pattern answers the public interface of another kind");
  }
  if (const VYRIDftHatchingPattern_var hatching = pattern) ReadHatches(hatching);
  if (const VYRIDftDottingPattern_var dotting = pattern) {
    const VYRIDrwDottingPattern_var feature(pattern);
    const DottingValues stored{feature->GetPitch(), static_cast<unsigned>(feature->GetBrightness()),
                               feature->GetZigZag(), feature->GetColor()};
    Expect(ReadDotting(dotting) == stored, "a dotting reads otherwise through its public interface");
  }
  if (const VYRIDftColoringPattern_var coloring = pattern) {
    std::uint32_t color = 0;
    ExpectStatus(coloring->GetColor(color), S_OK, "GetColor of a coloring");
    Expect(color == VYRIDrwColoringPattern_var(pattern)->GetColor(), "a coloring reads another colour");
  }
  if (const VYRIDftMotifPattern_var motif = pattern) {
    std::optional<std::u16string> name = u"kept";
    ExpectStatus(motif->GetMotifName(name), E_FAIL, "GetMotifName into a filled output");
    Expect(name == u"kept", "GetMotifName overwrote what it refused");
    name.reset();
    ExpectStatus(motif->GetMotifName(name), S_OK, "GetMotifName");
    const VYRUnicodeString stored = VYRIDrwMotifPattern_var(pattern)->GetMotif();
    Expect(stored.IsEmpty() ? !name : name == stored.Units(), "GetMotifName answered another name");
    ExpectStatus(motif->UnsupportedMotifRequest(), E_FAIL, "UnsupportedMotifRequest");
    // Where its picture is looked for, as the chooser looks: a file that is there as named is its own path, and what
    // is found elsewhere is there too. The status tells nothing, so a caller goes by the path alone.
    VYRUnicodeString path = "kept";
    ExpectStatus(VYRDrwMotifPattern::SearchFullPath(stored, path), E_FAIL, "SearchFullPath");
    const std::string file = stored.ConvertToChar();
    if (stored.IsEmpty() || VYRFileAccess(file)) {
      Expect(path == stored, "SearchFullPath answered another path than the motif's own");
    } else {
      Expect(path.IsEmpty() || VYRFileAccess(path.ConvertToChar()), "SearchFullPath answered a file that is not there");
    }
  }
  if (before) ExpectSame(*before, "after reading a pattern");
}

// Every getter of a hatch: the first from the feature itself, the others from the hatches that the pattern lists, and
// any other index refused.
void Soak::ReadHatches(const VYRIDftHatchingPattern_var& hatching) {
  const VYRIDrwHatchingPattern_var feature(hatching);
  const std::unique_ptr<VYRPatternVisu> value = feature->GetPatternDefinition();
  const std::vector<VYRHatch>& hatches = VYRPatternAs<VYRHatchingPattern>(value.get())->hatches;
  int count = -1;
  ExpectStatus(hatching->GetHatchCount(count), S_OK, "GetHatchCount");
  Expect(count >= 1 && count == std::ssize(hatches), "GetHatchCount answered another count");
  const int index = Below(count + 3) - 1;
  constexpr double kUnread = -7;
  std::array<double, 3> reals{kUnread, kUnread, kUnread};
  std::array<int, 2> integers{-7, -7};
  std::uint32_t color = 7;
  const std::array statuses{hatching->GetOffset(index, reals[0]),       hatching->GetAngle(index, reals[1]),
                            hatching->GetPitch(index, reals[2]),        hatching->GetLinetype(index, integers[0]),
                            hatching->GetThickness(index, integers[1]), hatching->GetColor(index, color)};
  if (index != 0 && (index < 0 || index >= count)) {
    for (const HRESULT status : statuses) ExpectStatus(status, E_FAIL, "a getter of a hatch beyond the last");
    return Expect(reals == std::array{kUnread, kUnread, kUnread} && integers == std::array{-7, -7} && color == 7,
                  "a getter of a hatch beyond the last wrote its output");
  }
  for (const HRESULT status : statuses) ExpectStatus(status, S_OK, "a getter of a hatch");
  const bool isAsStored =
      index == 0
          ? reals == std::array{feature->GetOffset(), feature->GetAngle(), feature->GetPitch()} &&
                integers == std::array{feature->GetLineType(), feature->GetThickness()} && color == feature->GetColor()
          : reals == std::array<double, 3>{hatches[index].offset, hatches[index].angle, hatches[index].pitch} &&
                integers == std::array{hatches[index].lineType, hatches[index].thickness} &&
                color == hatches[index].color;
  Expect(isAsStored, "hatch " + std::to_string(index) + " reads otherwise through the public interface");
}

// As a user would: open the chooser on the patterns of the standard or the built-in ones, page, filter and click, then
// give the choice to a fill. A click beside the cells, or on the chosen one, leaves no choice.
void Soak::ChoosePattern() {
  const std::optional<VYRBaseUnknown_var> fill =
      Pick(ListAnswering([](const VYRBaseUnknown_var& element) { return element->Answers<VYRIDrwAreaFill>(); }));
  if (!fill) return;
  VYRPatternTable table;
  if (Below(2) == 0) {
    table.InitDynamicPrjRGB();
  } else {
    table.InitDynamicPrjFromStdr(VYRIDftElementWithStandard_var(*fill));
  }
  const VYRDialog_var dialog = VYRMake<VYRFrmDialog>(nullptr, "Properties");
  const auto chooser = VYRMake<VYRPatternFrameChooser>(&table, dialog, "Chooser", kDefaultDialogStyle, 300, 200, 3, 2,
                                                       PatternCellOptions{.isSelectable = true});
  chooser->Build();
  const VYRHandle<VYRDlgCombo> filter = dialog->Find("FilterCombo");
  if (Below(2) == 0) filter->Select(Below(static_cast<int>(filter->GetLines().size())));
  const VYRHandle<VYRDlgPushButton> next = dialog->Find("Next");
  for (int pages = Below(4); pages > 0 && next->IsSensitive(); --pages) next->Press();
  if (const VYRHandle<VYRDlgPushButton> previous = dialog->Find("Previous"); Below(3) == 0 && previous->IsSensitive())
    previous->Press();
  const VYR2DViewer_var viewer = dialog->Find("Viewer2D");
  const auto x = static_cast<float>(Between(-150, 150));
  viewer->Click(VYRMathPoint2Df(x, static_cast<float>(Between(-100, 100))));
  const VYRPatternVisu* chosen = table.GetPattern(chooser->GetCurrentNumpat());
  chooser->RequestDelayedDestruction();
  if (chosen == nullptr) return Refused(E_FAIL);
  // As the dialog that embeds the chooser shows the choice beside it.
  auto preview = std::make_shared<VYR2DBagRep>();
  VYR2DBagRep* const previewBag = Below(6) == 0 ? nullptr : preview.get();
  VYRPatternFrameChooser::AddPatternViewer(previewBag, chosen, {0, 0}, {40, 30},
                                           Below(2) == 0 ? PreviewColorMode::kIndex : PreviewColorMode::kPacked);
  const HRESULT status = VYRIDrwAreaFillModel_var(*fill)->SetPatternFromValue(chosen);
  // The entry for no pattern is only a choice of the chooser: a fill keeps a pattern.
  if (chosen->type == PatternType::kNone) {
    return ExpectStatus(status, E_UNEXPECTED, "SetPatternFromValue of no pattern", {"Not yet supported", "ON POINTER"});
  }
  Refused(status);
  CoarsenTooFineDotting(*fill);
}

// A material drawn with a pattern of the standard, or with none, or with what is no pattern, then coloured.
void Soak::SetMaterial() {
  const VYRIDrwMaterial_var material(material_);
  VYRISpecObject_var pattern;
  switch (Below(3)) {
    case 0: {
      VYRListValVYRUnicodeString names;
      VYRList<PatternListType> types;
      std::unique_ptr<VYRPatternVisu> value;
      VYRDftPatternToolBox::GetStdPatternList(names, types, drawing_.view);
      if (names.Size() == 0) return Refused(E_FAIL);
      // As a dialog that lists the names of one kind with their comments.
      VYRListValVYRUnicodeString ofOneKind;
      VYRUnicodeString comment;
      const int kind = Below(5);
      const HRESULT listed =
          VYRDftPatternToolBox::GetStdPatternList(ofOneKind, static_cast<PatternListType>(kind), drawing_.view);
      if (kind > static_cast<int>(PatternListType::kMotif)) {
        ExpectStatus(listed, E_FAIL, "GetStdPatternList of no kind");
      } else {
        Refused(listed);
      }
      Refused(VYRDftPatternToolBox::GetStdPatternComment(names[Below(names.Size()) + 1], comment, drawing_.view));
      if (const HRESULT found =
              VYRDftPatternToolBox::GetStdPattern(names[Below(names.Size()) + 1], value, drawing_.view);
          FAILED(found)) {
        return Refused(found);
      }
      VYRIDrwPattern_var made;
      if (const HRESULT created =
              VYRDftPatternToolBox::CreatePatternFromPatternVisu(drawing_.factory, value.get(), made);
          FAILED(created)) {
        return Refused(created);
      }
      pattern = made;
      break;
    }
    case 1: drawing_.factory->CreateColoringPattern(pattern); break;
    default: break;
  }
  material->SetMaterial(Below(2) == 0 ? "Steel" : "Brass", "Soak", pattern);
  VYRUnicodeString name;
  VYRUnicodeString comment;
  VYRISpecObject_var shown;
  material->GetMaterial(name, comment, shown);
  const HRESULT coloured = material->SetMaterialColor(static_cast<std::uint32_t>(random_()));
  if (!shown.Answers<VYRIDrwColoringPattern>())
    return ExpectStatus(coloured, E_FAIL, "SetMaterialColor of no coloring");
  Refused(coloured);
}

// What the table maps is the platform's; an edit of it is undone like any other, and its undo redraws the items.
void Soak::MapPatterns() {
  const VYRISpecObject_var table(mappingTable_);
  const VYRAttrKey key = table->AddAttribute("Mapping", TCKind::kInteger);
  Refused(VYRISpecAttrAccess_var(table)->SetInteger(key, Below(100)));
}

// Pictures.

// The object of another application, of which only its rendering is known, inserted into any view; or a view that
// is none.
void Soak::EmbedObject() {
  const VYRMathPoint2D at = PointInPlate();
  const int width = 2 + Below(6);
  const std::vector<std::uint8_t> rendering = MakeSampleImage(width, 2 + Below(6))->WriteMemBMP();
  if (Below(6) == 0) {
    const VYRBaseUnknown_var notAView = *Pick(ListSheets());
    return ExpectStatus(VYRInsertObject(notAView, rendering, at, 20, 10) ? S_OK : E_FAIL, E_FAIL,
                        "VYRInsertObject into a sheet");
  }
  const VYRIView_var view = *Pick(Views());
  const double side = Between(5, 30);
  if (!VYRInsertObject(view, rendering, at, side, Between(5, 30))) Refused(E_FAIL);
}

void Soak::EditPicture() {
  const std::optional<VYRBaseUnknown_var> element =
      Pick(ListAnswering([](const VYRBaseUnknown_var& element) { return element->Answers<VYRIDrwImageBase>(); }));
  if (!element) return;
  // As the command that edits the properties of a picture or an object: their setters tell nobody.
  if (const VYRIOleInsertedObject_var embedded = *element) {
    EditEmbeddedObject(embedded);
    VYRDfsVisuEventsToolbox::DispatchModify(embedded);
  } else {
    ChangePicture(*element);
    VYRIDrwProperties_var(*element)->OnPropertiesChanged();
  }
}

void Soak::ChangePicture(const VYRBaseUnknown_var& element) {
  const VYRIDrwPicture_var picture(element);
  const VYRIDibPicture_var turned(element);
  switch (Below(7)) {
    case 0: {
      const double top = RealOr(0, 1);
      const double bottom = RealOr(0, 1);
      const double left = RealOr(0, 1);
      const double right = RealOr(0, 1);
      PictureType type{};
      VYRIDrwImageBase_var(picture)->GetPictureType(type);
      const HRESULT status = picture->SetCrops(top, bottom, left, right);
      if (type == PictureType::kVector) return ExpectStatus(status, E_NOTIMPL, "SetCrops of a vector picture");
      if (!AreFinite({top, bottom, left, right})) return ExpectStatus(status, E_INVALIDARG, "SetCrops of a picture");
      return Refused(status);
    }
    case 1: {
      const double angle = RealOr(-720, 720);
      const HRESULT status = turned->SetAngle(angle);
      if (!std::isfinite(angle)) return ExpectStatus(status, E_INVALIDARG, "SetAngle of a picture");
      return Refused(status);
    }
    case 2: {
      const double width = RealOr(1, 40);
      const double height = RealOr(1, 40);
      // A size of 0 is taken, and refused only where the picture is drawn, which says so then; the tests of pictures
      // show that.
      if (width == 0 || height == 0) return;
      const HRESULT status = picture->SetSize(width, height);
      if (!AreFinite({width, height})) return ExpectStatus(status, E_INVALIDARG, "SetSize of a picture");
      return Refused(status);
    }
    case 3: {
      const double x = RealOr(-60, 60);
      const double y = RealOr(-40, 40);
      const HRESULT status = picture->SetPosition(x, y);
      if (!AreFinite({x, y})) return ExpectStatus(status, E_INVALIDARG, "SetPosition of a picture");
      return Refused(status);
    }
    case 4: {
      int size = 0;
      double ratio = 0;
      return Refused(picture->SetPictureCompression(Below(6) - 1, size, ratio));
    }
    case 5: return Refused(turned->SetOrientationReference(static_cast<OrientationReference>(Below(3))));
    default: return Refused(picture->SetLockRatio(Below(2) == 0));
  }
}

// An embedded object is placed and sized like a picture, has no crops, and takes a new rendering.
void Soak::EditEmbeddedObject(const VYRIOleInsertedObject_var& embedded) {
  const VYRIDrwImageBase_var image(embedded);
  switch (Below(4)) {
    case 0: {
      const double x = RealOr(-60, 60);
      const double y = RealOr(-40, 40);
      const HRESULT status = image->SetPosition(x, y);
      if (!std::isfinite(x) || !std::isfinite(y)) return ExpectStatus(status, E_INVALIDARG, "SetPosition of an object");
      return Refused(status);
    }
    case 1: {
      const double width = RealOr(1, 40);
      const double height = RealOr(1, 40);
      if (width == 0 || height == 0) return;
      const HRESULT status = image->SetSize(width, height);
      if (!AreFinite({width, height})) return ExpectStatus(status, E_INVALIDARG, "SetSize of an object");
      return Refused(status);
    }
    case 2: return ExpectStatus(image->SetCrops(1, 1, 1, 1), E_NOTIMPL, "SetCrops of an embedded object");
    default: {
      // A rendering that cannot be read is refused only where the object is drawn, which says so then; the tests of
      // embedded objects show that.
      const int width = 1 + Below(8);
      return Refused(embedded->SetBmpRendering(MakeSampleImage(width, 2)->WriteMemBMP()));
    }
  }
}

// Sheets and views through the public interface.

// The sheets that the soak added; the two of the scene stay.
std::vector<VYRISheet_var> Soak::ListAddedSheets() const {
  std::vector<VYRISheet_var> added;
  for (const VYRISheet_var& sheet : ListSheets()) {
    if (sheet != drawing_.sheet && sheet != otherSheet_) added.push_back(sheet);
  }
  return added;
}

void Soak::EditSheet() {
  const VYRIDftDrawing_var drawing(drawing_.drawing);
  const VYRIDftSheet_var sheet(*Pick(ListSheets()));
  switch (Below(8)) {
    case 0: {
      VYRIDftSheet_var added;
      const char16_t* const name = Below(2) == 0 ? nullptr : u"Detail sheet";
      if (const HRESULT made = drawing->AddSheet(added, name, Below(2) == 0); FAILED(made)) return Refused(made);
      if (name != nullptr) Expect(VYRIAlias_var(added)->GetAlias() == name, "a sheet added with a name has another");
      return;
    }
    case 1: {
      const std::optional<VYRISheet_var> removed = Pick(ListAddedSheets());
      if (!removed) return ExpectStatus(drawing->RemoveSheet(nullptr), E_FAIL, "RemoveSheet of null");
      // As a user would, only when the command is offered.
      if (!VYRICmdAvailabilityMng_var(drawing_.drawing)->IsCommandAvailable(*removed, "Delete")) return Refused(E_FAIL);
      return Refused(drawing->RemoveSheet(*removed));
    }
    case 2: return Refused(sheet->RunSheetAction());
    case 3: {
      const std::array area{RealOr(-50, 50), RealOr(-50, 50), RealOr(10, 400), RealOr(10, 300)};
      if (Below(8) == 0) {
        return ExpectStatus(sheet->SetPrintArea(nullptr), E_INVALIDARG, "SetPrintArea of null", {"Bad argument type"});
      }
      if (std::ranges::all_of(area, [](double value) { return std::isfinite(value); }) && area[2] > 0 && area[3] > 0) {
        return Refused(sheet->SetPrintArea(area.data()));
      }
      // A zero extent is refused silently, any other bad value with a message.
      const bool isSilent =
          std::ranges::all_of(area, [](double value) { return std::isfinite(value); }) && area[2] >= 0 && area[3] >= 0;
      if (isSilent) return ExpectStatus(sheet->SetPrintArea(area.data()), E_INVALIDARG, "SetPrintArea of no extent");
      return ExpectStatus(sheet->SetPrintArea(area.data()), E_INVALIDARG, "SetPrintArea of a bad value",
                          {"Bad argument value"});
    }
    case 4: Refused(sheet->SetPrintAreaActivation(Below(2) == 0)); return Refused(sheet->SetGenViewsPosMode(Below(3)));
    case 5: Refused(sheet->SetSheetInteger(Below(2))); return Refused(sheet->SetSheetReal(RealOr(0.1, 4)));
    case 6: return RenameSheet(*Pick(ListSheets()));
    default: {
      // Options that are only stored, and the background view built again.
      Refused(sheet->ForwardSheetRequest(Below(3)));
      Refused(sheet->ForwardSheetRequestC(Below(2)));
      Refused(sheet->ForwardSheetRequestD(Below(6)));
      const int grid = Below(20);
      ExpectStatus(sheet->UnsupportedSheetRequest(grid, Below(2) == 0), E_NOTIMPL, "UnsupportedSheetRequest");
      Refused(drawing->ForwardDrawingRequestA(Below(4)));
      Refused(drawing->ForwardDrawingRequestB(Below(4)));
      ExpectStatus(drawing->UnsupportedDrawingRequest(), E_NOTIMPL, "UnsupportedDrawingRequest");
      return Refused(sheet->RunSheetObjectAction());
    }
  }
}

// As the user renames a sheet in the tree. A name that is empty gives the sheet back the name that it had from its
// creation; two sheets may bear one name.
void Soak::RenameSheet(const VYRISheet_var& sheet) {
  const VYRIAlias_var alias(sheet);
  constexpr std::array<const char*, 4> kNames{"", "Plan", "Coupe A-A", "Feuille 2"};
  const VYRUnicodeString name = Below(3) == 0 ? VYRUnicodeString(kNames[Below(static_cast<int>(kNames.size()))])
                                              : VYRUnicodeString("Sheet of step " + std::to_string(step_));
  alias->SetAlias(name);
  const VYRUnicodeString shown = alias->GetAlias();
  if (name.IsEmpty()) return Expect(!shown.IsEmpty(), "a sheet whose name is taken away has none");
  Expect(shown == name, "a renamed sheet goes by another name");
}

// A plain view on another sheet than the first, whose views the other edits work on, as the platform adds one.
void Soak::AddPlainView() {
  std::vector<VYRISheet_var> sheets = ListAddedSheets();
  sheets.push_back(otherSheet_);
  VYRIDftViewMakeUp_var makeUp;
  VYRIView_var added;
  if (FAILED(drawing_.factory->CreateViewWithMakeUp(makeUp))) return Refused(E_FAIL);
  makeUp->GetView(added);
  Refused(VYRIDftSheet_var(*Pick(sheets))->ForwardViewRequestA(added));
}

void Soak::EditView() {
  const std::vector<VYRIView_var> views = ListAllViews();
  const VYRIDftView_var view(*Pick(views));
  switch (Below(6)) {
    case 0: return AddPlainView();
    case 1: {
      // Only the plain views that the soak added to the other sheets go, not those of the scene.
      std::vector<VYRIView_var> removable;
      for (const VYRIView_var& each : views) {
        const VYRISheet_var sheet = each->GetSheet();
        if (sheet == drawing_.sheet || each == exploded_->view || each == blackBox_->view ||
            each == perforated_->view) {
          continue;
        }
        if (each != sheet->GetMainView() && each != sheet->GetBackgroundView()) removable.push_back(each);
      }
      if (const std::optional<VYRIView_var> removed = Pick(removable)) Refused(VYRDeleteFeature(*removed));
      return;
    }
    case 2: {
      if (Below(2) == 0) return Refused(view->Activate());
      // Through its sheet, which only takes its own views.
      const VYRIDftSheet_var sheet(*Pick(ListSheets()));
      return Refused(sheet->ForwardViewRequestB(view));
    }
    case 3: return Refused(view->SetViewName(Below(3) == 0 ? nullptr : (Below(2) == 0 ? u"A" : u"Coupe B-B")));
    case 4: {
      VYRISpecObject_var behaviour;
      return Refused(view->CreateGenerativeBehavior(behaviour));
    }
    default: {
      VYRIUnknownList_var components;
      constexpr std::array kAsked{kIid<VYRISpecObject>, kIid<VYRIDrwPicture>, kIid<VYRIDrwCalloutAccess>,
                                  kIid<VYRIDrwGenDrawShape>, kIid<VYRISheet>};
      return Refused(view->GetComponents(kAsked[Below(static_cast<int>(kAsked.size()))], components));
    }
  }
}

// Knowledge and owners.

// The name of a view, and the parameters that an element publishes, valuated with a value of either kind.
void Soak::ValuateParameter() {
  std::vector<VYRICkeParm_var> parameters;
  for (const VYRIView_var& view : Views()) {
    if (const VYRICkeParm_var name = VYRIInstance_var(view)->GetValue("ViewName")) parameters.push_back(name);
  }
  if (const std::optional<VYRBaseUnknown_var> element = Pick(ListElements())) {
    if (const VYRIInstance_var instance = *element) {
      if (instance->Type().name.IsEmpty()) Refused(E_FAIL);
      for (const VYRUnicodeString& name : VYRIInstanceAttributes_var(*element)->ListValueNames())
        instance->GetValue(name);
    }
    if (const VYRIParmPublisher_var publisher = *element) {
      for (const VYRICkeParm_var& published : publisher->ListParameters()) parameters.push_back(published);
    }
  }
  const std::optional<VYRICkeParm_var> parameter = Pick(parameters);
  if (!parameter) return;
  if (Below(2) == 0) return Refused((*parameter)->Valuate(RealOr(-10, 10)));
  Refused((*parameter)->Valuate(VYRUnicodeString(Below(2) == 0 ? "B" : "")));
}

// The owner name of an element, the generation's among others; and a standard given through any element.
void Soak::NameOwner() {
  const std::optional<VYRBaseUnknown_var> element =
      Pick(ListAnswering([](const VYRBaseUnknown_var& element) { return element->Answers<VYRIOwner>(); }));
  if (!element) return;
  const VYRIOwner_var owner(*element);
  constexpr std::array<const char16_t*, 3> kOwners{nullptr, u"GenDrw", u"Checker"};
  // No name is an empty one.
  ExpectStatus(owner->SetOwnerName(kOwners[Below(static_cast<int>(kOwners.size()))]), S_OK, "SetOwnerName");
  std::u16string name;
  VYRUnicodeString asString;
  ExpectStatus(owner->GetOwnerName(name), S_OK, "GetOwnerName");
  ExpectStatus(owner->GetOwnerName(asString), S_OK, "GetOwnerName");
}

// The vault links of a view of an assembly: the paths of its instances when the assembly is exploded, its documents
// and their time stamps when it is a black box. Each view refuses the other mode, and a view of no assembly both.
void Soak::LinkVault() {
  const std::array<const GeneratedView*, 3> views{&*exploded_, &*blackBox_, &*top_};
  const GeneratedView& view = *views[Below(static_cast<int>(views.size()))];
  VYRDftGenZRKToolbox::GetZRKMode(view.links);
  VYRDftGenZRKToolbox::CompareSessionAndPDMContext(drawing_.document, view.links);
  if (Below(6) == 0) {
    VYRIUnknownList_var failures;
    return ExpectStatus(VYRDftGenZRKToolbox::StoreAssemblyLinks(nullptr, failures), E_INVALIDARG,
                        "StoreAssemblyLinks of null");
  }
  if (Below(2) == 0) {
    VYRIUnknownList_var failures;
    return Refused(VYRDftGenZRKToolbox::StoreAssemblyLinks(view.hlr, failures));
  }
  if (Below(3) == 0) {
    // The stamp that the update compares, as of a few versions of the drawing's model.
    constexpr std::array kVersions{5015000, 5018002, 5020004, 52100};
    const int stampKind = Below(2);
    const int version = kVersions[Below(4)];
    VYRDftGenZRKToolbox::GetProductTimeStamp(view.product, stampKind, version, Below(2) == 0);
    VYRIProductInSession_var alternate;
    return Refused(VYRDftGenZRKToolbox::RetrieveAlternateProductFromBlackBoxLeaf(view.product, alternate));
  }
  // The black box's documents all have their time stamps.
  const HRESULT stored = VYRDftGenZRKToolbox::StoreDocLinks(view.hlr);
  if (&view != &*blackBox_) return ExpectStatus(stored, E_FAIL, "StoreDocLinks of a view of no black box");
  ExpectStatus(stored, S_OK, "StoreDocLinks of a black box");
}

// Standards and styles.

// The drawing's standard and its styles: a value of either, the style of an element given to it or taken from it, and
// another standard for the whole drawing, named through any element.
void Soak::EditStandard() {
  const VYRIDftStandard_var standard = VYRIDftElementWithStandard_var(drawing_.view)->GetStandard();
  if (!standard) return Refused(E_FAIL);
  const std::vector<VYRBaseUnknown_var> elements = ListElements();
  switch (Below(5)) {
    case 0: {
      constexpr std::array<const char*, 4> kStandards{"ISO", "ANSI", "ISO", "Unknown"};
      const std::optional<VYRBaseUnknown_var> element = Pick(elements);
      DRW_SET_STANDARD(element ? *element : VYRBaseUnknown_var(drawing_.view), kStandards[Below(4)]);
      return;
    }
    case 1: {
      struct Parameter {
        const char* objectType;
        const char* key;
        double low;
        double high;
      };
      constexpr std::array kParameters{
          Parameter{"AxisLine", "OverRunLength", 0, 10}, Parameter{"CenterLine", "OverRunLength", 0, 10},
          Parameter{"SectionCallout", "Arrows.Length", 1, 20}, Parameter{"SectionCallout", "Profile.Thickness", 1, 4},
          Parameter{"DetailCallout", "Corners.Length", 1, 20}};
      const Parameter& parameter = kParameters[Below(static_cast<int>(kParameters.size()))];
      const VYRIDftStyleManager_var styles(standard);
      VYRUnicodeString name;
      VYRIDftStyle_var style;
      if (FAILED(styles->GetDefaultStyleName(parameter.objectType, name)) ||
          FAILED(styles->GetStyle(name, parameter.objectType, style))) {
        style = styles->AddStyle("Soak", parameter.objectType);
      }
      const double value = RealOr(parameter.low, parameter.high);
      const HRESULT status = style->SetDouble(parameter.key, kStyleOccurrence, value);
      if (!std::isfinite(value)) return ExpectStatus(status, E_INVALIDARG, "SetDouble of a style");
      return Refused(status);
    }
    case 2: {
      int hatchings = 0;
      if (FAILED(standard->GetGroupSize("Patterns.hatching", hatchings)) || hatchings == 0) return Refused(E_FAIL);
      const int occurrence = 1 + Below(hatchings);
      if (Below(2) == 0) {
        const double pitch = RealOr(1, 5);
        const HRESULT status = standard->SetDouble("Patterns.hatching.pitch1", occurrence, pitch);
        if (!std::isfinite(pitch)) return ExpectStatus(status, E_INVALIDARG, "SetDouble of the standard");
        return Refused(status);
      }
      return Refused(standard->SetInteger("Patterns.hatching.linetype1", occurrence, 1 + Below(4)));
    }
    default: {
      std::vector<VYRBaseUnknown_var> styled;
      for (const VYRBaseUnknown_var& element : elements) {
        if (element->Answers<VYRIDftElementWithStyle>()) styled.push_back(element);
      }
      const std::optional<VYRBaseUnknown_var> element = Pick(styled);
      if (!element) return;
      const VYRIDftElementWithStyle_var withStyle(*element);
      VYRIDftStyle_var style;
      if (Below(3) == 0) return Refused(withStyle->CreateStyle("Soak", style));
      if (const HRESULT found = withStyle->GetStyle(style); FAILED(found)) return Refused(found);
      if (Below(2) == 0)
        return Refused(withStyle->GetStyleValues(style, DftStyleApplyMode::kAll, DftStyleApplyContext::kCreation));
      return Refused(withStyle->ApplyStyle(style, DftStyleApplyMode::kAll, DftStyleApplyContext::kUpgrade));
    }
  }
}

// What a client program reads, which must change nothing: the drawing's sheets and views, each one's values, the
// knowledge type of anything, the patterns and pictures, and which commands a sheet allows.
void Soak::ReadPublic() {
  // What the sheets show is drawn from the whole store, which only a run with checks affords to compare.
  const std::optional<Shot> before = isChecked_ ? std::optional(ShotAsShown()) : std::nullopt;
  const VYRIDftDrawing_var drawing(drawing_.drawing);
  VYRIUnknownList_var list;
  VYRIDftSheet_var activeSheet;
  VYRIDftView_var activeView;
  drawing->GetSheets(list);
  drawing->GetViews(list);
  Refused(drawing->GetActiveSheet(activeSheet));
  Refused(drawing->GetActiveView(activeView));

  const VYRISheet_var sheet = *Pick(ListSheets());
  const VYRIDftSheet_var publicSheet(sheet);
  VYRIDftDrawing_var owner;
  VYRIDftView_var fixed;
  double scale = 0;
  int number = 0;
  publicSheet->GetDrawing(owner);
  publicSheet->GetSheetReal(scale);
  publicSheet->GetSheetInteger(number);
  publicSheet->GetSheetViewA(fixed);
  publicSheet->GetSheetViewB(fixed);
  publicSheet->GetActiveView(fixed);
  publicSheet->GetViewMakeUps(list);
  Refused(publicSheet->GetGenViewsPosMode(number));
  VYRICmdAvailabilityMng_var(drawing_.drawing)->IsCommandAvailable(sheet, Below(2) == 0 ? "Delete" : "Cut");

  const VYRIDftView_var view(*Pick(ListAllViews()));
  std::u16string name;
  VYRBaseUnknown_var parameter;
  VYRIGenerSpec_var spec;
  VYRISpecObject_var behaviour;
  bool isActive = false;
  view->GetViewType(number);
  view->GetViewName(name);
  view->GetViewNameParameter(parameter);
  view->IsActive(isActive);
  Refused(view->GetGenerativeSpec(spec));
  Refused(view->GetGenerativeBehavior(behaviour));

  // Knowledge sees sheets, views, generated items and elements alike.
  std::vector<VYRBaseUnknown_var> instances{sheet, view};
  for (const VYRIDrawItem_var& item : exploded_->hlr->GetItems()) instances.emplace_back(item);
  for (const VYRIView_var& each : Views()) {
    for (const VYRISpecObject_var& callout : each->GetCallouts()) instances.emplace_back(callout);
  }
  for (const VYRBaseUnknown_var& element : ListElements()) instances.push_back(element);
  if (const VYRIInstance_var instance = *Pick(instances)) {
    instance->Type();
    instance->GetValue(Below(2) == 0 ? "InstanceNameGenItem" : "ViewName");
  }

  if (const std::optional<VYRBaseUnknown_var> element = Pick(ListElements())) ReadPatternAndPicture(*element);
  if (before) ExpectSame(*before, "after the reads");
}

void Soak::ReadPatternAndPicture(const VYRBaseUnknown_var& element) {
  if (const VYRIDrwAreaFill_var fill = element) {
    const VYRISpecObject_var pattern = fill->GetPattern();
    std::uint32_t color = 0;
    double real = 0;
    unsigned brightness = 0;
    bool zigZag = false;
    int count = 0;
    if (const VYRIDftHatchingPattern_var hatching = pattern) {
      hatching->GetHatchCount(count);
      const int hatch = Below(count + 1);
      hatching->GetOffset(hatch, real);
      hatching->GetPitch(hatch, real);
      hatching->GetLinetype(hatch, count);
      hatching->GetThickness(hatch, count);
      hatching->GetColor(hatch, color);
    }
    if (const VYRIDftDottingPattern_var dotting = pattern) {
      dotting->GetPitch(real);
      dotting->GetBrightness(brightness);
      dotting->GetZigZag(zigZag);
      dotting->GetColor(color);
    }
    if (const VYRIDftColoringPattern_var coloring = pattern) coloring->GetColor(color);
    if (const VYRIDftMotifPattern_var motif = pattern) {
      std::optional<std::u16string> name;
      motif->GetMotifName(name);
      // Where its image is looked for, which a caller tells by the path alone.
      VYRUnicodeString path;
      VYRDrwMotifPattern::SearchFullPath(name ? VYRUnicodeString(*name) : VYRUnicodeString(), path);
      ExpectStatus(motif->UnsupportedMotifRequest(), E_FAIL, "UnsupportedMotifRequest");
    }
  }
  if (const VYRIDrwImageBase_var picture = element) {
    double width = 0;
    double height = 0;
    bool locked = false;
    VYRMathPoint2D corners[4];
    picture->GetOriginalSize(width, height);
    picture->GetLockRatio(locked);
    picture->IsCurrentModelVersion();
    // Crops are stored as given; the corners refuse those that leave nothing, or that are negative.
    double top = 0;
    double bottom = 0;
    double left = 0;
    double right = 0;
    picture->GetSize(width, height);
    picture->GetCrops(top, bottom, left, right);
    const bool isFramed = width > 0 && height > 0 && std::min({top, bottom, left, right}) >= 0 &&
                          width > left + right && height > top + bottom;
    const HRESULT found = picture->GetPictureCorners(corners[0], corners[1], corners[2], corners[3]);
    if (!isFramed) return ExpectStatus(found, E_UNEXPECTED, "GetPictureCorners of a bad frame", {"PictureFrame.cpp"});
    Refused(found);
  }
}

// As the vault asks before it saves the drawing: whether the views of exploded assemblies agree on their products,
// then the context of the save, then what the drawing and its texts point to.
void Soak::SaveIntoVault() {
  const VYRIPDMDocumentIntegration1_var integration(drawing_.document);
  if (const HRESULT accepted = integration->AcceptPersistencyIntoPDM(""); FAILED(accepted)) return Refused(accepted);
  ReadPointedDocuments(integration);
  Refused(integration->InitDataBeforeSaveOperation());
  VYRUnicodeString linkType;
  VYRIPDMARPath_var path;
  ExpectStatus(integration->GetARPath(Below(3) - 1, linkType, path), E_FAIL, "GetARPath after the save");
  VYRIDocId_var document;
  ExpectStatus(integration->GetPointedDocId(Below(3) - 1, linkType, document), E_FAIL,
               "GetPointedDocId after the save");
  std::vector<VYRBaseUnknown_var> texts;
  for (const VYRBaseUnknown_var& element : ListElements()) {
    if (element->Answers<VYRIDrwText>()) texts.push_back(element);
  }
  if (const std::optional<VYRBaseUnknown_var> text = Pick(texts)) {
    // A datum target is a text that keeps no links of its own.
    const VYRIPDMDocumentIntegration1_var pointing(*text);
    if (!pointing) return;
    int count = 0;
    VYRTime time;
    Refused(pointing->GetPointedDocumentCount(count));
    if (count > 0) Refused(pointing->GetPointedDocTimeStamp(Below(count + 1), time));
  }
}

// What the vault reads of the drawing's lists before the save: an open document at each position, each named once, with
// the type of the drawing's links. A position outside the list, negative or past its end, is refused; the drawing lists
// no paths of its own.
void Soak::ReadPointedDocuments(const VYRIPDMDocumentIntegration1_var& integration) {
  constexpr int kMostDocuments = 64;
  std::vector<std::string> identifiers;
  for (int position = -1; position < kMostDocuments; ++position) {
    VYRUnicodeString linkType;
    VYRIDocId_var document;
    const HRESULT status = integration->GetPointedDocId(position, linkType, document);
    if (position < 0 || status == E_INVALIDARG) {
      ExpectStatus(status, E_INVALIDARG, "GetPointedDocId outside the list");
      if (position < 0) continue;
      break;
    }
    ExpectStatus(status, S_OK, "GetPointedDocId");
    if (FAILED(status)) break;
    Expect(document && document->GetDocument() && linkType == VYRUnicodeString("VYRDrwZRKLink"),
           "the drawing points to a document that is not open, or by another type of link");
    if (!document) break;
    Expect(std::ranges::find(identifiers, document->GetIdentifier()) == identifiers.end(),
           "the drawing points to a document twice");
    identifiers.push_back(document->GetIdentifier());
  }
  Expect(!identifiers.empty(), "the drawing points to none of the documents that its views show");
  VYRUnicodeString linkType;
  VYRIPDMARPath_var path;
  ExpectStatus(integration->GetARPath(Below(2) - 1, linkType, path), E_INVALIDARG, "GetARPath of an empty list");
}

// Copy and paste.

// A few elements, each of any kind, into a view of another sheet or onto a sheet, whose current view takes them; now
// and then a callout, and now and then a whole plain view, which only a sheet takes.
void Soak::PasteAcross() {
  if (Below(10) == 0) {
    std::vector<VYRIView_var> plain;
    for (const VYRIView_var& view : ListAllViews()) {
      if (view->GetViewType() == ViewType::kPlain && !VYRGetHlrView(view)) plain.push_back(view);
    }
    const std::optional<VYRIView_var> view = Pick(plain);
    if (!view) return;
    if (Below(4) == 0) {
      return ExpectStatus(VYRDrwCopyAndPaste({*view}, *Pick(Views())).Size() == 0 ? E_FAIL : S_OK, E_FAIL,
                          "a paste of a view into a view");
    }
    if (VYRDrwCopyAndPaste({*view}, *Pick(ListSheets())).Size() == 0) Refused(E_FAIL);
    return;
  }
  const std::vector<VYRBaseUnknown_var> elements = ListElements();
  VYRListValVYRBaseUnknown_var selection;
  for (int count = 1 + Below(3); count > 0; --count) {
    if (const std::optional<VYRBaseUnknown_var> element = Pick(elements)) selection.Append(*element);
  }
  // Now and then a callout of a section, a projection or a detail, alone or with the rest: its operator keeps one
  // callout, so a copy that finds it in another view goes, and one that takes its place draws the operator where it
  // now lies. A copy of a break's callout stays wherever it goes, and draws the break lines as they come to be.
  if (Below(4) == 0) {
    if (const std::optional<VYRIDrwCallout_var> callout = Pick(ListCallouts())) {
      if (Below(2) == 0) selection.RemoveAll();
      selection.Append(VYRBaseUnknown_var(*callout));
    }
  }
  if (selection.Size() == 0) return;
  VYRBaseUnknown_var target;
  if (Below(2) == 0) {
    target = *Pick(ListSheets());
  } else {
    target = *Pick(ListAllViews());
  }
  const VYRListValVYRBaseUnknown_var pasted = VYRDrwCopyAndPaste(selection, target);
  // A sheet whose current view went has nowhere to put what is no view; a picture says so, once however often it is
  // picked.
  if (!VYRGetPasteView(target)) {
    std::vector<VYRBaseUnknown_var> pictures;
    for (const VYRBaseUnknown_var& element : selection) {
      if (element->Answers<VYRIDrwPicture>() && std::ranges::find(pictures, element) == pictures.end()) {
        pictures.push_back(element);
        TakeMessage("a paste onto a sheet without current view", "No view to paste");
      }
    }
    return ExpectStatus(pasted.Size() == 0 ? E_FAIL : S_OK, E_FAIL, "a paste onto a sheet without current view");
  }
  if (pasted.Size() == 0) Refused(E_FAIL);
}
