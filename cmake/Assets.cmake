# Bakes assets/ into the build folder: SVG becomes PNG, maps are baked, the rest is copied. Every output depends
# only on its own sources.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(ASSETS_SOURCE ${CMAKE_SOURCE_DIR}/assets)
set(ASSETS_BAKED ${CMAKE_BINARY_DIR}/assets)
set(CACHED ${CMAKE_SOURCE_DIR}/tools/cached)
set(BAKED_FILES "")

macro(copy_asset source name)
    add_custom_command(OUTPUT ${ASSETS_BAKED}/${name} DEPENDS ${source} COMMENT "Copying ${name}"
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ASSETS_BAKED}/${name})
    list(APPEND BAKED_FILES ${ASSETS_BAKED}/${name})
endmacro()

file(GLOB_RECURSE asset_names CONFIGURE_DEPENDS RELATIVE ${ASSETS_SOURCE} ${ASSETS_SOURCE}/*)
foreach(name ${asset_names})
    if(name MATCHES "^(.*)\\.svg$")
        set(picture ${ASSETS_BAKED}/${CMAKE_MATCH_1}.png)
        add_custom_command(OUTPUT ${picture} DEPENDS ${ASSETS_SOURCE}/${name} COMMENT "Drawing ${name}"
            COMMAND ${CACHED} ${picture} -- ${ASSETS_SOURCE}/${name} --
                    ${RSVG_CONVERT} ${ASSETS_SOURCE}/${name} -o ${picture})
        list(APPEND BAKED_FILES ${picture})
    elseif(NOT name MATCHES "^maps/|/recipes/")
        copy_asset(${ASSETS_SOURCE}/${name} ${name})
    endif()
endforeach()

foreach(weight Bold Black)
    find_file(INTER_${weight} Inter-${weight}.otf PATHS /usr/share/fonts/opentype/inter REQUIRED)
    copy_asset(${INTER_${weight}} fonts/Inter-${weight}.otf)
endforeach()

# Appends its outputs to BAKED_FILES.
include(cmake/Maps.cmake OPTIONAL)

# The game checks its copy of the assets against this list when it starts.
string(REPLACE "${ASSETS_BAKED}/" "" manifest "${BAKED_FILES}")
list(JOIN manifest "\n" manifest)
file(CONFIGURE OUTPUT asset-manifest.txt CONTENT "@manifest@\n" @ONLY)
copy_asset(${CMAKE_BINARY_DIR}/asset-manifest.txt manifest.txt)

add_custom_target(assets ALL DEPENDS ${BAKED_FILES})

# A mistake in the content fails the build.
add_tool(check_content driver)
add_custom_command(OUTPUT content.checked DEPENDS check_content ${BAKED_FILES} COMMENT "Checking the content"
    COMMAND ${CMAKE_COMMAND} -E rm -rf content-check-saves
    COMMAND check_content content-check-saves
    COMMAND ${CMAKE_COMMAND} -E touch content.checked)
add_custom_target(checked_content ALL DEPENDS content.checked)
add_dependencies(checked_content assets)
