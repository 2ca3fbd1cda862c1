// Knowledge parameters: features that hold one real or one string, without units. Valuating one sends its modified
// event and a VYRModify, and starts no update.
#pragma once

#include "host/features/VYRISpecObject.h"

// The late types of parameters, for a catalog that has a feature born with one, and the attribute with their value.
inline constexpr const char* kRealParameterType = "RealParameter";
inline constexpr const char* kStringParameterType = "StringParameter";
inline constexpr const char* kParameterValue = "Value";

struct VYRIValue : virtual VYRBaseUnknown {
  // 0 for a string.
  virtual double AsReal() const = 0;
  // A real in its shortest exact form.
  virtual VYRUnicodeString AsString() const = 0;
};
using VYRIValue_var = VYRHandle<VYRIValue>;

struct VYRICkeParm : VYRIValue {
  virtual VYRUnicodeString GetParameterName() const = 0;
  // Unique in the document and free of angle brackets, so that a text can name the parameter as "<link name>".
  virtual VYRUnicodeString GetLinkName() const = 0;

  // E_INVALIDARG for a value of the other kind, and for a real that is not finite, which leave the value as it was.
  virtual HRESULT Valuate(double value) = 0;
  virtual HRESULT Valuate(const VYRUnicodeString& value) = 0;
};
using VYRICkeParm_var = VYRHandle<VYRICkeParm>;

// Answered by every container. Its parameters are fatherless features. A real that is not finite makes none.
struct VYRICkeParmFactory : virtual VYRBaseUnknown {
  virtual VYRICkeParm_var CreateReal(const VYRUnicodeString& name, double value) = 0;
  virtual VYRICkeParm_var CreateString(const VYRUnicodeString& name, const VYRUnicodeString& value) = 0;
};
using VYRICkeParmFactory_var = VYRHandle<VYRICkeParmFactory>;

// A factory of parameters that lie outside any document, are no features and send no events.
VYRICkeParmFactory_var VYRGetVolatileParmFactory();

// The live parameter that a link name stands for, in the document of the context; otherwise null.
VYRICkeParm_var VYRFindParameter(const VYRBaseUnknown_var& context, const VYRUnicodeString& linkName);
