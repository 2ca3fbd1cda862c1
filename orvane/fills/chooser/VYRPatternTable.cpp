/*
 * Fills the table from the built-in patterns or from a drawing standard, and answers queries by
 * position. Either source replaces the earlier patterns, so pointers from GetPattern do not
 * outlive a refill.
 */
#include "orvane/fills/chooser/VYRPatternTable.h"

#include "orvane/fills/chooser/BuiltInPatterns.h"
#include "orvane/fills/patterns/VYRDftPatternToolBox.h"

void VYRPatternTable::InitDynamicPrjRGB() { patterns_ = MakeBuiltInPatterns(); }

void VYRPatternTable::InitDynamicPrjFromStdr(const VYRIDftElementWithStandard_var& element) {
  VYRListValVYRUnicodeString names;
  VYRList<PatternListType> types;
  VYRDftPatternToolBox::GetStdPatternList(names, types, element);

  patterns_.clear();
  // The entry for no pattern takes position 0, so the names, which count from 1, keep their own
  // positions in the table.
  patterns_.push_back(std::make_unique<VYRPatternVisu>());
  for (int position = 1; position <= names.Size(); ++position) {
    // One that cannot be read keeps its place, without values.
    std::unique_ptr<VYRPatternVisu> pattern = MakePatternValue(types[position], position);
    VYRDftPatternToolBox::GetStdPattern(names[position], pattern, element);
    pattern->name = names[position];
    pattern->longName = names[position];
    patterns_.push_back(std::move(pattern));
  }
}

const VYRPatternVisu* VYRPatternTable::GetPattern(int position) const {
  return position >= 0 && position < GetCount() ? patterns_[static_cast<std::size_t>(position)].get() : nullptr;
}

void VYRPatternTable::Query(PatternType type, VYRRawCollint& positions) const {
  positions.RemoveAll();
  for (int position = 0; position < GetCount(); ++position) {
    // Position 0 passes each filter, so a chooser can offer no pattern whatever kind is selected.
    if (position == 0 || type == PatternType::kAll || GetPattern(position)->type == type) positions.Append(position);
  }
}
