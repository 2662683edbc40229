# Window classes of this folder (the ui library).
list(APPEND TELVANE_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/QtDialogs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowDirectory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowDirectoryX11.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KeyboardState.cpp
)
