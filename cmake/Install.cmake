# The installed package: find_package(VYROrvane) gives VYROrvane::VYRHost and VYROrvane::VYROrvane.

include(CMakePackageConfigHelpers)

# The folders are fixed, because the host looks for ../share/VYROrvane from its own library.
set(package_folder lib/cmake/VYROrvane)
set_target_properties(VYROrvane VYRWorkbench PROPERTIES INSTALL_RPATH $ORIGIN)
install(TARGETS VYRHost VYROrvane VYRWorkbench EXPORT VYROrvane LIBRARY DESTINATION lib INCLUDES DESTINATION include/VYROrvane)
install(DIRECTORY host orvane DESTINATION include/VYROrvane FILES_MATCHING PATTERN *.h)
install(DIRECTORY data/ DESTINATION share/VYROrvane)
install(EXPORT VYROrvane NAMESPACE VYROrvane:: FILE VYROrvaneConfig.cmake DESTINATION ${package_folder})

write_basic_package_version_file(VYROrvaneConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VYROrvaneConfigVersion.cmake DESTINATION ${package_folder})
