#pragma once

#include <cstdint>
#include <vector>

#include "host/drawing/interfaces/VYRDraftingArguments.h"

// The links of a dimension generated from 3D: its main element, its product and further elements, counted from 1.
// Each link has the flags 0 to 6, and an identifier that outlives its target. A flag is raised by the value 1 only; any
// other value lowers it.
struct VYRIDrwGenDim : virtual VYRBaseUnknown {
  // Null removes the link.
  virtual HRESULT SetMainElement(const VYRBaseUnknown_var& element) = 0;
  virtual HRESULT GetMainElement(VYRBaseUnknown_var& element) = 0;
  virtual HRESULT SetMainFlag(int bit, int value) = 0;
  virtual HRESULT GetMainFlag(int bit, bool& value) = 0;

  virtual HRESULT SetProduct(const VYRBaseUnknown_var& product) = 0;
  virtual HRESULT GetProduct(VYRIProduct_var& product) = 0;
  // Writes an identifier only where there is a link.
  virtual HRESULT GetIdentifiers(std::vector<std::uint8_t>& mainElement, std::vector<std::uint8_t>& product) = 0;

  // The elements end at the first one without any flag.
  virtual HRESULT GetElementCount(int& count) = 0;
  virtual HRESULT AddElement(const VYRBaseUnknown_var& element, int& index) = 0;
  virtual HRESULT GetElement(int index, VYRBaseUnknown_var& element) = 0;
  virtual HRESULT SetElement(int index, const VYRBaseUnknown_var& element) = 0;
  virtual HRESULT SetElementFlag(int index, int bit, int value) = 0;
  virtual HRESULT GetElementFlag(int index, int bit, bool& value) = 0;
  virtual HRESULT GetElementIdentifier(int index, std::vector<std::uint8_t>& identifier) = 0;
  virtual HRESULT RemoveAllElements() = 0;
};
using VYRIDrwGenDim_var = VYRHandle<VYRIDrwGenDim>;
