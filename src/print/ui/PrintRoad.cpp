/*
 * Runs the print and preview commands. A style dialog comes first, then the filter dialog. Then a
 * last-name entry walk is built into a layout and a PrintJob that counts its pages. From there it
 * either shows the page-options dialog and prints with a gauge through PrintOutput, or opens the
 * preview window. filePreview passes into printStyle when the preview closes with Print, so the
 * filter dialog is asked again before printing. printStyle keeps the style's last-printed and
 * modified letter texts in locals, and a scope guard writes them back on every way out of the
 * method.
 */
#include "print/ui/PrintRoad.h"

#include "core/EntryList.h"
#include "platform/ui/Dialogs.h"
#include "prefs/ProgramSettings.h"
#include "prefs/TBookPreferences.h"
#include "print/BookPrint.h"
#include "print/PagePrinter.h"
#include "print/PdfTarget.h"
#include "print/PreviewZoom.h"
#include "print/PrintJob.h"
#include "print/PrintStyle.h"
#include "print/layouts/LayoutFactory.h"
#include "print/ui/PrintOutput.h"
#include "print/ui/TPreviewWindow.h"
#include "print/ui/TPrintAPhoneBook.h"
#include "print/ui/TPrintFilters.h"
#include "print/ui/TPrintGauge.h"
#include "print/ui/TPrintOptions.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <optional>

namespace {

void centre(QWidget *dialog, QWidget *over)
{
    // The size is settled first so that rect() already has its final size when the centre offset
    // is worked out; with a null `over` the dialog is only resized.
    dialog->adjustSize();
    if (over)
        dialog->move(over->geometry().center() - dialog->rect().center());
}

// The filters of a job; nullopt when the user cancelled. The pocket style has none.
std::optional<PrintFilter> chooseFilter(int style, const TBookPreferences &preferences, QWidget *window)
{
    // The pocket style skips the filter dialog and gets a default-constructed PrintFilter.
    if (style == PrintStyle::PocketSized)
        return PrintFilter{};
    TPrintFilters filters(BookPrint::flagNames(preferences), window);
    centre(&filters, window);
    // Both Cancel and a Next with no attribute checked end in a rejected dialog, so both give
    // nullopt.
    if (filters.exec() != QDialog::Accepted)
        return std::nullopt;
    return filters.filter();
}

} // namespace

// Returns 0 when the dialog is cancelled, which filePrint and filePreview take as "no style"; an
// accepted choice is also stored as LastPrintStyle.
int PrintRoad::chooseStyle(bool forPreview)
{
    const TProgramSettings &record = m_context.settings.record;
    TPrintAPhoneBook dialog(forPreview, PrintStyle::preselected(record.DefPrintStyle, record.LastPrintStyle),
                            m_context.window);
    // The dialog is the connection's context, so the lambda is dropped with the dialog when this
    // method returns.
    QObject::connect(&dialog, &TPrintAPhoneBook::printerSetupRequested, &dialog,
                     [&dialog] { PrintOutput::printerSetup(&dialog); });
    centre(&dialog, m_context.window);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    m_context.settings.record.LastPrintStyle = static_cast<std::uint8_t>(dialog.style());
    return dialog.style();
}

std::vector<const TPhoneBookEntry *> PrintRoad::lastNameOrder() const
{
    // The sorting callback is told only when a temporary order is needed and a callback was given:
    // true before the order is built, false after it.
    const bool temporary = PrintWalk::needsTemporaryOrder(m_context.book);
    if (temporary && m_context.sorting)
        m_context.sorting(true);
    std::vector<const TPhoneBookEntry *> order = PrintWalk::lastNameOrder(m_context.book);
    if (temporary && m_context.sorting)
        m_context.sorting(false);
    return order;
}

void PrintRoad::filePrint()
{
    if (const int style = chooseStyle(false))
        printStyle(style);
}

void PrintRoad::filePreview()
{
    // previewStyle is not run when the style is 0, and printing follows only when the preview
    // returned true.
    if (const int style = chooseStyle(true); style && previewStyle(style))
        printStyle(style);
}

void PrintRoad::printStyle(int style)
{
    TBookPreferences &prefs = m_context.preferences;
    QString lastPrinted = prefs.LastPrintedLetters[style].text();
    QString modified = prefs.ModifiedLetters[style].text();
    // The style's letter pair goes back with whatever the job changed, also when it ends early.
    struct StoreBack
    {
        TBookPreferences &prefs;
        int style;
        QString &lastPrinted;
        QString &modified;
        // Writes the locals into slot 0 and then copies slot 0 into the style's own slot, so both
        // slots hold the same pair after any return. Because the members are references to the
        // locals, changes made at the end of printStyle are the ones stored. Being declared after
        // those locals, the guard is destroyed before them, so the references are still alive when
        // it runs.
        ~StoreBack()
        {
            prefs.LastPrintedLetters[0].setText(lastPrinted);
            prefs.ModifiedLetters[0].setText(modified);
            prefs.LastPrintedLetters[style] = prefs.LastPrintedLetters[0];
            prefs.ModifiedLetters[style] = prefs.ModifiedLetters[0];
        }
    } storeBack{prefs, style, lastPrinted, modified};

    const std::optional<PrintFilter> filter = chooseFilter(style, prefs, m_context.window);
    // A cancelled filter choice returns here, and the guard stores back the texts unchanged.
    if (!filter)
        return;
    const PrintWalk walk(lastNameOrder(), *filter);
    const auto layout =
        createLayout(style, walk, BookPrint::context(m_context.settings.record, prefs, QDateTime::currentDateTime()));
    PrintJob job(*layout);
    // Pages are counted before the options dialog because that dialog needs the total.
    job.countPages();

    // The pocket style keeps this default-constructed selection, since it has no options dialog.
    PageSelection selection;
    if (style != PrintStyle::PocketSized) {
        TPrintOptions options(job.totalPages(), lastPrinted, modified, m_context.window);
        centre(&options, m_context.window);
        if (options.exec() != QDialog::Accepted)
            return;
        selection = options.selection();
    }
    // False when the chosen pages or letters match nothing in the job.
    if (!job.positionFirst(selection)) {
        Dialogs::instance().message(m_context.window,
                                    QStringLiteral("No page matches the pages or letters you chose: nothing was "
                                                   "printed."));
        return;
    }

    TPrintGauge gauge(m_context.window);
    gauge.setLabel(job.gaugeLabel());
    centre(&gauge, m_context.window);
    gauge.show();
    gauge.refresh();

    // Divisor for the gauge percentage. A page with 33 controls gives 32, so at the 32nd drawn
    // control the gauge reads 32 * 100 / 32 = 100. A page with 0 or 1 controls gives 1, which
    // keeps the division away from zero.
    const int controls = qMax(1, layout->page().count() - 1);
    int drawn = 0;
    PagePrinter::Outcome outcome;
    const QString title = PrintStyle::documentTitle(style, m_context.documentName);
    // Only the last suffix is dropped: "home.v2.tbk" gives "home.v2.pdf".
    const QString suggested = QFileInfo(m_context.documentName).completeBaseName() + QStringLiteral(".pdf");
    // The paper is letter size for every style; only the orientation comes from the layout.
    const QString error = PrintOutput::run(m_context.window, title, suggested, PdfTarget::letterPaper(),
                                           layout->page().landscape, [&](QPagedPaintDevice &device) {
                                               PagePrinter::Hooks hooks;
                                               hooks.controlDrawn = [&] {
                                                   // The gauge is updated on every 16th control only,
                                                   // not after each one.
                                                   if (++drawn % 16 == 0)
                                                       gauge.setProgress(drawn * 100 / controls);
                                               };
                                               hooks.pageDone = [&](int) { gauge.refresh(); };
                                               hooks.cancelRequested = [&gauge] { return gauge.cancelRequested(); };
                                               // Advances the job to its next page; when that
                                               // succeeds, the control count and the gauge start
                                               // over for the new page.
                                               hooks.nextPage = [&] {
                                                   if (!job.prepareNextPage())
                                                       return false;
                                                   drawn = 0;
                                                   gauge.setLabel(job.gaugeLabel());
                                                   gauge.setProgress(0);
                                                   gauge.refresh();
                                                   return true;
                                               };
                                               // The outcome is kept outside the lambda so it can
                                               // be read after PrintOutput::run returns.
                                               outcome =
                                                   PagePrinter::print(device, layout->page(), layout->margin(), hooks);
                                               return outcome.error;
                                           });
    // The gauge is hidden before any message box is shown.
    gauge.hide();
    if (!error.isEmpty()) {
        Dialogs::instance().message(m_context.window, error, Dialogs::Kind::Error);
        return;
    }
    // Letters are updated only when at least one page came out. A cancelled run still records what
    // was printed but keeps the modified letters.
    if (outcome.pages > 0) {
        lastPrinted = job.printedLetters();
        if (!outcome.cancelled)
            modified.clear();
    }
}

// Builds the same walk and layout as printStyle, but with the preview caption. The filter chosen
// here is not passed on, so printStyle asks for filters again.
bool PrintRoad::previewStyle(int style)
{
    const std::optional<PrintFilter> filter = chooseFilter(style, m_context.preferences, m_context.window);
    if (!filter)
        return false;
    const PrintWalk walk(lastNameOrder(), *filter);
    const auto layout = createLayout(
        style, walk,
        BookPrint::context(m_context.settings.record, m_context.preferences, QDateTime::currentDateTime()));
    layout->page().caption = QString::fromLatin1(PrintStyle::info(style).previewCaption);
    PrintJob job(*layout);
    job.countPages();
    job.startPreview();

    TPreviewWindow::Pager pager;
    // The pager lambdas capture the local job by reference; this is only sound because exec()
    // returns before the job goes out of scope.
    pager.next = [&job] { return job.prepareNextPage(); };
    pager.previous = [&job] { return job.preparePrevPage(); };
    TPreviewWindow preview(layout->page(), PreviewZoom::scaleForZoomType(m_context.settings.record.DefZoomType), pager,
                           m_context.window);
    preview.resize(600, 440);
    if (QWidget *w = m_context.window) {
        const QRect r = w->geometry();
        // Centres the 600 by 440 window on the main window, with both coordinates clamped to at
        // least 1. For example, a main window at left 100 and 400 wide gives 100 + (400 - 600) / 2
        // = 0, which becomes 1.
        preview.move(qMax(1, r.left() + (r.width() - 600) / 2), qMax(1, r.top() + (r.height() - 440) / 2));
    }
    // Only the Print button's result code (9) counts as a request to print.
    return preview.exec() == TPreviewWindow::PrintRequested;
}
