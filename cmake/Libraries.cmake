# The host and the product.

find_package(pugixml REQUIRED)
find_package(PNG REQUIRED)
find_package(ZLIB REQUIRED)

vyr_sources_below(sources host)
add_library(VYRHost SHARED ${sources})
target_compile_features(VYRHost PUBLIC cxx_std_20)
target_include_directories(VYRHost PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
target_link_libraries(VYRHost PRIVATE pugixml::pugixml PNG::PNG ZLIB::ZLIB ${CMAKE_DL_LIBS})
vyr_precompile(VYRHost)
# Its calls to the templates that it instantiates stay within it, rather than going to another copy in a program:
# the copies in the tests are not optimised.
target_link_options(VYRHost PRIVATE LINKER:-Bsymbolic-functions)

# Tests link these objects, and so reach the classes that the shared library hides.
vyr_sources_below(sources orvane)
add_library(orvane_objects OBJECT ${sources})
target_link_libraries(orvane_objects PUBLIC VYRHost)
set_target_properties(orvane_objects PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
vyr_precompile(orvane_objects)

add_library(VYROrvane SHARED $<TARGET_OBJECTS:orvane_objects>)
target_link_libraries(VYROrvane PUBLIC VYRHost)
# The dictionary keeps pointers into the library, so it is never unloaded. A program that only queries interfaces
# names none of its symbols, and must load it all the same.
target_link_options(VYROrvane PRIVATE LINKER:-z,nodelete INTERFACE LINKER:--no-as-needed)
target_link_options(VYROrvane PRIVATE LINKER:--version-script=${CMAKE_CURRENT_LIST_DIR}/VYROrvane.map)
set_target_properties(VYROrvane PROPERTIES LINK_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/VYROrvane.map)

# The other libraries of the workbench, as far as the host's flows need them: above both, it includes and links both,
# and at load lends the host what it calls in the product.
vyr_sources_below(sources workbench)
add_library(workbench_objects OBJECT ${sources})
target_link_libraries(workbench_objects PUBLIC VYRHost)

add_library(VYRWorkbench SHARED $<TARGET_OBJECTS:workbench_objects>)
target_link_libraries(VYRWorkbench PUBLIC VYROrvane)
# Nothing names its symbols: loading it is what it is for.
target_link_options(VYRWorkbench PRIVATE LINKER:-z,nodelete INTERFACE LINKER:--no-as-needed)
