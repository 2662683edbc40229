#pragma once

#include "app/LetterTabModel.h"
#include "app/ui/EditorPageBuilder.h"

#include <QPointer>
#include <QWidget>

class BookHistory;
class EntryList;
class LetterTabs;
class QColor;
class QFont;
class QMenu;
class QStackedWidget;
class QTabBar;
struct TBookPreferences;

// The editing area of the main window: the letter tabs over three stacked pages of the current
// entry (Personal, Supplementary, Business) and the view tabs under them. Every change in a
// control is written into the current entry at once.
class EntryEditor : public QWidget
{
    Q_OBJECT
public:
    enum View
    {
        Personal = 0,
        Supplementary = 1,
        Business = 2
    };
    static inline const QString UnsupportedSortMessage = QStringLiteral("Unsupported Sort. Please contact the author!");

    explicit EntryEditor(QWidget *parent = nullptr);

    // The open book, or nullptr when none is open. The editor never owns them.
    void setBook(EntryList *book, TBookPreferences *preferences);
    void setBookOpen(bool open);
    // Where typing is recorded, one step per visit of a control; nullptr records nothing.
    void setHistory(BookHistory *history) { m_history = history; }
    // Fills every control from the current entry; with `selectTab` also selects its letter tab.
    void refresh(bool selectTab);
    void showView(int view);
    int currentView() const;
    void buildLetterTabs();
    void clearLetterTabs();
    bool nextTab();
    bool previousTab();
    void focusFirstField();
    void setFlagCaptions(const TBookPreferences &preferences);
    void applyFonts(const QFont &label, const QFont &editBox, const QFont &header);
    // Field captions take the label colour; edit boxes, derived texts, sex and flags the edit
    // box colour; group captions the header colour.
    void applyColours(const QColor &label, const QColor &editBox, const QColor &header);
    void setPagesContextMenu(QMenu *menu);
    void setBirthdayHint(const QString &hint);
    bool editorReady() const { return m_ready; }

    const LetterTabModel &letterTabModel() const { return m_tabModel; }

Q_SIGNALS:
    void edited();
    void currentEntryChanged();
    void viewChanged(int view);
    void messageRequested(const QString &text);
    // A short note for the status bar, such as why a typed character was not taken.
    void hintRequested(const QString &text);
    // The dial, mail or browse button beside a field (a FieldId) was pressed.
    void fieldActionRequested(int fieldId);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectControls();
    // Writes what differs between the controls and the current entry into the entry.
    void applyControls();
    bool applySex(TPhoneBookEntry &entry);
    bool applyFlags(TPhoneBookEntry &entry);
    void fillControls(const TPhoneBookEntry &entry);
    // The state with no book: every control empty, "Male" checked, no flag.
    void clearControls();
    void fillDerived(const TPhoneBookEntry &entry);
    void showLetterTabs();
    void letterTabChosen(int tab);
    void moveToTab(bool moved);

    EditorPageBuilder::Controls m_controls;
    LetterTabs *m_letterTabs = nullptr;
    QStackedWidget *m_pages = nullptr;
    QTabBar *m_viewTabs = nullptr;
    QPointer<QMenu> m_pagesMenu;
    EntryList *m_book = nullptr;
    BookHistory *m_history = nullptr;
    TBookPreferences *m_preferences = nullptr;
    LetterTabModel m_tabModel;
    bool m_ready = false;
    bool m_showingTabs = false;
};
