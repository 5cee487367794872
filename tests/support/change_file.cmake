# Writes OUT as IN with one change: the first match of the case's `find` replaced by its `replace`.
# A case whose text is no longer there writes an #error that says so, and so fails with that.
# usage: cmake -DCASE=<case.cmake> -DIN=<file> -DOUT=<file> -P change_file.cmake
include(${CASE})
file(READ ${IN} original)
string(REGEX MATCH "${find}" found "${original}")
if(found STREQUAL "")
    set(changed "#error \"The case ${CASE} finds nothing in ${IN}: give it a text that is there.\"\n")
else()
    string(FIND "${original}" "${found}" at)
    string(LENGTH "${found}" length)
    string(SUBSTRING "${original}" 0 ${at} before)
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${original}" ${after} -1 rest)
    string(REGEX REPLACE "${find}" "${replace}" replaced "${found}")
    set(changed "${before}${replaced}${rest}")
endif()
file(WRITE ${OUT} "${changed}")
