#pragma once

#include <string_view>

#include "host/drawing/interfaces/VYRIDrwAccessContainer.h"

// The steps that all kinds of stored default share. A default is a fatherless feature of the drawing's default
// container, found by its late type, its "Context" attribute and a subtype.

// The default container that goes with an element; null outside a drawing.
VYRIDrwDefaultContainer_var FindDefaultContainer(const VYRISpecObject_var& element);

void DeleteDefault(const VYRIDrwDefaultContainer_var& defaults, VYRLateType type, std::string_view context,
                   const VYRUnicodeString& subtype = {});

void SetDefaultContext(const VYRISpecObject_var& stored, std::string_view context);

// Leaves an attribute that is missing or has no value as it is.
void UnsetAttributes(const VYRBaseUnknown_var& feature, std::initializer_list<VYRAttrKey> keys);

// The default that serves an element in the drawing of a container, or in the current drawing for a null one. An
// element with a father takes the default stored for the father's type, and one without takes that of the empty context
// and the subtype. Null when there is none.
VYRISpecObject_var FindDefaultOf(const VYRISpecObject_var& element, const VYRUnicodeString& subtype,
                                 const VYRBaseUnknown_var& container);

struct DefaultCopy {
  VYRISpecObject_var stored;
  VYRISpecObject_var copy;
};

// Copies that default into the container. Both features are null when there is none.
DefaultCopy CopyDefaultOf(const VYRISpecObject_var& element, const VYRUnicodeString& subtype,
                          const VYRBaseUnknown_var& container);
