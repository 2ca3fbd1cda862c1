// Makes the documents that hold 3D. Each stays open until it is closed or the session ends.
//
//   const VYRIPrtPart_var part = VYRCreatePart(VYRBodyBuilder::Block(VYRMathO, {10, 20, 30}).Build());
//   const VYRIProduct_var assembly = VYRCreateAssembly();
//   assembly->AddInstance("Block.1", part, VYRMathTransformation(VYRMathVector(100, 0, 0)));
#pragma once

#include "host/features/VYRIContainer.h"
#include "host/math/VYRMathBox.h"
#include "host/solid/interfaces/VYRIProduct.h"
#include "host/solid/interfaces/VYRIPrtPart.h"

inline constexpr const char* kPartDocument = "VYRPart";
inline constexpr const char* kShapeDocument = "VYRShape";
inline constexpr const char* kProductDocument = "VYRProduct";
inline constexpr const char* kModelDocument = "model";
inline constexpr const char* kZebuModelDocument = "ZEBUmodel";
inline constexpr const char* kVgrDocument = "vgr";

// The part of a new document, with a main tool if a body is given. A shape document is a part document by another name.
VYRIPrtPart_var VYRCreatePart(const VYRBody_var& body = nullptr, VYRLateType kind = kPartDocument);
// The root product of a new document.
VYRIProduct_var VYRCreateAssembly();
// A new document that has a representation of the given extent and no geometry.
VYRDocument_var VYRCreateVgrDocument(const VYRMathBox& extent);
