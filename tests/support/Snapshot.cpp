/*
 * Turns a document into text that tests can compare. From the given object it goes to its
 * document, through the containers, to their features, and writes each one as a label, its
 * attributes and, for a standard, the tables, styles and files as well. Nothing is sorted, so a
 * change of order among containers, features or values changes the text too. The snapshot and the
 * count share one list of features, so they cover the same ones.
 */
#include "tests/support/Snapshot.h"

#include <limits>
#include <sstream>

#include "host/drawing/standard/VYRDftStandard.h"
#include "host/features/VYRDocument.h"
#include "host/features/store/VYRFeature.h"

namespace {

// Written straight out, since a snapshot labels every feature and link of a document, and is taken often.
std::ostream& WriteLabel(std::ostream& out, const VYRBaseUnknown_var& object) {
  if (!object) return out << "null";
  const VYRFeature* const feature = VYRFeature::Of(object);
  // An object that is no feature gets the number 0 after its type.
  return out << object->IsA().Text() << '#' << (feature != nullptr ? feature->GetId() : 0);
}

// Size and hash keep long data to a few words. A standard hash is only sure to repeat within one
// run of the program, so a snapshot is no text to store and compare later.
void WriteOctets(std::ostream& out, const std::vector<std::uint8_t>& octets) {
  const std::string_view bytes(reinterpret_cast<const char*>(octets.data()), octets.size());
  out << octets.size() << " octets, hash " << std::hash<std::string_view>{}(bytes);
}

void WriteValue(std::ostream& out, const VYRFeature& feature, const VYRAttrInfo& attribute, int position) {
  // Links are sorted out first, since the switch below knows plain values only and reads whatever
  // it does not name as an integer.
  if (attribute.HoldsLinks()) {
    WriteLabel(out, feature.GetObject(attribute.key, position));
    return;
  }
  switch (attribute.ValueKind()) {
    case TCKind::kReal: out << feature.GetDouble(attribute.key, position); break;
    case TCKind::kString: out << '"' << feature.GetString(attribute.key, position) << '"'; break;
    case TCKind::kOctets: WriteOctets(out, *feature.GetOctets(attribute.key)); break;
    default: out << feature.GetInteger(attribute.key, position);
  }
}

void WriteTableValue(std::ostream& out, const VYRDftValueTable::Value& value) {
  std::visit(
      [&out]<class T>(const T& held) {
        if constexpr (std::is_same_v<T, VYRUnicodeString>) {
          out << '"' << held << '"';
        } else if constexpr (std::is_same_v<T, std::vector<int>>) {
          for (const int each : held) out << ' ' << each;
        } else {
          // The mark tells a real 2 from an integer 2, which would both print as "2".
          out << held << (std::is_same_v<T, double> ? " (real)" : "");
        }
      },
      value);
}

void WriteTable(std::ostream& out, const VYRDftValueTable& table, std::string_view indent) {
  table.ForEachValue([&](const VYRUnicodeString& key, int occurrence, const VYRDftValueTable::Value& value) {
    // The key is written while the stream argument is evaluated, so it stands before the value.
    WriteTableValue(out << indent << key << '[' << occurrence << "]: ", value);
    out << '\n';
  });
}

// A standard keeps its content, and the style files that the drawing embeds, outside its attributes.
void WriteStandard(std::ostream& out, const VYRHandle<VYRDftStandard>& standard) {
  out << "  standard \"" << standard->GetStandardName() << "\" version " << standard->GetVersion() << '\n';
  WriteTable(out, *standard, "    ");
  for (const VYRIDftStyle_var& style : standard->ListStyles()) {
    out << "  style \"" << style->GetStyleName() << "\" of " << style->GetObjectType() << '\n';
    WriteTable(out, *VYRHandle<VYRDftValueTable>(style), "    ");
  }
  for (const VYRDftStandard::EmbeddedFile& embedded : standard->ListEmbeddedFiles()) {
    out << "  embedded \"" << embedded.entry << "\"\n";
    for (const auto& [name, value] : *embedded.file) out << "    " << name << ": \"" << value << "\"\n";
  }
}

void WriteFeature(std::ostream& out, const VYRFeature& feature) {
  // The inner call writes the feature and hands back the stream for its father; a null father
  // reads "under null".
  WriteLabel(WriteLabel(out, &feature) << " under ", feature.GetFather()) << '\n';
  for (const VYRAttrInfo& attribute : feature.ListAllAttributes()) {
    out << "  " << attribute.key.Text() << ':';
    const int size = feature.GetListSize(attribute.key);
    // Positions count from 1. An empty list leaves the bare name and colon, so the attribute still
    // shows.
    for (int position = 1; position <= size; ++position) {
      WriteValue(out << ' ', feature, attribute, position);
    }
    out << '\n';
  }
  if (const VYRHandle<VYRDftStandard> standard(&feature); standard) WriteStandard(out, standard);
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
  // With 17 significant digits, two different doubles give different texts; the usual 6 would hide
  // a change from 0.1 to 0.10000001.
  out.precision(std::numeric_limits<double>::max_digits10);
  for (const VYRHandle<VYRFeature>& feature : ListFeatures(object)) WriteFeature(out, *feature);
  return out.str();
}

int CountFeatures(const VYRBaseUnknown_var& object) { return ListFeatures(object).Size(); }
