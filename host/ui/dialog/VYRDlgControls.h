// The simple widgets. Press and Select are what the user does; an insensitive widget ignores them.
#pragma once

#include "host/ui/dialog/VYRDialog.h"

// A dialog of the application, whose titles come from resource files.
class VYRFrmDialog : public VYRDialog {
 public:
  using VYRDialog::VYRDialog;

  // Level 0 is the file of the object's own class, and each further level that of a base class. Empty beyond them.
  virtual std::string GetResourceFilename(int level) const { return level <= 0 ? "VYRFrmDialog" : ""; }
};

// Groups other widgets.
class VYRDlgFrame : public VYRDialog {
 public:
  using VYRDialog::VYRDialog;
};

class VYRDlgLabel : public VYRDialog {
 public:
  using VYRDialog::VYRDialog;
};

class VYRDlgPushButton : public VYRDialog {
 public:
  using VYRDialog::VYRDialog;

  static VYREventName GetActivationEvent();

  void Press();
};

// A choice of one line. Lines count from 0, and the first is selected at the start.
class VYRDlgCombo : public VYRDialog {
 public:
  using VYRDialog::VYRDialog;

  static VYREventName GetSelectionEvent();

  // Appends.
  void SetLine(VYRUnicodeString text) { lines_.push_back(std::move(text)); }
  const std::vector<VYRUnicodeString>& GetLines() const { return lines_; }

  int GetSelectedLine() const { return selectedLine_; }
  // A line that does not exist is ignored.
  void Select(int line);

 private:
  std::vector<VYRUnicodeString> lines_;
  int selectedLine_ = 0;
};
