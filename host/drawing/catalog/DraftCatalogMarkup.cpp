// Callouts, arrows and the features that make annotations associative.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/features/VYRCatalog.h"

namespace {

using Attr = VYRAttrDeclaration;

Attr Parameter(const char* name, double value = 0.0) {
  return Attr::Owned(name).BornWith("RealParameter", name, {{"Value", value}});
}

std::vector<Attr> LineCalloutAttributes() {
  return {
      Attr::Owned("StartArrow").BornWith(DfMarkupArrow),
      Attr::Owned("EndArrow").BornWith(DfMarkupArrow),
      Attr::Integer("CornerThickness"),
      Attr::Integer("CornerLinetype"),
      Attr::Integer("CornerLength"),
      Attr::Integer("ArrowsAttachement"),
      Attr::Integer("ArrowPosition"),
      Attr::Real("CornerLength_double"),
  };
}

const VYRTypeDeclaration kTypes[] = {
    {kDraftCatalog,
     DfMarkupArrow,
     {},
     {
         Parameter("XHead"),
         Parameter("YHead"),
         Parameter("Angle"),
         Parameter("Length", 10.0),
         Attr::Real("ArrowAngle"),
         Attr::Real("ArrowLength"),
         Attr::Integer("ArrowStyle"),
         Attr::Integer("ArrowThickness"),
     }},
    {kDraftCatalog,
     DfDrwCallout,
     {},
     {
         Attr::Link("FeatureDef"),
         Attr::Link("ViewNameDef"),
         Attr::Owned("Text1"),
         Attr::Owned("Text2"),
         Attr::Integer("VisibilityMode"),
         Attr::Integer("ProfileThickness"),
         Attr::Integer("ProfileLinetype"),
     }},
    {kDraftCatalog, DfDrwSectionCallout, DfDrwCallout, LineCalloutAttributes()},
    {kDraftCatalog, DfDrwProjectionCallout, DfDrwCallout, LineCalloutAttributes()},
    {kDraftCatalog,
     DfDrwDetailCallout,
     DfDrwCallout,
     {Attr::Owned("StartArrow").BornWith(DfMarkupArrow), Attr::Owned("EndArrow").BornWith(DfMarkupArrow)}},
    {kDraftCatalog, DfDrwBreakCallout, DfDrwCallout},
    {kDraftCatalog,
     DfDrwArrow,
     {},
     {
         Attr::Real("XHead"),
         Attr::Real("YHead"),
         Attr::Real("XBottom"),
         Attr::Real("YBottom"),
         Attr::Real("ArrowLength"),
         Attr::Owned("HeadAssocPos"),
         Attr::Owned("BottomAssocPos"),
         Attr::Integer("ArrowStyle"),
     }},
    {kDraftCatalog,
     DfDrwAssociativePosition,
     {},
     {
         Attr::Link("PositionnalReference"),
         Attr::Link("SecondaryReference"),
         Attr::Real("XViewCoord"),
         Attr::Real("YViewCoord"),
         Attr::Real("ZViewCoord"),
         Attr::Real("XLocal"),
         Attr::Real("YLocal"),
         Attr::Real("ZLocal"),
         Attr::Real("RelativeShift"),
         Attr::Integer("PositioningBehavior"),
         Attr::Integer("ProjectingMode"),
         Attr::Boolean("Type3D"),
     }},
    {kDraftCatalog,
     DfDrwAssociativeOrientation,
     {},
     {
         Attr::Link("PositionnalReference"),
         Attr::Integer("Criteria"),
         Attr::Integer("ProjectingMode"),
         Attr::Real("Angle1"),
         Attr::Real("ProjectingDelta"),
         Attr::Reals("Point"),
         Attr::Boolean("Type3D"),
     }},
};

}  // namespace
