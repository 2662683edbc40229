/*
 * Shared helpers for the command-line jobs: errors on stderr, settings loaded as the desktop
 * program loads them, the text for a refused password and opening a book. CliBook ties these into
 * one session per job.
 */
#include "cli/CliSupport.h"

#include "core/StoredPath.h"
#include "platform/ConfigLocation.h"
#include "platform/SystemInfo.h"
#include "platform/SystemLocale.h"
#include "prefs/ConfigFile.h"

#include <QFileInfo>
#include <QTextStream>

namespace CliSupport {

void printError(const QString &text)
{
    QString plain = text;
    // Windows line ends become plain newlines and the text is trimmed, so each message ends in
    // exactly one newline.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QTextStream(stderr) << plain.trimmed() << Qt::endl;
}

ProgramSettings loadedSettings()
{
    SystemLocale::applyShortDateFormat();
    ProgramSettings settings;
    const QString path = ConfigLocation::configFilePath();
    if (QFileInfo::exists(path)) {
        const PrefsResult result = ConfigFile::readFile(path, settings);
        // A missing config file leaves the default settings; an unknown layout is passed over
        // silently, and other read failures are printed but the settings are still returned.
        if (!result.ok() && result.code != PrefsResult::Code::UnknownLayout)
            printError(result.message);
    }
    settings.applyConvertAccents();
    return settings;
}

QString refusedMessage(const GivenPassword &password)
{
    return password.given() ? QStringLiteral("The password does not match this phone book's password.")
                            : QStringLiteral("This phone book is password-protected: give its password with "
                                             "--password.");
}

bool openBook(BookSession &session, const QString &path, const GivenPassword &password)
{
    const BookSession::OpenResult opened = session.open(path);
    if (opened == BookSession::OpenResult::Replaced)
        return false; // the reader said why
    // An empty book alone is not a failure. It counts as one only after a refused password,
    // because a protected book opened with the right password can be empty too.
    if (opened == BookSession::OpenResult::Empty && password.refused()) {
        printError(refusedMessage(password));
        return false;
    }
    return true;
}

// Members are built in declaration order: m_log reads m_settings, and m_session takes references
// to m_prompts, m_password and m_log, so all of these must be declared before it.
CliBook::CliBook(std::optional<QString> password)
    : m_settings(loadedSettings()), m_password(std::move(password)),
      m_log(StoredPath::read(m_settings.record.GeneralLogFilename), SystemInfo::userName()),
      m_session(m_settings, {m_prompts, m_password, m_log})
{
}

} // namespace CliSupport
