# Window and dialog classes of this folder (the ui library).
list(APPEND TELVANE_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/FontConversion.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KXDPrefAttributesPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KXDPrefEntryPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KXDPrefEnvelopesPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KXDPrefFieldBoxes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KXDPrefInfoPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KXDPrefPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KXDPrefPasswordGroup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KXDPrefPrintingPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrefButtons.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrefChangeWatch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrefCheckPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrefCodeRadios.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrefDialingPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrefEditingPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrefExportingPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrefFileBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrefLoggingPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrefMemoBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrefPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrefPrintPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrefStartupPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrefToolsPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TKXDPrefForm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TPrefForm.cpp
)
