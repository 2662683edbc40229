// The commands of the Phone Book, Tools and Help menus.
#include "app/BirthdayCheck.h"
#include "app/LogMessages.h"
#include "app/ui/EntryEditor.h"
#include "app/ui/StatusPanels.h"
#include "app/ui/TAboutBox.h"
#include "app/ui/TMainWindow.h"
#include "core/StoredPath.h"
#include "history/BookHistory.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WindowDirectory.h"
#include "prefs/ProgramSettings.h"
#include "prefs/ui/TKXDPrefForm.h"
#include "prefs/ui/TPrefForm.h"

#include <QCoreApplication>

// Returns false and changes nothing when the book has no entry at `position`. Show::AfterMove also
// applies the user's choices of going to the Personal view and to the first field; the editor and
// the status panels are refreshed after the current position is set.
bool TMainWindow::showEntry(int position, Show how)
{
    EntryList &book = m_session->book();
    if (!book.at(position))
        return false;
    book.setCurrentPosition(position);
    if (how == Show::AfterMove) {
        if (m_settings.record.GotoPersTab)
            m_editor->showView(EntryEditor::Personal);
        if (m_settings.record.GoToFirstField)
            m_editor->focusFirstField();
    }
    m_editor->refresh(true);
    refreshStatus();
    return true;
}

void TMainWindow::PhoneBookNextEntry()
{
    // When no entry is at the next position, showEntry() leaves the current entry as it is.
    showEntry(m_session->book().currentPosition() + 1);
}

void TMainWindow::PhoneBookPreviousEntry()
{
    showEntry(m_session->book().currentPosition() - 1);
}

void TMainWindow::PhoneBookFirstEntry()
{
    // The positions used here run from 1 to indexSize().
    showEntry(1);
}

void TMainWindow::PhoneBookLastEntry()
{
    showEntry(m_session->book().indexSize());
}

void TMainWindow::PhoneBookAddAnEntry()
{
    // The change is opened before the book is altered, told which entry was inserted, and
    // committed; the new entry starts from the book's default entry.
    BookChange change = m_session->history().begin(QStringLiteral("Add an entry"));
    change.inserted({&m_session->book().add(m_session->bookPreferences().DefaultEntry)});
    change.commit();
    refreshStatus();
    m_editor->refresh(true);
    if (m_settings.record.GoToFirstField)
        m_editor->focusFirstField();
}

void TMainWindow::PhoneBookDuplicateEntry()
{
    BookChange change = m_session->history().begin(QStringLiteral("Duplicate entry"));
    const TPhoneBookEntry *copy = m_session->book().duplicate();
    // With no copy made, it returns without committing the change.
    if (!copy)
        return;
    change.inserted({copy});
    change.commit();
    refreshStatus();
    m_editor->refresh(true);
    m_editor->showView(EntryEditor::Personal);
    m_editor->focusFirstField();
}

void TMainWindow::PhoneBookDeleteEntry()
{
    BookChange change = m_session->history().begin(QStringLiteral("Delete this entry"));
    EntryList::Detached removed;
    // deleteCurrent() may ask the user through m_prompts; any result other than Deleted ends here
    // without committing. The detached entries are passed on to the change.
    if (m_session->book().deleteCurrent(m_prompts, &removed) != EntryList::DeleteResult::Deleted)
        return;
    change.removed(std::move(removed));
    change.commit();
    m_editor->refresh(true);
    refreshStatus();
}

void TMainWindow::ToolsSortBy(int sortType)
{
    BookChange change = m_session->history().begin(QStringLiteral("Sort"));
    // Announced before sortBy() so that the change is told before the order moves.
    change.willReorder();
    m_session->sortBy(sortType);
    change.commit();
    // The letter tabs are rebuilt because a new sort can change the groups; checkSortItems() then
    // updates the sort items.
    m_editor->buildLetterTabs();
    m_editor->refresh(true);
    checkSortItems();
    refreshStatus();
}

void TMainWindow::ToolsOptions()
{
    m_generalLog.add(LogMessages::ProgramOptionsOpened);
    TPrefForm form(m_settings, this);
    form.setSaveCallback([this] { writeSettings(); });
    form.loadFromSettings();
    // Settings are stored and written only on OK; the lines after this block run either way,
    // because the dialog's save callback can write settings while it is open.
    if (form.exec() == QDialog::Accepted) {
        m_generalLog.add(LogMessages::ProgramOptionsChanged);
        form.storeToSettings();
        minimiseOrRestoreDialer(WindowDirectory::instance(), m_settings.record.PhoneDialerName.text(),
                                m_settings.record.HidePhDialer != 0);
        recordWindowRect();
        writeSettings();
    }
    m_settings.applyConvertAccents();
    m_generalLog.setFileName(StoredPath::read(m_settings.record.GeneralLogFilename));
    // The editor is refreshed only when an entry is current.
    if (m_session->book().current())
        m_editor->refresh(false);
    applyFonts();
}

void TMainWindow::PhoneBookOptions()
{
    m_generalLog.add(LogMessages::BookOptionsOpened);
    TKXDPrefForm form(m_session->bookPreferences(), m_session->protection(), m_session->book(), this);
    form.setSaveCallback([this] { m_session->writePreferences(); });
    form.loadFromPreferences();
    if (form.exec() == QDialog::Accepted) {
        m_generalLog.add(LogMessages::BookOptionsChanged);
        form.storeToPreferences();
        m_session->writePreferences();
        // Flag captions change only after the book's options were accepted; the status is
        // refreshed either way.
        applyFlagCaptions();
    }
    refreshStatus();
}

void TMainWindow::showBirthdays(const QString &text)
{
    showWindow();
    Dialogs::instance().message(this, text);
}

void TMainWindow::birthdayTick()
{
    // tick() runs processEvents(), which can deliver another timer tick, so the flag stops a
    // nested walk; with no open book there is nothing to check.
    if (m_birthdayWalkRunning || !m_session->hasOpenBook())
        return;
    m_birthdayWalkRunning = true;
    const TProgramSettings &r = m_settings.record;
    const BirthdaySettings settings{r.BDayReminder != 0, r.BDayDaysBefore, r.BDayToday != 0};
    const BirthdayCheck::Result result =
        BirthdayCheck::tick(m_session->book(), settings, QDate::currentDate(), DateText::userFormat(),
                            [] { QCoreApplication::processEvents(); });
    m_birthdayWalkRunning = false;
    if (!result.isEmpty())
        showBirthdays(result.fullText());
}

void TMainWindow::ToolsCheckBirthdays()
{
    const TProgramSettings &r = m_settings.record;
    BirthdaySettings settings{r.BDayReminder != 0, r.BDayDaysBefore, r.BDayToday != 0};
    const BirthdayCheck::Result result =
        BirthdayCheck::checkNow(m_session->book(), settings, QDate::currentDate(), DateText::userFormat());
    // Shows the birthdays only when the check found some.
    if (!result.isEmpty())
        showBirthdays(result.fullText());
}

void TMainWindow::HelpAbout()
{
    TAboutBox::showModal(this);
}
