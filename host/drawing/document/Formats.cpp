// Paper formats: the drawing owns them, and a sheet links one.

#include <cmath>

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/drawing/catalog/VYRKeySetDraftCatalog.h"
#include "host/drawing/interfaces/VYRIDftFormat.h"
#include "host/drawing/toolboxes/VYRDftModelToolbox.h"
#include "host/features/VYRCatalog.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/system/VYRRegistration.h"

namespace {

const VYRAttrKey kFormats{"FormatList"};
const VYRAttrKey kName{"Name"};
const VYRAttrKey kWidth{"Width"};
const VYRAttrKey kHeight{"Height"};

struct Paper {
  const char* name;
  double width;
  double height;
};

// Named apart from the table because it also lends its size to formats of unknown name.
constexpr Paper kA4{"A4 ISO", 297, 210};
constexpr Paper kPapers[] = {
    {"A0 ISO", 1189, 841},
    {"A1 ISO", 841, 594},
    {"A2 ISO", 594, 420},
    {"A3 ISO", 420, 297},
    kA4,
    {"A ANSI", 279.4, 215.9},
    {"B ANSI", 431.8, 279.4},
    {"C ANSI", 558.8, 431.8},
    {"D ANSI", 863.6, 558.8},
    {"E ANSI", 1117.6, 863.6},
};

// The full name is needed, such as "A3 ISO".
std::optional<Paper> FindPaper(const VYRUnicodeString& name) {
  for (const Paper& paper : kPapers) {
    if (name == paper.name) return paper;
  }
  return std::nullopt;
}

class Format final : public VYRIDftFormat {
 public:
  VYRUnicodeString GetFormatName() override { return Attributes()->GetString(kName); }

  void GetSize(double& width, double& height) override {
    width = Attributes()->GetDouble(kWidth);
    height = Attributes()->GetDouble(kHeight);
  }

  HRESULT SetSize(double width, double height) override {
    // Written as a negation so that NaN fails too, as it compares false with 0. The sum is
    // infinite as soon as one side is, so a single test covers both.
    if (!(width > 0 && height > 0 && std::isfinite(width + height))) return E_INVALIDARG;
    VYR_RETURN_IF_FAILED(Attributes()->SetDouble(kWidth, width));
    return Attributes()->SetDouble(kHeight, height);
  }

 private:
  VYRISpecAttrAccess_var Attributes() const { return this; }
};

class DrawingFormats final : public VYRIDftDrawingFormats {
 public:
  HRESULT CreateFormat(const VYRUnicodeString& name, VYRIDftFormat_var& format) override {
    if (name.IsEmpty()) return E_INVALIDARG;
    format = VYRCatalog::Instantiate(VYRISpecObject_var(this)->GetFeatContainer(), DfDrwFormat);
    if (!format) return E_FAIL;

    // An unknown name is kept but gets the size of A4: "Poster" starts at 297 by 210 until SetSize
    // changes it.
    const Paper paper = FindPaper(name).value_or(kA4);
    VYRISpecAttrAccess_var(format)->SetString(kName, name);
    format->SetSize(paper.width, paper.height);
    // This link is what makes the format visible to FindFormat.
    return VYRISpecAttrAccess_var(this)->SetSpecObject(kFormats, format);
  }

  VYRIDftFormat_var FindFormat(const VYRUnicodeString& name) override {
    for (const VYRIDftFormat_var& format :
         VYRQueryAll<VYRIDftFormat>(VYRISpecAttrAccess_var(this)->GetSpecObjects(kFormats))) {
      if (format->GetFormatName() == name) return format;
    }
    return nullptr;
  }
};

class SheetFormat final : public VYRIDftSheetFormat {
 public:
  // The drawing is reached through the container, since a new sheet and a stored default have no father.
  HRESULT SetFormat(const VYRUnicodeString& name) override {
    VYRIDftDrawingFormats_var formats;
    VYR_RETURN_IF_FAILED(VYRDftModelToolbox::FindDrawing(this, formats));

    // The drawing's own format comes before the table, so a size changed there is kept. Sheets
    // that ask for the same name share one format, and resizing it affects all of them.
    VYRIDftFormat_var format = formats->FindFormat(name);
    // The table is consulted before anything is created, so the A4 fallback of CreateFormat never
    // takes effect from here. A name outside the table works only if the drawing already has such
    // a format.
    if (!format && !FindPaper(name)) return E_INVALIDARG;
    if (!format) VYR_RETURN_IF_FAILED(formats->CreateFormat(name, format));
    return VYRISpecAttrAccess_var(this)->SetSpecObject(VYRKeySetDraftCatalog::GetKeySheetFormatSheet(), format);
  }

  VYRIDftFormat_var GetFormat() override {
    return VYRISpecAttrAccess_var(this)->GetSpecObject(VYRKeySetDraftCatalog::GetKeySheetFormatSheet());
  }
};

const VYRRegistration<Format, VYRIDftFormat> ofFormats{VYRClassKind::kCodeExtension, DfDrwFormat};
const VYRRegistration<DrawingFormats, VYRIDftDrawingFormats> ofDrawings{VYRClassKind::kCodeExtension,
                                                                        {DfDrawing, DfLayoutPVQ}};
const VYRRegistration<SheetFormat, VYRIDftSheetFormat> ofSheets{VYRClassKind::kCodeExtension, {DfSheet, DfSheetPVQ}};

}  // namespace
