# Lays the assets out beside the executables as an installation does: pictures rendered, fonts added.
set(ASSET_SOURCES "${PROJECT_SOURCE_DIR}/assets")
set(ASSET_FOLDER "${PROJECT_BINARY_DIR}/share/black-ledger")
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

function(stage_asset source name)
  string(REGEX REPLACE "\\.svg$" ".png" staged "${ASSET_FOLDER}/${name}")
  if(source MATCHES "\\.svg$")
    set(command "${RSVG_CONVERT}" "${source}" --output "${staged}")
  else()
    set(command "${CMAKE_COMMAND}" -E copy "${source}" "${staged}")
  endif()
  add_custom_command(OUTPUT "${staged}" COMMAND ${command} DEPENDS "${source}" COMMENT "Asset ${name}" VERBATIM)
  set(staged_assets ${staged_assets} "${staged}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE asset_names CONFIGURE_DEPENDS RELATIVE "${ASSET_SOURCES}" "${ASSET_SOURCES}/*")
foreach(name IN LISTS asset_names)
  stage_asset("${ASSET_SOURCES}/${name}" "${name}")
endforeach()

foreach(font BebasNeue-Bold.otf Lato-Regular.ttf Lato-Bold.ttf Lato-Italic.ttf)
  find_file(FONT_${font} ${font} REQUIRED PATHS /usr/share/fonts PATH_SUFFIXES opentype/bebas-neue truetype/lato)
  stage_asset("${FONT_${font}}" "Fonts/${font}")
endforeach()

# A record left over from a renamed file would shift the translation keys of those after it.
file(GLOB_RECURSE stale_assets "${ASSET_FOLDER}/*")
list(REMOVE_ITEM stale_assets ${staged_assets})
if(stale_assets)
  file(REMOVE ${stale_assets})
endif()

add_custom_target(assets ALL DEPENDS ${staged_assets})
