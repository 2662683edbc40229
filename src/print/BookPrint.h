#pragma once

#include "print/LayoutContext.h"
#include "print/PageSelection.h"
#include "print/PrintFilter.h"

#include <QDateTime>
#include <QStringList>

class EntryList;
struct TBookPreferences;
struct TProgramSettings;
struct TPhoneBookEntry;

// The print road without a window: a style, a filter and a page selection into a PDF file.
namespace BookPrint {

struct Setup
{
    int style = 2;
    PrintFilter filter; // disabled: every entry
    PageSelection selection;
    QString documentName;
};

struct Result
{
    enum class Status
    {
        Printed,
        NothingToPrint,
        Failed
    };
    Status status = Status::Failed;
    int pages = 0;
    int totalPages = 0;
    QString printedLetters;
    QString message;
};

QStringList flagNames(const TBookPreferences &preferences);
QStringList personalAddress(const TBookPreferences &preferences);
QStringList businessAddress(const TBookPreferences &preferences);
// Date and time of printing as the cover shows them: short date and long time.
QString todayText(const QDateTime &now);
LayoutContext context(const TProgramSettings &settings, const TBookPreferences &preferences, const QDateTime &now);

Result printToPdf(const EntryList &book, const Setup &setup, const LayoutContext &context, const QString &pdfPath);

} // namespace BookPrint
