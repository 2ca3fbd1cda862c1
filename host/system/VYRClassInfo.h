// What the compiler's run-time type information tells about a class.
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

// The name of a class, without its namespaces.
std::string VYRGetClassName(const std::type_info& type);

// The class and all its bases, each once, every class ahead of its own bases.
std::vector<const std::type_info*> VYRGetLineage(const std::type_info& type);

bool VYRDerivesFrom(const std::type_info& type, const std::type_info& base);
