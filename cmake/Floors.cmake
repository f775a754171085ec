# A floor is one folder and one library. Headers are named from the repository's root ("engine/scene/Node.h"), but a
# target sees only the folders of the floors that it uses, so an include that reaches upward fails the build.

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt Threads::Threads)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)

# Adds those of the named folders that have a CMakeLists.txt. Patterns are allowed.
function(quenmarix_add_folders)
    foreach(pattern ${ARGN})
        file(GLOB lists CONFIGURE_DEPENDS ${pattern}/CMakeLists.txt)
        foreach(list ${lists})
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

# Lets `target` and its users include the headers of `folder`.
function(quenmarix_expose target scope folder)
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE path)
    string(REPLACE "/" "-" name ${path})
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    cmake_path(GET path PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${folder} ${root}/${path} SYMBOLIC)
    target_include_directories(${target} ${scope} ${root})
endfunction()

function(quenmarix_common_settings target)
    target_link_libraries(${target} PUBLIC fmt::fmt Threads::Threads)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# quenmarix_floor(<target> [SOURCES <pattern>...] [EXCEPT <pattern>...] [USES <floor>...] [PRIVATE <library>...])
# Makes a library of the current folder: by default of every .cpp file in and under it.
function(quenmarix_floor target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;EXCEPT;USES;PRIVATE")
    if(arg_SOURCES)
        file(GLOB sources CONFIGURE_DEPENDS ${arg_SOURCES})
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    endif()
    if(arg_EXCEPT)
        file(GLOB excepted CONFIGURE_DEPENDS ${arg_EXCEPT})
        list(REMOVE_ITEM sources ${excepted})
    endif()
    # The empty source keeps a floor of headers alone an ordinary library.
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/precompiled.cpp)
    endif()
    add_library(${target} STATIC ${sources})
    quenmarix_common_settings(${target})
    quenmarix_expose(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()

# quenmarix_program(<target> SOURCES <pattern>... USES <floor>...)
function(quenmarix_program target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    file(GLOB sources CONFIGURE_DEPENDS ${arg_SOURCES})
    add_executable(${target} ${sources})
    quenmarix_common_settings(${target})
    target_link_libraries(${target} PRIVATE ${arg_USES})
endfunction()
