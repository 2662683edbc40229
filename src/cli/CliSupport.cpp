#include "cli/CliSupport.h"

#include "app/BookSession.h"
#include "platform/ConfigLocation.h"
#include "prefs/ConfigFile.h"
#include "prefs/ProgramSettings.h"

#include <QFileInfo>
#include <QTextStream>

namespace CliSupport {

void printError(const QString &text)
{
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QTextStream(stderr) << plain << Qt::endl;
}

void loadSettings(ProgramSettings &settings)
{
    const QString path = ConfigLocation::configFilePath();
    if (QFileInfo::exists(path)) {
        const PrefsResult result = ConfigFile::readFile(path, settings);
        if (!result.ok() && result.code != PrefsResult::Code::UnknownLayout)
            printError(result.message);
    }
    settings.applyConvertAccents();
}

bool openBook(BookSession &session, const QString &path, const GivenPassword &password)
{
    const BookSession::OpenResult opened = session.open(path);
    if (opened == BookSession::OpenResult::Replaced)
        return false; // the reader said why
    if (opened == BookSession::OpenResult::Empty && session.protection().isProtected) {
        printError(password.given() ? QStringLiteral("The password does not match this phone book's password.")
                                    : QStringLiteral("This phone book is password-protected: give its password with "
                                                     "--password."));
        return false;
    }
    return true;
}

} // namespace CliSupport
