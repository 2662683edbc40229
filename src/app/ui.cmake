# Window and dialog classes of this folder (the ui library).
list(APPEND TELVANE_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DialogPrompts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainActions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StatusPanels.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TAboutBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TKXSplash.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ToolbarIcons.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrayIcon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/resources.qrc
)
list(APPEND TELVANE_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/EditorPageBuilder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditorPageMemo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EntryEditor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LetterTabs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainWindowCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainWindowLifecycle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TMainWindow.cpp
)
