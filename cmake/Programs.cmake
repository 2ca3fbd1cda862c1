# Tests, fuzzers, benchmarks and the example. All are found by their place in the tree.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_library(VYR_GEOS geos_c REQUIRED)
enable_testing()

# A static library: a program takes only the fixtures that it uses, so a test of the host needs no product.
vyr_sources_below(sources tests/support)
list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
add_library(test_support STATIC ${sources})
target_link_libraries(test_support PUBLIC VYRHost GTest::gmock GTest::gtest pugixml::pugixml PNG::PNG ${VYR_GEOS})
vyr_precompile(test_support <gtest/gtest.h> <gmock/gmock.h>)

# Optimising the tests themselves would take far longer than running them.
add_library(test_main OBJECT tests/support/Main.cpp)
target_link_libraries(test_main PUBLIC test_support)
target_compile_options(test_main PUBLIC -O0)
vyr_precompile(test_main <gtest/gtest.h> <gmock/gmock.h>)

add_custom_target(tests)

# Makes test_<tree>_<folder> from everything below tests/<tree>/<folder>.
function(vyr_add_test folder)
  vyr_sources_below(sources tests/${folder})
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name test_${folder})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE test_main)
  if(NOT folder MATCHES "^host/(system|math|features|graphics|sketch|solid)$")
    target_link_libraries(${name} PRIVATE orvane_objects)
  endif()
  target_precompile_headers(${name} REUSE_FROM test_main)
  add_dependencies(tests ${name})
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
endfunction()

file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/host/* tests/orvane/*)
foreach(folder IN LISTS folders ITEMS system)
  vyr_add_test(${folder})
endforeach()

if(NOT VYR_SANITIZE)
  add_dependencies(tests VYROrvane)
  add_test(NAME package COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR} -DCOMPILER=${CMAKE_CXX_COMPILER}
                                -P ${PROJECT_SOURCE_DIR}/tests/package/check.cmake)
  add_test(NAME exports COMMAND ${PROJECT_SOURCE_DIR}/scripts/check_exports.py $<TARGET_FILE:VYROrvane>)
endif()

# fuzz/<name>_fuzz.cpp is a libFuzzer target. In other builds it is a test that replays fuzz/corpus/<name>.
add_library(fuzz_replay OBJECT EXCLUDE_FROM_ALL fuzz/support/Replay.cpp)
file(GLOB fuzzers CONFIGURE_DEPENDS fuzz/*_fuzz.cpp)
foreach(source IN LISTS fuzzers)
  cmake_path(GET source STEM name)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE test_support orvane_objects)
  target_precompile_headers(${name} REUSE_FROM test_support)
  if(VYR_FUZZ)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    target_link_libraries(${name} PRIVATE fuzz_replay)
    add_dependencies(tests ${name})
    string(REGEX REPLACE "_fuzz$" "" corpus ${name})
    add_test(NAME ${name} COMMAND ${name} ${PROJECT_SOURCE_DIR}/fuzz/corpus/${corpus})
  endif()
endforeach()

# bench/<topic>_bench.cpp is a Google Benchmark program; any other file there has its own main function.
vyr_sources_below(sources bench/support)
list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
add_library(bench_support STATIC ${sources})
target_link_libraries(bench_support PUBLIC test_support benchmark::benchmark)
add_library(bench_main OBJECT bench/support/Main.cpp)
target_link_libraries(bench_main PUBLIC bench_support)

add_custom_target(benchmarks)
file(GLOB programs CONFIGURE_DEPENDS bench/*.cpp)
foreach(source IN LISTS programs)
  cmake_path(GET source STEM name)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE bench_support orvane_objects)
  if(name MATCHES "_bench$")
    target_link_libraries(${name} PRIVATE bench_main)
  endif()
  target_precompile_headers(${name} REUSE_FROM test_support)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
  add_dependencies(benchmarks ${name})
endforeach()

# The example sees only what the shared library exports.
vyr_sources_below(sources examples/flange)
if(sources)
  add_executable(flange ${sources})
  target_link_libraries(flange PRIVATE VYROrvane)
  vyr_precompile(flange)
endif()
