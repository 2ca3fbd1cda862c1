// What a generated view is made of: its HLR view, its links to 3D and its operators.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/features/VYRCatalog.h"

namespace {

using Attr = VYRAttrDeclaration;

const VYRTypeDeclaration kTypes[] = {
    {kDraftCatalog,
     DfHlrViewFeat,
     {},
     {
         Attr::Integer("GenPixelImage"),
         Attr::Integer("GenImageAutoDPI"),
         Attr::Integer("HRVparm"),
         Attr::Real("GenImageVisuDPI"),
         Attr::Real("GenImagePrintDPI"),
         Attr::Real("GenSmallestDimForPart"),
         Attr::Boolean("GenOcclusionCulling"),
         Attr::String("GPSName"),
         Attr::Owned("DrwSRMT"),
         Attr::Links("In_Objects"),
         Attr::Owned("ViewLinks").BornWith(DfDrwGenViewLinks),
         // The dress-up that the generation made: a face and role, and the element, for each.
         Attr::Strings("GenDressUpFaces").WithQuality(VYRAttrInOut::kInternal),
         Attr::Links("GenDressUpElements").WithQuality(VYRAttrInOut::kInternal),
     }},
    {kDraftCatalog,
     DfDrwGenViewLinks,
     {},
     {
         Attr::Objects("PositiveLinks"),
         Attr::Objects("NegativeLinks"),
         Attr::Object("RefElt"),
         Attr::Strings("ZRKARPathLinks"),
         Attr::Strings("ZRKDocLinks"),
         Attr::Strings("ZRKDocTS"),
     }},
    {kDraftCatalog, DfDrwSRMappingTable},
    {kDraftCatalog, DfDrwTechnoCtor},
    {kDraftCatalog, DfDrwGenRep},
    {kDraftCatalog, DfDrwConnector},
    {kDraftCatalog, DfDrwAxisSysteme},
    {kDraftCatalog, DfDrwBox3D},
    {kDraftCatalog, DfGenDimInfo},
    {kDraftCatalog, DfEarlyGenItem},
    {kDraftCatalog, DfEarlyGenPoint},
    {kDraftCatalog, DfEarlyGenShape},
    {kDraftCatalog,
     DfSection,
     {},
     {
         Attr::Owned("Sketch"),
         Attr::Owned("LinkTo3DSketch"),
         Attr::Link("CalloutViewDef"),
         Attr::Integer("Type"),
         Attr::Integer("Depli"),
         Attr::Integer("Rotation"),
         Attr::Integer("Version"),
     }},
    {kDraftCatalog,
     DfProjection,
     {},
     {
         Attr::Owned("Sketch"),
         Attr::Link("CalloutViewDef"),
         Attr::Integer("Rotation"),
     }},
    {kDraftCatalog, DfDetail, {}, {Attr::Owned("Sketch"), Attr::Link("CalloutViewDef")}},
    // No sub-type of a detail, whose restrictions it does not share.
    {kDraftCatalog, DfQuickDetail, {}, {Attr::Owned("Sketch"), Attr::Link("CalloutViewDef")}},
    {kDraftCatalog,
     DfDrwBreakView,
     {},
     {
         Attr::Owned("SketchSupport"),
         Attr::OwnedList("BrokenLn"),
         Attr::Real("H_Direction"),
         Attr::Real("V_Direction"),
     }},
    {kDraftCatalog,
     DfBrokenLines,
     {},
     {
         Attr::Links("SketchElem"),
         Attr::Integers("IndexElem"),
         Attr::Reals("Translation"),
     }},
    {kDraftCatalog,
     DfDrwBreakOut,
     {},
     {
         Attr::Owned("SketchSupport"),
         Attr::Owned("Plane1"),
         Attr::Owned("Plane2"),
         Attr::Real("X_Direction"),
         Attr::Real("Y_Direction"),
         Attr::Real("Z_Direction"),
     }},
    // The parent of projected axes and planes, whose start-ups the factory makes on demand.
    {kDraftCatalog, MfGeom3DWF},
};

}  // namespace
