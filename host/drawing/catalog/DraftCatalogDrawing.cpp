// Drawings, sheets, views and their parts.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/features/VYRCatalog.h"

namespace {

using Attr = VYRAttrDeclaration;

std::vector<Attr> DrawingAttributes() {
  return {Attr::Integer("Version"), Attr::OwnedList("FormatList"), Attr::OwnedList("SheetList")};
}

std::vector<Attr> SheetAttributes() {
  return {
      Attr::OwnedList("ViewList"),
      Attr::OwnedList("ViewMU"),
      Attr::Real("Scale").Initially(1.0),
      Attr::Integer("ProjectionMethod"),
      Attr::Link("FormatSheet"),
      Attr::Reals("PrintAreaData"),
      Attr::Boolean("PrintAreaActivationState"),
  };
}

std::vector<Attr> MakeUpAttributes() {
  return {Attr::Link("ViewMakeUpView"), Attr::Real("X"), Attr::Real("Y"), Attr::Real("Scale").Initially(1.0),
          Attr::Real("Angle")};
}

std::vector<Attr> ViewAttributes() {
  return {
      Attr::Owned("DrwDressUp"),
      Attr::Owned("ViewName"),
      Attr::Owned("HlrViewattr"),
      Attr::Owned("AxisSysteme"),
      Attr::OwnedList("Operator"),
      Attr::OwnedList("DrwCalloutList"),
      Attr::OwnedList("PictureList"),
      Attr::OwnedList("OLESiteList"),
      Attr::String("Name"),
      Attr::Link("Part"),
      Attr::Link("Relation"),
      Attr::Object("Doc"),
      Attr::Real("X"),
      Attr::Real("Y"),
      Attr::Real("vector2Dx").Initially(0.0),
      Attr::Real("vector2Dy").Initially(0.0),
      Attr::Integer("ViewType"),
      Attr::Integer("ViewDocStamp"),
      Attr::Integer("FilletRep"),
      Attr::Integer("HiddenLinesMode"),
      Attr::Integer("CutUncut"),
      Attr::Integer("DrwGenFilConfigure"),
      Attr::Integer("WFMode").Initially(0),
      Attr::Integer("GenerativeParameters").Initially(0),
  };
}

const VYRTypeDeclaration kTypes[] = {
    {kDraftCatalog, DfDrawing, {}, DrawingAttributes()},
    {kDraftCatalog, DfLayoutPVQ, {}, DrawingAttributes()},
    {kDraftCatalog, DfDrwFormat, {}, {Attr::String("Name"), Attr::Real("Width"), Attr::Real("Height")}},
    {kDraftCatalog, DfSheet, {}, SheetAttributes()},
    {kDraftCatalog, DfSheetPVQ, {}, SheetAttributes()},
    {kDraftCatalog, DfViewMakeUp, {}, MakeUpAttributes()},
    {kDraftCatalog, DfViewMakeUpPVQ, {}, MakeUpAttributes()},
    {kDraftCatalog, DfView, "Sketch", ViewAttributes()},
    {kDraftCatalog, DfBackgroundView, DfView},
    {kDraftCatalog, DfViewPVQ, "Sketch", ViewAttributes()},
    // 2D components and their instances. An instance is told by its lack of the two feature lists.
    {kDraftCatalog,
     DfDrwDetail,
     "Sketch",
     {
         Attr::OwnedList("_FtrList2"),
         Attr::OwnedList("OLESiteList"),
         Attr::String("Name"),
         Attr::Integer("DftVersion"),
         // Of a ditto: the images of the two axes and of the origin, and its own instances of elements.
         Attr::Reals("Placement").Initially(VYRRawColldouble{1, 0, 0, 1, 0, 0}),
         Attr::OwnedList("ModifiableInstances"),
     }},
    {kDraftCatalog,
     DfViewName,
     {},
     {
         Attr::Owned("Prefix"),
         Attr::Owned("Ident"),
         Attr::Owned("Suffix"),
         Attr::String("PrefixRef"),
     }},
    // The order of the lists is the order in which their elements are drawn.
    {kDraftCatalog,
     DfDrwDressUp,
     {},
     {
         Attr::OwnedList("DimensionList"),
         Attr::OwnedList("DrwArrowList"),
         Attr::OwnedList("DrwTextList"),
         Attr::OwnedList("CenterAxisLine"),
         Attr::OwnedList("AreaFillList"),
         Attr::OwnedList("DimSystemList"),
     }},
    {kDraftCatalog,
     DfRelation,
     {},
     {
         Attr::Owned("Gap"),
         Attr::Owned("Angle"),
         Attr::Real("FoldingDirection"),
         Attr::Real("ViewRefAngle"),
         Attr::Real("RelationMode"),
         Attr::Real("XOffset"),
         Attr::Real("YOffset"),
     }},
    {kDraftCatalog, DfControlRelation},
    {kDraftCatalog,
     DfPicture,
     {},
     {
         Attr::Integer("Type"),
         Attr::Integer("Version"),
         Attr::Octets("Bitmap"),
         Attr::Real("XPos"),
         Attr::Real("YPos"),
         Attr::Real("Width"),
         Attr::Real("Height"),
         Attr::Real("OriginalWidth"),
         Attr::Real("OriginalHeight"),
         Attr::Real("CropTop"),
         Attr::Real("CropBottom"),
         Attr::Real("CropLeft"),
         Attr::Real("CropRight"),
         Attr::Real("PictureAngle"),
         Attr::Boolean("LockRatio"),
         Attr::String("AliasName"),
     }},
    {kDraftCatalog,
     DfOleSite,
     {},
     {
         Attr::Real("XPos"),
         Attr::Real("YPos"),
         Attr::Real("Width"),
         Attr::Real("Height"),
         Attr::Real("ZoomFactor"),
         Attr::Boolean("IconicRepresentation"),
     }},
};

}  // namespace
