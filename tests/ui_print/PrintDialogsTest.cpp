/*
 * Drives the print dialogs directly and checks what each one shows and returns: the filter flags,
 * the page and letter options, the style picker and the preview window with its zoom, pager and
 * rulers. The last two tests run a whole print road on a small book. A ModalScript answers the
 * filter and options dialogs by object name as each one opens. A ScriptedDialogs instance stands
 * in for file choices and messages. They check the PDF file and the letter sets left in the book's
 * preferences.
 */
#include "common/EntryBuilder.h"
#include "common/ScriptedDialogs.h"
#include "core/EntryList.h"
#include "prefs/ProgramSettings.h"
#include "prefs/TBookPreferences.h"
#include "print/PrintStyle.h"
#include "print/layouts/TemplateParts.h"
#include "print/ui/PreviewRuler.h"
#include "print/ui/PreviewSheet.h"
#include "print/ui/PrintOutput.h"
#include "print/ui/PrintRoad.h"
#include "print/ui/TPreviewWindow.h"
#include "print/ui/TPrintAPhoneBook.h"
#include "print/ui/TPrintFilters.h"
#include "print/ui/TPrintOptions.h"
#include "ui_print/ModalScript.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Records a non-fatal failure naming the control when it is missing and returns null, so the
// remaining checks in the test still run.
template <typename T> T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QLatin1String(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

TEST(PrintDialogsTest, FiltersShowNamedFlagsAndRefuseNoneChecked)
{
    ScriptedDialogs dialogs;
    // Twelve flag names with only the first and fifth filled in, so the test can check that an
    // unnamed flag's box stays hidden.
    QStringList names(12);
    names[0] = "Friends";
    names[4] = "Work";
    TPrintFilters filters(names);
    EXPECT_EQ(filters.windowTitle(), " Printing filters");
    EXPECT_FALSE(child<QCheckBox>(&filters, "DefFlag1")->isHidden());
    EXPECT_TRUE(child<QCheckBox>(&filters, "DefFlag2")->isHidden());
    // The flag boxes stay disabled until the filters radio is turned on.
    EXPECT_FALSE(child<QCheckBox>(&filters, "DefFlag1")->isEnabled());
    child<QRadioButton>(&filters, "rbEnableFilters")->setChecked(true);
    EXPECT_TRUE(child<QCheckBox>(&filters, "DefFlag1")->isEnabled());
    // Inverting the starting selection is expected to leave no flag checked.
    child<QPushButton>(&filters, "btnSelectInverse")->click();
    EXPECT_FALSE(filters.filter().anyChecked());
    child<QPushButton>(&filters, "btnSelectAll")->click();
    const PrintFilter f = filters.filter();
    EXPECT_TRUE(f.enabled);
    // Select All reaches only the named flags: index 4 is visible, while index 5 has no name and
    // stays off.
    EXPECT_TRUE(f.visible[4]);
    EXPECT_FALSE(f.visible[5]);
    // With nothing checked, Next is expected to reject the dialog and show one message instead of
    // going on.
    child<QPushButton>(&filters, "btnSelectNone")->click();
    child<QPushButton>(&filters, "btnNext")->click();
    EXPECT_EQ(filters.result(), QDialog::Rejected);
    EXPECT_EQ(dialogs.messages, QStringList{"You didn't check any attributes, nothing\r\nwill be printed..."});
}

TEST(PrintDialogsTest, OptionsSortTheLetterSetsAndKeepTheBoxesInRange)
{
    QString lastPrinted = "DAB";
    QString modified = "ZC";
    // The dialog sorts both letter strings in place through the references, so "DAB" comes back as
    // "ABD" and "ZC" as "CZ".
    TPrintOptions options(7, lastPrinted, modified);
    EXPECT_EQ(lastPrinted, "ABD");
    EXPECT_EQ(modified, "CZ");
    EXPECT_EQ(child<QRadioButton>(&options, "rbAllPages")->text(), "All 7 pages");
    EXPECT_EQ(child<QLineEdit>(&options, "LettersToPrint")->text(), "CZ");
    EXPECT_EQ(child<QLineEdit>(&options, "ebxLastPrintedLetters")->text(), "ABD");
    EXPECT_EQ(options.selection().range, PageSelection::Range::All);

    child<QRadioButton>(&options, "rbSomePages")->setChecked(true);
    // On Print, non-digits are dropped from the page boxes and each bound is clamped to the page
    // count: "x3" becomes 3 and 99 becomes 7.
    child<QLineEdit>(&options, "PagesFrom")->setText("x3");
    child<QLineEdit>(&options, "PagesTo")->setText("99");
    child<QPushButton>(&options, "btnPrint")->click();
    EXPECT_EQ(child<QLineEdit>(&options, "PagesFrom")->text(), "3");
    EXPECT_EQ(child<QLineEdit>(&options, "PagesTo")->text(), "7");
    EXPECT_EQ(options.selection().from, 3);
    EXPECT_EQ(options.selection().to, 7);
}

TEST(PrintDialogsTest, StyleDialogDescribesEachStyle)
{
    // The first argument selects preview mode, which sets the window title and the caption of the
    // confirm button.
    TPrintAPhoneBook dialog(true, PrintStyle::Franklin);
    EXPECT_EQ(dialog.windowTitle(), " Preview a phone book");
    EXPECT_EQ(child<QPushButton>(&dialog, "btnPrint")->text(), "&Preview");
    EXPECT_EQ(dialog.style(), PrintStyle::Franklin);
    EXPECT_EQ(child<QLabel>(&dialog, "DimCm")->text(), "13.3 cm x 10.5 cm");
    // Choosing another style refreshes the description, the sizes in inches and the sample
    // picture.
    child<QRadioButton>(&dialog, "KXStyle_PocketSized")->setChecked(true);
    EXPECT_EQ(child<QLabel>(&dialog, "lblAvailInfo")->text(), "Last name, first name, phones");
    EXPECT_EQ(child<QLabel>(&dialog, "DimInch")->text(), "3.1\" x 2.5\"");
    EXPECT_FALSE(child<QLabel>(&dialog, "imgSample")->pixmap().isNull());
    // In print mode with style 0, the test expects the pocket-sized style to be selected.
    TPrintAPhoneBook printing(false, 0);
    EXPECT_EQ(printing.style(), PrintStyle::PocketSized);
}

TEST(PrintDialogsTest, PreviewZoomsAndStepsThroughPages)
{
    PageTemplate page;
    page.caption = " Address Book [Preview]";
    page.add(TemplateParts::shape("box", QRect(10, 10, 100, 100), ShapeKind::Rectangle));
    int shown = 1;
    TPreviewWindow::Pager pager;
    // Each pager callback returns whether it could move. From 1, next succeeds twice and then
    // reports false at 3, so three clicks leave page 3.
    pager.next = [&shown] { return shown < 3 ? (++shown, true) : false; };
    pager.previous = [&shown] { return shown > 1 ? (--shown, true) : false; };
    TPreviewWindow preview(page, 1.0, pager);
    EXPECT_EQ(preview.windowTitle(), " Address Book [Preview]");
    EXPECT_EQ(preview.zoomText(), "100%");
    // Scale is the inverse of zoom: two zoom-in clicks take it from 1.0 to 0.1, which shows as 100
    // / 0.1 = 1000%.
    child<QToolButton>(&preview, "ZoomInButton")->click();
    child<QToolButton>(&preview, "ZoomInButton")->click();
    EXPECT_DOUBLE_EQ(preview.scale(), 0.1);
    EXPECT_EQ(preview.zoomText(), "1000%");
    // An unknown zoom choice falls back to 100%, which is scale 1.0.
    preview.chooseZoom("nonsense");
    EXPECT_EQ(preview.zoomText(), "100%");
    EXPECT_DOUBLE_EQ(preview.scale(), 1.0);
    child<QToolButton>(&preview, "NextPageButton")->click();
    child<QToolButton>(&preview, "NextPageButton")->click();
    child<QToolButton>(&preview, "NextPageButton")->click();
    EXPECT_EQ(shown, 3);
    child<QToolButton>(&preview, "PrevPageButton")->click();
    EXPECT_EQ(shown, 2);
    // The Print button ends the preview with its own result code rather than Accepted.
    child<QToolButton>(&preview, "PrintButton")->click();
    EXPECT_EQ(preview.result(), TPreviewWindow::PrintRequested);
}

TEST(PrintDialogsTest, PreviewRulersLieAlongThePageAndFollowTheZoom)
{
    PageTemplate page;
    page.previewRulers = true;
    page.add(TemplateParts::shape("inch", QRect(0, 0, 96, 96), ShapeKind::Rectangle));
    // An empty pager; this test only looks at layout.
    TPreviewWindow preview(page, 1.0, {});
    preview.show();
    auto *sheet = child<PreviewSheet>(&preview, "PaintBox");
    auto *across = child<PreviewRuler>(&preview, "HorzRuler");
    auto *down = child<PreviewRuler>(&preview, "VertRuler");
    ASSERT_TRUE(sheet && across && down);
    // On the page, so they scroll with it; the page box grows by the ruler width.
    EXPECT_EQ(across->parentWidget(), sheet);
    // At scale 1.0 the portrait page is 768 x 1008 pixels, which is 8 x 10.5 inches at 96 pixels
    // an inch. Each side grows by the 32-pixel ruler band.
    EXPECT_EQ(sheet->pageBox().size(), QSize(768 + 32, 1008 + 32));
    EXPECT_TRUE(across->isVisible());
    // The horizontal ruler covers the full page-box width of 800 and starts at the box corner, so
    // it scrolls with the page.
    EXPECT_EQ(across->geometry(), QRect(sheet->pageBox().topLeft(), QSize(800, 32)));
    EXPECT_EQ(down->geometry(), QRect(sheet->pageBox().topLeft(), QSize(32, 1040)));

    // The inch tick is 24 pixels long, a twelfth 6; the page's origin lies under the first tick.
    const QImage ruler = across->grab().toImage();
    // x = 32 + 96 is the one-inch mark past the band. Its tick covers rows 0 to 23 and row 24 is
    // white.
    EXPECT_EQ(QColor(ruler.pixel(128, 23)), QColor(Qt::black));
    EXPECT_EQ(QColor(ruler.pixel(128, 24)), QColor(Qt::white));
    // x = 32 + 8 is the first twelfth of an inch, whose tick stops after 6 rows.
    EXPECT_EQ(QColor(ruler.pixel(40, 5)), QColor(Qt::black));
    EXPECT_EQ(QColor(ruler.pixel(40, 6)), QColor(Qt::white));
    const QImage shown = sheet->grab().toImage();
    const QPoint origin = sheet->pageBox().topLeft() + QPoint(32, 32);
    // The page is drawn 32 pixels inside the box on each axis. The rectangle's left edge at x 0
    // lands on the origin, with white just left of it.
    EXPECT_EQ(QColor(shown.pixel(origin + QPoint(0, 50))), QColor(Qt::black));
    EXPECT_EQ(QColor(shown.pixel(origin + QPoint(-1, 50))), QColor(Qt::white));

    // One zoom-out click gives scale 1.5, and every length is divided by it and truncated: 32 /
    // 1.5 gives 21, 768 / 1.5 = 512 and 1008 / 1.5 = 672.
    child<QToolButton>(&preview, "ZoomOutButton")->click(); // scale 1.5
    EXPECT_EQ(across->size(), QSize(512 + 21, 21));
    EXPECT_EQ(down->size(), QSize(21, 672 + 21));
    EXPECT_EQ(across->pos(), sheet->pageBox().topLeft());

    // Fitting the width counts the ruler band.
    const int viewport = child<QScrollArea>(&preview, "ScrollBox")->viewport()->width();
    preview.chooseZoom("Fit page width");
    // Fit page width divides the page width plus the ruler band plus 80 by the viewport width.
    EXPECT_DOUBLE_EQ(preview.scale(), (768.0 + 32 + 80) / viewport);

    // With rulers off they are hidden and the band leaves the box. At 50% (scale 2) the box is
    // exactly half the page: 384 x 504.
    preview.setPreviewRulers(false);
    EXPECT_FALSE(across->isVisible());
    preview.chooseZoom("50%");
    EXPECT_EQ(sheet->pageBox().size(), QSize(384, 504));
}

TEST(PrintDialogsTest, LandscapeRulersRunAlongTheLongSide)
{
    PageTemplate page;
    page.previewRulers = true;
    page.landscape = true;
    TPreviewWindow preview(page, 1.0, {});
    preview.show();
    // In landscape the long 1008-pixel side runs across, and the vertical ruler takes the 768
    // side.
    EXPECT_EQ(child<PreviewRuler>(&preview, "HorzRuler")->size(), QSize(1008 + 32, 32));
    EXPECT_EQ(child<PreviewRuler>(&preview, "VertRuler")->size(), QSize(32, 768 + 32));
    // The last tick sits at 1008 + 32 = 1040, the end of the long side past the band.
    EXPECT_EQ(child<PreviewRuler>(&preview, "HorzRuler")->marks().ticks.back().at, 1040); // 10.5 in of twelfths
}

TEST(PrintRoadTest, PrintsToAPdfFileAndKeepsTheStylesLetters)
{
    // With a real printer present the road would send output to it instead of a PDF file, so the
    // test is skipped.
    if (PrintOutput::hasPrinters())
        GTEST_SKIP() << "a printer is installed: the road would print on it";
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    // The queued file name answers the road's request for a PDF path.
    dialogs.fileNames.push_back(dir.filePath("book.pdf"));
    EntryList book;
    book.append(entryWith({{FieldId::LastName, "Brown"}}));
    book.append(entryWith({{FieldId::LastName, "Abel"}}));
    book.sortBy(1);
    TBookPreferences prefs = TBookPreferences::defaults(QDateTime::currentDateTime());
    // Letter sets are kept per style. The Franklin set is seeded so the test can check that the
    // road leaves other styles alone.
    prefs.ModifiedLetters[PrintStyle::AddressBook].setText(QStringLiteral("BA"));
    prefs.ModifiedLetters[PrintStyle::Franklin].setText(QStringLiteral("Q"));
    ProgramSettings settings;

    ModalScript script;
    script.then("TPrintFilters", [](QWidget *w) { w->findChild<QPushButton *>("btnNext")->click(); });
    script.then("TPrintOptions", [](QWidget *w) {
        // The options dialog shows the modified letters sorted: "BA" appears as "AB".
        EXPECT_EQ(w->findChild<QLineEdit *>("ebxModifiedLetters")->text(), "AB");
        w->findChild<QRadioButton *>("rbLetters")->setChecked(true);
        w->findChild<QLineEdit *>("LettersToPrint")->setText("B");
        w->findChild<QPushButton *>("btnPrint")->click();
    });
    script.start();
    // printStyle runs modally. The script's timer answers each dialog from inside the nested event
    // loops until the road returns.
    PrintRoad({nullptr, book, prefs, settings, "/books/team.kxd"}).printStyle(PrintStyle::AddressBook);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(QFile::exists(dir.filePath("book.pdf")));
    // After printing only B, the last-printed set becomes "B" and this style's modified set is
    // emptied.
    EXPECT_EQ(prefs.LastPrintedLetters[PrintStyle::AddressBook].text(), "B");
    EXPECT_EQ(prefs.ModifiedLetters[PrintStyle::AddressBook].text(), "");
    EXPECT_EQ(prefs.ModifiedLetters[PrintStyle::Franklin].text(), "Q");
}

TEST(PrintRoadTest, NothingMatchingChangesNoLetterSet)
{
    // No file name is queued, since no document is expected to start.
    ScriptedDialogs dialogs;
    EntryList book;
    book.append(entryWith({{FieldId::LastName, "Abel"}}));
    book.sortBy(1);
    TBookPreferences prefs = TBookPreferences::defaults(QDateTime::currentDateTime());
    prefs.LastPrintedLetters[PrintStyle::AddressBook].setText(QStringLiteral("A"));
    prefs.ModifiedLetters[PrintStyle::AddressBook].setText(QStringLiteral("A"));
    ProgramSettings settings;
    ModalScript script;
    script.then("TPrintFilters", [](QWidget *w) { w->findChild<QPushButton *>("btnNext")->click(); });
    script.then("TPrintOptions", [](QWidget *w) {
        w->findChild<QRadioButton *>("rbLetters")->setChecked(true);
        // "Z" matches no entry in a book holding only "Abel".
        w->findChild<QLineEdit *>("LettersToPrint")->setText("Z");
        w->findChild<QPushButton *>("btnPrint")->click();
    });
    script.start();
    PrintRoad({nullptr, book, prefs, settings, "/books/team.kxd"}).printStyle(PrintStyle::AddressBook);
    EXPECT_TRUE(script.done());
    // The empty selection is reported in one message and ends the road before any file is asked
    // for, leaving both letter sets as they were.
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.fileTitles.isEmpty()); // no document was started
    EXPECT_EQ(prefs.LastPrintedLetters[PrintStyle::AddressBook].text(), "A");
    EXPECT_EQ(prefs.ModifiedLetters[PrintStyle::AddressBook].text(), "A");
}

} // namespace
