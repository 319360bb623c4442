# pellucor_layer(<folder> [USES <library>...] [PRIVATE <library>...])
# Makes one library of src/<folder>. USES lists the folders it may include, and a test holds it to that.
function(pellucor_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRIVATE")

    set(allowed ${folder})
    foreach(used IN LISTS arg_USES)
        list(APPEND allowed ${reachableFrom_${used}})
    endforeach()
    list(REMOVE_DUPLICATES allowed)
    set(reachableFrom_${folder} ${allowed} PARENT_SCOPE)
    list(JOIN allowed | allowed)
    add_test(NAME Includes.${folder}
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_CURRENT_SOURCE_DIR}/${folder} -DALLOWED=${allowed}
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)

    list(TRANSFORM arg_USES REPLACE "^debug$" debug_scenes)  # "debug" is a keyword of link lines
    string(REGEX REPLACE "^debug$" debug_scenes library ${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(${library} STATIC ${sources})
        target_include_directories(${library} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${library} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    else()
        add_library(${library} INTERFACE)
        target_include_directories(${library} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${library} INTERFACE ${arg_USES})
    endif()
endfunction()

# pellucor_tests(<folder> <library>...)
# Makes the test program <folder>_tests of tests/<folder>.
function(pellucor_tests folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${folder}_tests ${sources})
    target_include_directories(${folder}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${folder}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    # A test's own code takes far longer to optimise than to run.
    target_compile_options(${folder}_tests PRIVATE -O0)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
