#pragma once

#include <QStringList>

// telvane-cli import-csv and export: the import and export dialogs' jobs without a window.
namespace ExchangeCommands {

bool handles(const QStringList &arguments);
// The process exit code: 0 done, 1 refused or failed (the reason on stderr), 2 usage error.
int run(const QStringList &arguments);

extern const char *const Usage;

} // namespace ExchangeCommands
