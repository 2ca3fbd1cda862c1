# Language, warnings, compiler cache, linker and precompiled headers.

option(VYR_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(VYR_FUZZ "Link the programs of fuzz/ with libFuzzer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# The build tree has the shape of an installed one, so the host finds its data the same way in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/share)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data ${PROJECT_BINARY_DIR}/share/VYROrvane SYMBOLIC)

# Designated initialisers that leave the other members at their defaults are the house style.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -fPIC -fno-semantic-interposition)

if(VYR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
else()
  string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,--no-undefined")
endif()

# Clang refuses a precompiled header once a system header has another date, even an older one, which is what a
# reinstalled package leaves and what Ninja does not notice. Without dates only the sizes are compared. The header still
# names the build tree that made it, so the seed, which does nothing else, keeps a compiler cache from sharing it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  string(MD5 build_tree ${PROJECT_BINARY_DIR})
  list(APPEND CMAKE_CXX_COMPILE_OPTIONS_CREATE_PCH -Xclang -fno-pch-timestamp -frandom-seed=${build_tree})
endif()

find_program(VYR_MOLD mold)
if(VYR_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Every checkout on a machine shares one cache: paths are hashed relative to the checkout, and a precompiled header,
# whose bytes differ from one build tree to the next, by the ".sum" file beside it.
find_program(VYR_CCACHE ccache)
if(VYR_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
      CCACHE_MAXSIZE=20G CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime,locale
      ${VYR_CCACHE})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # CMake would also name the header's source, by an absolute path that ccache does not rewrite.
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
  endif()
endif()

# None of our own headers is precompiled: editing one rebuilds only the files that include it.
set(VYR_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstddef> <cstdint> <functional> <limits> <map> <memory> <numbers> <numeric>
    <optional> <set> <span> <stdexcept> <string> <string_view> <tuple> <unordered_map> <unordered_set> <utility>
    <variant> <vector>)

# Precompiles the standard headers, and any further ones given, for a target.
function(vyr_precompile target)
  set(headers ${VYR_STANDARD_HEADERS} ${ARGN})
  target_precompile_headers(${target} PRIVATE ${headers})
  file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx${CMAKE_PCH_EXTENSION}.sum
       CONTENT "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} ${headers}\n")
endfunction()

# Lists the source files below a folder. A new file is noticed by the next build.
function(vyr_sources_below result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()
