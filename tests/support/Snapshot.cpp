#include "tests/support/Snapshot.h"

#include <limits>
#include <sstream>

#include "host/features/VYRDocument.h"
#include "host/features/store/VYRFeature.h"

namespace {

std::string Label(const VYRBaseUnknown_var& object) {
  if (!object) return "null";
  const VYRFeature* const feature = VYRFeature::Of(object);
  return std::string(object->IsA().Text()) + "#" + std::to_string(feature != nullptr ? feature->GetId() : 0);
}

void WriteOctets(std::ostream& out, const std::vector<std::uint8_t>& octets) {
  const std::string_view bytes(reinterpret_cast<const char*>(octets.data()), octets.size());
  out << octets.size() << " octets, hash " << std::hash<std::string_view>{}(bytes);
}

void WriteValue(std::ostream& out, const VYRFeature& feature, const VYRAttrInfo& attribute, int position) {
  if (attribute.HoldsLinks()) {
    out << Label(feature.GetObject(attribute.key, position));
    return;
  }
  switch (attribute.ValueKind()) {
    case TCKind::kReal: out << feature.GetDouble(attribute.key, position); break;
    case TCKind::kString: out << '"' << feature.GetString(attribute.key, position) << '"'; break;
    case TCKind::kOctets: WriteOctets(out, *feature.GetOctets(attribute.key)); break;
    default: out << feature.GetInteger(attribute.key, position);
  }
}

void WriteFeature(std::ostream& out, const VYRFeature& feature) {
  out << Label(&feature) << " under " << Label(feature.GetFather()) << '\n';
  for (const VYRAttrInfo& attribute : feature.ListAllAttributes()) {
    out << "  " << attribute.key.Text() << ':';
    for (int position = 1; position <= feature.GetListSize(attribute.key); ++position) {
      WriteValue(out << ' ', feature, attribute, position);
    }
    out << '\n';
  }
}

VYRList<VYRHandle<VYRFeature>> ListFeatures(const VYRBaseUnknown_var& object) {
  VYRList<VYRHandle<VYRFeature>> features;
  for (const VYRIContainer_var& container : VYRGetDocumentOf(object)->ListContainers()) {
    features.AppendAll(container->ListMembers<VYRFeature>());
  }
  return features;
}

}  // namespace

std::string Snapshot(const VYRBaseUnknown_var& object) {
  std::ostringstream out;
  out.precision(std::numeric_limits<double>::max_digits10);
  for (const VYRHandle<VYRFeature>& feature : ListFeatures(object)) WriteFeature(out, *feature);
  return out.str();
}

int CountFeatures(const VYRBaseUnknown_var& object) { return ListFeatures(object).Size(); }
