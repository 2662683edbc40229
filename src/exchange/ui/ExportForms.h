#pragma once

#include <QStringList>
#include <vector>

// One of the exclusive choices an export offers, such as the version of the format.
struct ExportChoice
{
    const char *objectName;
    const char *caption;
};

// What an export dialog shows: its caption, its texts and, for the text exports, a check box;
// for a format with versions, a titled group of choices, the first one chosen.
struct ExportForm
{
    const char *objectName;
    const char *caption;
    QStringList texts;
    const char *checkBox = nullptr; // caption; none when null
    const char *choicesTitle = nullptr;
    std::vector<ExportChoice> choices = {};
};

namespace ExportForms {

const ExportForm &asciiDelimited();
const ExportForm &asciiFormatted();
const ExportForm &excel();
const ExportForm &netscapeAddressBook();
const ExportForm &netscapeBookmark();
const ExportForm &favorites();
const ExportForm &eudora();
const ExportForm &vCard();

} // namespace ExportForms
