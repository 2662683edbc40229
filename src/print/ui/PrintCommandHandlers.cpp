/*
 * Slots for the main window's print commands. Print and preview each build a PrintRoad from the
 * session's current book, preferences, settings, file name and sorting notice on every call. The
 * envelope command creates its dialog on first use and reuses it afterwards, and printer set-up
 * goes through PrintOutput.
 */
#include "print/ui/PrintCommandHandlers.h"

#include "app/BookSession.h"
#include "platform/ui/Dialogs.h"
#include "prefs/ProgramSettings.h"
#include "print/ui/PrintOutput.h"
#include "print/ui/PrintRoad.h"
#include "print/ui/TPrintAnEnveloppe.h"

#include <QWidget>

PrintCommandHandlers::PrintCommandHandlers(QWidget *window, BookSession &session, ProgramSettings &settings)
    : QObject(window), m_window(window), m_session(session), m_settings(settings)
{
}

void PrintCommandHandlers::FilePrint()
{
    PrintRoad({m_window, m_session.book(), m_session.bookPreferences(), m_settings, m_session.book().fileName(),
               m_session.sortingNotice()})
        .filePrint();
}

void PrintCommandHandlers::FilePreview()
{
    PrintRoad({m_window, m_session.book(), m_session.bookPreferences(), m_settings, m_session.book().fileName(),
               m_session.sortingNotice()})
        .filePreview();
}

void PrintCommandHandlers::FilePrinterSetup()
{
    PrintOutput::printerSetup(m_window);
}

void PrintCommandHandlers::FilePrintEnveloppe()
{
    const TPhoneBookEntry *entry = m_session.book().current();
    // Without a current entry there is nothing to address, so the command does nothing.
    if (!entry)
        return;
    if (!m_envelopeDialog)
        m_envelopeDialog = new TPrintAnEnveloppe(m_window);
    m_envelopeDialog->adjustSize();
    // Centres the dialog over the main window by moving its centre onto the window's centre.
    m_envelopeDialog->move(m_window->geometry().center() - m_envelopeDialog->rect().center());
    if (m_envelopeDialog->exec() != QDialog::Accepted)
        return;
    const QString error =
        m_envelopeDialog->print(*entry, m_session.bookPreferences(), m_settings.record.LastNameFirst != 0,
                                m_settings.record.AddressFormat == 1 ? 1 : 0, m_window);
    if (!error.isEmpty())
        Dialogs::instance().message(m_window, error, Dialogs::Kind::Error);
}
