# Every third-party library the engine, the game and the host link against, in one interface target.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(CURL REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(BOX2D REQUIRED IMPORTED_TARGET box2d)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(RAPIDJSON REQUIRED IMPORTED_TARGET RapidJSON)

add_library(princess_deps INTERFACE)
add_library(princess::deps ALIAS princess_deps)
target_link_libraries(princess_deps INTERFACE
    PkgConfig::SDL2 PkgConfig::PNG PkgConfig::BOX2D PkgConfig::PUGIXML PkgConfig::RAPIDJSON
    OpenSSL::Crypto ZLIB::ZLIB Threads::Threads ${CMAKE_DL_LIBS})
# libcurl is loaded on the first transfer (engine/network/CurlLibrary): only its header is needed here.
target_include_directories(princess_deps INTERFACE ${CURL_INCLUDE_DIRS})
