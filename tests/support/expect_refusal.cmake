# Builds a target that must not compile, and passes when the build fails with every text that the
# case expects, each a regular expression matched anywhere in what the build printed.
# usage: cmake -DCASE=<case.cmake> -DBUILD_DIR=<dir> -P expect_refusal.cmake
include(${CASE})
# Plain quotes in the compiler's messages, whatever the locale.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${target}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "${target} was built, and should have been refused:\n${output}")
endif()
foreach(text IN LISTS expected)
    if(NOT output MATCHES "${text}")
        message(FATAL_ERROR "${target} failed to build without saying `${text}`:\n${output}")
    endif()
endforeach()
message(STATUS "${target} was refused with ${expected}")
