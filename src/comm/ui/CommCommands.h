#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

struct DialCommand;
class QDialog;
class Shell;
class TChooseDialPrefix;
class TInvisibleThingies;
class TMainWindow;
class Telephony;
struct ProgramSettings;

// The commands that hand the current entry to the outside world: dialing, e-mail, web sites,
// the document program, the messaging program and the address on the clipboard.
class CommCommands : public QObject
{
    Q_OBJECT
public:
    CommCommands(TMainWindow &window, ProgramSettings &settings);
    ~CommCommands() override;

    // Test seams: the services and how modal dialogs run.
    void setServices(Shell *shell, Telephony *telephony);
    using DialogRunner = std::function<int(QDialog &)>;
    void setDialogRunner(DialogRunner runner) { m_runDialog = std::move(runner); }

    TChooseDialPrefix &prefixChooser() const { return *m_chooser; }
    TInvisibleThingies &addressHolder() const { return *m_holder; }

    void dial(const DialCommand &command);
    void sendMail(bool business);
    void browse(bool business);
    void writeDocument();
    void copyAddress();

private:
    void fieldAction(int fieldId);
    void closeDialerWindow();
    std::optional<QString> choosePrefix();
    void show(const QString &message);

    TMainWindow &m_window;
    ProgramSettings &m_settings;
    std::unique_ptr<Shell> m_ownShell;
    std::unique_ptr<Telephony> m_ownTelephony;
    Shell *m_shell = nullptr;
    Telephony *m_telephony = nullptr;
    TChooseDialPrefix *m_chooser = nullptr;
    TInvisibleThingies *m_holder = nullptr;
    DialogRunner m_runDialog;
};
