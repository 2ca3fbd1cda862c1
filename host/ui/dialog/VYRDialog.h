// The base of the dialog widgets. There is no window: a widget keeps its state and sends its notifications, and what
// only concerns its looks is recorded.
#pragma once

#include <cstdint>
#include <vector>

#include "host/system/events/VYRCallbacks.h"
#include "host/system/session/VYRCommand.h"

class VYRDialog;
using VYRDialog_var = VYRHandle<VYRDialog>;

using VYRDlgStyle = std::uint64_t;
inline constexpr VYRDlgStyle kDefaultDialogStyle = 0;
inline constexpr VYRDlgStyle kPlainViewerStyle = 0x40000;
inline constexpr VYRDlgStyle kPlainFrameStyle = 0x80000;
inline constexpr VYRDlgStyle kDropDownComboStyle = 0x200000;

enum class DialogSensitivity { kSensitive = 8, kInsensitive = 16 };
enum class DialogVisibility { kShown = 2, kHidden = 4 };

// Controls that line up on one tab of their parent.
struct VYRDlgAttachment {
  enum class Axis { kHorizontal, kVertical };
  enum class Side { kStart = 1, kEnd = 3, kCenter = 5 };

  Axis axis;
  int tab;
  Side side;
  std::vector<VYRDialog_var> controls;
};

// A node of the tree of widgets. It is made with VYRMake, and its parent keeps it alive.
class VYRDialog : public VYRCommand {
 public:
  VYRDialog(const VYRDialog_var& parent, std::string name, VYRDlgStyle style = kDefaultDialogStyle);

  // In the order of creation.
  const std::vector<VYRDialog_var>& GetChildren() const { return children_; }
  // The first widget of that name below this one, at any depth; null when there is none.
  VYRDialog_var Find(std::string_view name) const;

  VYRDlgStyle GetStyle() const { return style_; }

  DialogSensitivity GetSensitivity() const { return sensitivity_; }
  void SetSensitivity(DialogSensitivity sensitivity) { sensitivity_ = sensitivity; }
  // Whether the user can reach it: neither it nor a parent is insensitive or has ended.
  bool IsSensitive() const;

  DialogVisibility GetVisibility() const { return visibility_; }
  void SetVisibility(DialogVisibility visibility) { visibility_ = visibility; }

  const std::vector<VYRDlgAttachment>& GetAttachments() const { return attachments_; }
  void Attach(VYRDlgAttachment attachment) { attachments_.push_back(std::move(attachment)); }

 private:
  VYRDlgStyle style_;
  DialogSensitivity sensitivity_ = DialogSensitivity::kSensitive;
  DialogVisibility visibility_ = DialogVisibility::kHidden;
  std::vector<VYRDialog_var> children_;
  std::vector<VYRDlgAttachment> attachments_;
};

// Tells the sender's callbacks what the user did, then ends the commands that asked for it meanwhile.
void VYRSendDialogEvent(const VYRCommand_var& sender, VYREventName event);
