find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 epoxy bullet-float64 openal stb freetype2 harfbuzz libutf8proc yaml-cpp libcurl)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib libcrypto)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)

set(ENGINE_LIBRARIES PkgConfig::SYSTEM_LIBRARIES spdlog::spdlog nlohmann_json::nlohmann_json ${DETOUR_LIBRARY})
