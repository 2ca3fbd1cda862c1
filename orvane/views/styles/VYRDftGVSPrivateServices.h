#pragma once

#include "host/drawing/standard/VYRDftGVSToolbox.h"
#include "host/features/VYRIContainer.h"
#include "host/projection/interfaces/VYRIHlrView.h"
#include "orvane/support/VYRExport.h"

// Lists, embeds and removes the generative view styles of a drawing. A style is named by its file, without ".xml".
class VYR_EXPORT VYRDftGVSPrivateServices {
 public:
  // The embedded styles and those of the folders, as far as the drawing's standard allows them: sorted, the user's
  // preferred one first. A null document stands for that of the current editor. E_FAIL when there is none.
  static HRESULT GetUsableStyles(VYRListValVYRUnicodeString& styles, const VYRDocument_var& document);
  // The styles of the standard directories, each once.
  static HRESULT GetGVSListRTV(VYRListValVYRUnicodeString& styles);
  // The last embedded comes first. E_FAIL when there is none.
  static HRESULT GetEmbeddedStylesList(const VYRDocument_var& document, VYRListValVYRUnicodeString& styles,
                                       const VYRUnicodeString& folder = kGenerativeStyleFolder);

  static HRESULT ForceStyleEmbed(const VYRDocument_var& document, const VYRUnicodeString& fileName,
                                 const VYRUnicodeString& folder = kGenerativeStyleFolder);
  // Removes every embedded style that no view uses.
  static HRESULT CleanEmbedDrawing(const VYRDocument_var& document);
  // Removes one embedded style unless a view uses it. The view that is leaving the style, if any, does not count.
  static HRESULT RemoveUnusedEmbed(const VYRDocument_var& document, const VYRUnicodeString& style,
                                   const VYRIHlrView_var& leavingView);

  // The preferences of the drafting session. One that is missing leaves the value alone.
  static HRESULT ReadGVSPreference(const char* key, VYRUnicodeString& value);
  static HRESULT SaveGVSPreference(const char* key, const VYRUnicodeString& value);
};
