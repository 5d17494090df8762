# Renders art/ into assets/art/ in the build folder: the target zestora_art. See docs/art.md.
# zestora_art_index makes only what the game needs when nobody is looking: the list of pictures, and the fonts.

find_program(ZESTORA_RSVG_CONVERT rsvg-convert REQUIRED)
find_file(ZESTORA_BODY_FONT Dosis-ExtraBold.otf PATH_SUFFIXES share/fonts/opentype/dosis REQUIRED)
find_file(ZESTORA_TITLE_FONT LeckerliOne-Regular.ttf PATH_SUFFIXES share/fonts/truetype/leckerli-one REQUIRED)

add_executable(zestora-art tools/art/main.cpp src/engine/draw/bitmap.cpp)
target_link_libraries(zestora-art PRIVATE zestora_options pugixml::pugixml PkgConfig::CODECS)

# The loops over pixels are unbearably slow without the optimiser, and seldom what is being debugged.
set_source_files_properties(
    tools/art/main.cpp src/engine/draw/bitmap.cpp src/engine/draw/rasteriser.cpp src/engine/draw/text_layout_render.cpp
    PROPERTIES COMPILE_OPTIONS -O2)

function(zestora_add_art_targets)
    set(source_dir "${PROJECT_SOURCE_DIR}/art")
    set(output_dir "${CMAKE_BINARY_DIR}/assets/art")
    set(stamp_dir "${CMAKE_BINARY_DIR}/art-stamps")
    set(render "${PROJECT_SOURCE_DIR}/scripts/render_picture.sh")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${source_dir}/*.svg")
    file(COPY "${ZESTORA_BODY_FONT}" "${ZESTORA_TITLE_FONT}" DESTINATION "${CMAKE_BINARY_DIR}/assets/fonts")
    file(MAKE_DIRECTORY "${stamp_dir}")

    set(names "")
    set(stamps "")
    foreach(source IN LISTS sources)
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${source_dir}" OUTPUT_VARIABLE name)
        cmake_path(REMOVE_EXTENSION name)
        string(REPLACE "/" "." stamp "${name}")
        add_custom_command(
            OUTPUT "${stamp_dir}/${stamp}"
            COMMAND "${render}" $<TARGET_FILE:zestora-art> "${source}" "${output_dir}/${name}"
            COMMAND "${CMAKE_COMMAND}" -E touch "${stamp_dir}/${stamp}"
            DEPENDS "${source}" "${render}" zestora-art
            COMMENT "Rendering ${name}"
            VERBATIM)
        list(APPEND names "${name}")
        list(APPEND stamps "${stamp_dir}/${stamp}")
    endforeach()

    add_custom_command(
        OUTPUT "${output_dir}/index.txt"
        COMMAND zestora-art index "${source_dir}" "${output_dir}/index.txt" ${names}
        DEPENDS ${sources} zestora-art
        COMMENT "Listing the pictures"
        VERBATIM)
    add_custom_target(zestora_art_index DEPENDS "${output_dir}/index.txt")
    add_custom_target(zestora_art ALL DEPENDS ${stamps})
    add_dependencies(zestora_art zestora_art_index)
endfunction()

zestora_add_art_targets()
