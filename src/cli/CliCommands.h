#pragma once

#include <QStringList>

// The jobs of telvane-cli. Each returns the process exit code: 0 done, 1 the book could not
// be opened or saved (the reason is on stderr), 2 a usage error.
namespace CliCommands {

int run(const QStringList &arguments);

} // namespace CliCommands
