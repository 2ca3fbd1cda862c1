#pragma once

#include "host/projection/interfaces/VYRIDrwConnector.h"

// Makes a new connector at each call, in the given container. A null container, and a target that is missing or
// does not belong to the product, raise VYRDrwError and make nothing.
class VYRDrwConnectorFactory {
 public:
  // To a path object, or to a feature that is 2D geometry.
  static VYRISpecObject_var CreateDrwConnector(const VYRBaseUnknown_var& container,
                                               const VYRBaseUnknown_var& pathOrFeature);

  // Whether the cell is still one of the instance's, as a generated item made before a change of the part may not be.
  static bool CanConnect(const VYRIProduct_var& product, const VYRCell_var& cell, const VYRBody_var& body);

  // To a cell, as one instance shows it in a view. A null body stands for the one that holds the cell.
  static VYRISpecObject_var CreateDrwConnector(const VYRBaseUnknown_var& container, const VYRIProduct_var& product,
                                               const VYRCell_var& cell, const VYRBody_var& body,
                                               const VYRIView_var& view, const VYRAnnAssociativity& associativity = {});

  // To a technological result, or another feature of the part.
  static VYRISpecObject_var CreateDrwConnector(const VYRBaseUnknown_var& container, const VYRIProduct_var& product,
                                               const VYRISpecObject_var& result, const VYRIView_var& view,
                                               const VYRAnnAssociativity& associativity = {});
};
