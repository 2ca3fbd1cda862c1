// What a connector points at. Each function takes any handle, and answers nothing for one that is no connector.
#pragma once

#include <optional>

#include "host/projection/geometry/VYRAnn2DGeometry.h"
#include "host/projection/interfaces/VYRIDrwConnector.h"

struct VYRIDocId;

// A set of bits, of which this host reads one.
enum class GenItemsMode {
  kOfCell = 3,
  kOfCellOrProduct = 7,  // All items of the product when the cell has none.
  kExact = 241,
  kExactOrOfCell = 243,
  kExactOrOfProduct = 247,
};

class VYRCntrUtilities {
 public:
  static ConnectorType GetCntrType(const VYRBaseUnknown_var& connector);
  static VYRIProduct_var GetProduct(const VYRBaseUnknown_var& connector);
  // The feature of a connector of the type kTechnologicalResult.
  static VYRISpecObject_var GetPointedSpecFeat(const VYRBaseUnknown_var& connector);
  // Whether the object is the connector's cell, result or 2D feature, or a face of its result.
  static HRESULT AmIPointing(const VYRBaseUnknown_var& connector, const VYRBaseUnknown_var& object, bool& isPointing);

  // The placement of an instance in the space that a view shows. Those left null are the connector's own.
  static VYRMathTransformation GetTransfo(const VYRBaseUnknown_var& connector, const VYRIProduct_var& product,
                                          const VYRIView_var& view);
  // Of the document that holds the shape of an instance, else of that of the instance itself.
  static VYRHandle<VYRIDocId> GetRefDocIdFromPrdInstance(const VYRIProduct_var& product);

  // The geometry in the view plane. It succeeds while the target exists, even if the geometry is then of no type.
  static HRESULT GetReference(const VYRBaseUnknown_var& connector, VYRAnn2DGeometry& geometry);
  // Whether that geometry is the projection of a cell, which lies where the unbroken layout of a broken view has it.
  // The items that the view draws, and its 2D elements, lie in its broken layout.
  static bool IsReferenceUnbroken(const VYRBaseUnknown_var& connector);
  // Appends the current items of the cell. E_FAIL once the cell is gone and nothing was found instead.
  static HRESULT GetGenItems(const VYRBaseUnknown_var& connector, VYRListValVYRIDrawItem& items, GenItemsMode mode);
  // The same geometry as one VYRPCurve or VYRPoint on the view plane; none when it is of no type.
  static HRESULT GetCurvesFromConnector(const VYRBaseUnknown_var& connector, VYRList<VYRGeometry_var>& geometries);

  // Get2DGeometry answers only while this mode is on.
  static HRESULT SetComputeAnn2DGeometryMode(const VYRBaseUnknown_var& connector, bool compute = true);
  static std::optional<VYRAnn2DGeometry> Get2DGeometry(const VYRBaseUnknown_var& connector);
};

class VYRCntrTopoUtilities {
 public:
  // The cell, or the faces of the result.
  static VYRList<VYRCell_var> GetTopology(const VYRBaseUnknown_var& connector);
  // The same cells, as one list of faces or of edges; no list when there is no cell.
  static std::vector<VYRListValVYRBaseUnknown_var> GetCellsFromConnector(const VYRBaseUnknown_var& connector);
  static VYRBody_var GetBodyFromConnector(const VYRBaseUnknown_var& connector);
};
