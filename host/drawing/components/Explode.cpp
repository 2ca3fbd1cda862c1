// Exploding a ditto: its content is copied out of its component and placed where the ditto showed it. What a copy
// shows is moved by the library's own operations where it has them, and by the host's where it has none.

#include "host/drawing/components/VYRDfsDetailServices.h"
#include "host/drawing/editing/VYRDrwPaste.h"
#include "host/drawing/interfaces/VYRIDrwElement.h"
#include "host/drawing/interfaces/elements/VYRIDftDittoVisu.h"
#include "host/drawing/interfaces/elements/VYRIDrwAnnotations.h"
#include "host/features/VYRFeatureQueries.h"
#include "host/features/links/VYRSpecLinkServices.h"
#include "host/features/undo/VYRJournal.h"
#include "host/graphics/visu/VYRI2DGeoVisu.h"
#include "host/graphics/visu/VYRIVisProperties.h"
#include "host/sketch/interfaces/VYRISketch.h"

namespace {

using Objects = VYRListValVYRBaseUnknown_var;

// What the ditto shows of its component: each element that is drawn, or the ditto's own instance of it.
struct Shown {
  Objects elements;
  std::vector<bool> isOwnInstance;
};

Shown ListShown(const VYRI2DDitto_var& ditto, const VYRISpecObject_var& component) {
  VYRListValVYRISpecObject_var content = component->ListChildren();
  content.RemoveValue(VYRISketch_var(component)->GetAbsoluteAxis());
  Shown shown;
  for (const VYRISpecObject_var& element : content) {
    if (!element.Answers<VYRI2DGeoVisu>()) continue;
    const VYRISpecObject_var own = VYRIDftDittoServices_var(ditto)->GetModifiableInstance(element);
    shown.elements.Append(own ? own : element);
    shown.isOwnInstance.push_back(bool(own));
  }
  return shown;
}

// The copy of a ditto's own instance stands on its own: it is no instance of the component's element.
void ForgetOrigins(const Shown& shown, const Objects& copies) {
  for (int position = 1; position <= copies.Size(); ++position) {
    if (shown.isOwnInstance[position - 1]) VYRSpecObjServices::ForgetReference(copies[position]);
  }
}

void MoveGeometry(const VYRISketch_var& sketch, const Objects& copies, const VYRMathTransformation2D& placement) {
  const VYRListValVYRI2DWFGeometry_var geometry = VYRQueryAll<VYRI2DWFGeometry>(copies);
  if (!sketch || geometry.IsEmpty() || FAILED(sketch->SetGroup(geometry))) return;
  sketch->TransformGroup(placement);
  sketch->ResetGroup();
}

// Where an annotation stood and how it read, and where its leaders ran, before anything moved: a dimension, and an
// annotation or a leader tied to the geometry, follow the geometry as it moves, and must not be moved twice.
struct LeaderPlace {
  VYRIDrwLeader_var leader;
  std::vector<VYRMathPoint2D> points;
};

struct AnnotationPlace {
  VYRIDrwAnnotationComponent_var annotation;
  VYRMathPoint2D position;
  double angle = 0;
  // Its children, which come with its copy.
  std::vector<LeaderPlace> leaders;
};

LeaderPlace ReadLeaderPlace(const VYRIDrwLeader_var& leader) {
  LeaderPlace place{leader, {}};
  for (int index = 1; index <= leader->GetPointCount(); ++index) {
    VYRMathPoint2D point;
    leader->GetPoint(index, point);
    place.points.push_back(point);
  }
  return place;
}

std::vector<AnnotationPlace> ReadPlaces(const Objects& elements) {
  std::vector<AnnotationPlace> places;
  for (const auto& annotation : VYRQueryAll<VYRIDrwAnnotationComponent>(elements)) {
    AnnotationPlace& place =
        places.emplace_back(AnnotationPlace{annotation, annotation->GetPosition(), annotation->GetAngle(), {}});
    const VYRIDrwEltWithLeader_var leaders(annotation);
    for (int index = 1; leaders && index <= leaders->GetLeaderCount(); ++index) {
      place.leaders.push_back(ReadLeaderPlace(leaders->GetLeader(index)));
    }
  }
  return places;
}

void MoveLeader(const LeaderPlace& place, const VYRMathTransformation2D& placement) {
  for (int index = 1; index <= static_cast<int>(place.points.size()); ++index) {
    place.leader->SetPoint(index, placement * place.points[index - 1]);
  }
}

// A mirror turns the reading back and puts the box on the other side of its anchor, as the ditto showed it. The build
// of the annotation also builds its leaders.
void TurnAnnotation(const AnnotationPlace& place, const VYRMathTransformation2D& placement) {
  const VYRIDrwAnnotationComponent_var& annotation = place.annotation;
  annotation->SetPosition(placement * place.position);
  const VYRMathVector2D reading = placement * VYRMathVector2D::FromDegrees(place.angle);
  annotation->SetAngle(VYRMathI2D.AngleTo(placement.IsMirroring() ? -reading : reading));
  if (placement.IsMirroring()) annotation->SetMirrored(!annotation->IsMirrored());
  for (const LeaderPlace& leader : place.leaders) MoveLeader(leader, placement);
  VYRISpecObject_var(annotation)->Build();
}

// The geometry moves as one group, between the start and the end of the moves of the rest, so that what follows it
// can tell where it was.
void PlaceCopies(const VYRISketch_var& sketch, const Objects& copies, const VYRMathTransformation2D& placement) {
  const auto exploded = VYRQueryAll<VYRIDftEquivMatrixForExplode>(copies);
  Objects others;
  for (const VYRBaseUnknown_var& copy : copies) {
    if (!copy.Answers<VYRIDftEquivMatrixForExplode>() && !copy.Answers<VYRI2DWFGeometry>()) others.Append(copy);
  }
  const auto moved = VYRQueryAll<VYRIMove2D>(others);
  Objects placed;
  for (const VYRBaseUnknown_var& other : others) {
    if (!other.Answers<VYRIMove2D>()) placed.Append(other);
  }
  const std::vector<AnnotationPlace> annotations = ReadPlaces(placed);
  for (const auto& element : exploded) element->BeginExplode();
  for (const auto& element : moved) element->BeginMove();
  MoveGeometry(sketch, copies, placement);
  for (const auto& element : exploded) element->TransformForExplode(placement);
  for (const auto& element : moved) element->Transform(placement);
  for (const auto& ditto : VYRQueryAll<VYRI2DDitto>(placed)) ditto->SetPlacement(placement * ditto->GetPlacement());
  for (const AnnotationPlace& annotation : annotations) TurnAnnotation(annotation, placement);
  for (const auto& element : moved) element->EndMove();
  for (const auto& element : exploded) element->EndExplode();
}

VYRVisPropertiesValues StoredPropertiesOf(const VYRIVisProperties_var& element) {
  VYRVisPropertiesValues values;
  for (const VisGeometryType geometry : kVisGeometryTypes) values.Merge(element->GetStoredProperties(geometry));
  return values;
}

bool HasOwnColor(const VYRBaseUnknown_var& element) {
  const VYRIVisProperties_var properties(element);
  unsigned red = 0;
  unsigned green = 0;
  unsigned blue = 0;
  return properties && SUCCEEDED(StoredPropertiesOf(properties).GetColor(red, green, blue));
}

// What the ditto gives the look of what it shows. It imposes a colour, a line type or a thickness when it says so, and
// its colour also reaches every element that has none of its own.
struct DittoLook {
  std::optional<std::array<unsigned, 3>> color;
  bool imposesColor = false;
  std::optional<int> lineType;   // only when imposed
  std::optional<int> thickness;  // only when imposed

  bool IsEmpty() const { return !color && !lineType && !thickness; }
  // The colour for an element, if it takes one.
  std::optional<std::array<unsigned, 3>> ColorFor(const VYRBaseUnknown_var& element) const {
    return imposesColor || !HasOwnColor(element) ? color : std::nullopt;
  }
};

DittoLook ReadLook(const VYRIVisProperties_var& ditto) {
  const VYRVisPropertiesValues values = StoredPropertiesOf(ditto);
  const auto imposes = [&values](VisPropertyType property) {
    bool imposed = false;
    return SUCCEEDED(values.GetInheritance(property, imposed)) && imposed;
  };
  DittoLook look;
  if (std::array<unsigned, 3> rgb{}; SUCCEEDED(values.GetColor(rgb[0], rgb[1], rgb[2]))) look.color = rgb;
  look.imposesColor = look.color && imposes(VisPropertyType::kColor);
  if (int type = 0; imposes(VisPropertyType::kLineType) && SUCCEEDED(values.GetLineType(type))) look.lineType = type;
  if (int width = 0; imposes(VisPropertyType::kWidth) && SUCCEEDED(values.GetWidth(width))) look.thickness = width;
  return look;
}

// A ditto that the exploded one showed passes the same look on to its own content.
void GiveLookToDitto(const DittoLook& look, const VYRIVisProperties_var& ditto) {
  VYRVisPropertiesValues values = ditto->GetStoredProperties(VisGeometryType::kDitto);
  if (const auto color = look.ColorFor(ditto)) values.SetColor((*color)[0], (*color)[1], (*color)[2]);
  if (look.lineType) values.SetLineType(*look.lineType);
  if (look.thickness) values.SetWidth(*look.thickness);
  if (look.imposesColor) values.SetInheritance(VisPropertyType::kColor, true);
  if (look.lineType) values.SetInheritance(VisPropertyType::kLineType, true);
  if (look.thickness) values.SetInheritance(VisPropertyType::kWidth, true);
  ditto->SetPropertiesAtt(values, VisPropertyType::kAll, VisGeometryType::kDitto);
  ditto->SetPropertiesAtt(values, VisPropertyType::kInheritance, VisGeometryType::kDitto);
}

// An element that keeps its look outside its graphic properties is told through its own operations, and only of what
// the ditto imposes; the others take it as graphic properties.
void GiveLook(const DittoLook& look, const VYRBaseUnknown_var& copy) {
  if (copy.Answers<VYRI2DDitto>()) {
    GiveLookToDitto(look, copy);
  } else if (const VYRIDftSetPropAtExplode_var own(copy); own) {
    if (look.imposesColor) own->SetExplodeColor((*look.color)[0], (*look.color)[1], (*look.color)[2]);
    if (look.lineType) own->SetExplodeLineType(*look.lineType);
    if (look.thickness) own->SetExplodeThickness(*look.thickness);
  } else if (const VYRILineicGraphicProperties_var properties(copy); properties) {
    if (const auto color = look.ColorFor(copy)) properties->SetColor((*color)[0], (*color)[1], (*color)[2]);
    if (look.lineType) properties->SetLineType(*look.lineType);
    if (look.thickness) properties->SetThickness(*look.thickness);
  }
}

}  // namespace

HRESULT VYRDfsDittoServices::Explode(const VYRBaseUnknown_var& element, VYRListValVYRBaseUnknown_var& copies) {
  copies.RemoveAll();
  const VYRI2DDitto_var ditto = VYRIsLive(element) ? element : nullptr;
  if (!ditto) return E_INVALIDARG;
  const VYRISpecObject_var component = ditto->GetDetail();
  const VYRISpecObject_var holder = VYRISpecObject_var(ditto)->GetFather();
  if (!VYRIsLive(component) || !VYRIsLive(holder)) return E_FAIL;

  VYRTransaction transaction(ditto);
  const Shown shown = ListShown(ditto, component);
  const Objects pasted = shown.elements.IsEmpty() ? Objects() : VYRDrwCopyAndPaste(shown.elements, holder);
  // Each copy answers its original, in order, only when all of them live.
  if (pasted.Size() != shown.elements.Size()) return E_FAIL;
  ForgetOrigins(shown, pasted);
  PlaceCopies(holder, pasted, ditto->GetPlacement());
  if (const DittoLook look = ReadLook(ditto); !look.IsEmpty()) {
    for (const VYRBaseUnknown_var& copy : pasted) GiveLook(look, copy);
  }
  VYR_RETURN_IF_FAILED(VYRDeleteFeature(ditto));
  transaction.Commit();
  copies = pasted;
  return S_OK;
}
