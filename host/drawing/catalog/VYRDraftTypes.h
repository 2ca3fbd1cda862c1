#pragma once

// The late types of the drafting catalog, which the DraftCatalog files beside this one declare. An attribute whose
// absence has a meaning is not declared there: whoever writes it adds it to the instance.

inline constexpr const char* kDraftCatalog = "DraftCatalog.feat";

// Drawings, sheets, views and their parts.
inline constexpr const char* DfDrawing = "DrwDrawing";
inline constexpr const char* DfLayoutPVQ = "LayoutPVQ";
inline constexpr const char* DfDrwFormat = "DrwFormat";
inline constexpr const char* DfSheet = "Sheet";
inline constexpr const char* DfSheetPVQ = "SheetPVQ";
inline constexpr const char* DfViewMakeUp = "ViewMakeUp";
inline constexpr const char* DfViewMakeUpPVQ = "ViewMakeUpPVQ";
inline constexpr const char* DfView = "View";
inline constexpr const char* DfBackgroundView = "BackgroundView";
inline constexpr const char* DfViewPVQ = "ViewPVQ";
inline constexpr const char* DfDrwDetail = "DrwDetail";
inline constexpr const char* DfViewName = "ViewName";
inline constexpr const char* DfDrwDressUp = "DrwDressUp";
inline constexpr const char* DfRelation = "ViewRelation";
inline constexpr const char* DfControlRelation = "ViewControlRelation";
inline constexpr const char* DfPicture = "DrwPicture";
inline constexpr const char* DfOleSite = "DrwOleSite";

// What a generated view is made of: its HLR view, its links to 3D and its operators.
inline constexpr const char* DfHlrViewFeat = "HlrViewFeat";
inline constexpr const char* DfDrwGenViewLinks = "DrwGenViewLinks";
inline constexpr const char* DfDrwSRMappingTable = "DrwSRMappingTable";
inline constexpr const char* DfDrwTechnoCtor = "DrwTechnoCtor";
inline constexpr const char* DfDrwGenRep = "DrwGenRep";
inline constexpr const char* DfDrwConnector = "DrwConnector";
inline constexpr const char* DfDrwAxisSysteme = "DrwAxisSysteme";
inline constexpr const char* DfDrwBox3D = "DrwBox3D";
inline constexpr const char* DfGenDimInfo = "GenDimInfo";
inline constexpr const char* DfEarlyGenItem = "VYREarlyGenItem";
inline constexpr const char* DfEarlyGenPoint = "VYREarlyGenPoint";
inline constexpr const char* DfEarlyGenShape = "VYREarlyGenShape";
inline constexpr const char* DfSection = "Section";
inline constexpr const char* DfProjection = "Projection";
inline constexpr const char* DfDetail = "Detail";
inline constexpr const char* DfQuickDetail = "QuickDetail";
inline constexpr const char* DfDrwBreakView = "DrwBreakView";
inline constexpr const char* DfBrokenLines = "BrokenLines";
inline constexpr const char* DfDrwBreakOut = "DrwBreakOut";
inline constexpr const char* MfGeom3DWF = "MfGeom3DWF";
inline constexpr const char* DfProjectedAxis = "ProjectedAxis";
inline constexpr const char* DfProjectedPlane = "ProjectedPlane";

// Axis lines, center lines, threads, area fills and their patterns.
inline constexpr const char* DfDrwAxisLine = "DrwAxisLine";
inline constexpr const char* DfDrwCenterLine = "DrwCenterLine";
inline constexpr const char* DfDrwThread = "DrwThread";
inline constexpr const char* DfDrwAreaFill = "DrwAreaFill";
inline constexpr const char* DfDrwBreakElem = "DrwBreakElem";
inline constexpr const char* DfDrwFeatureMaterial = "DrwFeatureMaterial";
inline constexpr const char* DfPatternMappingTable = "PatternMappingTable";
inline constexpr const char* DfPattern = "Pattern";
inline constexpr const char* DfHatchingPattern = "HatchingPattern";
inline constexpr const char* DfDottingPattern = "DottingPattern";
inline constexpr const char* DfColoringPattern = "ColoringPattern";
inline constexpr const char* DfMotifPattern = "MotifPattern";

// Callouts, arrows and the features that make annotations associative.
inline constexpr const char* DfMarkupArrow = "MarkupArrow";
inline constexpr const char* DfDrwCallout = "DrwCallout";
inline constexpr const char* DfDrwSectionCallout = "DrwSectionCallout";
inline constexpr const char* DfDrwProjectionCallout = "DrwProjectionCallout";
inline constexpr const char* DfDrwDetailCallout = "DrwDetailCallout";
inline constexpr const char* DfDrwBreakCallout = "DrwBreakCallout";
inline constexpr const char* DfDrwArrow = "DrwArrow";
inline constexpr const char* DfDrwAssociativePosition = "DrwAssociativePosition";
inline constexpr const char* DfDrwAssociativeOrientation = "DrwAssociativeOrientation";

// Texts, dimensions, symbols and their leaders.
inline constexpr const char* DfDrwAnnotation = "DrwAnnotation";
inline constexpr const char* DfDrwAnnotationComponent = "DrwAnnotationComponent";
inline constexpr const char* DfDrwText = "DrwText";
inline constexpr const char* DfDrwSimpleText = "DrwSimpleText";
inline constexpr const char* DfDrwTable = "DrwTable";
inline constexpr const char* DfDrwDimension = "DrwDimension";
inline constexpr const char* DfDrwWelding = "DrwWelding";
inline constexpr const char* DfDrwAnnBroken = "DrwAnnBroken";
inline constexpr const char* DfDrwTextBroken = "DrwTextBroken";
inline constexpr const char* DfDrwBalloon = "DrwBalloon";
inline constexpr const char* DfDftBalloon = "DftBalloon";
inline constexpr const char* DfDrwDatumFeature = "DrwDatumFeature";
inline constexpr const char* DfDftDatumFeature = "DftDatumFeature";
inline constexpr const char* DfDrwDatumTarget = "DrwDatumTarget";
inline constexpr const char* DfDftDatumTarget = "DftDatumTarget";
inline constexpr const char* DfDrwGDT = "DrwGDT";
inline constexpr const char* DfDftGDT = "DftGDT";
inline constexpr const char* DfDrwRough = "DrwRough";
inline constexpr const char* DfDftRough = "DftRough";
inline constexpr const char* DfDrwDimSystem = "DrwDimSystem";
inline constexpr const char* DfDrwLeader = "DrwLeader";
inline constexpr const char* DfAnn3DLeader = "Ann3DLeader";
inline constexpr const char* DfDftArrow = "DftArrow";
inline constexpr const char* DfAnnCallout = "AnnCallout";

// Constraints, declared with the sketch.
inline constexpr const char* DfDrwCst = "ConstraintDRW";
inline constexpr const char* DfHybCst = "ConstraintHYB";
