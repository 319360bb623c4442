# cmake -DFOLDER=<path> -DALLOWED=<folder|folder|...> -P CheckIncludes.cmake
# Fails when a source in FOLDER includes a folder of src/ that is not allowed.
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE sources ${FOLDER}/*.cpp ${FOLDER}/*.h)
list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^#include \"")
    list(FILTER includes EXCLUDE REGEX "^#include \"(${ALLOWED})/")
    foreach(include IN LISTS includes)
        message(SEND_ERROR "${source}: ${include} is outside ${ALLOWED}")
    endforeach()
endforeach()
