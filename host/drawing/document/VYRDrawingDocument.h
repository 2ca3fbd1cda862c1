#pragma once

#include "host/features/VYRDocument.h"

inline constexpr char kDrawingDocumentType[] = "VYRDrawing";
inline constexpr char kDrawingContainerType[] = "VYRDrwCont";
inline constexpr char kLayoutContainerType[] = "VYRPVQCont";
inline constexpr char kMirrorContainerType[] = "VYRDrwMirrorCont";
inline constexpr char kDefaultContainerType[] = "VYRDrwDefaultCont";
inline constexpr char kStandardContainerType[] = "VYRDrwStandardCont";

// Opens a drawing document with its three containers: drawing (the root container), defaults and standard. It has no
// drawing yet; the root container's `VYRIDrwFactory` makes one.
VYRDocument_var VYRCreateDrawingDocument(std::string identifier = {});

// Gives a part document the container of a 2D layout, with defaults, standard and a layout that has no sheet. A
// document that has one keeps it.
VYRIContainer_var VYRAddLayoutContainer(const VYRDocument_var& document);

// The drawing or layout container of the document of any object; null when that document has neither.
VYRIContainer_var VYRGetDraftingContainer(const VYRBaseUnknown_var& object);
