#pragma once

#include "core/UserPrompts.h"
#include "storage/PasswordCheck.h"
#include "storage/Protection.h"

#include <QString>
#include <optional>

class BookSession;
struct ProgramSettings;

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

// Answers the password question with the one given on the command line.
class GivenPassword : public PasswordCheck
{
public:
    explicit GivenPassword(std::optional<QString> password) : m_password(std::move(password)) {}
    bool confirm(const QString &expected) override { return m_password && passwordMatches(*m_password, expected); }
    bool given() const { return m_password.has_value(); }

private:
    std::optional<QString> m_password;
};

void loadSettings(ProgramSettings &settings);
// Opens the book; false (the reason on stderr) when it could not be read.
bool openBook(BookSession &session, const QString &path, const GivenPassword &password);

} // namespace CliSupport
