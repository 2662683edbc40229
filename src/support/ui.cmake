# Window and dialog classes of this folder (the ui library).
list(APPEND TELVANE_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TDateEditBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TCalForm.cpp
)
