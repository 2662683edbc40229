/*
 * Binds the main window's communication actions, and the editor's field buttons, to handlers that
 * read the book's current entry and pass it on to a Launcher, a PhoneDialer or the hidden address
 * holder. A default DesktopShell and a TelUriTelephony built on it are owned here, but every
 * command works through the m_shell and m_telephony pointers, which setServices can redirect. Each
 * dial builds a fresh ActivityLog and PhoneDialer and gives the dialer closeDialerWindow and
 * choosePrefix as callbacks; fax commands start the messaging program instead. Any non-empty text
 * a Launcher returns is shown as a message.
 */
#include "comm/ui/CommCommands.h"

#include "app/ActivityLog.h"
#include "app/ui/EntryEditor.h"
#include "app/ui/MainActions.h"
#include "app/ui/TMainWindow.h"
#include "comm/AddressText.h"
#include "comm/DialCommand.h"
#include "comm/Launcher.h"
#include "comm/PhoneDialer.h"
#include "comm/ui/TChooseDialPrefix.h"
#include "comm/ui/TInvisibleThingies.h"
#include "platform/SystemInfo.h"
#include "platform/TelUriTelephony.h"
#include "platform/ui/DesktopShell.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WindowDirectory.h"
#include "prefs/ProgramSettings.h"

#include <QMenu>
#include <QThread>

namespace {

// Where a call goes when the desktop has no handler of "tel:" addresses.
constexpr const char *kDialerVariable = "TELVANE_DIALER";
// Length of the pause after asking the dialer's window to close, before the call goes on.
constexpr unsigned long kDialerClosePauseMs = 500;

} // namespace

// m_ownTelephony is built from *m_ownShell, which works because m_ownShell is declared, and so
// constructed, before it; the environment variable's value is passed along as the dialer used when
// the desktop has no handler.
CommCommands::CommCommands(TMainWindow &window, ProgramSettings &settings)
    : QObject(&window), m_window(window), m_settings(settings), m_ownShell(std::make_unique<DesktopShell>()),
      m_ownTelephony(std::make_unique<TelUriTelephony>(*m_ownShell, qEnvironmentVariable(kDialerVariable))),
      m_shell(m_ownShell.get()), m_telephony(m_ownTelephony.get())
{
    setObjectName(QStringLiteral("CommCommands"));
    // Both are parented to the window, so Qt deletes them with it; the chooser is made once, so
    // its radio choice carries over from one call to the next.
    m_chooser = new TChooseDialPrefix(&window);
    m_holder = new TInvisibleThingies(&window);

    MainActions &actions = window.actions();
    for (const CommandId *id : {&Cmd::DialPhone1, &Cmd::DialPhone2, &Cmd::DialFax, &Cmd::DialWorkPhone,
                                &Cmd::DialCellular, &Cmd::DialPager, &Cmd::DialCiePhone, &Cmd::DialCieFax}) {
        // The command is looked up once, by the action's name, and the handler captures it by
        // pointer.
        const DialCommand *command = DialCommand::byActionName(QString::fromLatin1(id->name));
        actions.bind(*id, this, [this, command] { dial(*command); });
    }
    actions.bind(Cmd::SendEMail, this, [this] { sendMail(false); });
    actions.bind(Cmd::SendCieEMail, this, [this] { sendMail(true); });
    actions.bind(Cmd::BrowseWebSite, this, [this] { browse(false); });
    actions.bind(Cmd::BrowseCieWebSite, this, [this] { browse(true); });
    actions.bind(Cmd::ToolsWriteDocument, this, &CommCommands::writeDocument);
    actions.bind(Cmd::ToolsCopyAddress, this, &CommCommands::copyAddress);
    // Our project keeps no support pages, so the web support items are left out.
    if (QMenu *web = actions.menu(Menus::HelpWebSupport))
        web->menuAction()->setVisible(false);

    // The editor's field buttons reach the same handlers through fieldAction.
    connect(window.editor(), &EntryEditor::fieldActionRequested, this, &CommCommands::fieldAction);
}

CommCommands::~CommCommands() = default;

// The owned defaults stay alive but go unused; the objects passed in are not owned here and must
// outlive every later command.
void CommCommands::setServices(Shell *shell, Telephony *telephony)
{
    m_shell = shell;
    m_telephony = telephony;
}

void CommCommands::show(const QString &message)
{
    if (!message.isEmpty())
        Dialogs::instance().message(&m_window, message);
}

void CommCommands::closeDialerWindow()
{
    const QString name = m_settings.record.PhoneDialerName.text();
    // With no dialer name set, no window is looked for.
    if (name.isEmpty())
        return;
    WindowDirectory &windows = WindowDirectory::instance();
    for (const WindowDirectory::Window &w : windows.topLevelWindows()) {
        // Only the first top-level window whose title matches the name exactly, ignoring case, is
        // asked to close.
        if (w.title.compare(name, Qt::CaseInsensitive) == 0) {
            windows.requestClose(w.id);
            QThread::msleep(kDialerClosePauseMs); // the dialer gets time to go before the next call
            return;
        }
    }
}

std::optional<QString> CommCommands::choosePrefix()
{
    TProgramSettings &r = m_settings.record;
    QStringList prefixes;
    for (int i = 0; i < TChooseDialPrefix::PrefixCount; ++i)
        prefixes << r.DialPrefixes[i].text();
    m_chooser->setPrefixes(prefixes);
    m_chooser->adjustSize();
    const QRect main = m_window.geometry();
    // Centres the chooser on the main window: a window at left 100 and 800 wide, with a chooser
    // 300 wide, puts the chooser at x = 100 + 400 - 150 = 350.
    m_chooser->move(main.left() + main.width() / 2 - m_chooser->width() / 2,
                    main.top() + main.height() / 2 - m_chooser->height() / 2);
    const int result = m_runDialog ? m_runDialog(*m_chooser) : m_chooser->exec();
    // On cancel the prefixes edited in the dialog are dropped and the settings stay as they were.
    if (result != QDialog::Accepted)
        return std::nullopt;
    // Clearing ShowDialPrefixes keeps the chooser from being shown on later calls.
    if (m_chooser->dontShowAgain())
        r.ShowDialPrefixes = 0;
    const QStringList edited = m_chooser->prefixes();
    for (int i = 0; i < TChooseDialPrefix::PrefixCount; ++i)
        r.DialPrefixes[i].setText(edited.value(i));
    // "Nothing" yields an empty string rather than nullopt, so the call still goes ahead, with no
    // prefix.
    return m_chooser->chosenPrefix();
}

void CommCommands::dial(const DialCommand &command)
{
    // With no current entry every handler returns without doing anything.
    const TPhoneBookEntry *entry = m_window.session().book().current();
    if (!entry)
        return;
    const ActivityLog callLog(m_settings.record.CallLogFilename.text(), SystemInfo::userName());
    // Fax numbers are not dialed: the messaging program is started and the log is handed to the
    // Launcher.
    if (command.isFax()) {
        show(Launcher(m_settings.record, *m_shell, callLog).startMessaging());
        return;
    }
    // The dialer lives only for this call; its callbacks capture this and are run while dial() is
    // in progress.
    PhoneDialer dialer(m_settings.record,
                       {*m_telephony, callLog, [this] { closeDialerWindow(); }, [this] { return choosePrefix(); }});
    dialer.dial(command, *entry);
}

void CommCommands::sendMail(bool business)
{
    const TPhoneBookEntry *entry = m_window.session().book().current();
    if (!entry)
        return;
    const ActivityLog callLog(m_settings.record.CallLogFilename.text(), SystemInfo::userName());
    const QString address = EntryFields::text(*entry, business ? FieldId::CieEMail : FieldId::EMail);
    show(Launcher(m_settings.record, *m_shell, callLog).sendMail(address, !business));
}

void CommCommands::browse(bool business)
{
    const TPhoneBookEntry *entry = m_window.session().book().current();
    if (!entry)
        return;
    // A default-constructed log is passed here, whereas dial and sendMail name the call-log file
    // and the user.
    const ActivityLog callLog;
    const QString address = EntryFields::text(*entry, business ? FieldId::CieWebSite : FieldId::WebSite);
    show(Launcher(m_settings.record, *m_shell, callLog).browse(address));
}

void CommCommands::writeDocument()
{
    const ActivityLog callLog;
    show(Launcher(m_settings.record, *m_shell, callLog).writeDocument());
}

void CommCommands::copyAddress()
{
    const TPhoneBookEntry *entry = m_window.session().book().current();
    if (!entry)
        return;
    // Any view other than Business, Supplementary included, copies the personal address.
    const AddressText::Kind kind = m_window.editor()->currentView() == EntryEditor::Business
                                       ? AddressText::Kind::Business
                                       : AddressText::Kind::Personal;
    const TProgramSettings &r = m_settings.record;
    m_holder->copyAddress(AddressText::of(*entry, kind, r.LastNameFirst != 0, r.AddressFormat));
}

// The id arrives as an int and is cast to FieldId; dialable fields are checked first, and fields
// with no action fall through every branch.
void CommCommands::fieldAction(int fieldId)
{
    const auto field = static_cast<FieldId>(fieldId);
    if (const DialCommand *command = DialCommand::forField(field))
        dial(*command);
    else if (field == FieldId::EMail || field == FieldId::CieEMail)
        sendMail(field == FieldId::CieEMail);
    else if (field == FieldId::WebSite || field == FieldId::CieWebSite)
        browse(field == FieldId::CieWebSite);
}
