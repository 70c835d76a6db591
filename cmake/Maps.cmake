# The map baker, and one bake for each assets/maps/<Scene>.yaml.
find_library(EMBREE_LIBRARY embree3 REQUIRED)
find_package(Threads REQUIRED)

file(GLOB baker_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/bake/*)
set(baker_sources ${baker_files})
list(FILTER baker_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(baker STATIC ${baker_sources})
target_include_directories(baker PUBLIC src)
target_link_libraries(baker PUBLIC glm::glm fmt::fmt
    PRIVATE PkgConfig::SYSTEM_LIBRARIES Threads::Threads ${EMBREE_LIBRARY} ${RECAST_LIBRARY} ${DETOUR_LIBRARY})

# It takes only the few files of the engine that it needs, so that other work on the engine rebakes nothing.
set(map_format ${CMAKE_SOURCE_DIR}/src/engine/assets/map_data.h ${CMAKE_SOURCE_DIR}/src/engine/assets/map_file.cpp)
add_executable(bake tools/bake/main.cpp ${map_format} src/engine/assets/map_data.cpp src/engine/assets/content.cpp
    src/engine/core/curve.cpp src/engine/core/math.cpp src/engine/core/random.cpp)
target_link_libraries(bake PRIVATE baker)

# Unoptimised or sanitised, a bake would take many minutes.
foreach(target baker bake)
    target_compile_options(${target} PRIVATE -O2 -fno-sanitize=all)
endforeach()

file(GLOB map_files CONFIGURE_DEPENDS ${ASSETS_SOURCE}/maps/*.yaml)
foreach(map_file ${map_files})
    # A map depends on the libraries that it includes, and on the textures that those name.
    set(inputs ${map_file})
    file(STRINGS ${map_file} include_line REGEX "^include:")
    string(REPLACE "include:" "" include_line "${include_line}")
    string(REGEX MATCHALL "[a-z0-9-]+" libraries "${include_line}")
    list(TRANSFORM libraries REPLACE ".+" "${ASSETS_SOURCE}/maps/library/\\0.yaml")
    list(APPEND inputs ${libraries})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${inputs})

    set(textures "")
    foreach(input ${inputs})
        file(READ ${input} text)
        string(REGEX MATCHALL "texture: [a-z0-9-]+" named "${text}")
        list(APPEND textures ${named})
    endforeach()
    list(TRANSFORM textures REPLACE "texture: (.+)" "${ASSETS_BAKED}/textures/\\1.png")
    list(APPEND inputs ${textures} ${baker_files} ${map_format})

    get_filename_component(scene ${map_file} NAME_WE)
    set(stem ${ASSETS_BAKED}/maps/${scene})
    set(outputs ${stem}.map ${stem}-tile.png ${stem}-minimap.png)
    add_custom_command(OUTPUT ${outputs} DEPENDS bake ${inputs} COMMENT "Baking the map ${scene}"
        COMMAND ${CACHED} ${outputs} -- ${inputs} -- $<TARGET_FILE:bake> map ${map_file} ${ASSETS_BAKED})
    list(APPEND BAKED_FILES ${outputs})
endforeach()
