/*
 * Wires Find, Find next, Replace and Go to into the main window's actions and hangs a Go to popup
 * on the toolbar and letter tabs. Find and Replace share one kept find dialog, whose text and
 * checked boxes build an EntryMatcher. FindWalk walks the book from a start position, and a match
 * shows its entry and turns the editor to the page of the matched field. Replace records the
 * entries it changes in one history change and commits it after ReplaceRun ends. The Go to dialog,
 * the popup and the quick preview each turn a chosen line into a position through GotoList. Modal
 * dialogs go through runDialog so that a test can answer them.
 */
#include "search/ui/SearchCommands.h"

#include "app/ui/EntryEditor.h"
#include "app/ui/MainActions.h"
#include "app/ui/TMainWindow.h"
#include "history/BookHistory.h"
#include "platform/ui/Dialogs.h"
#include "prefs/ProgramSettings.h"
#include "search/EntryMatcher.h"
#include "search/GotoList.h"
#include "search/ReplaceRun.h"
#include "search/ui/TFindEntDialog.h"
#include "search/ui/TGotoDialog.h"
#include "search/ui/TReplaceEntDialog.h"
#include "search/ui/TfrmFindQuickPreview.h"

#include <QMenu>
#include <QProgressDialog>
#include <QToolBar>
#include <QToolButton>

namespace {

// The final return is reached only for a view outside the three cases handled.
int viewOf(FieldId field)
{
    switch (EntryFields::field(field).view) {
    case EntryField::View::Personal:
        return EntryEditor::Personal;
    case EntryField::View::Supplementary:
        return EntryEditor::Supplementary;
    case EntryField::View::Business:
        return EntryEditor::Business;
    }
    return EntryEditor::Personal;
}

// Menu captions show '&' as itself.
QString menuText(const QString &line)
{
    // Each '&' is doubled so that Qt does not take it as a shortcut marker, e.g. "A&B" becomes
    // "A&&B" and shows as A&B.
    QString text = line;
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

// The find dialog, the preview and the popup are made once and parented to the window. The menu is
// refilled on aboutToShow so it lists the book as it is at that moment. The preview's Goto asks
// for the last entry with a line; the other routes ask for the first.
SearchCommands::SearchCommands(TMainWindow &window, ProgramSettings &settings)
    : QObject(&window), m_window(window), m_settings(settings)
{
    setObjectName(QStringLiteral("SearchCommands"));
    m_findDialog = new TFindEntDialog(&window);
    m_preview = new TfrmFindQuickPreview(&window);
    connect(m_preview, &TfrmFindQuickPreview::gotoRequested, this,
            [this](const QString &line) { gotoLine(line, true); });
    m_gotoMenu = new QMenu(&window);
    m_gotoMenu->setObjectName(QStringLiteral("popGoto"));
    connect(m_gotoMenu, &QMenu::aboutToShow, this, &SearchCommands::rebuildGotoMenu);

    MainActions &actions = window.actions();
    actions.bind(Cmd::SearchFind, this, &SearchCommands::find);
    actions.bind(Cmd::SearchFindNext, this, &SearchCommands::findNext);
    actions.bind(Cmd::SearchReplace, this, &SearchCommands::replace);
    actions.bind(Cmd::SearchGoto, this, &SearchCommands::gotoEntry);
    attachGotoMenu();
}

int SearchCommands::runDialog(QDialog &dialog)
{
    return m_runDialog ? m_runDialog(dialog) : dialog.exec();
}

// adjustSize runs first so that width() and height() already hold the final size when the dialog
// is placed over the main window's centre.
void SearchCommands::centre(QWidget &dialog) const
{
    dialog.adjustSize();
    const QRect main = m_window.geometry();
    dialog.move(main.left() + main.width() / 2 - dialog.width() / 2,
                main.top() + main.height() / 2 - dialog.height() / 2);
}

// Built afresh on each call from what the dialog holds now, so Find next uses the text and boxes
// last left in the dialog.
EntryMatcher SearchCommands::matcher() const
{
    return EntryMatcher(m_findDialog->searchText(), SearchBoxes::fieldsOf(m_findDialog->boxes()));
}

void SearchCommands::showMatch(const FindWalk::Match &match)
{
    m_window.showEntry(match.position, TMainWindow::Show::Plain);
    m_window.editor()->showView(viewOf(match.field));
}

void SearchCommands::showCurrent()
{
    m_window.showEntry(m_window.session().book().currentPosition(), TMainWindow::Show::Plain);
}

void SearchCommands::endOfSearch()
{
    Dialogs::instance().message(&m_window, EndOfSearch);
}

void SearchCommands::find()
{
    EntryList &book = m_window.session().book();
    TFindEntDialog &dialog = *m_findDialog;
    centre(dialog);
    dialog.setMode(TFindEntDialog::Mode::Find);
    TProgramSettings &r = m_settings.record;
    // The Cmpy Comment box is passed in from the dialog because the settings do not keep it.
    dialog.setBoxes(SearchBoxes::loadSaved(r, dialog.boxes().test(SearchBoxes::CmpyComment)));
    dialog.setFromBeginning(r.SearchFromBeg != 0);
    if (runDialog(dialog) != TFindEntDialog::Confirmed)
        return;
    // The boxes and the origin are saved only when the user confirms; Cancel leaves the settings
    // untouched.
    SearchBoxes::save(r, dialog.boxes());
    r.SearchFromBeg = dialog.fromBeginning() ? 1 : 0;
    // With no current position (0), a search from the current entry has nowhere to start, so Find
    // stops here.
    if (!dialog.fromBeginning() && book.currentPosition() == 0)
        return;
    // A search from the current entry starts after it, e.g. current 5 searches from 6; from the
    // beginning it starts at 1.
    const int start = dialog.fromBeginning() ? 1 : book.currentPosition() + 1;
    const EntryMatcher m = matcher();
    // Quick preview lists every match from start onward instead of going to the first. The window
    // opens only when at least one line was found.
    if (dialog.quickPreview()) {
        const QStringList lines = FindWalk::previewLines(book, FindWalk::all(book, start, m));
        m_preview->setLines(lines);
        m_preview->selectLine(0);
        if (!lines.isEmpty()) {
            m_preview->show();
            m_preview->raise();
        }
        return;
    }
    if (const std::optional<FindWalk::Match> match = FindWalk::next(book, start, m))
        showMatch(*match);
    else
        endOfSearch();
}

// Continues one past the current entry, using the dialog's last settings, and does nothing when
// there is no current entry. When nothing more matches, the message is skipped in quick preview
// mode, and the current entry is shown again either way.
void SearchCommands::findNext()
{
    EntryList &book = m_window.session().book();
    if (book.currentPosition() == 0)
        return;
    if (const std::optional<FindWalk::Match> match = FindWalk::next(book, book.currentPosition() + 1, matcher())) {
        showMatch(*match);
        return;
    }
    if (!m_findDialog->quickPreview())
        endOfSearch();
    showCurrent();
}

// Unlike Find, Replace includes the current entry, e.g. current 5 starts at 5. Cancel, or no
// current entry, only shows the current entry again. Confirmed asks about each entry; Replace all
// asks nothing and shows a progress dialog instead.
void SearchCommands::replace()
{
    EntryList &book = m_window.session().book();
    TFindEntDialog &dialog = *m_findDialog;
    centre(dialog);
    dialog.setMode(TFindEntDialog::Mode::Replace);
    const int result = runDialog(dialog);
    const int start = dialog.fromBeginning() ? 1 : book.currentPosition();
    if (result == TFindEntDialog::Cancelled || start == 0) {
        showCurrent();
        return;
    }
    const bool confirmEach = result == TFindEntDialog::Confirmed;
    const EntryMatcher m = matcher();

    std::unique_ptr<QProgressDialog> progress;
    if (!confirmEach) {
        // No question first: the whole command is one step that Edit > Undo takes back.
        progress = std::make_unique<QProgressDialog>(QStringLiteral("Replacing..."), QString(), 0, book.indexSize(),
                                                     &m_window);
        progress->setObjectName(QStringLiteral("dlgReplaceProgress"));
        progress->setWindowModality(Qt::WindowModal);
        // The progress range runs from 0 to the book's index size; the dialog appears only when
        // the run lasts longer than 500 ms.
        progress->setMinimumDuration(500);
    }

    TReplaceEntDialog question(&m_window);
    ReplaceRun::Hooks hooks;
    // Shows the entry first, then places the question horizontally centred along the main window's
    // top edge before asking.
    hooks.confirm = [&](int position) {
        m_window.showEntry(position, TMainWindow::Show::Plain);
        question.adjustSize();
        const QRect main = m_window.geometry();
        question.move(main.left() + main.width() / 2 - question.width() / 2, main.top());
        return TReplaceEntDialog::answerOf(runDialog(question));
    };
    // The entry stays where it is, but its key, and so its letter tab, follow its new fields.
    hooks.changed = [&book](int position) { book.rekeyInPlace(position); };
    int shown = 0;
    // The bar moves only once at least 1000 positions have passed since the last update, e.g. at
    // 1000, then 2000, so big books cause few updates.
    hooks.progress = [&](int position, int) {
        if (progress && position - shown >= 1000) {
            shown = position;
            progress->setValue(position);
        }
    };
    // The change opens before the run and is committed after it even when the user cancels part
    // way, so the entries already replaced are undone together. changing records each entry just
    // before it is altered.
    BookChange change = m_window.session().history().begin(QStringLiteral("Replace"));
    hooks.changing = [&](int position) { change.willChange(*book.at(position)); };
    const ReplaceRun::Outcome outcome = ReplaceRun::run(book, start, m, dialog.replacement(), confirmEach, hooks);
    change.commit();
    progress.reset();
    // The end-of-search message appears only when the run reached the end and was not cancelled.
    if (!outcome.cancelled)
        endOfSearch();
    showCurrent();
}

// The list is rebuilt on each call from the book's current names, with the listing's preselected
// line current. Cancel or an empty choice does nothing.
void SearchCommands::gotoEntry()
{
    TGotoDialog dialog(&m_window);
    const GotoList::Listing listing = GotoList::dialogLines(m_window.session().book());
    dialog.setLines(listing.lines, listing.preselected);
    centre(dialog);
    if (runDialog(dialog) != QDialog::Accepted || dialog.chosenLine().isEmpty())
        return;
    gotoLine(dialog.chosenLine(), false);
}

// last picks the last entry with that line and is used by the quick preview; otherwise the first
// is picked. A position of 0 or less means no entry has the line, and nothing moves.
void SearchCommands::gotoLine(const QString &line, bool last)
{
    const EntryList &book = m_window.session().book();
    const int position = last ? GotoList::lastPositionOfLine(book, line) : GotoList::positionOfLine(book, line);
    if (position > 0)
        m_window.showEntry(position, TMainWindow::Show::Plain);
}

void SearchCommands::rebuildGotoMenu()
{
    m_gotoMenu->clear();
    const EntryList &book = m_window.session().book();
    // One submenu per initial. Each item captures its own line by value and goes to the first
    // entry with that line.
    for (const GotoList::Group &group : GotoList::popupGroups(book, SortCollator())) {
        QMenu *initial = m_gotoMenu->addMenu(menuText(QString(group.initial)));
        initial->menuAction()->setStatusTip(QStringLiteral("Entries beginning with ") + group.initial);
        for (const QString &line : group.lines) {
            QAction *item = initial->addAction(menuText(line));
            item->setStatusTip(QStringLiteral("Go to that entry"));
            connect(item, &QAction::triggered, this, [this, line] { gotoLine(line, false); });
        }
    }
}

// The popup hangs on the toolbar's Go to button, found by object name or else through the action's
// widget, and on the letter tabs if they exist. It opens only while a book is open.
void SearchCommands::attachGotoMenu()
{
    QList<QWidget *> owners;
    QToolBar *bar = m_window.actions().toolBar();
    if (auto *button = bar->findChild<QToolButton *>(QString::fromLatin1(Cmd::ToolGoto.name)))
        owners << button;
    else if (QWidget *widget = bar->widgetForAction(m_window.actions().action(Cmd::ToolGoto)))
        owners << widget;
    if (QWidget *tabs = m_window.findChild<QWidget *>(QStringLiteral("tabLetters")))
        owners << tabs;
    for (QWidget *owner : owners) {
        owner->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(owner, &QWidget::customContextMenuRequested, this, [this, owner](const QPoint &pos) {
            if (m_window.session().hasOpenBook())
                m_gotoMenu->popup(owner->mapToGlobal(pos));
        });
    }
}
