#pragma once

#include "app/ActivityLog.h"
#include "app/BookSession.h"
#include "core/UserPrompts.h"
#include "prefs/ProgramSettings.h"
#include "storage/PasswordCheck.h"
#include "storage/Protection.h"

#include <QString>
#include <optional>

// What every telvane-cli job shares: messages on stderr, the password from the command line,
// the settings as the desktop program reads them, and opening the book.
namespace CliSupport {

void printError(const QString &text);

// Messages go to stderr; nothing the tool runs asks a question.
class StderrPrompts : public UserPrompts
{
public:
    Answer askYesNo(const QString &) override { return Answer::No; }
    Answer askYesNoCancel(const QString &) override { return Answer::No; }
    void inform(const QString &message) override { printError(message); }
};

// Answers the password question with the one given on the command line, and remembers a
// refusal: a protected book without entries opened with the right password is empty too.
class GivenPassword : public PasswordCheck
{
public:
    explicit GivenPassword(std::optional<QString> password) : m_password(std::move(password)) {}
    bool confirm(const QString &expected) override
    {
        const bool matches = m_password && passwordMatches(*m_password, expected);
        m_refused = m_refused || !matches;
        return matches;
    }
    bool given() const { return m_password.has_value(); }
    bool refused() const { return m_refused; }

private:
    std::optional<QString> m_password;
    bool m_refused = false;
};

// The program's settings as the desktop program reads them at start-up, with the user's date
// format taken from the system.
ProgramSettings loadedSettings();

// Why a protected book was not opened.
QString refusedMessage(const GivenPassword &password);

// Opens the book; false (the reason on stderr) when it could not be read.
bool openBook(BookSession &session, const QString &path, const GivenPassword &password);

// The book of one job, opened as the window opens it (its ".kxi" included).
class CliBook
{
public:
    explicit CliBook(std::optional<QString> password);
    bool open(const QString &path) { return openBook(m_session, path, m_password); }
    BookSession &session() { return m_session; }
    const ProgramSettings &settings() const { return m_settings; }
    GivenPassword &password() { return m_password; }
    StderrPrompts &prompts() { return m_prompts; }
    const ActivityLog &log() const { return m_log; }

private:
    ProgramSettings m_settings;
    StderrPrompts m_prompts;
    GivenPassword m_password;
    const ActivityLog m_log;
    BookSession m_session;
};

} // namespace CliSupport
