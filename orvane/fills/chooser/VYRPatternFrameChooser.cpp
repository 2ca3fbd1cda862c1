/*
 * Lays out a filter, a viewer and two page buttons, and fills the viewer with one cell per
 * pattern. A change of filter asks the table for the matching positions and restarts at the first
 * page, while the buttons move through the same list. Both ways end in TracePage, which drops the
 * choice and the old cells, makes new ones and updates the viewer and buttons. The cells and the
 * viewer's window share a coordinate system with its origin in the middle of the viewer. Build
 * must create the viewer and the buttons before the first page is traced.
 */
#include "orvane/fills/chooser/VYRPatternFrameChooser.h"

#include "host/system/session/VYRMsgCatalog.h"

namespace {

using Axis = VYRDlgAttachment::Axis;
using Side = VYRDlgAttachment::Side;

constexpr const char* kResourceName = "VYRPatternFrameChooser";
constexpr std::size_t kSpacerWidth = 4;
constexpr std::size_t kFillerWidth = 23;

struct FilterLine {
  const char* messageKey;
  PatternType type;
};

// The order is that of the lines in the combo box, since ModifType uses the selected line as an
// index here. The first entry matches the filter that a new chooser starts with.
constexpr std::array<FilterLine, 5> kFilterLines{{{"TypeAllTypes", PatternType::kAll},
                                                  {"TypeHatching", PatternType::kHatching},
                                                  {"TypeDotting", PatternType::kDotting},
                                                  {"TypeColoring", PatternType::kColoring},
                                                  {"TypePicture", PatternType::kMotif}}};

VYRDialog_var AddBlankLabel(const VYRDialog_var& parent, std::size_t width) {
  return VYRMake<VYRDlgLabel>(parent, std::string(width, ' '));
}

void SetSensitive(VYRDialog& control, bool sensitive) {
  control.SetSensitivity(sensitive ? DialogSensitivity::kSensitive : DialogSensitivity::kInsensitive);
}

}  // namespace

VYRPatternFrameChooser::VYRPatternFrameChooser(const VYRPatternTable* table, const VYRDialog_var& parent,
                                               std::string name, VYRDlgStyle style, float width, float height,
                                               int columns, int rows, const PatternCellOptions& cellOptions)
    : VYRFrmDialog(parent, std::move(name), style),
      table_(table),
      width_(static_cast<int>(width)),
      height_(static_cast<int>(height)),
      columns_(columns),
      rows_(rows),
      cellOptions_(cellOptions) {}

// The cells' bags must leave the viewer while the viewer handle still exists. Without a call to
// Build there are no cells, so the missing viewer is not touched.
VYRPatternFrameChooser::~VYRPatternFrameChooser() { ReleaseCells(); }

void VYRPatternFrameChooser::Build() {
  const VYRDialog_var filter = BuildFilter();
  viewer_ = VYRMake<VYR2DViewer>(this, "Viewer2D", kPlainViewerStyle, width_, height_);
  viewer_->SetIndicator(false);
  const VYRDialog_var buttons = BuildButtons();
  Attach({Axis::kVertical, 0, Side::kStart, {filter, AddBlankLabel(this, kSpacerWidth), viewer_, buttons}});

  QueryPage();
  // Without a table, QueryPage returns before it traces a page. This call then makes both buttons
  // insensitive, as the list of positions is empty.
  UpdateButtons();
  SetVisibility(DialogVisibility::kShown);
  // The callbacks come last, when the controls they use exist and the first page is in place.
  ConnectControls();
}

std::string VYRPatternFrameChooser::GetResourceFilename(int level) const {
  // Level 0 names this class's own resource. Higher levels go to the base class, counted from 0
  // again.
  return level <= 0 ? kResourceName : VYRFrmDialog::GetResourceFilename(level - 1);
}

void VYRPatternFrameChooser::AddPatternViewer(VYR2DBagRep* parent, const VYRPatternVisu* pattern,
                                              const VYRMathPoint2Df& lowerLeft, const VYRMathPoint2Df& upperRight,
                                              PreviewColorMode colorMode) {
  if (parent == nullptr) return;
  // The preview has a bag of its own, so it is a single child of the parent. A null pattern still
  // adds that bag, but empty.
  const auto preview = std::make_shared<VYR2DBagRep>();
  VYRPatternCell::AddDraw(pattern, lowerLeft, upperRight, preview.get(), colorMode);
  parent->AddChild(preview);
}

VYRDialog_var VYRPatternFrameChooser::BuildFilter() {
  VYRDialog_var frame = VYRMake<VYRDlgFrame>(this, "FilterFrame", kPlainFrameStyle);
  const VYRDialog_var label = VYRMake<VYRDlgLabel>(frame, "FilterLabel");
  combo_ = VYRMake<VYRDlgCombo>(frame, "FilterCombo", kDropDownComboStyle);
  frame->Attach({Axis::kHorizontal, 0, Side::kCenter, {label, AddBlankLabel(frame, kSpacerWidth), combo_}});

  for (const FilterLine& line : kFilterLines) {
    combo_->SetLine(VYRMsgCatalog::BuildMessage(kResourceName, line.messageKey));
  }
  return frame;
}

VYRDialog_var VYRPatternFrameChooser::BuildButtons() {
  VYRDialog_var frame = VYRMake<VYRDlgFrame>(this, "PushFrame", kPlainFrameStyle);
  previous_ = VYRMake<VYRDlgPushButton>(frame, "Previous");
  next_ = VYRMake<VYRDlgPushButton>(frame, "Next");
  const VYRDialog_var spacer = AddBlankLabel(frame, kSpacerWidth);
  // Each button is as wide as the filler above it.
  const VYRDialog_var leftFiller = AddBlankLabel(frame, kFillerWidth);
  const VYRDialog_var rightFiller = AddBlankLabel(frame, kFillerWidth);

  frame->Attach({Axis::kVertical, 0, Side::kStart, {leftFiller, previous_}});
  // The filler and the button share this right edge as well as the left one above, which is what
  // gives the button its width.
  frame->Attach({Axis::kVertical, 5, Side::kEnd, {leftFiller, previous_}});
  frame->Attach({Axis::kVertical, 10, Side::kStart, {spacer}});
  frame->Attach({Axis::kVertical, 15, Side::kStart, {rightFiller, next_}});
  frame->Attach({Axis::kVertical, 20, Side::kEnd, {rightFiller, next_}});
  frame->Attach({Axis::kHorizontal, 0, Side::kCenter, {leftFiller, spacer, rightFiller}});
  frame->Attach({Axis::kHorizontal, 5, Side::kCenter, {previous_, next_}});
  return frame;
}

void VYRPatternFrameChooser::ConnectControls() {
  AddCallback(this, previous_, VYRDlgPushButton::GetActivationEvent(), [this](const VYREvent&) { PreviousPage(); });
  AddCallback(this, next_, VYRDlgPushButton::GetActivationEvent(), [this](const VYREvent&) { NextPage(); });
  AddCallback(this, combo_, VYRDlgCombo::GetSelectionEvent(), [this](const VYREvent&) { ModifType(); });
}

void VYRPatternFrameChooser::ModifType() {
  // A negative line turns into a huge unsigned number, fails the range test and so selects all
  // types.
  const auto line = static_cast<std::size_t>(combo_->GetSelectedLine());
  filter_ = line < kFilterLines.size() ? kFilterLines[line].type : PatternType::kAll;
  QueryPage();
}

void VYRPatternFrameChooser::ToggleChoice(VYRPatternCell& clicked) {
  // The old cell is released before the choice changes, as it is found by the old number. With 3
  // chosen, a click on 5 releases 3 and presses 5. A second click on 5 releases it and leaves no
  // choice.
  for (const VYRPatternCell_var& cell : cells_) {
    if (cell->GetPattern()->number == choice_) cell->SetPressed(false);
  }
  const int number = clicked.GetPattern()->number;
  choice_ = number == choice_ ? kNoChoice : number;
  clicked.SetPressed(choice_ != kNoChoice);
}

void VYRPatternFrameChooser::QueryPage() {
  if (table_ == nullptr) return;
  table_->Query(filter_, positions_);
  // The old page number may lie beyond the end of the new list, so each query starts again at page
  // 0.
  TracePage(0);
}

// The page must exist, as it is not checked here. UpdateButtons keeps to this by disabling the
// button that would lead outside the list.
void VYRPatternFrameChooser::TracePage(int page) {
  page_ = page;
  choice_ = kNoChoice;
  ReleaseCells();

  const int skipped = page * CellsPerPage();
  // The last page may be partly filled. With 10 positions and 6 cells per page, page 1 gets min(6,
  // 4) = 4 cells.
  for (int index = 0; index < std::min(CellsPerPage(), positions_.Size() - skipped); ++index) {
    // The list counts from 1 and the cells from 0. With 6 cells per page, the first cell of page 1
    // takes entry 7.
    const VYRPatternVisu* pattern = table_->GetPattern(positions_[skipped + index + 1]);
    const PreviewRectangle place = PlaceOfCell(index);
    cells_.push_back(VYRMake<VYRPatternCell>(this, viewer_, pattern, place.low, place.high));
    viewer_->AddRep(cells_.back()->GetBag());
  }
  UpdateVisuViewer();
  UpdateButtons();
}

void VYRPatternFrameChooser::ReleaseCells() {
  // The member is emptied before the loop starts, so nothing reached from here can find a cell
  // that is being released.
  for (const VYRPatternCell_var& cell : std::exchange(cells_, {})) {
    viewer_->RemoveRep(*cell->GetBag());
    cell->RequestDelayedDestruction();
  }
}

// The grid has whole-number pitches and starts at the upper left corner. A cell takes half a pitch each way.
PreviewRectangle VYRPatternFrameChooser::PlaceOfCell(int index) const {
  // Integer division drops the remainder. A width of 310 with 3 columns gives a pitch of 103 and
  // leaves 1 unit free at the right.
  const int pitchX = width_ / columns_;
  const int pitchY = height_ / rows_;
  const int column = index % columns_;
  const int row = index / columns_;
  // Rows count downwards while y grows upwards. In a 300 by 200 viewer with 3 columns and 2 rows,
  // index 4 is column 1 of row 1, with its centre at (0, -50) and its corners at (-25, -75) and
  // (25, -25).
  const VYRMathPoint2D center((column + 0.5) * pitchX - width_ / 2.0, height_ / 2.0 - (row + 0.5) * pitchY);
  const VYRMathVector2D halfSize(pitchX / 4.0, pitchY / 4.0);
  return {VYRMathPoint2Df(center - halfSize), VYRMathPoint2Df(center + halfSize)};
}

void VYRPatternFrameChooser::UpdateVisuViewer() {
  const float right = static_cast<float>(width_) / 2;
  const float top = static_cast<float>(height_) / 2;
  // The window is as large as the viewer and centred on the origin, which PlaceOfCell relies on.
  viewer_->SetWindow({-right, right, -top, top});
  viewer_->Redraw();
}

void VYRPatternFrameChooser::UpdateButtons() {
  SetSensitive(*previous_, page_ > 0);
  // The comparison is strict, so a full last page leads to no empty one. With 12 positions and 6
  // cells per page, page 1 gives 12 < 12 and disables the button.
  SetSensitive(*next_, (page_ + 1) * CellsPerPage() < positions_.Size());
}
