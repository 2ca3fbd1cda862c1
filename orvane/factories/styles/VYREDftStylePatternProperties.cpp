/*
 * Reads the name of a pattern from a style and has the toolbox look it up among the patterns of
 * the standard, so that code written for VYRIDrwPattern can work on a style too.
 */
#include "host/drawing/interfaces/VYRIDftStyle.h"
#include "host/system/VYRRegistration.h"
#include "orvane/fills/patterns/VYRDftPatternToolBox.h"

namespace {

// Lets a style stand, read-only, for the pattern of the standard that its parameter "Pattern" names.
class VYREDftStylePatternProperties : public VYRIDrwPattern {
 public:
  // Both setters drop their argument without an error, so a caller cannot tell that nothing was
  // stored.
  void SetComment(const VYRUnicodeString&) override {}
  void SetPatternDefinition(const VYRPatternVisu*) override {}
  VYRUnicodeString GetComment() const override { return {}; }

  std::unique_ptr<VYRPatternVisu> GetPatternDefinition() const override {
    const VYRIDftStyle_var style(this);
    VYRUnicodeString name;
    if (!style || FAILED(style->GetString("Pattern", kStyleOccurrence, name))) return nullptr;

    // Stays null unless the toolbox fills it, so callers must test the result, which they then
    // own.
    std::unique_ptr<VYRPatternVisu> pattern;
    VYRDftPatternToolBox::GetStdPattern(name, pattern, style);
    return pattern;
  }
};

const VYRRegistration<VYREDftStylePatternProperties, VYRIDrwPattern> registration{VYRClassKind::kCodeExtension,
                                                                                  "VYRDftStyle"};

}  // namespace
