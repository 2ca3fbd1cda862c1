#pragma once

#include <optional>
#include <vector>

#include "host/drawing/interfaces/VYRDraftingHandles.h"

// Reads the parameters of a generative view style. An HLR view answers it, at first for its own style.
struct VYRIDftGenParamAccess : virtual VYRBaseUnknown {
  // Reads from that style from now on. The name may come with or without ".xml".
  virtual HRESULT UseStyle(const VYRUnicodeString& styleName) = 0;
  // The text of a parameter ("Generate.Fillets"); none when the style or the parameter is missing.
  virtual std::optional<VYRUnicodeString> GetParameter(const VYRUnicodeString& name) = 0;
};
using VYRIDftGenParamAccess_var = VYRHandle<VYRIDftGenParamAccess>;

// The files embedded in a drawing document, whose embedding and removal undo takes back. An entry is named by the
// folder, a colon and the file name without ".xml".
struct VYRIStandardManager : virtual VYRBaseUnknown {
  // Copies the file from that folder of the first standard directory that has it.
  virtual HRESULT Embed(const VYRUnicodeString& folder, const VYRUnicodeString& fileName) = 0;
  // In the order of their embedding.
  virtual std::vector<VYRUnicodeString> ListEmbedded() = 0;
  virtual HRESULT RemoveEmbedded(const VYRUnicodeString& entry) = 0;
  virtual std::optional<VYRUnicodeString> GetEmbeddedParameter(const VYRUnicodeString& entry,
                                                               const VYRUnicodeString& name) = 0;
  virtual bool IsEmbedded(const VYRUnicodeString& entry) = 0;
};
using VYRIStandardManager_var = VYRHandle<VYRIStandardManager>;

// The automation face of a drawing document.
struct KORVADrawingDocument : virtual VYRBaseUnknown {
  // Null while the document has no drawing.
  virtual VYRIDrawing_var GetDrawingRoot() = 0;
};
using KORVADrawingDocument_var = VYRHandle<KORVADrawingDocument>;
