/*
 * Holds the main window's menus and commands as constexpr data that nothing here executes. A
 * MenuId gives a menu's object name, caption and enabling rule. A CommandId gives an action's
 * object name, caption, shortcut, hint and book requirement. Tool buttons and some pop-up items
 * also name, through a pointer, the menu command they repeat. Each constant with that pointer set
 * points at a command in the menu groups above it, so the target must be declared before the entry
 * that names it. The constants are grouped by menu, then the pop-up menu, then the tool bar.
 */
#pragma once

// The main window's command table. Every command is one constant here: its action's object
// name, caption, shortcut and hint, and when it may be enabled. A name mistyped in code is a
// compile error, not an action missing at run time.
//
// A command is enabled only once a handler is bound to it, so a feature brings its commands to
// life from its own ui/ file without editing this table or a switch:
//
//     actions.bind(Cmd::SearchFind, this, &SearchCommands::find);
//     actions.bind(Cmd::SearchFindNext, this, &SearchCommands::findNext, [this] { return hasPattern(); });
//
// The optional condition is asked again whenever MainActions::refreshEnabled() runs (after a
// book opens or closes, or when the feature calls it). Pop-up items and tool buttons that only
// repeat a menu command name it in `runs`: they trigger it and follow its enabled state.

enum class Needs
{
    Nothing, // usable without an open book
    Book     // disabled while no book is open
};

// Built by positional aggregate initialisation. Giving a later field means writing every field
// before it, which is why many entries pass empty strings for the shortcut or hint.
struct CommandId
{
    // The action's object name, and the only text here that identifies the command. Two commands
    // may share a caption, as both Options items do.
    const char *name;
    // A '&' marks the mnemonic letter. Following the text with a tab and key text shows those keys
    // in the menu without assigning them.
    const char *caption;
    // Key text such as "Ctrl+Shift+P"; empty for no key.
    const char *shortcut = "";
    // Empty for no hint.
    const char *hint = "";
    // Repeats are left at Needs::Nothing, because their enabled state comes from the command they
    // run.
    Needs needs = Needs::Nothing;
    // Non-null only for a repeat; the pointed-to command is declared earlier in this table.
    const CommandId *runs = nullptr;
};

// The menu counterpart of Needs, with an extra rule that also hides the menu.
enum class MenuRule
{
    // Neither hidden nor disabled by the book state.
    Always,
    NeedsBook,        // disabled while no book is open
    HiddenWithoutBook // hidden and disabled while no book is open
};

// Menus have no shortcut or hint; the mnemonic lives in the caption.
struct MenuId
{
    const char *name;
    const char *caption;
    MenuRule rule = MenuRule::Always;
};

namespace Menus {
// File, Tools and Help are the only top-level menus marked Always. Edit, View, Search, Entry and
// Phone Book are hidden until a book is open.
inline constexpr MenuId File{"mnuFile", "&File"};
inline constexpr MenuId FileReopen{"mnuFileReopen", "Re-open"};
inline constexpr MenuId FileImport{"mnuFileImport", "&Import"};
// Stays visible inside File but is disabled without a book. Because of this the export commands
// below can keep Needs::Nothing.
inline constexpr MenuId FileExport{"mnuFileExport", "&Export", MenuRule::NeedsBook};
// "E&dit": Alt+E belongs to the Entry menu.
inline constexpr MenuId Edit{"mnuEdit", "E&dit", MenuRule::HiddenWithoutBook};
inline constexpr MenuId View{"mnuView", "&View", MenuRule::HiddenWithoutBook};
inline constexpr MenuId Search{"mnuSearch", "&Search", MenuRule::HiddenWithoutBook};
inline constexpr MenuId Entry{"mnuEntry", "&Entry", MenuRule::HiddenWithoutBook};
inline constexpr MenuId Book{"mnuBook", "Phone &Book", MenuRule::HiddenWithoutBook};
inline constexpr MenuId Tools{"mnuTools", "&Tools"};
// Both Sort by submenus follow the book state as menus. Their items come from the sort table
// rather than from constants here.
inline constexpr MenuId ToolsSortBy{"mnuToolsSortBy", "&Sort by", MenuRule::NeedsBook};
inline constexpr MenuId Help{"mnuHelp", "&Help"};
inline constexpr MenuId HelpWebSupport{"mnuHelpWebSupport", "Web Support"};
// The only menu with an empty caption.
inline constexpr MenuId Popup{"mnuPopup", ""};
inline constexpr MenuId PopupSortBy{"mnuPopupSortBy", "S&ort by", MenuRule::NeedsBook};
} // namespace Menus

namespace Cmd {
// File
inline constexpr CommandId FileNew{"itmFileNew", "&New", "Ctrl+N", "Create a new phone book"};
// Left at Needs::Nothing, so it is enabled as soon as a handler is bound, with or without a book.
inline constexpr CommandId FileOpen{"itmFileOpen", "&Open...", "Ctrl+O", "Open an existing phone book"};
inline constexpr CommandId FileSave{"itmFileSave", "&Save", "Ctrl+S", "Save current phone book", Needs::Book};
// The empty shortcut is there only so that the hint and Needs::Book can follow it in order.
inline constexpr CommandId FileSaveAs{"itmFileSaveAs", "Save &As...", "",
                                      "Save current phone book under a different file name", Needs::Book};
// Name and caption only: no key, no hint, no book needed.
inline constexpr CommandId ReopenPleaseChoose{"itmReopenPleaseChoose", "Please choose:"};
inline constexpr CommandId FileClose{"itmFileClose", "&Close", "", "Close the current phonebook", Needs::Book};
inline constexpr CommandId ImportCsv{"itmImportCSV", "Comma-delimited file (CSV)"};
inline constexpr CommandId ImportVCard{"itmImportVCard", "vCard file", "", "Import the cards of a vCard file"};
// These export items keep Needs::Nothing; the Export menu's NeedsBook rule keeps them out of reach
// while no book is open.
inline constexpr CommandId ExportNetscapeAddressBook{"itmExportNetscapeAdrBook", "Netscape Address Book"};
inline constexpr CommandId ExportNetscapeBookmarks{"itmExportNetscapeBookmarks", "Netscape Bookmarks"};
inline constexpr CommandId ExportFavorites{"itmExportIEFavorites", "Internet Explorer's Favorites"};
inline constexpr CommandId ExportEudora{"itmExportEudora", "Eudora Pro Address Book"};
inline constexpr CommandId ExportCsv{"itmExportCSV", "Comma-Delimited file (CSV)"};
inline constexpr CommandId ExportText{"itmExportText", "Text file"};
inline constexpr CommandId ExportExcel{"itmExportExcel", "Excel"};
inline constexpr CommandId ExportVCard{"itmExportVCard", "vCard file", "", "Export the entries to a vCard file"};
// Needs no open book.
inline constexpr CommandId FileMerge{"itmFileMerge", "Merge two phone books"};
// Both empty strings only fill the shortcut and hint slots so that Needs::Book can be given.
inline constexpr CommandId FilePreview{"itmFilePreview", "Pre&view", "", "", Needs::Book};
inline constexpr CommandId FilePrint{"itmFilePrint", "&Print a phone book", "Ctrl+P", "", Needs::Book};
// Shares P with Print; the Shift key tells them apart.
inline constexpr CommandId FilePrintEnvelope{"itmFilePrintEnvelope", "Print an &envelope", "Ctrl+Shift+P", "",
                                             Needs::Book};
inline constexpr CommandId FilePrinterSetup{"itmFilePrinterSetup", "Printer &Setup"};
// The hint is the only text here that names the program.
inline constexpr CommandId FileExit{"itmFileExit", "E&xit", "", "Exit Telvane 97"};

// Edit (the captions name the step: "&Undo Delete this entry")
inline constexpr CommandId EditUndo{"itmEditUndo", "&Undo", "Ctrl+Z", "Undo the last change", Needs::Book};
inline constexpr CommandId EditRedo{"itmEditRedo", "&Redo", "Ctrl+Y", "Redo the last change undone", Needs::Book};

// View
inline constexpr CommandId ViewPersonal{"itmViewPersonal", "Personal Info", "Ctrl+Shift+1"};
inline constexpr CommandId ViewSupplementary{"itmViewSupplementary", "Supplementary Info", "Ctrl+Shift+2"};
inline constexpr CommandId ViewBusiness{"itmViewBusiness", "Business Info", "Ctrl+Shift+3"};

// Search
inline constexpr CommandId SearchFind{"itmSearchFind", "&Find...", "Ctrl+F", "", Needs::Book};
// F3 also appears in the tool button's hint.
inline constexpr CommandId SearchFindNext{"itmSearchFindNext", "Find next", "F3", "", Needs::Book};
inline constexpr CommandId SearchReplace{"itmSearchReplace", "R&eplace...", "Ctrl+R", "", Needs::Book};
inline constexpr CommandId SearchGoto{"itmSearchGoto", "&Go To...", "Ctrl+G", "", Needs::Book};

// Entry: dialing, mail and web
inline constexpr CommandId DialPhone1{"itmDialPhone1", "Dial personal phone # 1", "Ctrl+1",
                                      "Dial selected number (Ctrl+1)", Needs::Book};
inline constexpr CommandId DialPhone2{"itmDialPhone2", "Dial personal phone # 2", "Ctrl+2",
                                      "Dial selected number (Ctrl+2)", Needs::Book};
// The two fax items have a different hint from the other dial items.
inline constexpr CommandId DialFax{"itmDialFax", "Dial personal fax", "Ctrl+3", "Launches Windows Messaging (Ctrl+3)",
                                   Needs::Book};
inline constexpr CommandId DialWorkPhone{"itmDialWorkPhone", "Dial personal work phone", "Ctrl+4",
                                         "Dial selected number (Ctrl+4)", Needs::Book};
inline constexpr CommandId DialCellular{"itmDialCellular", "Dial personal cellular phone", "Ctrl+5",
                                        "Dial selected number (Ctrl+5)", Needs::Book};
inline constexpr CommandId DialPager{"itmDialPager", "Dial personal pager", "Ctrl+6", "Dial selected number (Ctrl+6)",
                                     Needs::Book};
inline constexpr CommandId DialCiePhone{"itmDialCiePhone", "Dial business phone", "Ctrl+7",
                                        "Dial selected number (Ctrl+7)", Needs::Book};
inline constexpr CommandId DialCieFax{"itmDialCieFax", "Dial business fax", "Ctrl+8",
                                      "Launches Windows Messaging (Ctrl+8)", Needs::Book};
// The View items own Ctrl+Shift+1 to 3; these show the keys but only the last one takes it.
inline constexpr CommandId SendEMail{"itmSendEMail", "Leave personal E-Mail\tCtrl+Shift+1", "", "", Needs::Book};
inline constexpr CommandId BrowseWebSite{"itmBrowseWebSite", "Connect to personal web site\tCtrl+Shift+2", "", "",
                                         Needs::Book};
inline constexpr CommandId SendCieEMail{"itmSendCieEMail", "Leave business E-Mail\tCtrl+Shift+3", "", "", Needs::Book};
// Unlike the three items above, this one is given its key as a real shortcut.
inline constexpr CommandId BrowseCieWebSite{"itmBrowseCieWebSite", "Connect to business web site", "Ctrl+Shift+4", "",
                                            Needs::Book};

// Phone Book
inline constexpr CommandId BookNext{"itmBookNext", "&Next entry", "PgDown", "Next entry in your phone book",
                                    Needs::Book};
inline constexpr CommandId BookPrevious{"itmBookPrevious", "&Previous entry", "PgUp",
                                        "Previous entry in your phone book", Needs::Book};
inline constexpr CommandId BookNextTab{"itmBookNextTab", "Next Tab", "Ctrl+PgDown", "", Needs::Book};
inline constexpr CommandId BookPreviousTab{"itmBookPreviousTab", "Previous Tab", "Ctrl+PgUp", "", Needs::Book};
inline constexpr CommandId BookFirst{"itmBookFirst", "First entry", "Ctrl+Home",
                                     "Go to the first entry of the phone book", Needs::Book};
inline constexpr CommandId BookLast{"itmBookLast", "Last entry", "Ctrl+End", "Go to the last entry of the phone book",
                                    Needs::Book};
// Ctrl+A is taken by Add, not by selecting all.
inline constexpr CommandId BookAdd{"itmBookAdd", "&Add an entry", "Ctrl+A", "Add an entry to your phone book",
                                   Needs::Book};
inline constexpr CommandId BookDuplicate{"itmBookDuplicate", "D&uplicate entry", "Ctrl+U", "Duplicate this entry",
                                         Needs::Book};
inline constexpr CommandId BookDelete{"itmBookDelete", "&Delete this entry", "Ctrl+D",
                                      "Delete this entry from your phone book", Needs::Book};
// Shares its caption with Tools > Options; only the object name separates the two.
inline constexpr CommandId BookOptions{"itmBookOptions", "&Options", "", "", Needs::Book};

// Tools (the sort items are made from the sort table)
inline constexpr CommandId ToolsCopyAddress{"itmToolsCopyAddress", "Copy &address to clipboard", "", "", Needs::Book};
inline constexpr CommandId ToolsWriteDocument{"itmToolsWriteDocument", "&Write a document"};
inline constexpr CommandId ToolsCheckBirthdays{"itmToolsCheckBirthdays", "Check &birthdays", "", "", Needs::Book};
// One of the few Tools items that needs a book.
inline constexpr CommandId ToolsFindDuplicates{"itmToolsFindDuplicates", "Find duplicates...", "",
                                               "Find entries that look alike and merge them", Needs::Book};
inline constexpr CommandId ToolsUpdate{"itmToolsUpdate", "&Update Telvane PRO 97"};
// Needs no book, unlike Phone Book > Options.
inline constexpr CommandId ToolsOptions{"itmToolsOptions", "&Options"};

// Help
inline constexpr CommandId HelpAbout{"itmHelpAbout", "&About..."};
// The object names are numbered, not descriptive; code looks them up by these exact strings.
inline constexpr CommandId WebFaq{"itmWeb1", "Read the FAQ"};
inline constexpr CommandId WebDownload{"itmWeb2", "Download latest version"};
inline constexpr CommandId WebHome{"itmWeb3", "Connect to Quenz Web site"};
inline constexpr CommandId WebWhatsNew{"itmWeb4", "What's new in this version"};
inline constexpr CommandId WebWhatsFixed{"itmWeb5", "What's been fixed in this version"};

// The pages' pop-up menu
inline constexpr CommandId PopupCopy{"popCopy", "&Copy", "Ctrl+C"};
inline constexpr CommandId PopupCut{"popCut", "Cu&t", "Ctrl+X"};
inline constexpr CommandId PopupPaste{"popPaste", "&Paste", "Ctrl+V"};
// Runs Tools > Copy address to clipboard and is enabled exactly when that command is.
inline constexpr CommandId PopupCopyAddress{"popCopyAddress", "Copy Address",   "", "",
                                            Needs::Nothing,   &ToolsCopyAddress};
inline constexpr CommandId PopupAdd{"popAdd", "&Add an entry", "", "", Needs::Nothing, &BookAdd};
inline constexpr CommandId PopupDelete{"popDelete", "&Delete this entry", "", "", Needs::Nothing, &BookDelete};
// Follows Save, so it is disabled together with Save while no book is open.
inline constexpr CommandId PopupSave{"popSave", "&Save", "", "", Needs::Nothing, &FileSave};
inline constexpr CommandId PopupPrint{"popPrint", "&Print a phone book", "", "", Needs::Nothing, &FilePrint};
inline constexpr CommandId PopupPrintEnvelope{"popPrintEnvelope", "Print an &enveloppe", "", "",
                                              Needs::Nothing,     &FilePrintEnvelope};
inline constexpr CommandId PopupExit{"popExit", "E&xit", "", "", Needs::Nothing, &FileExit};

// The tool bar
inline constexpr CommandId ToolOpen{"tbOpen",       "Open",   "", "Open an existing phone book (Ctrl+O)",
                                    Needs::Nothing, &FileOpen};
inline constexpr CommandId ToolSave{"tbSave", "Save", "", "Save phone book (Ctrl+S)", Needs::Nothing, &FileSave};
inline constexpr CommandId ToolPrint{"tbPrint", "Print", "", "Print phone book (Ctrl+P)", Needs::Nothing, &FilePrint};
// The hint writes the target's Ctrl+Shift+P as Shift+Ctrl+P.
inline constexpr CommandId ToolPrintEnvelope{
    "tbPrintEnvelope", "Pr.Env.",         "", "Print an envelope for current entry (Shift+Ctrl+P)",
    Needs::Nothing,    &FilePrintEnvelope};
inline constexpr CommandId ToolPreview{"tbPreview", "Preview", "", "Preview phone book", Needs::Nothing, &FilePreview};
inline constexpr CommandId ToolFind{"tbFind", "Find", "", "Find... (Ctrl+F)", Needs::Nothing, &SearchFind};
inline constexpr CommandId ToolFindNext{"tbFindNext",     "Find Nxt",     "",
                                        "Find next (F3)", Needs::Nothing, &SearchFindNext};
// The only hint that mentions a right-click.
inline constexpr CommandId ToolGoto{
    "tbGoto", "Go to", "", "Go to an entry (Ctrl+G) or Right-Click for a sorted list", Needs::Nothing, &SearchGoto};
// The hint spells the key "Pg Dn", while the target's shortcut text is "PgDown".
inline constexpr CommandId ToolNext{"tbNext", "Next", "", "Browse next entry (Pg Dn)", Needs::Nothing, &BookNext};
inline constexpr CommandId ToolPrevious{"tbPrev",       "Prev",       "", "Browse previous entry (Pg Up)",
                                        Needs::Nothing, &BookPrevious};
inline constexpr CommandId ToolDelete{"tbDelete",     "Delete",   "", "Delete this entry from your phone book (Ctrl+D)",
                                      Needs::Nothing, &BookDelete};
inline constexpr CommandId ToolAdd{"tbAdd",        "Add",   "", "Add an entry to your phone book (Ctrl+A)",
                                   Needs::Nothing, &BookAdd};
} // namespace Cmd
