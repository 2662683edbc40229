#pragma once

#include <QStringList>

// What an export dialog shows: its caption, its texts and, for the text exports, a check box.
struct ExportForm
{
    const char *objectName;
    const char *caption;
    QStringList texts;
    const char *checkBox = nullptr; // caption; none when null
};

namespace ExportForms {

const ExportForm &asciiDelimited();
const ExportForm &asciiFormatted();
const ExportForm &excel();
const ExportForm &netscapeAddressBook();
const ExportForm &netscapeBookmark();
const ExportForm &favorites();
const ExportForm &eudora();

} // namespace ExportForms
