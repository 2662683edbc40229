# Desktop integration: the program's icon in the hicolor theme, its menu entry and the phone book
# file type. Paths are taken from this file's folder, so it works from any including directory.
include(GNUInstallDirs)

set(_telvane_icons ${CMAKE_CURRENT_LIST_DIR}/ui/resources/icons)
set(_telvane_data ${CMAKE_CURRENT_LIST_DIR}/../../data)

foreach(size 16 24 32 48 64 128 256)
    install(FILES ${_telvane_icons}/telvane-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME telvane.png)
endforeach()
install(FILES ${_telvane_data}/icons/telvane.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${_telvane_data}/telvane.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_telvane_data}/telvane-mime.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
    RENAME telvane.xml)

# The program target may be defined after this file is read; decide once the whole project is.
function(_telvane_install_program)
    if(TARGET telvane)
        install(TARGETS telvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _telvane_install_program)

unset(_telvane_icons)
unset(_telvane_data)
