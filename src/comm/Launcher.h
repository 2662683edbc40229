#pragma once

#include <QString>

class ActivityLog;
class Shell;
struct TProgramSettings;

// Hands an e-mail or web address to the user's own program or to the desktop's handler, and
// starts the document and messaging programs. Each call returns the message to show when the
// start failed, or an empty text.
class Launcher
{
public:
    Launcher(const TProgramSettings &settings, Shell &shell, const ActivityLog &callLog);

    // `logIt`: the personal address writes the call log line, the business one does not.
    QString sendMail(const QString &address, bool logIt);
    QString browse(const QString &address);
    QString writeDocument();
    // The fax commands: the desktop's mail program.
    QString startMessaging();

private:
    const TProgramSettings &m_settings;
    Shell &m_shell;
    const ActivityLog &m_callLog;
};
