/*
 * Turns a phone book into a PDF file without a window, using a print setup and a LayoutContext.
 * The helpers copy preferences and settings into plain lists and into the context. printToPdf
 * sorts the entries by last name, filters them, builds the style's layout and a PrintJob over it,
 * counts the pages and moves to the first selected page. It then runs PagePrinter inside
 * PdfTarget::write. The job moves forward only through the nextPage hook, so the page counts and
 * the printed letters both come from that one job.
 */
#include "print/BookPrint.h"

#include "core/EntryList.h"
#include "prefs/TBookPreferences.h"
#include "prefs/TProgramSettings.h"
#include "print/PagePrinter.h"
#include "print/PdfTarget.h"
#include "print/PrintJob.h"
#include "print/PrintStyle.h"
#include "print/layouts/LayoutFactory.h"
#include "support/DateFormat.h"

#include <QLocale>

namespace BookPrint {

QStringList flagNames(const TBookPreferences &preferences)
{
    QStringList names;
    // Flags run from 1 up to UserFlagCount inclusive, so index 0 of the list holds the name of
    // flag 1.
    for (int flag = 1; flag <= TPhoneBookEntry::UserFlagCount; ++flag)
        names << preferences.flagName(flag);
    return names;
}

QStringList personalAddress(const TBookPreferences &preferences)
{
    QStringList lines;
    for (const auto &line : preferences.PersAddress)
        lines << line.text();
    return lines;
}

QStringList businessAddress(const TBookPreferences &preferences)
{
    QStringList lines;
    for (const auto &line : preferences.BusAddress)
        lines << line.text();
    return lines;
}

QString todayText(const QDateTime &now)
{
    // The long time without its zone, as the desktop shows the time of day.
    QString timeFormat = QLocale().timeFormat(QLocale::LongFormat);
    // Removing every 't' drops the zone designator from the locale pattern, and trimmed() then
    // removes the space it leaves: "h:mm:ss AP t" becomes "h:mm:ss AP".
    timeFormat.remove(QLatin1Char('t'));
    return DateText::format(now.date(), DateText::userFormat()) + QLatin1Char(' ') +
           now.time().toString(timeFormat.trimmed());
}

LayoutContext context(const TProgramSettings &settings, const TBookPreferences &preferences, const QDateTime &now)
{
    LayoutContext c;
    c.lastNameFirst = settings.LastNameFirst != 0;
    // Any value other than 1 becomes 0, so layouts see only the two known formats.
    c.addressFormat = settings.AddressFormat == 1 ? 1 : 0;
    c.dontPrintBorders = settings.DontPrintBorders != 0;
    c.phoneBookTitle = preferences.PhoneBookTitle.text();
    c.todayText = todayText(now);
    return c;
}

Result printToPdf(const EntryList &book, const Setup &setup, const LayoutContext &context, const QString &pdfPath)
{
    const int style = PrintStyle::isValid(setup.style) ? setup.style : PrintStyle::PocketSized;
    PrintFilter filter = setup.filter;
    // A pocket-sized print ignores both the filter and, below, the page selection, so every entry
    // and every page prints.
    if (style == PrintStyle::PocketSized)
        filter.enabled = false;
    const PrintWalk walk(PrintWalk::lastNameOrder(book), filter);
    const auto layout = createLayout(style, walk, context);
    PrintJob job(*layout);

    Result result;
    // The total is counted before positioning, so it covers the whole job even when only a
    // selection prints.
    result.totalPages = job.countPages();
    const PageSelection selection = style == PrintStyle::PocketSized ? PageSelection{} : setup.selection;
    // When nothing matches, the function returns before PdfTarget::write, so no file at the path
    // is touched.
    if (!job.positionFirst(selection)) {
        result.status = Result::Status::NothingToPrint;
        result.message = QStringLiteral("No page matches the pages or letters asked for: nothing was printed.");
        return result;
    }
    const QString title = PrintStyle::documentTitle(style, setup.documentName);
    PagePrinter::Outcome outcome;
    const PdfTarget::Result written = PdfTarget::write(
        pdfPath, title, PdfTarget::letterPaper(), layout->page().landscape, [&](QPagedPaintDevice &device) {
            PagePrinter::Hooks hooks;
            // PagePrinter draws the current page before it calls this hook; a false result ends
            // the loop after the last page.
            hooks.nextPage = [&job] { return job.prepareNextPage(); };
            outcome = PagePrinter::print(device, layout->page(), layout->margin(), hooks);
            return outcome.error;
        });
    result.pages = outcome.pages;
    result.printedLetters = job.printedLetters();
    result.status = written.ok ? Result::Status::Printed : Result::Status::Failed;
    result.message = written.message;
    return result;
}

} // namespace BookPrint
