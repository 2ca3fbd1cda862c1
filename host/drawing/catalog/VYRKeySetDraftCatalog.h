#pragma once

#include <algorithm>

#include "host/features/VYRAttribute.h"

// The attribute keys of the drafting catalog. An accessor is named for the late type and the attribute. Its key is the
// attribute's name, interned once, so two types that have an attribute of one name share the key.
class VYRKeySetDraftCatalog {
  template <std::size_t Size>
  struct Literal {
    constexpr Literal(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }
    char text[Size]{};
  };

  template <Literal Name>
  static VYRAttrKey Key() {
    static const VYRAttrKey key(Name.text);
    return key;
  }

 public:
  static VYRAttrKey GetKeySheetScale() { return Key<"Scale">(); }
  static VYRAttrKey GetKeySheetProjectionMethod() { return Key<"ProjectionMethod">(); }
  static VYRAttrKey GetKeySheetFormatSheet() { return Key<"FormatSheet">(); }
  static VYRAttrKey GetKeySheetPrintAreaData() { return Key<"PrintAreaData">(); }
  static VYRAttrKey GetKeySheetPrintAreaActivationState() { return Key<"PrintAreaActivationState">(); }

  static VYRAttrKey GetKeyViewMakeUpView() { return Key<"ViewMakeUpView">(); }

  static VYRAttrKey GetKeyViewHlrViewattr() { return Key<"HlrViewattr">(); }
  static VYRAttrKey GetKeyViewAxisSysteme() { return Key<"AxisSysteme">(); }
  static VYRAttrKey GetKeyViewOperator() { return Key<"Operator">(); }
  static VYRAttrKey GetKeyViewOLESiteList() { return Key<"OLESiteList">(); }
  static VYRAttrKey GetKeyViewvector2Dx() { return Key<"vector2Dx">(); }
  static VYRAttrKey GetKeyViewvector2Dy() { return Key<"vector2Dy">(); }
  static VYRAttrKey GetKeyViewFilletRep() { return Key<"FilletRep">(); }
  static VYRAttrKey GetKeyViewHiddenLinesMode() { return Key<"HiddenLinesMode">(); }
  static VYRAttrKey GetKeyViewCutUncut() { return Key<"CutUncut">(); }
  static VYRAttrKey GetKeyViewWFMode() { return Key<"WFMode">(); }

  static VYRAttrKey GetKeyDrwDetailDftVersion() { return Key<"DftVersion">(); }

  static VYRAttrKey GetKeyViewNamePrefixRef() { return Key<"PrefixRef">(); }

  static VYRAttrKey GetKeyDrwPictureType() { return Key<"Type">(); }
  static VYRAttrKey GetKeyDrwPictureVersion() { return Key<"Version">(); }
  static VYRAttrKey GetKeyDrwPictureBitmap() { return Key<"Bitmap">(); }
  static VYRAttrKey GetKeyDrwPictureXPos() { return Key<"XPos">(); }
  static VYRAttrKey GetKeyDrwPictureYPos() { return Key<"YPos">(); }
  static VYRAttrKey GetKeyDrwPictureWidth() { return Key<"Width">(); }
  static VYRAttrKey GetKeyDrwPictureHeight() { return Key<"Height">(); }
  static VYRAttrKey GetKeyDrwPictureOriginalWidth() { return Key<"OriginalWidth">(); }
  static VYRAttrKey GetKeyDrwPictureOriginalHeight() { return Key<"OriginalHeight">(); }
  static VYRAttrKey GetKeyDrwPictureCropTop() { return Key<"CropTop">(); }
  static VYRAttrKey GetKeyDrwPictureCropBottom() { return Key<"CropBottom">(); }
  static VYRAttrKey GetKeyDrwPictureCropLeft() { return Key<"CropLeft">(); }
  static VYRAttrKey GetKeyDrwPictureCropRight() { return Key<"CropRight">(); }
  static VYRAttrKey GetKeyDrwPicturePictureAngle() { return Key<"PictureAngle">(); }
  static VYRAttrKey GetKeyDrwPictureLockRatio() { return Key<"LockRatio">(); }
  static VYRAttrKey GetKeyDrwPictureAliasName() { return Key<"AliasName">(); }

  static VYRAttrKey GetKeyHlrViewFeatGenPixelImage() { return Key<"GenPixelImage">(); }
  static VYRAttrKey GetKeyHlrViewFeatGenImageAutoDPI() { return Key<"GenImageAutoDPI">(); }
  static VYRAttrKey GetKeyHlrViewFeatHRVparm() { return Key<"HRVparm">(); }
  static VYRAttrKey GetKeyHlrViewFeatGenImageVisuDPI() { return Key<"GenImageVisuDPI">(); }
  static VYRAttrKey GetKeyHlrViewFeatGenImagePrintDPI() { return Key<"GenImagePrintDPI">(); }
  static VYRAttrKey GetKeyHlrViewFeatGenSmallestDimForPart() { return Key<"GenSmallestDimForPart">(); }
  static VYRAttrKey GetKeyHlrViewFeatGenOcclusionCulling() { return Key<"GenOcclusionCulling">(); }
  static VYRAttrKey GetKeyHlrViewFeatGPSName() { return Key<"GPSName">(); }
  static VYRAttrKey GetKeyHlrViewFeatDrwSRMT() { return Key<"DrwSRMT">(); }
  static VYRAttrKey GetKeyHlrViewFeatIn_Objects() { return Key<"In_Objects">(); }
  static VYRAttrKey GetKeyHlrViewFeatViewLinks() { return Key<"ViewLinks">(); }

  static VYRAttrKey GetKeyDrwGenViewLinksPositiveLinks() { return Key<"PositiveLinks">(); }
  static VYRAttrKey GetKeyDrwGenViewLinksNegativeLinks() { return Key<"NegativeLinks">(); }
  static VYRAttrKey GetKeyDrwGenViewLinksRefElt() { return Key<"RefElt">(); }
  static VYRAttrKey GetKeyDrwGenViewLinksZRKARPathLinks() { return Key<"ZRKARPathLinks">(); }
  static VYRAttrKey GetKeyDrwGenViewLinksZRKDocLinks() { return Key<"ZRKDocLinks">(); }
  static VYRAttrKey GetKeyDrwGenViewLinksZRKDocTS() { return Key<"ZRKDocTS">(); }

  static VYRAttrKey GetKeyDrwAxisLineEltList() { return Key<"EltList">(); }
  static VYRAttrKey GetKeyDrwAxisLineCoordVectList() { return Key<"CoordVectList">(); }
  static VYRAttrKey GetKeyDrwAxisLineOverRunList() { return Key<"OverRunList">(); }
  static VYRAttrKey GetKeyDrwAxisLineAppNoShow() { return Key<"AppNoShow">(); }

  static VYRAttrKey GetKeyDrwCenterLineEltList() { return Key<"EltList">(); }
  static VYRAttrKey GetKeyDrwCenterLineDirectionRefElt() { return Key<"DirectionRefElt">(); }
  static VYRAttrKey GetKeyDrwCenterLineCoordVectList() { return Key<"CoordVectList">(); }
  static VYRAttrKey GetKeyDrwCenterLinePtrefCoordList() { return Key<"PtrefCoordList">(); }
  static VYRAttrKey GetKeyDrwCenterLineOverRunList() { return Key<"OverRunList">(); }
  static VYRAttrKey GetKeyDrwCenterLineAppNoShow() { return Key<"AppNoShow">(); }

  static VYRAttrKey GetKeyDrwThreadThreadType() { return Key<"ThreadType">(); }
  static VYRAttrKey GetKeyDrwThreadQuadrant() { return Key<"Quadrant">(); }

  static VYRAttrKey GetKeyDrwAreaFillAreaFillPattern() { return Key<"AreaFillPattern">(); }
  static VYRAttrKey GetKeyDrwAreaFillBreakElemList() { return Key<"BreakElemList">(); }
  static VYRAttrKey GetKeyDrwAreaFillListNbContour() { return Key<"ListNbContour">(); }
  static VYRAttrKey GetKeyDrwAreaFillListOrderedGeom() { return Key<"ListOrderedGeom">(); }
  static VYRAttrKey GetKeyDrwAreaFillAreaFillType() { return Key<"AreaFillType">(); }
  static VYRAttrKey GetKeyDrwAreaFillversion() { return Key<"version">(); }
  static VYRAttrKey GetKeyDrwAreaFillposition() { return Key<"position">(); }
  static VYRAttrKey GetKeyDrwAreaFilltolerance() { return Key<"tolerance">(); }
  static VYRAttrKey GetKeyDrwAreaFillDrwAliasName() { return Key<"DrwAliasName">(); }

  static VYRAttrKey GetKeyDrwBreakElemCurve() { return Key<"Curve">(); }
  static VYRAttrKey GetKeyDrwBreakElemVecteurX() { return Key<"VecteurX">(); }
  static VYRAttrKey GetKeyDrwBreakElemVecteurY() { return Key<"VecteurY">(); }
  static VYRAttrKey GetKeyDrwBreakElemname() { return Key<"name">(); }
  static VYRAttrKey GetKeyDrwBreakElemindex() { return Key<"index">(); }
  static VYRAttrKey GetKeyDrwBreakElemCreationCounter() { return Key<"CreationCounter">(); }
  static VYRAttrKey GetKeyDrwBreakElemcontainment() { return Key<"containment">(); }

  static VYRAttrKey GetKeyHatchingPatternOffset() { return Key<"Offset">(); }
  static VYRAttrKey GetKeyHatchingPatternAngle() { return Key<"Angle">(); }
  static VYRAttrKey GetKeyHatchingPatternPitch() { return Key<"Pitch">(); }
  static VYRAttrKey GetKeyHatchingPatternTexture() { return Key<"Texture">(); }
  static VYRAttrKey GetKeyHatchingPatternThikness() { return Key<"Thikness">(); }
  static VYRAttrKey GetKeyHatchingPatternColor() { return Key<"Color">(); }
  static VYRAttrKey GetKeyHatchingPatternComment() { return Key<"Comment">(); }
  static VYRAttrKey GetKeyHatchingPatternHatching() { return Key<"Hatching">(); }

  static VYRAttrKey GetKeyDottingPatternPitch() { return Key<"Pitch">(); }
  static VYRAttrKey GetKeyDottingPatternBrightness() { return Key<"Brightness">(); }
  static VYRAttrKey GetKeyDottingPatternColor() { return Key<"Color">(); }
  static VYRAttrKey GetKeyDottingPatternZigZag() { return Key<"ZigZag">(); }
  static VYRAttrKey GetKeyDottingPatternComment() { return Key<"Comment">(); }

  static VYRAttrKey GetKeyColoringPatternColor() { return Key<"Color">(); }
  static VYRAttrKey GetKeyColoringPatternComment() { return Key<"Comment">(); }

  static VYRAttrKey GetKeyMotifPatternComment() { return Key<"Comment">(); }
  static VYRAttrKey GetKeyMotifPatternMotifFileName() { return Key<"MotifFileName">(); }
  static VYRAttrKey GetKeyMotifPatternMotifImage() { return Key<"MotifImage">(); }
  static VYRAttrKey GetKeyMotifPatternMotifImageType() { return Key<"MotifImageType">(); }
  static VYRAttrKey GetKeyMotifPatternMotifImageSizeX() { return Key<"MotifImageSizeX">(); }
  static VYRAttrKey GetKeyMotifPatternMotifImageSizeY() { return Key<"MotifImageSizeY">(); }
  static VYRAttrKey GetKeyMotifPatternMotifAngle() { return Key<"MotifAngle">(); }
  static VYRAttrKey GetKeyMotifPatternMotifScale() { return Key<"MotifScale">(); }
  static VYRAttrKey GetKeyMotifPatternMotifOffsetH() { return Key<"MotifOffsetH">(); }
  static VYRAttrKey GetKeyMotifPatternMotifOffsetV() { return Key<"MotifOffsetV">(); }

  static VYRAttrKey GetKeyDrwArrowXHead() { return Key<"XHead">(); }
  static VYRAttrKey GetKeyDrwArrowYHead() { return Key<"YHead">(); }
  static VYRAttrKey GetKeyDrwArrowXBottom() { return Key<"XBottom">(); }
  static VYRAttrKey GetKeyDrwArrowYBottom() { return Key<"YBottom">(); }
  static VYRAttrKey GetKeyDrwArrowArrowLength() { return Key<"ArrowLength">(); }
  static VYRAttrKey GetKeyDrwArrowHeadAssocPos() { return Key<"HeadAssocPos">(); }
  static VYRAttrKey GetKeyDrwArrowBottomAssocPos() { return Key<"BottomAssocPos">(); }
  static VYRAttrKey GetKeyDrwArrowArrowStyle() { return Key<"ArrowStyle">(); }

  static VYRAttrKey GetKeyDrwAssociativePositionPositionnalReference() { return Key<"PositionnalReference">(); }
  static VYRAttrKey GetKeyDrwAssociativePositionSecondaryReference() { return Key<"SecondaryReference">(); }
  static VYRAttrKey GetKeyDrwAssociativePositionXViewCoord() { return Key<"XViewCoord">(); }
  static VYRAttrKey GetKeyDrwAssociativePositionYViewCoord() { return Key<"YViewCoord">(); }
  static VYRAttrKey GetKeyDrwAssociativePositionZViewCoord() { return Key<"ZViewCoord">(); }
  static VYRAttrKey GetKeyDrwAssociativePositionXLocal() { return Key<"XLocal">(); }
  static VYRAttrKey GetKeyDrwAssociativePositionYLocal() { return Key<"YLocal">(); }
  static VYRAttrKey GetKeyDrwAssociativePositionZLocal() { return Key<"ZLocal">(); }
  static VYRAttrKey GetKeyDrwAssociativePositionRelativeShift() { return Key<"RelativeShift">(); }
  static VYRAttrKey GetKeyDrwAssociativePositionPositioningBehavior() { return Key<"PositioningBehavior">(); }
  static VYRAttrKey GetKeyDrwAssociativePositionProjectingMode() { return Key<"ProjectingMode">(); }
  static VYRAttrKey GetKeyDrwAssociativePositionType3D() { return Key<"Type3D">(); }

  static VYRAttrKey GetKeyDrwAssociativeOrientationPositionnalReference() { return Key<"PositionnalReference">(); }
  static VYRAttrKey GetKeyDrwAssociativeOrientationCriteria() { return Key<"Criteria">(); }
  static VYRAttrKey GetKeyDrwAssociativeOrientationProjectingMode() { return Key<"ProjectingMode">(); }
  static VYRAttrKey GetKeyDrwAssociativeOrientationAngle1() { return Key<"Angle1">(); }
  static VYRAttrKey GetKeyDrwAssociativeOrientationProjectingDelta() { return Key<"ProjectingDelta">(); }
  static VYRAttrKey GetKeyDrwAssociativeOrientationPoint() { return Key<"Point">(); }
  static VYRAttrKey GetKeyDrwAssociativeOrientationType3D() { return Key<"Type3D">(); }

  static VYRAttrKey GetKeyDrwAnnotationAssocPos() { return Key<"AssocPos">(); }
  static VYRAttrKey GetKeyDrwAnnotationAssocOri() { return Key<"AssocOri">(); }
  static VYRAttrKey GetKeyDrwAnnotationDrwAliasName() { return Key<"DrwAliasName">(); }

  static VYRAttrKey GetKeyDrwAnnotationComponentWuboGen1Elt() { return Key<"WuboGen1Elt">(); }

  static VYRAttrKey GetKeyDrwLeaderPointAssoc() { return Key<"PointAssoc">(); }
  static VYRAttrKey GetKeyDrwLeaderOrientAssoc() { return Key<"OrientAssoc">(); }
};
