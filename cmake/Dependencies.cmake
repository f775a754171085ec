# Every library comes from a Debian package; tools/packages.txt lists them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

# Makes the target Deps::<name> from pkg-config modules. Only the libraries and the header paths are taken over:
# other compile flags would differ from those of the shared precompiled header.
function(quenmarix_dependency name)
    pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
    add_library(Deps::${name} INTERFACE IMPORTED)
    target_include_directories(Deps::${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(Deps::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

quenmarix_dependency(sdl sdl2)
quenmarix_dependency(sdl_image SDL2_image)
quenmarix_dependency(sdl_mixer SDL2_mixer)
quenmarix_dependency(gles glesv2)
quenmarix_dependency(freetype freetype2)
quenmarix_dependency(curl libcurl)
quenmarix_dependency(zip libzip)
quenmarix_dependency(zlib zlib)
quenmarix_dependency(sodium libsodium)
quenmarix_dependency(tinyxml2 tinyxml2)
quenmarix_dependency(lua lua5.3)
quenmarix_dependency(spdlog spdlog)
quenmarix_dependency(httplib cpp-httplib)
quenmarix_dependency(gtest gmock gtest)
quenmarix_dependency(benchmark benchmark)
# glm, RapidJSON and Asio are headers on the default path.

# These two are built as libraries, and their headers must be told how.
list(FILTER httplib_CFLAGS_OTHER INCLUDE REGEX "^-D")
target_compile_options(Deps::httplib INTERFACE ${httplib_CFLAGS_OTHER})
target_compile_definitions(Deps::spdlog INTERFACE SPDLOG_SHARED_LIB SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL)
