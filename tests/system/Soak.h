#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "host/drawing/embedded/VYRIInsertedObject.h"
#include "host/drawing/interfaces/elements/VYRIDftPattern.h"
#include "host/drawing/interfaces/elements/VYRIDrwAreaFill.h"
#include "host/drawing/interfaces/elements/VYRIDrwCallout.h"
#include "host/features/parameters/VYRICkeParm.h"
#include "host/sketch/constraints/VYRICst.h"
#include "host/sketch/interfaces/IDMGeometry2D.h"
#include "host/solid/vault/VYRIPDMIntegration.h"
#include "host/system/session/VYRApplication.h"
#include "host/system/session/VYRSysLog.h"
#include "tests/support/GeneratedView.h"
#include "tests/support/VYRDrawingTest.h"
#include "tests/support/VYRTest.h"
#include "tests/system/SoakRecord.h"

// A drawing with drawn and generated views that takes random edits of every kind. The seed alone decides which edit
// comes next and on what, so a run repeats exactly. Each edit but undo, redo and idle work is one transaction; after
// each the document is walked, and a link that dangles or a real that is not finite is reported with the seed, the
// step and the edit.
//
//   Soak soak(7);
//   const Soak::Shot first = soak.Snapshot();
//   soak.Run(300);
//   soak.ExpectToUndoAndRedoAll(first);
class Soak {
 public:
  explicit Soak(std::uint32_t seed);
  ~Soak() = default;
  Soak(const Soak&) = delete;
  Soak& operator=(const Soak&) = delete;

  void Run(int steps);
  // Without the walk of the store after each step, for a benchmark.
  void RunUnchecked(int steps);
  // Points in a view of their own, which no edit picks, until the document holds that many features.
  void AddFeaturesAside(int features);
  // The store and the render record of every sheet, the record kept as values: a check that two are the same writes
  // the record out only where they differ, since writing out every item of a large fill costs far more than its render.
  struct Shot {
    std::string store;
    ShownRecord shown;
  };
  // Drawn afresh.
  Shot Snapshot() const;
  // As the sheets show it now.
  Shot ShotAsShown() const;
  // Redoes what is undone, undoes every step down to the state of `first`, then redoes them all again. What the
  // sheets show is checked against what they show when drawn afresh, after each undo and redo or, since that costs a
  // render of the whole drawing at each, only after the last.
  enum class Displays { kAtTheEnds, kAtEachStep };
  void ExpectToUndoAndRedoAll(const Shot& first, Displays displays = Displays::kAtEachStep);
  // Forgets the history, so that a long run holds only the steps since. The drawing is settled first.
  void ForgetHistory();

  // What the sheets show, with or without what reads the part: a view's generated items and what rests on them
  // through a connector, kept as values, which compare without being written out.
  enum class PartReaders { kLeftOut, kIncluded };
  ShownRecord Shown(PartReaders partReaders) const;
  int CountFeatures() const;
  std::string Svg() const;
  int StepsDone() const { return step_; }
  // After a dangling link, a real that is not finite, or an undo or redo that failed or missed its state.
  bool IsBroken() const { return broken_; }
  // How often each edit ran, failed and raised, for a report.
  std::string Tally() const;
  // Takes what the system log got and what the edits raised, each text once with its count.
  std::map<std::string, int> TakeLog();

 private:
  struct Edit {
    const char* name;
    void (Soak::*apply)();
    int weight;
    // Outside a transaction: the user asks for it, or the application does it when idle.
    bool isTransaction = true;
  };
  struct Count {
    int runs = 0;
    int refusals = 0;
    int errors = 0;
  };
  static const Edit kDelete;
  // Every edit, in a fixed order: those of drawn geometry and its dress-up, then each group of its own file.
  static const std::vector<Edit>& Edits();
  static std::vector<Edit> DrawnEdits();
  static std::vector<Edit> ViewEdits();
  static std::vector<Edit> DressUpEdits();
  static std::vector<Edit> InterfaceEdits();
  static std::vector<Edit> AttachmentEdits();
  static std::vector<Edit> FillEdits();
  static std::vector<Edit> PictureEdits();
  static std::vector<Edit> FactoryEdits();
  static std::vector<Edit> LineEdits();
  static std::vector<Edit> ServiceEdits();

  // The scene that the edits start from.
  void DrawPlate();
  void GenerateViews();
  void AddSectionAndDetail();
  void PlaceComponent();
  // What each group of edits adds to the scene, in the order of the groups.
  void AddViewScene();
  void AddDressUpScene();
  void AddFlange();
  void AddKnob();
  void AddLeaningPin();
  void AddCloseDetails();
  GeneratedView MakeCloseDetail(const GeneratedView& parent, const VYRMathPoint2D& center, VYRIView_var& profile);
  void CutPinAligned();
  bool IsPinCutAsMade() const;
  void AddInterfaceScene();
  void AddPatternSamples();
  void AddAttachmentScene();
  void AddFillScene();
  void AddPictureScene();
  void AddFactoryScene();
  void AddServiceScene();

  // The edits.
  void DrawCircle();
  void DrawLine();
  void MarkCenter();
  void FillAround();
  void WriteNote();
  void Dimension();
  void PlaceDitto();
  void PlacePicture();
  void MoveCircle();
  void MoveElement();
  void Delete();
  void ChangePart();
  void UpdateViews();
  void RunIdle();
  void Paste();
  void Isolate();
  void StoreDefault();
  void CreateFromDefault(const VYRBaseUnknown_var& model);
  void Undo();
  void Redo();
  // Updates the generated views and runs the idle work, as a step of its own.
  void Settle();

  // The edits of generated views, their operators and callouts (SoakViews.cpp).
  void ShapeView();
  void MoveAxisUnderSection(const VYRIView_var& view);
  void ChangeViewOptions();
  void PlaceView();
  void RemoveOperator();
  void TurnClipping(const VYRIView_var& view, const VYRISpecObject_var& detail);
  void BreakView();
  bool BreakAcross(const VYRIView_var& view, bool isBad);
  void AskWhetherDetailReachesBreak();
  void UpdateEveryView();
  void DimensionGeneratedView();
  void MarkOperator();
  void MoveCalloutArrow();
  void MoveCalloutText();
  void ChangeCalloutLook();
  void LabelDetailSimply();
  VYRIDrwCallout_var MarkPolygonDetail();
  // A simple text in place of the callout's first or second label.
  void LabelSimply(const VYRIDrwCallout_var& callout, bool isFirst);
  void ApplyCalloutStyle();
  void EmbedViewStyle();
  void ReadViewSpec();
  void BoundSectionByPart();
  void ReadOperator(const VYRISpecObject_var& viewOperator);
  void AskToolboxAbout(const VYRIView_var& view);
  void PositionView();
  void PlaceOnOlderView();
  void ExpectPicturesOutOfReachToSayItIfAny(const VYRIView_var& view);
  void SwitchViewStyles();
  void CutAndPaste();
  void CutCallout();
  void PasteGeneratedView();
  void RegisterOperator(const VYRIGenerSpec_var& spec, const VYRBaseUnknown_var& profile, const VYRIView_var& parent,
                        bool quick, bool isBad);
  void NameCalloutView(const VYRIDrwCallout_var& callout, bool isBad);
  // Expects a bad argument to be refused with the answer that the call states, and to change nothing.
  void ExpectRefused(const std::function<HRESULT()>& call, HRESULT stated, const char* what);
  // The generated views of the sheet, those that the edits made, and the callouts of all.
  std::vector<VYRIView_var> GeneratedViews() const;
  std::vector<VYRIView_var> ShapedViews() const;
  std::vector<VYRIDrwCallout_var> ListCallouts() const;
  // The operators of every generated view.
  std::vector<VYRISpecObject_var> ListOperators() const;
  // Whether this call gets a bad argument, and which real.
  bool IsBad();
  double BadReal();
  void TryBad(const std::function<HRESULT()>& call);
  void IgnoreIfBad(bool isBad, const std::function<void()>& call);
  // Runs a call that tells whether it had to change nothing, and reports a change if so.
  void ExpectNoChange(const std::function<bool()>& call, const char* when);
  VYRMathPoint2D PointIn(const VYRIView_var& view);
  VYRI2DWFFactory_var StartProfileOn(const VYRIView_var& parent);

  // The edits of axis lines, associative annotations, patterns, components, arrows and constraints
  // (SoakDressUp.cpp).
  void DrawAxisLine();
  void DrawCenterLineOrThread();
  void SetOverruns();
  void ChangeCenterLineOrThread();
  void StretchCenterLine(const VYRBaseUnknown_var& centerLine);
  void MirrorOrScaleLine();
  void AttachAnnotation();
  void ChangeAttachment();
  void MakeComponent();
  void PlaceAnyDitto();
  void MoveDitto();
  void Rename();
  void GiveDittoALeader();
  void RemoveDittoLeaderByNumber();
  void ExplodeDitto();
  void DrawArrow();
  void RestyleArrow();
  void LendConstructionLines();
  void Constrain();
  void DimensionDressUpLine();
  void PasteLineOnto();
  void IsolateProjection();
  void ReworkFlange();
  void UpdateComponent();
  void MediateDressUp();
  void RemoveThroughDressUp();
  void CopyOrIsolateConstraint();
  void RepointConstraint();
  void DressTurnedFace();
  void DressFaceSeenOnce();
  void RequestAxisLine();
  void WorkHybridConstraint();
  void MakeHybridConstraint();
  void RepointHybridConstraint(const VYRICst_var& constraint);
  void ExpectStatusOfAnalysis(const VYRICst_var& constraint);
  // What the dress-up edits pick from, beyond ListElements.
  std::vector<VYRBaseUnknown_var> ListAttachable(const VYRIView_var& view);
  std::vector<VYRBaseUnknown_var> ListComponents() const;
  std::vector<VYRBaseUnknown_var> ListDittos() const;
  std::vector<VYRBaseUnknown_var> ListDressUpLines() const;
  std::vector<VYRBaseUnknown_var> ListCurvesOf(const VYRIView_var& view) const;
  VYRIView_var GeneratedViewOr(const VYRIView_var& flangeView);
  // A bad argument, or none, once in a few draws: NaN, an infinity, a value far off, or its opposite.
  double OddOr(double value);
  // Takes from the log what an edit provoked on purpose, since a refusal of a bad argument may be reported.
  void ExpectReported(const char* text);

  // The edits through the public interfaces, of pictures, and copy and paste across views and sheets
  // (SoakInterfaces.cpp).
  void RestylePattern();
  void GiveNewPattern(const VYRIDrwAreaFill_var& fill);
  void ReadPattern();
  void ReadHatches(const VYRIDftHatchingPattern_var& hatching);
  void ChoosePattern();
  void SetMaterial();
  void MapPatterns();
  void EditPicture();
  void ChangePicture(const VYRBaseUnknown_var& element);
  void EmbedObject();
  void EditEmbeddedObject(const VYRIOleInsertedObject_var& embedded);
  void EditSheet();
  void EditView();
  void ValuateParameter();
  void NameOwner();
  void LinkVault();
  void PasteAcross();
  void EditStandard();
  void ReadPublic();
  void ReadPatternAndPicture(const VYRBaseUnknown_var& element);
  void SaveIntoVault();
  void ReadPointedDocuments(const VYRIPDMDocumentIntegration1_var& integration);
  void RenameSheet(const VYRISheet_var& sheet);
  // A real between the bounds, or now and then one that a caller may give by mistake: NaN, infinite, 0, negative or
  // huge.
  double RealOr(double low, double high);
  // For bad input whose answer is stated: the status, and the messages that the call logs.
  void ExpectStatus(HRESULT status, HRESULT stated, const char* call,
                    std::initializer_list<std::string_view> messages = {});
  // Takes what a call said from the log, which should have it.
  void TakeMessage(const char* call, std::string_view message);
  std::vector<VYRBaseUnknown_var> ListAnswering(bool (*answers)(const VYRBaseUnknown_var&)) const;
  std::vector<VYRISheet_var> ListSheets() const;
  std::vector<VYRISheet_var> ListAddedSheets() const;
  // A plain view on another sheet than the first, whose views the other edits work on, as the platform adds one.
  void AddPlainView();
  std::vector<VYRIView_var> ListAllViews() const;

  // The edits of attachments to every kind of reference, and of what rests on them (SoakAttachments.cpp).
  void AttachToDimension();
  void AttachAtHotPoint();
  void AttachAtFrameHotPoint();
  void AttachAtCrossing();
  void AttachAcrossFace();
  void RestOnPartPoint();
  void ReanchorAttachment();
  void ReaimOrientation();
  void IsolateAttachment();
  void ChangeAttachedReference();
  void ReadReference();
  void AttachAtRarerReference();
  void AttachToCellBehindItem(bool toVertex);
  void AttachToArcOfAngle();
  void AskItemsWhatTheyStandFor();
  void AttachToEllipseAt(bool throughOrigin);
  void AttachToWhatCannotHoldIt();
  std::vector<const GeneratedView*> PartViewsToAnnotate() const;
  VYRMathPoint2D PointNear(const VYRIView_var& view);
  VYRBaseUnknown_var PickOfAnyKind(const std::vector<VYRBaseUnknown_var>& elements);
  void ExpectReferenceNotes();

  // The edits of area fills (SoakFills.cpp).
  void FillGeneratedArea();
  void FillClosedCurve();
  void PaintFill();
  void StyleFill();
  void StyleFill(const VYRBaseUnknown_var& fill);
  void PasteFillOntoCurve();
  void ExplodePaintedDitto();
  void FillAmongManyCurves();
  void FillAcrossOverlapOrSeam();
  void LayVectorMotif();
  void NamePatternAtLength();
  void FillFromBreakElements();
  void GivePatternAsValue();
  void DotFillOfManyPoints();
  void AddRooms();
  // Whether the rooms stand as drawn, alone in their view.
  bool AreRoomsAsDrawn() const;
  // A dotting's values as a client program reads them through the public interface; each read is expected to work.
  struct DottingValues {
    double pitch = 0;
    unsigned brightness = 0;
    bool zigZag = false;
    std::uint32_t color = 0;

    bool operator==(const DottingValues&) const = default;
  };
  DottingValues ReadDotting(const VYRIDftDottingPattern_var& dotting);
  // A dotting too fine for its fill is refused as the fill is drawn; the client then gives it a coarser pitch. Whether
  // it was refused.
  bool CoarsenTooFineDotting(const VYRIDrwAreaFill_var& fill);
  // After every edit: a dotting that the edit left too fine for its fill, wherever it is, is taken back the same way.
  void TakeBackTooFineDottings();

  // The edits of pictures and embedded objects beyond their placement, and of what the vault asks of a drawing
  // (SoakPictures.cpp).
  void PlaceVectorPicture();
  void ReadPicture();
  void RenamePicture();
  void FollowPicture();
  void ShowObjectAsIcon();
  void StampFromVault();
  void PointTextToPart();
  // The edits through the annotation factories of views, the drafting factory, and what callouts and colours take
  // from outside (SoakFactories.cpp).
  void AnnotateView();
  void DimensionThroughFactory(const VYRIView_var& view, bool isBad);
  void AskModelerForTheUnmade();
  void AskDrawingForFactory();
  void MakeDraftingFeature();
  void RelateViews();
  void MarkOperatorUnstyled();
  void TakeCalloutStyle();
  void SubstituteColor();
  void AddStyledSheet();
  void ReadKnowledgeTypes();

  // The edits of axis lines, center lines and threads through their own interfaces, and of the pieces of lines and
  // callouts that a pick or a path names (SoakLines.cpp).
  void ReadLine();
  void ReadThread(const VYRBaseUnknown_var& thread);
  void ReadArrow();
  void ReshapeThread();
  void RepointThreadAtFace(const VYRBaseUnknown_var& thread);
  void SetGeneratedAxisLineUpFromFace();
  void PickPiece();
  void UsePiece(const VYRBaseUnknown_var& path, const VYRIView_var& view);
  void RebuildLine();
  void DrawLineOnRarerFace();
  void DrawAskewAxisLine();
  void DrawAxisLineOnEdgePiece(const VYRIView_var& view);
  std::vector<VYRBaseUnknown_var> EdgePiecesIn(const VYRIView_var& view) const;
  void ReadResolvedReference();
  void GroupDimensions();
  // A path to a piece of a line or a callout of the view, picked where it is drawn or asked of the element; null now
  // and then, when the pick finds none.
  VYRBaseUnknown_var PathToPiece(const VYRIView_var& view);

  // The edits of what a class answers without serving it, of components whose texts each ditto owns or that lie on no
  // sheet, of texts that show again with their dimension, and of work at another scale of the session
  // (SoakServices.cpp).
  void AskWhatIsNotServed();
  void AskVaultWhatIsNotServed();
  void AskProjectedCurveWhatIsNotServed();
  VYRBaseUnknown_var PickProjectedCurve();
  void EvaluateProjectedCurve();
  void ExpectCurvatureOf(const VYRBaseUnknown_var& geometry, const VYRMathPoint2D& point, const VYRMathVector2D& normal,
                         double curvature);
  void ProjectOntoLine(const IDMCurve2D_var& line, const VYRMathPoint2D& start, const VYRMathPoint2D& end);
  void RepointLineOrCallout();
  void MakeTextModifiable();
  void PlaceUnsheetedDitto();
  void MediateTiedTexts();
  void WorkAtSessionScale();

  // What an edit may pick: the selectable elements of all views, and the circles drawn or generated.
  std::vector<VYRBaseUnknown_var> ListElements() const;
  std::vector<VYRBaseUnknown_var> ListCircles(bool withGenerated) const;
  std::vector<VYRIView_var> Views() const;

  const Edit& PickEdit();
  void Apply(const Edit& edit);
  void Refused(HRESULT status);
  void NoteLog();
  void Note(const std::string& text);
  void ExpectSoundStore();
  void ExpectSoundStore(const VYRDocument_var& document);
  void ExpectDisplayFollows();
  // Reports a fault where it was found, and ends the run.
  void Expect(bool holds, const std::string& fault);
  void ExpectSame(const Shot& expected, const std::string& when);
  void ExpectSame(const std::string& expected, const std::string& actual, const std::string& when);
  void ExpectSame(const ShownRecord& expected, const ShownRecord& actual, const std::string& when);
  void ExpectToShowWhatIsDrawnAfresh(const std::string& when);
  void DropRepresentations() const;
  std::string Where() const;

  int Below(int bound) { return static_cast<int>(random_() % static_cast<std::uint32_t>(bound)); }
  // In tenths, so that the values do not depend on how a library turns bits into a real.
  double Between(double low, double high) { return low + Below(static_cast<int>((high - low) * 10) + 1) / 10.0; }
  VYRMathPoint2D PointInPlate() { return {Between(-60, 60), Between(-40, 40)}; }
  template <class T>
  std::optional<T> Pick(const std::vector<T>& items) {
    if (items.empty()) return std::nullopt;
    return items[Below(static_cast<int>(items.size()))];
  }

  std::uint32_t seed_;
  std::mt19937 random_;
  int step_ = 0;
  // Every how many steps the display is compared with the display drawn afresh; VYR_SOAK_DISPLAY_EVERY sets it.
  int displayCheckEvery_ = 0;
  bool broken_ = false;
  // Whether the run checks the store after each step, and so may afford a snapshot or a count of its features around a
  // bad call.
  bool isChecked_ = true;
  // The view of the points added aside, if any, which the lists of views leave out.
  VYRIView_var aside_;
  const char* current_ = "scene";
  // What the current edit may raise, as the answer of its operation to what it was given.
  const char* expectedRaise_ = nullptr;
  std::map<std::string, Count> counts_;
  std::map<std::string, int> logged_;
  int weightSum_ = 0;

  VYRLogCapture log_;
  VYRApplication application_;
  VYRTestDrawing drawing_;
  std::optional<GeneratedView> top_;
  std::optional<GeneratedView> section_;
  std::optional<GeneratedView> detail_;
  VYRISpecObject_var component_;

  // The state of the groups of edits, in the order of the groups.
  // An auxiliary view of the top view, and the part from the front, broken.
  std::optional<GeneratedView> auxiliary_;
  std::optional<GeneratedView> front_;
  std::vector<VYRISketch_var> partSketches_;
  // Another drawing, into which generated views are pasted.
  std::optional<VYRTestDrawing> elsewhere_;
  // A flange from above and from the front, whose views make their own dress-up, and the thread of its hub.
  std::optional<GeneratedView> flange_;
  std::optional<GeneratedView> flangeSide_;
  VYRISpecObject_var hubThread_;
  // A knob from the front and from below: a dome, a turned band, a groove and a tip.
  std::optional<GeneratedView> knob_;
  std::optional<GeneratedView> knobBelow_;
  // The tool of the knob that holds its mark.
  VYRIBasicTool_var knobMarks_;
  // A pin that leans in the top view, from above and cut by an aligned section whose second leg runs along it.
  std::optional<GeneratedView> pinTop_;
  std::optional<GeneratedView> pinCut_;
  // Details so close about the rim of the flange and the top of the knob's band that each face there keeps one item:
  // the rim its silhouette, the dome and the band the edge between them.
  std::optional<GeneratedView> rimDetail_;
  std::optional<GeneratedView> domeDetail_;
  VYRIView_var rimProfile_;
  VYRIView_var domeProfile_;
  VYRISheet_var otherSheet_;
  std::optional<GeneratedView> exploded_;
  std::optional<GeneratedView> blackBox_;
  VYRISpecObject_var material_;
  VYRISpecObject_var mappingTable_;
  // Texts framed in each shape that offers the points of its box in a way of its own, and a datum target; the frame
  // that a text takes next to offer its hot points.
  std::vector<VYRBaseUnknown_var> framedTexts_;
  std::size_t frameInTurn_ = 0;
  // The rarer reference that a text rests on next, and the argument that it should not be given next.
  int rarerInTurn_ = 0;
  int badInTurn_ = 0;
  // A hatched ring, a component of its own, and a plate of many holes from above.
  VYRISpecObject_var ring_;
  std::optional<GeneratedView> perforated_;
  // Rooms among more curves than a search takes without preselection, each curve with its box as drawn, and the room
  // whose seed a search takes next; and vector pictures in files, for motifs, with a file that holds no picture.
  VYRIView_var rooms_;
  std::vector<std::pair<VYRBaseUnknown_var, VYRMathBox2D>> roomCurves_;
  std::size_t roomInTurn_ = 0;
  // The figure of curves that overlap a circle or meet its seam that a search takes next, the outline of many points
  // that a dotting takes next, and whether the next dotting given as a value is too fine for its fill.
  int figureInTurn_ = 0;
  int dottedInTurn_ = 0;
  int tooFineInTurn_ = 0;
  VYRTempFolder motifFolder_;
  // A second view of the exploded assembly, and a part of the vault with parameters that texts may show.
  std::optional<GeneratedView> explodedAgain_;
  VYRIPrtPart_var vaultPart_;
  std::vector<VYRICkeParm_var> partParameters_;
  // The features that the drafting factory made and that nothing holds, oldest first; the creator, the road to an
  // annotation and to a dimension that the factories take next, and the sketch of the part that a section follows
  // next.
  std::vector<VYRISpecObject_var> made_;
  int madeInTurn_ = 0;
  int annotationInTurn_ = 0;
  int dimensionRoad_ = 0;
  int followedInTurn_ = 0;
  // The container of the components that lie on no sheet.
  VYRIContainer_var mirror_;
  // The number of a ditto's leader that is asked to go next.
  int leaderNumberInTurn_ = 0;
};
