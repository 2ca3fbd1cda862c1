// Texts, dimensions, symbols and their leaders.

#include "host/drawing/catalog/VYRDraftTypes.h"
#include "host/features/VYRCatalog.h"

namespace {

using Attr = VYRAttrDeclaration;

// Declares the late types of annotations and leaders in the draft catalog, each with its parent
// and the attributes that it adds. The texts, symbols and dimensions stand under
// DfDrwAnnotationComponent, which stands under DfDrwAnnotation, so they take over the two owned
// associations, the alias and the link without naming them. Leaders have no parent here and
// therefore declare their own pair, under other names than those of the annotations. The names are
// the keys to stored attributes, so a changed spelling has to be matched wherever the attribute is
// read.
const VYRTypeDeclaration kTypes[] = {
    {kDraftCatalog,
     DfDrwAnnotation,
     {},
     {
         Attr::Owned("AssocPos"),
         Attr::Owned("AssocOri"),
         Attr::String("DrwAliasName"),
     }},
    {kDraftCatalog, DfDrwAnnotationComponent, DfDrwAnnotation, {Attr::Link("WuboGen1Elt")}},
    {kDraftCatalog, DfDrwText, DfDrwAnnotationComponent},
    {kDraftCatalog, DfDrwSimpleText, DfDrwAnnotationComponent},
    {kDraftCatalog, DfDrwTable, DfDrwAnnotationComponent},
    {kDraftCatalog, DfDrwDimension, DfDrwAnnotationComponent},
    {kDraftCatalog, DfDrwWelding, DfDrwAnnotationComponent},
    {kDraftCatalog, DfDrwAnnBroken, DfDrwAnnotationComponent},
    {kDraftCatalog, DfDrwTextBroken, DfDrwAnnotationComponent},
    {kDraftCatalog, DfDrwBalloon, DfDrwAnnotationComponent},
    {kDraftCatalog, DfDftBalloon, DfDrwAnnotationComponent},
    {kDraftCatalog, DfDrwDatumFeature, DfDrwAnnotationComponent},
    {kDraftCatalog, DfDftDatumFeature, DfDrwAnnotationComponent},
    {kDraftCatalog, DfDrwDatumTarget, DfDrwAnnotationComponent},
    {kDraftCatalog, DfDftDatumTarget, DfDrwAnnotationComponent},
    {kDraftCatalog, DfDrwGDT, DfDrwAnnotationComponent},
    {kDraftCatalog, DfDftGDT, DfDrwAnnotationComponent},
    {kDraftCatalog, DfDrwRough, DfDrwAnnotationComponent},
    {kDraftCatalog, DfDftRough, DfDrwAnnotationComponent},
    {kDraftCatalog, DfDrwDimSystem, {}, {Attr::OwnedList("DimensionList")}},
    {kDraftCatalog, DfDrwLeader, {}, {Attr::Owned("PointAssoc"), Attr::Owned("OrientAssoc")}},
    {kDraftCatalog, DfAnn3DLeader, {}, {Attr::Owned("PointAssoc"), Attr::Owned("OrientAssoc")}},
    {kDraftCatalog, DfDftArrow},
    {kDraftCatalog, DfAnnCallout},
};

}  // namespace
