// What the sheets of a drawing show, kept as the render recorded it, so that two records compare without being written
// out: writing every item out costs far more than the render, so the text is written only where the records differ.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/graphics/VYRRender.h"
#include "host/system/VYRHandle.h"

struct ShownSheet {
  explicit ShownSheet(VYRBaseUnknown_var shownSheet) : sheet(std::move(shownSheet)) {}
  void Add(DrawnItem item);

  VYRBaseUnknown_var sheet;
  std::vector<DrawnItem> items;
  // The innermost model object of each item, held so that it reads as it did when the record was taken.
  std::vector<VYRBaseUnknown_var> models;
};

using ShownRecord = std::vector<ShownSheet>;

// Each sheet, then a line for each of its items: the model, the shape and its looks as the SVG writer puts them, its
// priority, pick mode and part. What an undo took away and a redo brings back is drawn in the order of a rebuild, where
// it was drawn last before; so within a sheet the lines are sorted, and the order of drawing is left out.
std::string Write(const ShownRecord& record);

// Null when the two are written the same, and otherwise the first line of their texts that differs, as
// FirstDifference names it.
std::optional<std::string> DifferenceOf(const ShownRecord& expected, const ShownRecord& actual);

// Null when the texts are the same, and otherwise the number of the first line that differs, with both lines.
std::optional<std::string> FirstDifference(const std::string& expected, const std::string& actual);
