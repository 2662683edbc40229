/*
 * Builds the editor's pages from EditorPageBuilder, stacks them between the letter tab bar and the
 * view tab bar, and keeps them in step with the current entry of the EntryList given by setBook.
 * Data flows both ways: refresh and fillControls copy the entry into the controls with m_ready
 * false, so the change signals they raise are ignored, while applyControls writes each control
 * change back at once and then informs the book, the letter tab model, the preferences and the
 * history. m_showingTabs does the same for the letter tabs: while showLetterTabs sets them, their
 * signals move nothing. An event filter on every control ends history visits on focus loss and
 * keeps undo and redo keys from the edit boxes.
 */
#include "app/ui/EntryEditor.h"

#include "app/ui/EditorPageMemo.h"
#include "app/ui/LetterTabs.h"
#include "core/EntryList.h"
#include "core/SortKeys.h"
#include "history/BookHistory.h"
#include "prefs/FlagCaption.h"
#include "prefs/TBookPreferences.h"
#include "support/ui/StorableTextValidator.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Indexed by View: the field focusFirstField focuses on the Personal, Supplementary and Business
// page, in that order.
const FieldId kFirstFieldOfView[] = {FieldId::LastName, FieldId::Title, FieldId::CieName};

} // namespace

EntryEditor::EntryEditor(QWidget *parent) : QWidget(parent), m_controls(EditorPageBuilder::build())
{
    setObjectName(QStringLiteral("EntryEditor"));
    m_letterTabs = new LetterTabs;
    m_pages = new QStackedWidget;
    m_pages->setObjectName(QStringLiteral("pgcViews"));
    for (QWidget *page : m_controls.pages)
        m_pages->addWidget(page);
    m_viewTabs = new QTabBar;
    m_viewTabs->setObjectName(QStringLiteral("tabViews"));
    m_viewTabs->setShape(QTabBar::RoundedSouth);
    m_viewTabs->setExpanding(false);
    for (const char *caption : {"Personal", "Supplementary", "Business"})
        m_viewTabs->addTab(QLatin1String(caption));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_letterTabs);
    layout->addWidget(m_pages, 1);
    layout->addWidget(m_viewTabs);

    // The starting state of the controls: empty, "Male" checked, no flag.
    m_ready = false;
    // Checked with m_ready false and before connectControls runs, so it writes into no entry.
    m_controls.sex[0]->setChecked(true);
    m_ready = true;
    connectControls();
}

void EntryEditor::connectControls()
{
    for (FieldId id : EntryFields::editorOrder()) {
        const EditorPageBuilder::FieldControls &c = m_controls[id];
        // Refusals from a line edit's validator and from a memo all become the same status-bar
        // hint.
        const auto refused = [this] { Q_EMIT hintRequested(StorableTextValidator::RefusedHint); };
        // A field has either a line edit or a memo: the else branch takes memo as set whenever
        // line is not.
        if (c.line) {
            connect(c.line, &QLineEdit::textChanged, this, &EntryEditor::applyControls);
            if (const auto *validator = qobject_cast<const StorableTextValidator *>(c.line->validator()))
                connect(validator, &StorableTextValidator::refused, this, refused);
        } else {
            connect(c.memo, &QPlainTextEdit::textChanged, this, &EntryEditor::applyControls);
            connect(c.memo, &EditorPageMemo::refused, this, refused);
        }
        if (c.button)
            connect(c.button, &QToolButton::clicked, this, [this, id] { Q_EMIT fieldActionRequested(int(id)); });
        QWidget *editor = c.editor();
        editor->installEventFilter(this);
        // For a memo the menu position arrives in viewport coordinates, so it is mapped from the
        // viewport, not the box.
        QWidget *origin = c.memo ? c.memo->viewport() : editor;
        connect(editor, &QWidget::customContextMenuRequested, this, [this, origin](const QPoint &pos) {
            // m_pagesMenu is a QPointer, so a deleted menu reads as null and nothing pops up.
            if (m_pagesMenu)
                m_pagesMenu->popup(origin->mapToGlobal(pos));
        });
    }
    for (QRadioButton *button : m_controls.sex) {
        // clicked, not toggled: only user clicks write through, not the setChecked calls in
        // fillControls.
        connect(button, &QRadioButton::clicked, this, &EntryEditor::applyControls);
        button->installEventFilter(this);
    }
    for (QCheckBox *box : m_controls.flags) {
        connect(box, &QCheckBox::clicked, this, &EntryEditor::applyControls);
        box->installEventFilter(this);
    }
    for (QWidget *page : m_controls.pages) {
        connect(page, &QWidget::customContextMenuRequested, this, [this, page](const QPoint &pos) {
            if (m_pagesMenu)
                m_pagesMenu->popup(page->mapToGlobal(pos));
        });
    }
    connect(m_viewTabs, &QTabBar::currentChanged, this, &EntryEditor::showView);
    connect(m_letterTabs, &QTabBar::currentChanged, this, [this](int tab) {
        if (!m_showingTabs)
            letterTabChosen(tab);
    });
    // A click on the tab already selected changes no tab, yet goes to its first entry too.
    connect(m_letterTabs, &QTabBar::tabBarClicked, this, [this](int tab) {
        // tabBarClicked passes -1 for a click outside any tab.
        if (!m_showingTabs && tab >= 0 && tab == m_letterTabs->currentIndex())
            letterTabChosen(tab);
    });
}

void EntryEditor::setBook(EntryList *book, TBookPreferences *preferences)
{
    m_book = book;
    m_preferences = preferences;
}

void EntryEditor::setBookOpen(bool open)
{
    // Both tab bars are hidden and disabled with the book closed.
    for (QWidget *widget : {static_cast<QWidget *>(m_letterTabs), static_cast<QWidget *>(m_viewTabs)}) {
        widget->setVisible(open);
        widget->setEnabled(open);
    }
    // Without a book no page shows or takes anything: a closed (perhaps protected) book's
    // entry must not stay on screen.
    for (QGroupBox *box : m_controls.groups) {
        box->setVisible(open);
        box->setEnabled(open);
    }
    if (!open) {
        clearLetterTabs();
        clearControls();
    }
}

void EntryEditor::clearControls()
{
    // Without m_ready false, the textChanged signals raised by these clears would reach
    // applyControls.
    m_ready = false;
    for (FieldId id : EntryFields::editorOrder()) {
        const EditorPageBuilder::FieldControls &c = m_controls[id];
        if (c.line)
            c.line->clear();
        else
            c.memo->clear();
    }
    m_controls.sex[0]->setChecked(true);
    for (QCheckBox *box : m_controls.flags)
        box->setChecked(false);
    for (QLabel *text : m_controls.derivedTexts)
        text->clear();
    m_ready = true;
}

// --- display -------------------------------------------------------------------------------

void EntryEditor::refresh(bool selectTab)
{
    const TPhoneBookEntry *entry = m_book ? m_book->current() : nullptr;
    // With no book or no current entry the controls keep what they show.
    if (!entry)
        return;
    m_ready = false;
    fillControls(*entry);
    m_ready = true;
    if (!selectTab)
        return;
    // A sort the tab model cannot map asks the window to show UnsupportedSortMessage; the tabs are
    // redrawn anyway.
    if (m_tabModel.selectTabOf(*m_book, m_book->currentPosition()) == LetterTabModel::Lookup::UnsupportedSort)
        Q_EMIT messageRequested(UnsupportedSortMessage);
    showLetterTabs();
}

void EntryEditor::fillControls(const TPhoneBookEntry &entry)
{
    // Only controls whose text differs are set: the cursor of the box being typed in stays put.
    for (FieldId id : EntryFields::editorOrder()) {
        const EditorPageBuilder::FieldControls &c = m_controls[id];
        const QString text = EntryFields::text(entry, id);
        // Comparing first means setText only runs, and textChanged only fires, for a real
        // difference.
        if (c.line && c.line->text() != text)
            c.line->setText(text);
        else if (c.memo && c.memo->storedText() != text)
            c.memo->setStoredText(text);
    }
    // A Sex outside 1 to 3 checks no button.
    for (size_t i = 0; i < m_controls.sex.size(); ++i) {
        QRadioButton *button = m_controls.sex[i];
        // Auto-exclusivity is off while setting, because an exclusive radio button refuses to be
        // unchecked; with Sex 0 all three must end unchecked.
        button->setAutoExclusive(false);
        button->setChecked(entry.Sex == static_cast<int>(i) + 1);
        button->setAutoExclusive(true);
    }
    for (int i = 0; i < TPhoneBookEntry::UserFlagCount; ++i)
        m_controls.flags[static_cast<size_t>(i)]->setChecked(entry.flag(i));
    fillDerived(entry);
}

void EntryEditor::fillDerived(const TPhoneBookEntry &entry)
{
    // The derived texts on the Supplementary and Business pages follow the entry; they are
    // refreshed after every stored edit.
    const QString name = entry.displayName();
    m_controls.supplementaryName->setText(name);
    m_controls.businessName->setText(name);
    m_controls.businessSex->setText(TPhoneBookEntry::sexText(entry.Sex));
    m_controls.businessTitle->setText(entry.Title.text());
    m_controls.businessProfession->setText(entry.Profession.text());
}

// --- writing through -----------------------------------------------------------------------

void EntryEditor::applyControls()
{
    // Ignores signals raised while controls are filled or cleared, and every change with no book
    // set.
    if (!m_ready || !m_book)
        return;
    TPhoneBookEntry *entry = m_book->current();
    if (!entry)
        return;
    // The first change in a control opens a visit: the entry as it was is kept until it ends.
    if (m_history)
        m_history->beginEdit(*entry, sender());
    bool stored = false;
    bool fullRefresh = false;
    for (FieldId id : EntryFields::editorOrder()) {
        const EntryField &field = EntryFields::field(id);
        const EditorPageBuilder::FieldControls &c = m_controls[id];
        // A memo's stored form is used, so its breaks count as CR LF against the field width.
        const QString text = c.line ? c.line->text() : c.memo->storedText();
        // Text longer than the field is cut before conversion: width 20 and 25 typed characters
        // store the first 20.
        const QByteArray value = Ansi::fromQString(QStringView(text).left(field.width));
        const QByteArrayView old = EntryFields::bytes(*entry, id);
        if (old == QByteArrayView(value))
            continue;
        // The old text is taken before setBytes overwrites it, for needsFullRefresh to compare.
        const QString oldText = Ansi::toQString(old);
        EntryFields::setBytes(*entry, id, value);
        stored = true;
        // Once any field asks for a full refresh the flag stays true; the field's own test still
        // runs first.
        fullRefresh = field.needsFullRefresh(oldText, text) || fullRefresh;
        if (id == FieldId::Birthday)
            entry->setBirthdayAnnounced(false);
    }
    // applySex and applyFlags stand first in each expression, so they always run and write even
    // when a text field already stored something.
    stored = applySex(*entry) || stored;
    stored = applyFlags(*entry) || stored;
    if (!stored)
        return;

    // The structure version and position are taken before currentEdited, so the tab model can
    // compare them with the book's state after the edit.
    const quint64 versionBefore = m_book->structureVersion();
    const int from = m_book->currentPosition();
    m_book->currentEdited();
    m_tabModel.entryMoved(*m_book, from, versionBefore);
    if (m_preferences)
        m_preferences->noteModifiedLetter(*entry);
    // A full refresh also reselects the letter tab; otherwise only the derived texts are renewed.
    if (fullRefresh)
        refresh(true);
    else
        fillDerived(*entry);
    Q_EMIT edited();
}

bool EntryEditor::applySex(TPhoneBookEntry &entry)
{
    const auto &buttons = m_controls.sex;
    // Known means Sex in 1 to the button count. Example: Sex 2 with the second button still
    // checked is no change; Sex 0 with no button checked is no change until the user checks one.
    const bool known = entry.Sex >= 1 && entry.Sex <= static_cast<int>(buttons.size());
    // With a stored value outside 1 to 3 no button is checked until the user picks one.
    const bool changed = known ? !buttons[static_cast<size_t>(entry.Sex - 1)]->isChecked()
                               : std::any_of(buttons.begin(), buttons.end(), [](auto *b) { return b->isChecked(); });
    if (!changed)
        return false;
    // The first checked button wins; 3 when neither the first nor the second is checked.
    entry.Sex = buttons[0]->isChecked() ? 1 : buttons[1]->isChecked() ? 2 : 3;
    return true;
}

bool EntryEditor::applyFlags(TPhoneBookEntry &entry)
{
    bool changed = false;
    for (int i = 0; i < TPhoneBookEntry::UserFlagCount; ++i) {
        const bool checked = m_controls.flags[static_cast<size_t>(i)]->isChecked();
        if (checked != entry.flag(i)) {
            entry.setFlag(i, checked);
            changed = true;
        }
    }
    return changed;
}

bool EntryEditor::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusOut:
        // Leaving a control ends its visit; a pop-up menu over it does not.
        if (m_history && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            m_history->endEdit();
        break;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        // Undo and redo are the book's, not the edit box's own: the window's commands take them.
        const auto *key = static_cast<QKeyEvent *>(event);
        // Filtering ShortcutOverride keeps the box from claiming the key, so the window shortcut
        // fires; filtering KeyPress keeps the box's own undo from running. Ctrl+Y is caught
        // whatever the platform's Redo binding is.
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y))
            return true;
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// --- views -----------------------------------------------------------------------------------

void EntryEditor::showView(int view)
{
    // Indices outside the three views are ignored.
    if (view < Personal || view > Business)
        return;
    m_pages->setCurrentIndex(view);
    {
        // Blocked so that setting the tab from outside does not call showView a second time
        // through currentChanged.
        const QSignalBlocker blocker(m_viewTabs);
        m_viewTabs->setCurrentIndex(view);
    }
    Q_EMIT viewChanged(view);
}

int EntryEditor::currentView() const
{
    return m_pages->currentIndex();
}

void EntryEditor::focusFirstField()
{
    // A disabled editor, as inside a disabled group box with no book open, leaves focus where it
    // is.
    if (QWidget *editor = m_controls[kFirstFieldOfView[currentView()]].editor(); editor->isEnabled())
        editor->setFocus();
}

// --- letter tabs -----------------------------------------------------------------------------

void EntryEditor::buildLetterTabs()
{
    // With no book the tabs are emptied instead.
    if (m_book)
        m_tabModel.build(*m_book);
    else
        m_tabModel.clear();
    showLetterTabs();
}

void EntryEditor::clearLetterTabs()
{
    m_tabModel.clear();
    showLetterTabs();
}

void EntryEditor::showLetterTabs()
{
    // Set while the tab bar is rebuilt and reselected, so its currentChanged does not move the
    // book.
    m_showingTabs = true;
    m_letterTabs->setCaptions(m_tabModel.captions(), m_tabModel.measuredCaptions());
    // A negative selection leaves the tab bar's own current index.
    if (m_tabModel.selected() >= 0)
        m_letterTabs->setCurrentIndex(m_tabModel.selected());
    m_showingTabs = false;
}

void EntryEditor::letterTabChosen(int tab)
{
    if (!m_book)
        return;
    // select returns whether the book moved to an entry of that tab.
    moveToTab(m_tabModel.select(*m_book, tab));
}

bool EntryEditor::nextTab()
{
    // With no book nothing moves, yet moveToTab still redraws the tabs.
    const bool moved = m_book && m_tabModel.next(*m_book);
    moveToTab(moved);
    return moved;
}

bool EntryEditor::previousTab()
{
    const bool moved = m_book && m_tabModel.previous(*m_book);
    moveToTab(moved);
    return moved;
}

void EntryEditor::moveToTab(bool moved)
{
    // Shows the chosen tab, or the one the model went back to when its group had no entry.
    showLetterTabs();
    if (!moved)
        return;
    // false: the tab is already selected by showLetterTabs.
    refresh(false);
    Q_EMIT currentEntryChanged();
}

// --- looks -------------------------------------------------------------------------------------

void EntryEditor::setFlagCaptions(const TBookPreferences &preferences)
{
    // Flags are numbered from 1 here; box flag - 1 holds flag flag.
    for (int flag = 1; flag <= TPhoneBookEntry::UserFlagCount; ++flag) {
        const FlagCaption caption = FlagCaption::forFlag(preferences, flag);
        QCheckBox *box = m_controls.flags[static_cast<size_t>(flag - 1)];
        box->setText(caption.text);
        box->setEnabled(caption.enabled);
    }
}

void EntryEditor::applyFonts(const QFont &label, const QFont &editBox, const QFont &header)
{
    // Group boxes first: their font would otherwise reach the controls inside them.
    for (QGroupBox *box : m_controls.groups)
        box->setFont(header);
    for (QLabel *caption : m_controls.captions)
        caption->setFont(label);
    for (QWidget *button : m_controls.fieldButtons)
        button->setFont(label);
    for (FieldId id : EntryFields::editorOrder())
        m_controls[id].editor()->setFont(editBox);
    for (QLabel *text : m_controls.derivedTexts)
        text->setFont(editBox);
    for (QRadioButton *button : m_controls.sex)
        button->setFont(editBox);
    for (QCheckBox *box : m_controls.flags)
        box->setFont(editBox);
}

void EntryEditor::applyColours(const QColor &label, const QColor &editBox, const QColor &header)
{
    // The widget's palette is copied and one role changed, so its other colours stay.
    auto recolour = [](QWidget *widget, QPalette::ColorRole role, const QColor &color) {
        QPalette palette = widget->palette();
        palette.setColor(role, color);
        widget->setPalette(palette);
    };
    // Group boxes first: their palette would otherwise reach the controls inside them.
    for (QGroupBox *box : m_controls.groups)
        recolour(box, QPalette::WindowText, header);
    for (QLabel *caption : m_controls.captions)
        recolour(caption, QPalette::WindowText, label);
    for (FieldId id : EntryFields::editorOrder())
        recolour(m_controls[id].editor(), QPalette::Text, editBox);
    for (QLabel *text : m_controls.derivedTexts)
        recolour(text, QPalette::WindowText, editBox);
    for (QRadioButton *button : m_controls.sex)
        recolour(button, QPalette::WindowText, editBox);
    for (QCheckBox *box : m_controls.flags)
        recolour(box, QPalette::WindowText, editBox);
}

void EntryEditor::setPagesContextMenu(QMenu *menu)
{
    m_pagesMenu = menu;
    // Without a menu every page and editor goes back to its default context menu.
    const Qt::ContextMenuPolicy policy = menu ? Qt::CustomContextMenu : Qt::DefaultContextMenu;
    for (QWidget *page : m_controls.pages)
        page->setContextMenuPolicy(policy);
    for (FieldId id : EntryFields::editorOrder())
        m_controls[id].editor()->setContextMenuPolicy(policy);
}

void EntryEditor::setBirthdayHint(const QString &hint)
{
    // The Birthday field is taken to be a line edit.
    QLineEdit *birthday = m_controls[FieldId::Birthday].line;
    birthday->setToolTip(hint);
    birthday->setStatusTip(hint);
}
