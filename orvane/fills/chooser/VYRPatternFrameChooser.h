#pragma once

#include "host/ui/dialog/VYRDlgControls.h"
#include "orvane/fills/chooser/VYRPatternCell.h"
#include "orvane/fills/chooser/VYRPatternTable.h"

struct PatternCellOptions {
  // Whether a cell reacts to the pointer.
  bool isSelectable = false;
  bool showsName = false;
  PreviewColorMode colorMode = PreviewColorMode::kIndex;
};

// The frame that shows the patterns of a table page by page, with a filter by kind, and lets the user choose one.
//
//   const auto chooser = VYRMake<VYRPatternFrameChooser>(&table, dialog, "Patterns", kDefaultDialogStyle, 300, 200,
//                                                        3, 2, PatternCellOptions{.isSelectable = true});
//   chooser->Build();
class VYR_EXPORT VYRPatternFrameChooser : public VYRFrmDialog {
 public:
  static constexpr int kNoChoice = -1;

  // The table must outlive the chooser; without one, nothing is shown. The size is that of the viewer.
  VYRPatternFrameChooser(const VYRPatternTable* table, const VYRDialog_var& parent, std::string name, VYRDlgStyle style,
                         float width, float height, int columns, int rows, const PatternCellOptions& cellOptions);
  ~VYRPatternFrameChooser() override;

  // Creates the controls and shows the first page. Call it once.
  void Build();

  // The chosen pattern's position in the table. Another page or filter starts without a choice.
  int GetCurrentNumpat() const { return choice_; }
  const PatternCellOptions& GetCellOptions() const { return cellOptions_; }
  std::string GetResourceFilename(int level) const override;

  // Adds a bag with the preview of one pattern to the parent, unless that is null.
  static void AddPatternViewer(VYR2DBagRep* parent, const VYRPatternVisu* pattern, const VYRMathPoint2Df& lowerLeft,
                               const VYRMathPoint2Df& upperRight, PreviewColorMode colorMode);

 private:
  friend class VYRPatternCell;

  VYRDialog_var BuildFilter();
  VYRDialog_var BuildButtons();
  void ConnectControls();

  void ModifType();
  void NextPage() { TracePage(page_ + 1); }
  void PreviousPage() { TracePage(page_ - 1); }
  // Chooses the cell's pattern, or nothing when that is the chosen one.
  void ToggleChoice(VYRPatternCell& clicked);

  void QueryPage();
  void TracePage(int page);
  void ReleaseCells();
  PreviewRectangle PlaceOfCell(int index) const;
  void UpdateVisuViewer();
  void UpdateButtons();
  int CellsPerPage() const { return columns_ * rows_; }

  const VYRPatternTable* table_;
  int width_;
  int height_;
  int columns_;
  int rows_;
  PatternCellOptions cellOptions_;

  PatternType filter_ = PatternType::kAll;
  // The positions in the table that pass the filter.
  VYRRawCollint positions_;
  int page_ = 0;
  std::vector<VYRPatternCell_var> cells_;
  int choice_ = kNoChoice;

  VYRHandle<VYRDlgCombo> combo_;
  VYR2DViewer_var viewer_;
  VYRHandle<VYRDlgPushButton> previous_;
  VYRHandle<VYRDlgPushButton> next_;
};
using VYRPatternFrameChooser_var = VYRHandle<VYRPatternFrameChooser>;
