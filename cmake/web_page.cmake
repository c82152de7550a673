# The game for a web page, included only by an emscripten build: moxaland.js, moxaland.wasm and moxaland.data, which
# packs the designer data, the art, the sound recipes and the fonts. tools/web/build.sh puts them beside index.html.

# The page makes the sounds from their recipes, with the synthesis of tools/synth.
add_subdirectory(tools/synth)
target_link_libraries(app PUBLIC synthesis)

add_executable(moxaland_web ${PROJECT_SOURCE_DIR}/src/app/web/main.cpp)
set_target_properties(moxaland_web PROPERTIES OUTPUT_NAME moxaland SUFFIX .js)
target_link_libraries(moxaland_web PRIVATE app)

# The fonts come from the system's fonts-mplus, at the path where the desktop finds them.
set(web_font_folder /usr/share/fonts/opentype/mplus)
set(web_files
    ${PROJECT_SOURCE_DIR}/data@/data
    ${PROJECT_SOURCE_DIR}/assets/art@/assets/art
    ${PROJECT_SOURCE_DIR}/assets/sounds@/assets/sounds
    ${web_font_folder}/Mplus2-Black.otf@${web_font_folder}/Mplus2-Black.otf
    ${web_font_folder}/Mplus2-Bold.otf@${web_font_folder}/Mplus2-Bold.otf)
set(web_packing)
foreach(entry IN LISTS web_files)
    list(APPEND web_packing "SHELL:--preload-file ${entry}")
endforeach()

target_link_options(moxaland_web PRIVATE
    ${web_packing}
    # The README files of the data folders are of no use in the page.
    "SHELL:--exclude-file *.md"
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sENVIRONMENT=web
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    -lidbfs.js
    -lopenal)

# The page is built again when anything that it packs changes.
file(GLOB_RECURSE web_packed CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/* ${PROJECT_SOURCE_DIR}/assets/art/*
     ${PROJECT_SOURCE_DIR}/assets/sounds/*)
set_property(TARGET moxaland_web APPEND PROPERTY LINK_DEPENDS ${web_packed})
