# Renders sound/ into assets/sound/ in the build folder: the target zestora_sound. See docs/art.md.

foreach(tool abc2midi midi2abc fluidsynth sox)
    string(TOUPPER "ZESTORA_${tool}" variable)
    find_program(${variable} ${tool} REQUIRED)
endforeach()
find_file(ZESTORA_SOUNDFONT FluidR3Mono_GM.sf3
    PATH_SUFFIXES share/sounds/sf3 share/soundfonts
    DOC "The General MIDI soundfont that plays the scores"
    REQUIRED)

function(zestora_add_sound_target)
    set(source_dir "${PROJECT_SOURCE_DIR}/sound")
    set(output_dir "${CMAKE_BINARY_DIR}/assets/sound")
    set(render "${PROJECT_SOURCE_DIR}/scripts/render_sound.sh")
    file(GLOB sources CONFIGURE_DEPENDS RELATIVE "${source_dir}"
        "${source_dir}/music/*.abc" "${source_dir}/effects/*.abc" "${source_dir}/effects/*.sox")

    set(files "")
    foreach(source IN LISTS sources)
        cmake_path(REMOVE_EXTENSION source OUTPUT_VARIABLE clip)
        if(clip MATCHES "^music/")
            set(kind music)
            set(file "${clip}.ogg")
        else()
            set(kind effect)
            set(file "${clip}.wav")
        endif()
        add_custom_command(
            OUTPUT "${output_dir}/${file}"
            COMMAND "${render}" ${kind} "${source_dir}/${source}" "${output_dir}/${file}" "${ZESTORA_SOUNDFONT}"
            DEPENDS "${source_dir}/${source}" "${render}"
            COMMENT "Rendering ${clip}"
            VERBATIM)
        list(APPEND files "${file}")
    endforeach()

    list(TRANSFORM files PREPEND "${output_dir}/" OUTPUT_VARIABLE outputs)
    add_custom_command(
        OUTPUT "${output_dir}/index.txt"
        COMMAND "${render}" index "${output_dir}" ${files}
        DEPENDS ${outputs}
        COMMENT "Listing the sound clips"
        VERBATIM)
    add_custom_target(zestora_sound ALL DEPENDS "${output_dir}/index.txt")
endfunction()

zestora_add_sound_target()
