// The phone book preferences dialog: default entry, attributes, envelopes, information, password.
#include "PrefTestHelpers.h"
#include "common/EntryBuilder.h"
#include "common/TypeText.h"
#include "core/EntryList.h"
#include "prefs/TBookPreferences.h"
#include "prefs/ui/KXDPrefInfoPage.h"
#include "prefs/ui/PrefMemoBox.h"
#include "prefs/ui/TKXDPrefForm.h"
#include "storage/Protection.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fixed clock passed to TBookPreferences::defaults, so the defaults of a new book and the dates
// shown from them do not depend on when the test runs.
const QDateTime Now(QDate(2006, 1, 2), QTime(10, 30), Qt::UTC);

// Each test starts from a form built over the fixture's own preferences, protection and book. A
// test can change any of these and call open() again to see how a freshly loaded form shows them.
struct KXDPrefFormFixture : ::testing::Test
{
    // The messages the form shows end up in dialogs.messages, which the password tests compare
    // word for word.
    RecordingDialogs dialogs;
    TBookPreferences prefs = TBookPreferences::defaults(Now);
    Protection protection;
    EntryList book;
    std::unique_ptr<TKXDPrefForm> form;
    // Counts calls of the save callback; Apply is expected to raise it by exactly one per click.
    int saves = 0;

    void SetUp() override { open(); }
    // Replaces the form with a new one and loads it. Changes made to prefs, protection or book
    // before the call therefore show in the new form, while edits in the old form are dropped with
    // it.
    void open()
    {
        form = std::make_unique<TKXDPrefForm>(prefs, protection, book);
        form->setSaveCallback([this] { ++saves; });
        form->loadFromPreferences();
    }
    // Finds a child control by its object name. The tests reach every widget this way, so the
    // object names are part of what the form must keep.
    template <typename T = QWidget> T *get(const QString &name) { return control<T>(*form, name); }
    QAbstractButton *button(const QString &name) { return get<QAbstractButton>(name); }
    QLineEdit *box(const QString &name) { return get<QLineEdit>(name); }
    // Pages are addressed by index: 0 is Information, 1 the first Default Entry page and 3
    // Attributes, matching the caption order checked in PagesAndCaption.
    void turnPage(int page) { get<QTabWidget>(QStringLiteral("tabBookPreferences"))->setCurrentIndex(page); }
};

} // namespace

// The dialog caption begins with a space, and the six tab captions must appear in this order
// because turnPage relies on their indexes.
TEST_F(KXDPrefFormFixture, PagesAndCaption)
{
    EXPECT_EQ(form->windowTitle(), " Phone Book Database Preferences");
    auto *tabs = get<QTabWidget>(QStringLiteral("tabBookPreferences"));
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    EXPECT_EQ(captions, (QStringList{"Information", "Default Entry (1)", "Default Entry (2)", "Attributes", "Printing",
                                     "Envelopes"}));
}

// Each default entry box limits typing to its field's width, and a box filled up to that width
// must be stored whole. For example, the postal code box takes 25 characters and all 25 reach the
// field.
TEST_F(KXDPrefFormFixture, DefaultEntryBoxesAreStoredCutToTheirFields)
{
    struct Case
    {
        FieldId id;
        const char *box;
        int width;
    };
    const Case cases[] = {
        {FieldId::Title, "ebxDefTitle", 80},           {FieldId::LastName, "ebxDefLastName", 80},
        {FieldId::Street2, "ebxDefStreet2", 70},       {FieldId::Province, "ebxDefProvince", 40},
        {FieldId::PostalCode, "ebxDefPostalCode", 25}, {FieldId::Pager, "ebxDefPager", 50},
        {FieldId::EMail, "ebxDefEMail", 100},          {FieldId::Birthday, "ebxDefBirthday", 20},
        {FieldId::CieName, "ebxDefCieName", 80},       {FieldId::CieWebSite, "ebxDefCieWebSite", 100},
        {FieldId::Profession, "ebxDefProfession", 80},
    };
    // Filling every box to its full width checks both sides at once: maxLength matches the width,
    // and storing keeps all of the typed characters.
    for (const Case &c : cases) {
        QLineEdit *edit = box(QString::fromLatin1(c.box));
        EXPECT_EQ(edit->maxLength(), c.width) << c.box;
        edit->setText(QString(c.width, QLatin1Char('x')));
    }
    // The memo's line break is stored as CR LF, so the two typed lines become "line one\r\nline
    // two" in the Comment field.
    get<PrefMemoBox>(QStringLiteral("ebxDefComment"))->setPlainText(QStringLiteral("line one\nline two"));
    form->storeToPreferences();
    for (const Case &c : cases)
        EXPECT_EQ(EntryFields::text(prefs.DefaultEntry, c.id), QString(c.width, QLatin1Char('x'))) << c.box;
    EXPECT_EQ(EntryFields::text(prefs.DefaultEntry, FieldId::Comment), "line one\r\nline two");
    // The web site default of a new book is still there.
    EXPECT_EQ(EntryFields::text(prefs.DefaultEntry, FieldId::WebSite), "http://");
}

// Sex codes 1, 2 and 3 belong to the M, F and n/a buttons. A stored code outside these loads as
// n/a.
TEST_F(KXDPrefFormFixture, SexAndDefaultFlags)
{
    EXPECT_TRUE(button(QStringLiteral("rbDefSexNA"))->isChecked()); // a new book's default is 3
    const std::pair<const char *, int> sexes[] = {{"rbDefSexM", 1}, {"rbDefSexF", 2}, {"rbDefSexNA", 3}};
    for (const auto &[name, code] : sexes) {
        button(QString::fromLatin1(name))->setChecked(true);
        form->storeToPreferences();
        EXPECT_EQ(prefs.DefaultEntry.Sex, code) << name;
    }
    prefs.DefaultEntry.Sex = 77; // damaged: shown as n/a
    open();
    EXPECT_TRUE(button(QStringLiteral("rbDefSexNA"))->isChecked());

    // Check box cbDefFlag2 sets flag index 1, because the boxes are numbered from 1 while the
    // flags are counted from 0.
    button(QStringLiteral("cbDefFlag2"))->setChecked(true);
    form->storeToPreferences();
    EXPECT_TRUE(prefs.DefaultEntry.flag(1));
    EXPECT_FALSE(prefs.DefaultEntry.flag(0));
}

// Flags without a name show as "Undefined" and are disabled. Names edited on the Attributes page
// are taken up by the Default Entry check boxes when the page changes.
TEST_F(KXDPrefFormFixture, DefaultFlagsTakeTheAttributeNamesOnEveryPageChange)
{
    EXPECT_EQ(button(QStringLiteral("cbDefFlag1"))->text(), "Friend");
    // A new book's defaults leave flags 7 to 12 without names.
    for (int flag = 7; flag <= 12; ++flag) {
        QAbstractButton *check = button(QStringLiteral("cbDefFlag%1").arg(flag));
        EXPECT_EQ(check->text(), "Undefined") << flag;
        EXPECT_FALSE(check->isEnabled()) << flag;
    }

    turnPage(3);
    // Clearing name 3 and naming flag 8 covers both directions: a named flag that becomes
    // Undefined and disabled, and an Undefined flag that gains a name and is enabled.
    box(QStringLiteral("ebxFlagName3"))->clear();
    box(QStringLiteral("ebxFlagName8"))->setText(QStringLiteral("Golf"));
    turnPage(1);
    EXPECT_EQ(button(QStringLiteral("cbDefFlag3"))->text(), "Undefined");
    EXPECT_FALSE(button(QStringLiteral("cbDefFlag3"))->isEnabled());
    EXPECT_EQ(button(QStringLiteral("cbDefFlag8"))->text(), "Golf");
    EXPECT_TRUE(button(QStringLiteral("cbDefFlag8"))->isEnabled());

    form->storeToPreferences();
    // FlagNames is indexed from 0 while flagName takes the flag's number from 1, so the cleared
    // name 3 is FlagNames[2].
    EXPECT_TRUE(prefs.FlagNames[2].isEmpty());
    EXPECT_EQ(prefs.flagName(8), "Golf");
    EXPECT_EQ(box(QStringLiteral("ebxFlagName1"))->maxLength(), 15);
}

// The envelope memos show eight lines, starting from the placeholder lines of a new book. Storing
// pads a five-line text to eight with empty lines, and loading shows the same eight lines again.
TEST_F(KXDPrefFormFixture, EnvelopeMemosHoldEightLines)
{
    auto *personal = get<PrefMemoBox>(QStringLiteral("ebxPersAddress"));
    EXPECT_EQ(personal->lines().size(), 8);
    EXPECT_EQ(personal->lines().front(), "Your address line 1 of 8");

    personal->setPlainText(QStringLiteral("a\nb\nc\nd\ne"));
    auto *business = get<PrefMemoBox>(QStringLiteral("ebxBusAddress"));
    business->setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10"));
    form->storeToPreferences();
    const QStringList expected{"a", "b", "c", "d", "e", "", "", ""};
    // AddressLines is the number of stored lines per address; the business memo had ten lines, so
    // only 1 to 8 reach the record.
    for (int i = 0; i < TBookPreferences::AddressLines; ++i) {
        EXPECT_EQ(prefs.PersAddress[i].text(), expected[i]) << i;
        EXPECT_EQ(prefs.BusAddress[i].text(), QString::number(i + 1)) << i; // lines past the eighth dropped
    }

    open();
    EXPECT_EQ(get<PrefMemoBox>(QStringLiteral("ebxPersAddress"))->lines(), expected);
}

TEST_F(KXDPrefFormFixture, FullStoredAddressesSurviveTheTypingLimit)
{
    // Eight full lines are longer than what may be typed; loading and storing must not cut them.
    for (int i = 0; i < TBookPreferences::AddressLines; ++i)
        prefs.PersAddress[i].setText(QString(80, QChar(u'a' + i)));
    // Eight stored lines of 80 characters, plus seven breaks of two characters each, are 654
    // stored characters. That is above the 480 that may be typed, yet loading and storing must
    // keep all 640 letters.
    open();
    form->storeToPreferences();
    for (int i = 0; i < TBookPreferences::AddressLines; ++i)
        EXPECT_EQ(prefs.PersAddress[i].text(), QString(80, QChar(u'a' + i))) << i;
}

// The memo limit is 480 stored characters, and each line break counts as two.
TEST_F(KXDPrefFormFixture, TypingStopsAtTheMemoLimit)
{
    auto *personal = get<PrefMemoBox>(QStringLiteral("ebxPersAddress"));
    personal->setPlainText(QString(500, QLatin1Char('x')));
    EXPECT_EQ(personal->toPlainText().size(), 480);
    // 239 x's, one break counted as 2, and 239 of the 300 y's add up to 480. Typing is cut where
    // the stored length reaches the limit, not at 480 visible characters.
    personal->setPlainText(QString(239, QLatin1Char('x')) + QLatin1Char('\n') + QString(300, QLatin1Char('y')));
    EXPECT_EQ(PrefMemoBox::storedLength(personal->toPlainText()), 480); // the break counts as CR LF
}

// The Information page takes the size from the file on disk and the record count from the book in
// memory. Here 49000 zero bytes and two appended entries give "49000 bytes  (2 records)".
TEST_F(KXDPrefFormFixture, InformationDescribesTheBookFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("friends.kxd"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(49000, '\0'));
    file.close();
    book.setFileName(path);
    book.append(entryWith({{FieldId::LastName, QStringLiteral("Smith")}}));
    book.append(entryWith({{FieldId::LastName, QStringLiteral("Jones")}}));
    open();

    EXPECT_EQ(get<QLabel>(QStringLiteral("lblSize"))->text(), "49000 bytes  (2 records)");
    EXPECT_EQ(get<QLabel>(QStringLiteral("lblFileName"))->text(), "friends.kxd");
    // Both dates must match the fixed clock Now given to the defaults, not the times of the file
    // just written.
    EXPECT_EQ(get<QLabel>(QStringLiteral("lblDateCreated"))->text(), "Monday, January 2, 2006");
    EXPECT_EQ(get<QLabel>(QStringLiteral("lblLastModified"))->text(), "Monday, January 2, 2006");
    const QString location = get<QLabel>(QStringLiteral("lblLocation"))->text();
    EXPECT_TRUE(location.endsWith(QLatin1Char('/'))) << location.toStdString();
    EXPECT_LE(location.size(), 45) << location.toStdString();
    // The exact folder is compared only when it fits in 45 characters; a longer temporary folder
    // is shortened the way shortFolder shows below.
    if (dir.path().size() + 1 <= 45) {
        EXPECT_EQ(location, dir.path() + QLatin1Char('/'));
    }

    // For a file that does not exist the size reads 0 bytes, while the record count still comes
    // from the book in memory.
    book.setFileName(dir.filePath(QStringLiteral("missing.kxd")));
    open();
    EXPECT_EQ(get<QLabel>(QStringLiteral("lblSize"))->text(), "0 bytes  (2 records)");
}

// The folder is cut from the front and its last folders are kept after "...". Here ".../" (4) plus
// "documents/" (10), "phone books/" (12) and "family and friends/" (19) fill exactly 45
// characters, and adding "someone/" would make 53. A short folder is kept whole and only gains the
// trailing slash.
TEST(KXDPrefInfo, LongFoldersKeepTheirLastFolders)
{
    const QString folder = QStringLiteral("/home/someone/documents/phone books/family and friends");
    // The last folders are kept behind "...", within 45 characters.
    EXPECT_EQ(KXDPrefInfoPage::shortFolder(folder, 45),
              QStringLiteral(".../documents/phone books/family and friends/"));
    EXPECT_EQ(KXDPrefInfoPage::shortFolder(QStringLiteral("/srv/books"), 45), QStringLiteral("/srv/books/"));
}

// The password controls follow the loaded protection. Without a password they are unchecked and
// disabled; with one, both boxes show it masked and Confirm is enabled. Loading alone must not
// mark the book modified.
TEST_F(KXDPrefFormFixture, PasswordGroupFollowsTheProtection)
{
    EXPECT_FALSE(button(QStringLiteral("cbPasswordProtect"))->isChecked());
    EXPECT_FALSE(button(QStringLiteral("btnConfirm"))->isEnabled());
    EXPECT_FALSE(box(QStringLiteral("ebxPassword"))->isEnabled());

    protection.set(QStringLiteral("Secret"));
    open();
    EXPECT_TRUE(button(QStringLiteral("cbPasswordProtect"))->isChecked());
    EXPECT_EQ(box(QStringLiteral("ebxPassword"))->text(), "Secret");
    EXPECT_EQ(box(QStringLiteral("ebxVerifyPassword"))->text(), "Secret");
    EXPECT_EQ(box(QStringLiteral("ebxPassword"))->echoMode(), QLineEdit::Password);
    EXPECT_EQ(box(QStringLiteral("ebxPassword"))->maxLength(), 15);
    EXPECT_TRUE(button(QStringLiteral("btnConfirm"))->isEnabled());
    EXPECT_FALSE(book.isModified()); // loading changes nothing
}

// Confirm compares the two boxes without regard to case, and the text of the first box is what
// becomes the password.
TEST_F(KXDPrefFormFixture, ConfirmingEqualPasswordsProtectsTheBook)
{
    button(QStringLiteral("cbPasswordProtect"))->setChecked(true);
    box(QStringLiteral("ebxPassword"))->setText(QStringLiteral("Open Sesame"));
    box(QStringLiteral("ebxVerifyPassword"))->setText(QStringLiteral("open sesame"));
    button(QStringLiteral("btnConfirm"))->click();
    EXPECT_EQ(dialogs.messages, QStringList{"Password has been set. \r\nDo not forget to write it down!\r\n\r\nPlease "
                                            "save your Phone Book to enable this password."});
    EXPECT_TRUE(protection.isProtected);
    EXPECT_EQ(protection.password, "Open Sesame");
    // A change of protection marks the book modified with the reason "Password".
    EXPECT_EQ(book.modifiedPanelText(), "Modified: Password");
}

// A mismatch does not fall back to the old password. It removes the protection, unchecks the box
// and empties both password boxes.
TEST_F(KXDPrefFormFixture, ConfirmingDifferentPasswordsRemovesTheProtection)
{
    protection.set(QStringLiteral("old"));
    open();
    box(QStringLiteral("ebxPassword"))->setText(QStringLiteral("one"));
    box(QStringLiteral("ebxVerifyPassword"))->setText(QStringLiteral("two"));
    button(QStringLiteral("btnConfirm"))->click();
    EXPECT_EQ(dialogs.messages, QStringList{"Passwords do not match. Please enter\r\nit again."});
    EXPECT_FALSE(protection.isProtected);
    EXPECT_TRUE(protection.password.isEmpty());
    EXPECT_FALSE(button(QStringLiteral("cbPasswordProtect"))->isChecked());
    EXPECT_TRUE(box(QStringLiteral("ebxPassword"))->text().isEmpty());
    EXPECT_TRUE(box(QStringLiteral("ebxVerifyPassword"))->text().isEmpty());
    EXPECT_EQ(book.modifiedPanelText(), "Modified: Password");
}

// Unchecking acts at once on the shared Protection object, so reject() has nothing to restore.
TEST_F(KXDPrefFormFixture, ClearingTheCheckBoxRemovesTheProtectionAtOnce)
{
    protection.set(QStringLiteral("old"));
    open();
    button(QStringLiteral("cbPasswordProtect"))->setChecked(false);
    EXPECT_FALSE(protection.isProtected);
    EXPECT_EQ(book.modifiedPanelText(), "Modified: Password");
    EXPECT_FALSE(button(QStringLiteral("btnConfirm"))->isEnabled());
    // Cancelling the dialog does not bring it back.
    form->reject();
    EXPECT_FALSE(protection.isProtected);
}

// Confirming with empty boxes shows the 1 to 15 character rule and changes neither the protection
// nor the book's modified state.
TEST_F(KXDPrefFormFixture, AnEmptyPasswordIsNotSet)
{
    button(QStringLiteral("cbPasswordProtect"))->setChecked(true);
    button(QStringLiteral("btnConfirm"))->click();
    EXPECT_EQ(dialogs.messages, QStringList{"Please enter a password of 1 to 15 characters."});
    EXPECT_FALSE(protection.isProtected);
    EXPECT_FALSE(book.isModified());
}

// Any edit enables Apply. Apply stores into prefs and calls the save callback once, then stays
// disabled until the next edit, here a change to a memo.
TEST_F(KXDPrefFormFixture, ApplyStoresAndWritesThenWaitsForTheNextChange)
{
    EXPECT_FALSE(form->applyEnabled());
    box(QStringLiteral("ebxPhoneBookTitle"))->setText(QStringLiteral("Family"));
    EXPECT_TRUE(form->applyEnabled());
    EXPECT_EQ(box(QStringLiteral("ebxPhoneBookTitle"))->maxLength(), 40);
    button(QStringLiteral("btnApply"))->click();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(prefs.PhoneBookTitle.text(), "Family");
    EXPECT_FALSE(form->applyEnabled());

    get<PrefMemoBox>(QStringLiteral("ebxBusAddress"))->setPlainText(QStringLiteral("x"));
    EXPECT_TRUE(form->applyEnabled());
}

// Cyrillic text is refused in both password boxes whether typed or pasted, while accented Latin
// letters such as ö and ß are accepted. The accepted text is what Confirm stores as the password.
TEST_F(KXDPrefFormFixture, PasswordBoxesRefuseWhatTheBookCannotStoreAndSayWhatProtectionIs)
{
    button(QStringLiteral("cbPasswordProtect"))->setChecked(true);
    for (const char *name : {"ebxPassword", "ebxVerifyPassword"}) {
        QLineEdit *edit = box(QString::fromLatin1(name));
        typeChars(edit, QStringLiteral(u"пароль"));
        pasteText(edit, QStringLiteral(u"секрет"));
        typeChars(edit, QStringLiteral(u"Größe"));
        EXPECT_EQ(edit->text(), QStringLiteral(u"Größe")) << name;
    }
    button(QStringLiteral("btnConfirm"))->click();
    EXPECT_EQ(protection.password, QStringLiteral(u"Größe"));

    // The note must tell the user that protection only keeps this program from opening the book
    // and that the book is not encrypted.
    const QString note = get<QLabel>(QStringLiteral("lblProtectionNote"))->text();
    EXPECT_TRUE(note.contains("keeps this program from opening the phone book"));
    EXPECT_TRUE(note.contains("not encrypted"));
}
