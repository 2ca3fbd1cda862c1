// Links only the host and opens the library as the platform would.

#include <dlfcn.h>

#include <iostream>

#include "host/system/VYRRegistration.h"

namespace {
int Fail(const std::string& reason) {
  std::cerr << reason << '\n';
  return 1;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return Fail("Give the path of the library");
  const std::size_t classesOfHost = VYRDictionary::CountClasses();
  void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!library) return Fail(dlerror());

  if (dlsym(library, "_Z15GetDrwFeatTracev")) return Fail("The library exports a private function");
  for (const std::string& conflict : VYRDictionary::ListConflicts()) Fail(conflict);
  if (!VYRDictionary::ListConflicts().empty()) return 1;
  if (VYRDictionary::CountClasses() == classesOfHost) return Fail("The library registered no class");

  dlclose(library);
  if (!dlopen(argv[1], RTLD_NOW | RTLD_NOLOAD)) return Fail("The library was unloaded under its registered classes");
  return 0;
}
