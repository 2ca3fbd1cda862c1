// Axis lines, center lines, threads, area fills and their patterns.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/features/VYRCatalog.h"

namespace {

using Attr = VYRAttrDeclaration;

const VYRTypeDeclaration kTypes[] = {
    {kDraftCatalog,
     DfDrwAxisLine,
     {},
     {
         Attr::Links("EltList"),
         Attr::Reals("CoordVectList"),
         Attr::Reals("OverRunList"),
         Attr::Integer("AppNoShow"),
     }},
    {kDraftCatalog,
     DfDrwCenterLine,
     {},
     {
         Attr::Links("EltList"),
         Attr::Link("DirectionRefElt"),
         Attr::Reals("CoordVectList"),
         Attr::Reals("PtrefCoordList"),
         Attr::Reals("OverRunList"),
         Attr::Integer("AppNoShow"),
     }},
    {kDraftCatalog, DfDrwThread, DfDrwCenterLine, {Attr::Integer("ThreadType"), Attr::Integer("Quadrant")}},
    {kDraftCatalog,
     DfDrwAreaFill,
     {},
     {
         Attr::Owned("AreaFillPattern"),
         Attr::OwnedList("BreakElemList"),
         Attr::Integers("ListNbContour"),
         Attr::Links("ListOrderedGeom"),
         Attr::Integer("AreaFillType"),
         Attr::Integer("version"),
         Attr::Integer("position"),
         Attr::Real("tolerance"),
         Attr::String("DrwAliasName"),
     }},
    {kDraftCatalog,
     DfDrwBreakElem,
     {},
     {
         Attr::Link("Curve"),
         Attr::Real("VecteurX"),
         Attr::Real("VecteurY"),
         Attr::String("name"),
         Attr::Integer("index"),
         Attr::Integer("CreationCounter"),
         Attr::Integer("containment"),
     }},
    {kDraftCatalog, DfDrwFeatureMaterial, {}, {Attr::String("Comment"), Attr::Owned("Pattern")}},
    {kDraftCatalog, DfPatternMappingTable},
    // The kinds of pattern are no sub-types of this one: a motif would gain its stored default.
    {kDraftCatalog, DfPattern, {}, {Attr::String("Comment")}},
    {kDraftCatalog,
     DfHatchingPattern,
     {},
     {
         Attr::Real("Offset"),
         Attr::Real("Angle"),
         Attr::Real("Pitch"),
         Attr::Integer("Texture"),
         Attr::Integer("Thikness"),
         Attr::Integer("Color"),
         Attr::String("Comment"),
         Attr::OwnedList("Hatching"),
     }},
    {kDraftCatalog,
     DfDottingPattern,
     {},
     {
         Attr::Real("Pitch"),
         Attr::Integer("Brightness"),
         Attr::Integer("Color"),
         Attr::Boolean("ZigZag"),
         Attr::String("Comment"),
     }},
    {kDraftCatalog, DfColoringPattern, {}, {Attr::Integer("Color"), Attr::String("Comment")}},
    {kDraftCatalog,
     DfMotifPattern,
     {},
     {
         Attr::String("Comment"),
         Attr::String("MotifFileName"),
         Attr::Octets("MotifImage"),
         Attr::Integer("MotifImageType"),
         Attr::Integer("MotifImageSizeX"),
         Attr::Integer("MotifImageSizeY"),
         Attr::Real("MotifAngle"),
         Attr::Real("MotifScale"),
         Attr::Real("MotifOffsetH"),
         Attr::Real("MotifOffsetV"),
     }},
};

}  // namespace
