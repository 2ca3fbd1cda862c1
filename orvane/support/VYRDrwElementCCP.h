// The bases of the copy and paste extensions of dress-up elements and pictures. In the plain native format the
// platform's own copy handles these, and the extensions stand back.
#pragma once

#include "host/features/paste/VYRICutAndPastable.h"

class VYRDrwElementCCP : public ObjectCCP_SPEC {
 public:
  bool BoundaryExtract(VYRListValVYRBaseUnknown_var& toCopy, const VYRListValVYRBaseUnknown_var& selection,
                       const VYRFormat* format) override;
  bool Create(VYRBaseUnknown_Associations& associations, const VYRFormat* format) override;
};

class VYRDrwElementPostProcess : public VYRIMmiCCPPostProcess {
 public:
  HRESULT PostProcessPaste(const VYRListValVYRBaseUnknown_var& pasted, const VYRFormat* format, VYRPasteContext context,
                           VYRPasteMode mode) override;

 private:
  // For a copy that came into a document with its father.
  virtual void PostProcessAdd(const VYRFormat& format) = 0;
};
