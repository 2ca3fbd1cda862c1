/*
 * Finds the data folder once per process, from the place of the binary that contains this code.
 */
#include "host/system/session/VYRDataFolder.h"

#include <dlfcn.h>

#include <filesystem>

namespace {
std::string LocateDataFolder() {
  Dl_info library{};
  if (dladdr(reinterpret_cast<const void*>(&LocateDataFolder), &library) == 0) return {};
  // Drops the file name and its folder: /opt/app/lib/libx.so leads to /opt/app/share/VYROrvane.
  const std::filesystem::path prefix = std::filesystem::weakly_canonical(library.dli_fname).parent_path().parent_path();
  return prefix / "share" / "VYROrvane";
}
}  // namespace

const std::string& VYRGetDataFolder() {
  static const std::string folder = LocateDataFolder();
  return folder;
}
