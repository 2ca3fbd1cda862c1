#pragma once

#include <vector>

#include "host/drawing/interfaces/generative/VYRIDftGenParamAccess.h"

inline constexpr char kDefaultGenerativeStyle[] = "DefaultGenerativeStyle.xml";
inline constexpr char kGenerativeStyleFolder[] = "generativeparameters";

// The directories that hold the installation's standards. At first there is one, the shipped "standard".
class VYRStdServices {
 public:
  static std::vector<VYRUnicodeString> GetStandardPath();
  // Also forgets the style files that were read so far.
  static void SetStandardPath(std::vector<VYRUnicodeString> directories);
};

// Generative view styles: XML files under "generativeparameters" in the standard directories, or copies embedded in a
// drawing, which win. The elements below the root give dotted names:
//
//   <Style><Generate><Fillets>Symbolic</Fillets></Generate></Style>    "Generate.Fillets"
//
// A "name" attribute stands in for the tag where XML allows no such tag: <Group name="3DPoints">.
class VYRDftGVSToolbox {
 public:
  // Whether views take their options from styles: one setting, off at first, which a view may override.
  static HRESULT GetUseGVSSetting(bool& use, const VYRIView_var& view = {});
  static HRESULT SetUseGVSSetting(bool use, const VYRIView_var& view = {});

  // Reads a parameter from `access`, or else from `fallback`. A failure leaves the output alone.
  using Access = VYRIDftGenParamAccess_var;
  static HRESULT GetGVSAttribute(const VYRUnicodeString& name, VYRUnicodeString& value, const Access& access,
                                 const Access& fallback = {});
  static HRESULT GetGVSAttribute(const VYRUnicodeString& name, unsigned char& value, const Access& access,
                                 const Access& fallback = {});
  static HRESULT GetGVSAttribute(const VYRUnicodeString& name, int& value, const Access& access,
                                 const Access& fallback = {});
  static HRESULT GetGVSAttribute(const VYRUnicodeString& name, long& value, const Access& access,
                                 const Access& fallback = {});
  static HRESULT GetGVSAttribute(const VYRUnicodeString& name, double& value, const Access& access,
                                 const Access& fallback = {});
  static HRESULT GetGVSAttribute(const VYRUnicodeString& name, int& first, int& second, int& third,
                                 const Access& access, const Access& fallback = {});

  // Converts the text of a parameter. Three integers are separated by commas or blanks.
  static HRESULT GetAttributeCoreValue(const VYRUnicodeString& text, VYRUnicodeString& value);
  static HRESULT GetAttributeCoreValue(const VYRUnicodeString& text, int& value);
  static HRESULT GetAttributeCoreValue(const VYRUnicodeString& text, long& value);
  static HRESULT GetAttributeCoreValue(const VYRUnicodeString& text, double& value);
  static HRESULT GetAttributeCoreValue(const VYRUnicodeString& text, int& first, int& second, int& third);

  // The feature's own access when it has one, or else that of the view's HLR view.
  static HRESULT GetGVSAccessForFeature(const VYRIView_var& view, const VYRBaseUnknown_var& feature, Access& access);

  // The views of a drawing, or of a drawing document, whose HLR view names the style, with or without ".xml".
  static HRESULT GetViewsFromStyle(const VYRBaseUnknown_var& drawingOrDocument, const VYRUnicodeString& styleName,
                                   VYRListValVYRISpecObject_var& views);
};
