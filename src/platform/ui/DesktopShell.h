#pragma once

#include "platform/Shell.h"

#include <QUrl>
#include <functional>

// The desktop's shell: addresses and documents go to the desktop's handlers; a program file
// (a path, or a bare name found in PATH) is started directly.
class DesktopShell : public Shell
{
public:
    using UrlOpener = std::function<bool(const QUrl &)>;

    // Without an opener, QDesktopServices opens the address.
    explicit DesktopShell(UrlOpener opener = {});

    Result open(const QString &target) override;
    Result startProgram(const QString &program, const QStringList &arguments) override;

private:
    UrlOpener m_opener;
};
