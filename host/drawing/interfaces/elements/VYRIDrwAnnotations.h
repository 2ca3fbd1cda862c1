#pragma once

// Annotations and their leaders. Points are in the coordinates of the view, sizes in millimetres on paper and angles
// in degrees. A setter only stores: `Build` of the feature then recomputes the annotation and announces the change.

#include <array>
#include <vector>

#include "host/drawing/interfaces/elements/VYRIDrwAssociative.h"
#include "host/drawing/interfaces/elements/VYRIDrwTextProperties.h"
#include "host/math/VYRMathPoint2D.h"

// Lower left, lower right, upper left and upper right, as they were before the box was turned or mirrored.
using VYRAnnCorners = std::array<VYRMathPoint2D, 4>;

// How the anchor of an annotation hangs on its reference.
struct VYRAnnAttachment {
  VYRAssProjectingMode mode = VYRAssProjectingMode::kProject;
  VYRAssPositioningBehavior behavior = VYRAssPositioningBehavior::kProportional;
  // Without its offset the anchor drops onto the reference.
  bool keepOffset = true;
  // With a second reference the anchor is where the two cross.
  VYRBaseUnknown_var secondary = nullptr;
  // For kAlongDirection.
  VYRMathVector2D direction = {0, 1};
};

struct VYRIDrwAnnotation : virtual VYRBaseUnknown {
  virtual VYRMathPoint2D GetPosition() = 0;
  // A move by the user: an attached annotation stays attached, at its new offset. E_INVALIDARG unless finite.
  virtual HRESULT SetPosition(const VYRMathPoint2D& position) = 0;

  // Null until the annotation has been attached.
  virtual VYRIDrwAssociativePosition_var GetAssociativePosition() = 0;
  virtual VYRIDrwAssociativeOrientation_var GetAssociativeOrientation() = 0;
  // Both attach the annotation where it stands and build it. They answer the failure of the associative feature.
  virtual HRESULT AttachPosition(const VYRBaseUnknown_var& reference, const VYRAnnAttachment& attachment = {}) = 0;
  virtual HRESULT AttachOrientation(const VYRBaseUnknown_var& reference,
                                    VYRAssProjectingMode mode = VYRAssProjectingMode::kProject) = 0;
};
using VYRIDrwAnnotation_var = VYRHandle<VYRIDrwAnnotation>;

struct VYRIDrwFrame : virtual VYRBaseUnknown {
  // See FrameShape.
  virtual int GetShapeCode() = 0;
};
using VYRIDrwFrame_var = VYRHandle<VYRIDrwFrame>;

struct VYRIDrwAnnotationComponent : virtual VYRBaseUnknown {
  virtual VYRMathPoint2D GetPosition() = 0;
  virtual HRESULT SetPosition(const VYRMathPoint2D& position) = 0;
  virtual double GetAngle() = 0;
  virtual HRESULT SetAngle(double angle) = 0;
  // True at first. Otherwise the angle counts from the horizontal of the sheet.
  virtual bool IsAngleRelativeToView() = 0;
  virtual void SetAngleRelativeToView(bool relative) = 0;
  // A mirrored box extends to the other side of its anchor; its characters stay readable.
  virtual bool IsMirrored() = 0;
  virtual void SetMirrored(bool mirrored) = 0;
  // Fixes the size of the box, which otherwise fits the string. E_INVALIDARG unless both are positive.
  virtual HRESULT SetSize(double width, double height) = 0;

  virtual VYRIDrwFrame_var GetFrame() = 0;
  // The box with its frame. Every side is longer than the length tolerance.
  virtual VYRAnnCorners GetBoxCorners() = 0;
};
using VYRIDrwAnnotationComponent_var = VYRHandle<VYRIDrwAnnotationComponent>;

// A string is a list of runs, counted from 1; a run is a literal or a link to a parameter.
struct VYRIDrwText : virtual VYRBaseUnknown {
  virtual VYRMathPoint2D GetPosition() = 0;
  virtual HRESULT SetPosition(const VYRMathPoint2D& position) = 0;
  // Leaves the position alone, so the box moves.
  virtual void SetAnchorPoint(TextAnchorPoint anchor) = 0;
  // With the current values of the parameters.
  virtual VYRUnicodeString GetString() = 0;
  // One literal. The next build turns "<name>" into a link to the parameter of that link name.
  virtual void SetString(const VYRUnicodeString& text) = 0;
  // Inserts a run, from position 1 to one past the last. E_INVALIDARG for another position or without a parameter.
  virtual HRESULT LinkParameter(int position, const VYRBaseUnknown_var& parameter) = 0;
  // Builds the text.
  virtual void RefreshGeometry() = 0;
  // The box about the text's position, with its extents as on paper whatever the scale of the view.
  virtual VYRAnnCorners GetCorners() = 0;
};
using VYRIDrwText_var = VYRHandle<VYRIDrwText>;

struct VYRIDrwSubString : virtual VYRBaseUnknown {
  virtual VYRUnicodeString GetString() = 0;
  virtual void SetString(const VYRUnicodeString& text) = 0;
  // Each once, in the order of the string.
  virtual HRESULT GetLinkedParameters(VYRListValVYRISpecObject_var& parameters) = 0;
  // The runs that link the parameter; E_FAIL when there is none.
  virtual HRESULT GetLinkPositions(const VYRBaseUnknown_var& parameter, VYRRawCollint& positions) = 0;
  // Selects runs; a first of 0 is the start of the string. E_INVALIDARG when there are no such runs.
  virtual HRESULT SelectRange(int first, int last) = 0;
  // E_FAIL without a selection, E_INVALIDARG without a parameter.
  virtual HRESULT ReplaceSelectionByLink(const VYRBaseUnknown_var& parameter) = 0;
};
using VYRIDrwSubString_var = VYRHandle<VYRIDrwSubString>;

struct VYRIDrwSimpleText : virtual VYRBaseUnknown {
  virtual VYRMathPoint2D GetPosition() = 0;
  virtual HRESULT SetPosition(const VYRMathPoint2D& position) = 0;
  // There is one, of index 1; null for any other.
  virtual VYRIDrwSubString_var GetStringHolder(int index) = 0;
  virtual void RefreshGeometry() = 0;
};
using VYRIDrwSimpleText_var = VYRHandle<VYRIDrwSimpleText>;

class VYRDrwTextExternalLinksInfos;

struct VYRIDrwPrivateText : virtual VYRBaseUnknown {
  // The box without its frame.
  virtual VYRAnnCorners GetTextBoxCorners() = 0;
  // Each document once, in the order of the string.
  virtual HRESULT GetExternalLinks(VYRDrwTextExternalLinksInfos& links) = 0;
};
using VYRIDrwPrivateText_var = VYRHandle<VYRIDrwPrivateText>;

// The kinds of symbol. Each answers VYRIDrwSubString for its string.
struct VYRIDrwBalloon : virtual VYRBaseUnknown {};
using VYRIDrwBalloon_var = VYRHandle<VYRIDrwBalloon>;

struct VYRIDftBalloon : virtual VYRBaseUnknown {};
using VYRIDftBalloon_var = VYRHandle<VYRIDftBalloon>;

struct VYRIDrwDatumFeature : virtual VYRBaseUnknown {};
using VYRIDrwDatumFeature_var = VYRHandle<VYRIDrwDatumFeature>;

struct VYRIDrwDatumTarget : virtual VYRBaseUnknown {};
using VYRIDrwDatumTarget_var = VYRHandle<VYRIDrwDatumTarget>;

struct VYRIDrwGDT : virtual VYRBaseUnknown {};
using VYRIDrwGDT_var = VYRHandle<VYRIDrwGDT>;

struct VYRIDrwRough : virtual VYRBaseUnknown {};
using VYRIDrwRough_var = VYRHandle<VYRIDrwRough>;

struct VYRIDftRough : virtual VYRBaseUnknown {};
using VYRIDftRough_var = VYRHandle<VYRIDftRough>;

struct VYRIDftWelding : virtual VYRBaseUnknown {};
using VYRIDftWelding_var = VYRHandle<VYRIDftWelding>;

struct VYRIDftTable : virtual VYRBaseUnknown {};
using VYRIDftTable_var = VYRHandle<VYRIDftTable>;

struct VYRIDrwAnnBroken : virtual VYRBaseUnknown {};
using VYRIDrwAnnBroken_var = VYRHandle<VYRIDrwAnnBroken>;

// A free arrow, which shares the list of the leaders in a dress-up.
struct VYRIDrwArrow : virtual VYRBaseUnknown {
  virtual void GetBottom(double& x, double& y) = 0;
  virtual void GetHead(double& x, double& y) = 0;
  // An end that has an associative position is tied to the reference; null keeps the one that it has. A move by less
  // than the length tolerance changes nothing, not even the reference.
  virtual void SetBottom(double x, double y, const VYRBaseUnknown_var& reference) = 0;
  virtual void SetHead(double x, double y, const VYRBaseUnknown_var& reference) = 0;

  // The arrow becomes the father of a position. What is no feature is ignored.
  virtual VYRIDrwAssociativePosition_var GetBottomAssocPos() = 0;
  virtual VYRIDrwAssociativePosition_var GetHeadAssocPos() = 0;
  virtual void SetBottomAssocPos(const VYRBaseUnknown_var& position) = 0;
  virtual void SetHeadAssocPos(const VYRBaseUnknown_var& position) = 0;

  virtual int GetArrowStyle() = 0;
  virtual void SetArrowStyle(int style) = 0;
  virtual double GetArrowLength() = 0;
  virtual void SetArrowLength(double length) = 0;
};
using VYRIDrwArrow_var = VYRHandle<VYRIDrwArrow>;

enum class HeadSymbol { kSimple = 14, kClosed = 15, kBlanked = 16, kFilled = 17 };

// A line from its tip, point 1, to the annotation or ditto that it belongs to. Building it places the other points.
struct VYRIDrwLeader : virtual VYRBaseUnknown {
  virtual int GetPointCount() = 0;
  // Both answer E_INVALIDARG for an index out of range. Moving the tip of a tied leader keeps it tied.
  virtual HRESULT GetPoint(int index, VYRMathPoint2D& point) = 0;
  virtual HRESULT SetPoint(int index, const VYRMathPoint2D& point) = 0;
  virtual HeadSymbol GetHeadSymbol() = 0;
  virtual void SetHeadSymbol(HeadSymbol symbol) = 0;

  // The annotation that is its father, else its owner element.
  virtual VYRISpecObject_var GetOwner() = 0;
  // The ditto of a leader that lies in a dress-up. Once subscribed, the leader follows it and goes with it.
  virtual VYRISpecObject_var GetOwnerElement() = 0;
  virtual void SetOwnerElement(const VYRISpecObject_var& element) = 0;

  // Null until the leader has been tied.
  virtual VYRIDrwAssociativePosition_var GetAssociativePosition() = 0;
  virtual VYRIDrwAssociativeOrientation_var GetAssociativeOrientation() = 0;
  // The tip follows the element and the leader meets it at a right angle.
  virtual HRESULT TieTo(const VYRBaseUnknown_var& element) = 0;
  // Only the tip follows the element.
  virtual HRESULT TieToFree(const VYRBaseUnknown_var& element) = 0;

  // Builds the leader and its annotation.
  virtual void RefreshGeometry() = 0;
};
using VYRIDrwLeader_var = VYRHandle<VYRIDrwLeader>;

// An element that can have leaders. Leaders and anchor points count from 1.
struct VYRIDrwEltWithLeader : virtual VYRBaseUnknown {
  // Null for an index out of range.
  virtual VYRIDrwLeader_var GetLeader(int index) = 0;
  virtual int GetLeaderCount() = 0;
  virtual void AddLeader(const VYRIDrwLeader_var& leader) = 0;
  // Both delete the leader; the later ones move down.
  virtual void RemoveLeader(int index) = 0;
  virtual void RemoveLeader(const VYRIDrwLeader_var& leader) = 0;
  // Appends the points at which a leader can start, and for each a flag.
  virtual void GetAnchorPoints(std::vector<VYRMathPoint2D>& points, VYRRawCollint& flags) = 0;
  // The origin for an index out of range.
  virtual VYRMathPoint2D GetAnchorPoint(int index) = 0;
};
using VYRIDrwEltWithLeader_var = VYRHandle<VYRIDrwEltWithLeader>;

// The public face of the same leaders. An index out of range or a null leader answers E_INVALIDARG.
struct VYRIDftElementWithLeader : virtual VYRBaseUnknown {
  virtual HRESULT GetNbLeader(int& count) = 0;
  virtual HRESULT GetLeader(int index, VYRIDrwLeader_var& leader) = 0;
  virtual HRESULT AddLeader(const VYRIDrwLeader_var& leader) = 0;
  virtual HRESULT RemoveLeader(int index) = 0;
  virtual HRESULT GetNbAnchorPoints(int& count) = 0;
  virtual HRESULT GetAnchorPoints(std::vector<VYRMathPoint2D>& points) = 0;
  virtual HRESULT GetAnchorPoint(int index, VYRMathPoint2D& point) = 0;
};
using VYRIDftElementWithLeader_var = VYRHandle<VYRIDftElementWithLeader>;
