// A small catalog and a document for the tests of the feature store.
#pragma once

#include "host/features/VYRCatalog.h"
#include "host/features/VYRDocument.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/features/undo/VYRJournal.h"
#include "tests/support/Snapshot.h"
#include "tests/support/VYRTest.h"

inline constexpr const char* kTestCatalog = "Test.feat";

// Count starts at 3, so a test that counts from a fresh node begins there. Owned and OwnedList
// adopt what is put into them, whereas Link and Links merely point.
inline const VYRTypeDeclaration kNodeType{kTestCatalog,
                                          "Node",
                                          {},
                                          {
                                              VYRAttrDeclaration::Real("Size"),
                                              VYRAttrDeclaration::Integer("Count").Initially(3),
                                              VYRAttrDeclaration::Reals("Values"),
                                              VYRAttrDeclaration::Link("Friend"),
                                              VYRAttrDeclaration::Links("Friends"),
                                              VYRAttrDeclaration::Owned("Child"),
                                              VYRAttrDeclaration::OwnedList("Children"),
                                          }};

class NodeTest : public VYRTest {
 protected:
  VYRISpecObject_var Make(VYRLateType type = "Node") const { return VYRCatalog::Instantiate(container_, type); }

  // The write carries no position, so the child is appended and children keep the order in which
  // they were made. It is adopted because it has no father yet.
  VYRISpecObject_var MakeUnder(const VYRISpecObject_var& father, VYRLateType type = "Node") const {
    VYRISpecObject_var child = Make(type);
    Attributes(father)->SetSpecObject("Children", child);
    return child;
  }

  // The implicit conversion between handles does the work, giving the feature's attribute
  // interface.
  static VYRISpecAttrAccess_var Attributes(const VYRBaseUnknown_var& feature) { return feature; }

  // Runs the edit as one transaction, so a single Undo takes all of it back.
  void Edit(const std::function<void()>& edit) const {
    VYRTransaction transaction(document_);
    edit();
    transaction.Commit();
  }

  // Must stay the first of the three members: the container is created in this document, and the
  // journal is a reference into it.
  VYRDocument_var document_ = VYRDocument::Create("TestDocument");
  VYRIContainer_var container_ = document_->AddContainer("TestContainer");
  VYRJournal& journal_ = document_->GetJournal();
};
