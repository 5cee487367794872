# Installs the headers, and the package file through which find_package(Tindrel) finds the libraries.

include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Tindrel)

install(DIRECTORY src/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Tindrel FILES_MATCHING PATTERN "*.hpp")
install(EXPORT Tindrel NAMESPACE Tindrel:: FILE TindrelLibraries.cmake DESTINATION ${package_dir})

write_basic_package_version_file(${PROJECT_BINARY_DIR}/TindrelConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
configure_package_config_file(cmake/TindrelConfig.cmake.in
    ${PROJECT_BINARY_DIR}/TindrelConfig.cmake INSTALL_DESTINATION ${package_dir})
install(FILES
    ${PROJECT_BINARY_DIR}/TindrelConfig.cmake ${PROJECT_BINARY_DIR}/TindrelConfigVersion.cmake
    DESTINATION ${package_dir})
