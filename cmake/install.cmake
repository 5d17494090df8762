# `cmake --install build --prefix DIR`. The game finds its content in ../share/zestora from wherever it was put.

install(TARGETS zestora DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data ${PROJECT_BINARY_DIR}/assets DESTINATION share/zestora)
install(FILES packaging/zestora.desktop DESTINATION share/applications)
install(FILES art/menu/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME zestora.svg)

foreach(font dosis leckerli-one)
    find_file(ZESTORA_LICENCE_${font} copyright PATHS /usr/share/doc/fonts-${font} NO_DEFAULT_PATH)
    if(ZESTORA_LICENCE_${font})
        install(FILES ${ZESTORA_LICENCE_${font}} DESTINATION share/doc/zestora RENAME font-${font}.copyright)
    else()
        install(CODE "message(WARNING \"The licence of the font ${font} was not found; add it before sharing the game.\")")
    endif()
endforeach()
