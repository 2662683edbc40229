#pragma once

#include <QStringList>

// telvane-cli print and envelope: the print road and the envelope printer into PDF files.
// Exit codes: 0 printed, 1 nothing printed or the book or file failed (stderr says why),
// 2 a usage error.
namespace PrintCommands {

extern const char *const Usage;

bool handles(const QStringList &arguments);
int run(const QStringList &arguments);

} // namespace PrintCommands
