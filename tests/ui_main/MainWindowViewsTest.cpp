// What the main window shows and takes: views after a book goes away, colours, keys in the
// comment boxes, pasting into the birthday box, long texts, placement and the dialer.
#include "app/ui/EditorPageMemo.h"
#include "app/ui/EntryEditor.h"
#include "app/ui/MainActions.h"
#include "app/ui/StatusPanels.h"
#include "app/ui/TMainWindow.h"
#include "common/EntryBuilder.h"
#include "common/ScriptedDialogs.h"
#include "core/EntryList.h"
#include "platform/ui/WindowDirectoryFake.h"
#include "prefs/ProgramSettings.h"
#include "storage/BookFile.h"
#include "storage/Protection.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

namespace {

class MainWindowViewsTest : public ::testing::Test
{
public: // the case tables act on the fixture
    MainWindowViewsTest()
    {
        // Cleared before any window is made, because start() builds the window from these
        // settings.
        settings.record.ShowSplash = 0;
        // Installed for the fixture's lifetime and set back to null in the destructor, so no later
        // test reaches a directory whose fixture is gone.
        WindowDirectory::setInstance(&windows);
    }
    ~MainWindowViewsTest() override { WindowDirectory::setInstance(nullptr); }

    // Replaces any earlier window, so a test can call start() again inside a loop. The default
    // arguments hold only the program name, so no book is opened, and the config file lives in the
    // temporary directory.
    TMainWindow &start(const QStringList &arguments = {"telvane"})
    {
        window = std::make_unique<TMainWindow>(settings, path("Telvane 97.cfg"));
        window->startUp(arguments);
        return *window;
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    // Saves the entries as a book in the temporary directory, with default Protection and the
    // user's date format, and returns its path. An empty list gives a file with no entries. EXPECT
    // is used rather than ASSERT because gtest's ASSERT only works in void functions.
    QString writeBook(const QString &name, const QList<TPhoneBookEntry> &entries)
    {
        EntryList list;
        for (const TPhoneBookEntry &entry : entries)
            list.append(entry);
        EXPECT_TRUE(saveBookFile(path(name), list, Protection{}, DateText::userFormat(), false).ok);
        return path(name);
    }

    void trigger(const CommandId &id)
    {
        QAction *action = window->actions().action(id);
        // Triggering a disabled action does nothing, so this check makes a command that never ran
        // fail here, with the command's name in the message. The ASSERT returns only from this
        // helper, not from the test.
        ASSERT_TRUE(action->isEnabled()) << id.name;
        action->trigger();
    }

    // Finds a child widget by object name and type, defaulting to QLineEdit. A missing widget, or
    // one of another type, records a failure naming it and returns null.
    template <typename T = QLineEdit> T *control(const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Position panel text, such as "Entry 2 of 3" or "No entries".
    QString position() const { return window->panels().text(StatusPanels::Position); }
    void settle() const
    {
        // Several rounds of posted layout requests and event processing, so a layout that changes
        // in one round and posts a request for its parent is handled in a later round.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
    }

    // Fresh for each test and removed when the fixture is destroyed.
    QTemporaryDir dir;
    // Tests queue file names and answers here before triggering a command that asks for them.
    ScriptedDialogs dialogs;
    WindowDirectoryFake windows;
    ProgramSettings settings;
    // Declared last, so it is destroyed first, before the settings and directory it was built
    // with.
    std::unique_ptr<TMainWindow> window;
};

// Display labels, not edit boxes, on the supplementary and business views; after the book goes
// away each one must be empty.
const char *const kBusinessTexts[] = {"lblKXSupName", "lblKXBusName", "lblKXBusSex", "lblKXBusTitle",
                                      "lblKXBusProfession"};

// Each way of losing the book (closing it, or opening a book with no entries) is tried from both
// the supplementary and business views. Afterwards no box, label or group may still show or accept
// input for the old entry.
TEST_F(MainWindowViewsTest, NoViewKeepsTheEntryOfABookThatWentAway)
{
    const TPhoneBookEntry secret = entryWith({{FieldId::LastName, "Secret"},
                                              {FieldId::FirstName, "Sam"},
                                              {FieldId::Title, "Agent"},
                                              {FieldId::Profession, "Spy"},
                                              {FieldId::CieName, "Hidden Inc"},
                                              {FieldId::CieComment, "vault code"}});
    const QString book = writeBook("secret.kxd", {secret});
    // A book with no entries, opened by the second case.
    const QString headerOnly = writeBook("empty.kxd", {});
    const struct
    {
        const char *what;
        // Takes the fixture as an argument, so the cases can be declared before start() creates
        // the window.
        std::function<void(MainWindowViewsTest &)> goAway;
    } cases[] = {
        {"File Close", [](MainWindowViewsTest &t) { t.trigger(Cmd::FileClose); }},
        {"opening a file without entries",
         [headerOnly](MainWindowViewsTest &t) {
             // The scripted dialog hands back this path when File Open asks for a file name.
             t.dialogs.fileNames.push_back(headerOnly);
             t.trigger(Cmd::FileOpen);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (int view : {EntryEditor::Supplementary, EntryEditor::Business}) {
            // A fresh window for each view, so each run starts from the secret book shown on the
            // chosen view.
            start({"telvane", book});
            window->editor()->showView(view);
            // Confirms the entry really is on screen first; without this, empty boxes afterwards
            // would prove nothing.
            ASSERT_EQ(control("ebxKXCieName")->text(), "Hidden Inc");
            c.goAway(*this);
            ASSERT_EQ(position(), "No entries");
            for (const char *name : {"ebxKXLastName", "ebxKXTitle", "ebxKXProfession", "ebxKXCieName"})
                EXPECT_EQ(control(name)->text(), "") << name;
            EXPECT_EQ(control<QPlainTextEdit>("ebxKXCieComment")->toPlainText(), "");
            for (const char *name : kBusinessTexts)
                EXPECT_EQ(control<QLabel>(name)->text(), "") << name;
            // Nothing there takes typing either.
            for (QGroupBox *group : window->editor()->findChildren<QGroupBox *>())
                EXPECT_FALSE(group->isVisibleTo(window.get()) && group->isEnabled())
                    << group->objectName().toStdString();
            // Both routes leave an empty book in the session, not the old one.
            EXPECT_EQ(window->session().book().count(), 0);
        }
    }
}

// Captions take the label font colour. Derived texts, edit boxes, radio buttons and check boxes
// take the edit box colour. Both colours are set before start(), so the window is built with them.
TEST_F(MainWindowViewsTest, DerivedTextsAndTheirCaptionsTakeTheirOwnColours)
{
    settings.labelFont.color = 0x00008000;   // green captions
    settings.editBoxFont.color = 0x00FF0000; // blue boxes
    start({"telvane", writeBook("b.kxd", {entryWith({{FieldId::LastName, "Brown"}})})});
    // The QColors that the two setting values are expected to produce.
    const QColor label(0, 128, 0);
    const QColor edit(0, 0, 255);
    const struct
    {
        const char *name;
        QPalette::ColorRole role;
        QColor expected;
    } cases[] = {
        {"lblKXLastName", QPalette::WindowText, label},
        {"lblKXSupNameCaption", QPalette::WindowText, label},
        {"lblKXBusNameCaption", QPalette::WindowText, label},
        {"lblKXBusSexCaption", QPalette::WindowText, label},
        {"lblKXBusTitleCaption", QPalette::WindowText, label},
        {"lblKXBusProfessionCaption", QPalette::WindowText, label},
        {"lblKXSupName", QPalette::WindowText, edit},
        {"lblKXBusName", QPalette::WindowText, edit},
        {"lblKXBusSex", QPalette::WindowText, edit},
        {"ebxKXLastName", QPalette::Text, edit},
        {"ebxKXCieComment", QPalette::Text, edit},
        {"rbKXMale", QPalette::WindowText, edit},
        {"cbKXFlag1", QPalette::WindowText, edit},
    };
    for (const auto &c : cases) {
        const auto *widget = control<QWidget>(c.name);
        // Stops at the first missing widget, before palette() would be called on null.
        ASSERT_NE(widget, nullptr);
        // Labels and buttons are checked on WindowText, edit boxes on Text.
        EXPECT_EQ(widget->palette().color(c.role), c.expected) << c.name;
    }
}

// In the multi-line comment boxes, Ctrl+Home/End and Page Up/Down move the text cursor and leave
// the entry alone. In a one-line box the same keys move between entries.
TEST_F(MainWindowViewsTest, CommentBoxesKeepTheirMovingKeysOtherBoxesTheCommands)
{
    QList<TPhoneBookEntry> entries;
    for (const char *name : {"Adams", "Brown", "Clark"})
        entries << entryWith({{FieldId::LastName, name},
                              {FieldId::Comment, "one\r\ntwo\r\nthree"},
                              {FieldId::CieComment, "four\r\nfive\r\nsix"}});
    start({"telvane", writeBook("b.kxd", entries)});
    // Shown and made active so that key clicks reach the focused widget and the window's
    // shortcuts.
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Starting on the middle entry lets every navigation key change the position visibly.
    trigger(Cmd::BookNext);
    ASSERT_EQ(position(), "Entry 2 of 3");

    struct Case
    {
        const char *what;
        QKeyCombination key;
        bool fromEnd;  // the cursor starts at the text's end, else at its start
        bool toStart;  // it must go to the start (Ctrl+Home) or towards it (Page Up)
        bool wholeWay; // to the very start or end
    };
    // Each case starts the cursor where its key can still move it: keys towards the start begin at
    // the end, and keys towards the end begin at 0.
    const Case memoCases[] = {
        {"Ctrl+Home", QKeyCombination(Qt::ControlModifier, Qt::Key_Home), true, true, true},
        {"Ctrl+End", QKeyCombination(Qt::ControlModifier, Qt::Key_End), false, false, true},
        {"Page Down", QKeyCombination(Qt::Key_PageDown), false, false, false},
        {"Page Up", QKeyCombination(Qt::Key_PageUp), true, true, false},
    };
    for (const char *memoName : {"ebxKXComment", "ebxKXCieComment"}) {
        // The personal comment is on the Personal view and the company comment is on the Business
        // view; the memo has to be on the shown view to take focus.
        window->editor()->showView(QByteArray(memoName) == "ebxKXComment" ? EntryEditor::Personal
                                                                          : EntryEditor::Business);
        auto *memo = control<EditorPageMemo>(memoName);
        const int end = static_cast<int>(memo->toPlainText().size());
        for (const Case &c : memoCases) {
            SCOPED_TRACE(std::string(memoName) + " " + c.what);
            memo->setFocus();
            QTextCursor cursor = memo->textCursor();
            const int before = c.fromEnd ? end : 0;
            cursor.setPosition(before);
            memo->setTextCursor(cursor);
            QTest::keyClick(memo, c.key.key(), c.key.keyboardModifiers());
            const int after = memo->textCursor().position();
            // Page keys only have to move in the right direction, since the distance depends on
            // the box's height.
            if (c.wholeWay)
                EXPECT_EQ(after, c.toStart ? 0 : end);
            else
                EXPECT_TRUE(c.toStart ? after < before : after > before) << before << " -> " << after;
            // The entry has not changed, so the memo kept the key away from the window's
            // navigation commands.
            EXPECT_EQ(position(), "Entry 2 of 3");
        }
    }

    // In a one-line box the same keys are the window's commands.
    window->editor()->showView(EntryEditor::Personal);
    QLineEdit *town = control("ebxKXTown");
    // Cases run in order, each from where the previous one left off: Ctrl+End goes from 2 to 3,
    // Ctrl+Home to 1, Page Down to 2, Page Up back to 1.
    const struct
    {
        QKeyCombination key;
        const char *position;
    } commandCases[] = {
        {QKeyCombination(Qt::ControlModifier, Qt::Key_End), "Entry 3 of 3"},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_Home), "Entry 1 of 3"},
        {QKeyCombination(Qt::Key_PageDown), "Entry 2 of 3"},
        {QKeyCombination(Qt::Key_PageUp), "Entry 1 of 3"},
    };
    for (const auto &c : commandCases) {
        town->setFocus();
        QTest::keyClick(town, c.key.key(), c.key.keyboardModifiers());
        EXPECT_EQ(position(), c.position);
    }
}

// Pasting keeps only date characters, both through the pop-up menu command and through Ctrl+V, and
// the filtered text reaches the stored entry.
TEST_F(MainWindowViewsTest, PasteIntoTheBirthdayBoxKeepsOnlyDateCharacters)
{
    start({"telvane", writeBook("b.kxd", {entryWith({{FieldId::LastName, "Brown"}})})});
    window->show();
    QApplication::setActiveWindow(window.get());
    QLineEdit *birthday = control("ebxKXBirthday");
    const struct
    {
        const char *what;
        std::function<void(MainWindowViewsTest &)> paste;
    } cases[] = {
        {"pop-up menu", [](MainWindowViewsTest &t) { t.trigger(Cmd::PopupPaste); }},
        {"keyboard", [birthday](MainWindowViewsTest &) { QTest::keyClick(birthday, Qt::Key_V, Qt::ControlModifier); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        birthday->clear();
        birthday->setFocus();
        // The paste must land in the birthday box, so the test stops if focus went anywhere else.
        ASSERT_EQ(QApplication::focusWidget(), birthday);
        // Letters and the space are dropped and digits and slashes kept, so "1a2/0b3/19 60"
        // becomes "12/03/1960".
        QGuiApplication::clipboard()->setText(QStringLiteral("1a2/0b3/19 60"));
        c.paste(*this);
        EXPECT_EQ(birthday->text(), "12/03/1960");
        // Checks the entry in the book, not just the box, so the filtered text went through the
        // field's edit path.
        EXPECT_EQ(window->session().book().current()->Birthday.text(), "12/03/1960");
    }
}

// Long texts in the name, title, profession and company fields must never make the window or its
// boxes grow, on any view.
TEST_F(MainWindowViewsTest, LongTextsNeverWidenTheWindow)
{
    const QString longText = QString(80, QLatin1Char('W'));
    const QString book = writeBook(
        "b.kxd", {entryWith({{FieldId::LastName, "Short"}, {FieldId::FirstName, "S"}, {FieldId::CieName, "Co"}}),
                  entryWith({{FieldId::LastName, "W" + longText.left(79)},
                             {FieldId::FirstName, longText},
                             {FieldId::Title, longText},
                             {FieldId::Profession, longText},
                             {FieldId::CieName, longText}})});
    // Started with no book, so designSize is the size before any entry text is laid out.
    start();
    settle();
    const QSize designSize = window->size(); // with no book open
    dialogs.fileNames.push_back(book);
    trigger(Cmd::FileOpen);
    window->editor()->showView(EntryEditor::Business);
    settle();
    // Opening a book with short texts must already leave the size unchanged.
    EXPECT_EQ(window->size(), designSize);
    const int boxWidth = control("ebxKXCieName")->width();
    // A lower bound, so that the later equality compares a real box width.
    ASSERT_GT(boxWidth, 100);

    trigger(Cmd::BookNext); // the entry with the long texts
    ASSERT_EQ(window->session().book().current()->Title.text(), longText);
    for (int view : {EntryEditor::Personal, EntryEditor::Supplementary, EntryEditor::Business}) {
        SCOPED_TRACE(view);
        window->editor()->showView(view);
        settle();
        EXPECT_EQ(window->size(), designSize);
        // The minimum size hint must also fit, so a later layout pass cannot force the window
        // wider.
        EXPECT_LE(window->minimumSizeHint().width(), designSize.width());
    }
    EXPECT_EQ(control("ebxKXCieName")->width(), boxWidth);
    // The texts are whole, only their painting is cut.
    EXPECT_EQ(control<QLabel>("lblKXBusTitle")->text(), longText);

    // Back on the short entry, the size is still the design size after the long texts are gone.
    trigger(Cmd::BookPrevious);
    settle();
    EXPECT_EQ(window->size(), designSize);
}

// startPosition places an 800×600 window on the given screen rectangle from the saved left and
// top. The first four cases lie inside their rectangle and come back unchanged. A saved top of 0
// above a rectangle starting at 30 comes back at 31. A left of 900 with width 800 would reach
// 1700, past 1280, so it becomes 1280-800-3 = 477.
TEST_F(MainWindowViewsTest, SavedPositionComesBackWhereItWasRecorded)
{
    settings.record.WinSavePos = 1;
    const QSize size(800, 600);
    const struct
    {
        const char *what;
        QRect screen;
        QPoint saved;
        QPoint expected;
    } cases[] = {
        {"plain screen", {0, 0, 1280, 1024}, {200, 150}, {200, 150}},
        {"panel on top", {0, 30, 1280, 994}, {200, 150}, {200, 150}},
        {"panel on the left", {48, 0, 1232, 1024}, {300, 100}, {300, 100}},
        {"screen right of another", {1280, 0, 1280, 1024}, {1500, 100}, {1500, 100}},
        {"under the top panel", {0, 30, 1280, 994}, {200, 0}, {200, 31}},
        {"past the right edge", {0, 30, 1280, 994}, {900, 100}, {1280 - 800 - 3, 100}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        settings.record.WinLeft = c.saved.x();
        settings.record.WinTop = c.saved.y();
        EXPECT_EQ(TMainWindow::startPosition(settings, size, c.screen), c.expected);
    }
}

TEST_F(MainWindowViewsTest, OptionsOkMinimisesOrRestoresTheDialer)
{
    // Names differ only in case. Both "kdialer" and "KDIALER" expect only window 8 to be acted on,
    // so the match ignores case and takes a single window, not 9 as well.
    windows.windows = {{7, QStringLiteral("Other")}, {8, QStringLiteral("KDialer")}, {9, QStringLiteral("kdialer")}};
    const struct
    {
        const char *what;
        const char *dialerName;
        bool hide;
        bool ok;
        QList<WindowDirectory::WindowId> minimised;
        QList<WindowDirectory::WindowId> restored;
    } cases[] = {
        {"hide", "kdialer", true, true, {8}, {}},
        {"restore", "KDIALER", false, true, {}, {8}},
        {"cancel leaves it", "kdialer", true, false, {}, {}},
        {"no name, no window", "", true, true, {}, {}},
    };
    // One window for all cases; only the settings change between them.
    start();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so each case sees only the calls it caused.
        windows.minimised.clear();
        windows.restored.clear();
        settings.record.PhoneDialerName.setText(QString::fromLatin1(c.dialerName));
        settings.record.HidePhDialer = c.hide;
        const char *button = c.ok ? "btnOk" : "btnCancel";
        // The Options dialog is modal, so trigger() blocks in its event loop. This zero-delay
        // timer runs inside that loop and presses OK or Cancel, or closes the form if the button
        // is not found, so the test cannot hang.
        QTimer::singleShot(0, [button] {
            QWidget *form = QApplication::activeModalWidget();
            if (auto *press = form ? form->findChild<QPushButton *>(QString::fromLatin1(button)) : nullptr)
                press->click();
            else if (form)
                form->close();
        });
        trigger(Cmd::ToolsOptions);
        // Compared as vectors: Qt's own list comparison hands memcmp a null pointer for an empty list.
        const auto asVector = [](const QList<WindowDirectory::WindowId> &ids) {
            return std::vector<WindowDirectory::WindowId>(ids.begin(), ids.end());
        };
        EXPECT_EQ(asVector(windows.minimised), asVector(c.minimised));
        EXPECT_EQ(asVector(windows.restored), asVector(c.restored));
    }
}

} // namespace
