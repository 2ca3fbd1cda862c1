// The dress-up that a generation makes. It keeps one element for each face and role that the view's options ask for,
// made by the makers that other libraries lend (host/projection/interfaces/VYRDressUpMakers.h). What was made is
// recorded on the HLR view, one key of face and role for each element: the record defines the dress-up, and the
// elements are regenerated from it.
//
// - An element whose face is not seen any more is marked generation-deleted, and shown again when the face returns.
// - The link to an element that the user deleted reads null, and keeps the face from getting another; undoing the
//   deletion brings the link back with the element.
// - An option that is switched off deletes the elements of its role that the generation still owns, and forgets the
//   others.
#pragma once

#include "host/projection/view/HlrResult.h"

void GenerateDressUp(const VYRIView_var& view, const VYRISpecObject_var& hlrView, const HlrResult& result);
