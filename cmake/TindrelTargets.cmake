# How every target of this project is compiled, and what makes one a library of the package.

set(CMAKE_CXX_EXTENSIONS OFF)

if(TINDREL_SANITIZE)
    add_compile_options(-fsanitize=${TINDREL_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TINDREL_SANITIZE})
endif()

if(TINDREL_DEVELOPER)
    add_compile_options(-Wall -Wextra -Wpedantic -Wconversion -Wno-sign-conversion -Werror)
endif()

# Compiles a target as code of a shared library whose own calls need not be interposable.
function(tindrel_library_code target)
    target_compile_features(${target} PUBLIC cxx_std_20)
    target_compile_options(${target} PRIVATE -fno-semantic-interposition -fno-plt)
    target_include_directories(${target} PUBLIC
        $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>
        $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/Tindrel>)
    set_target_properties(${target} PROPERTIES
        POSITION_INDEPENDENT_CODE ON
        VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# tindrel_library(<name> SOURCES <file>... LINKS <target>...)
# Adds the shared library tindrel_<name>, known to its users as Tindrel::<name>. It is never
# unmapped, because the process-wide registries keep pointers into it. Its soname carries the
# project's major version, which changes with every incompatible release, and the unversioned name
# stays beside it for those that load or link the library by that name.
#
# The libraries sit side by side and look for one another there, in the build as when installed:
# the host finds a library that it is asked to load by name beside itself.
function(tindrel_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    set(target tindrel_${name})
    add_library(${target} SHARED ${arg_SOURCES})
    add_library(Tindrel::${name} ALIAS ${target})
    tindrel_library_code(${target})
    target_link_libraries(${target} PUBLIC ${arg_LINKS})
    target_link_options(${target} PRIVATE
        LINKER:-z,nodelete LINKER:-Bsymbolic-functions LINKER:--no-undefined)
    set_target_properties(${target} PROPERTIES
        EXPORT_NAME ${name}
        LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib
        BUILD_RPATH "$ORIGIN"
        INSTALL_RPATH "$ORIGIN"
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR})
    install(TARGETS ${target} EXPORT Tindrel)
endfunction()
