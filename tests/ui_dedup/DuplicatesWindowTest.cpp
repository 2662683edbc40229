/*
 * Drives the duplicate-finding dialog through SearchWindowFixture on a book of seven entries. Each
 * dialog DuplicateCommands shows goes to the fixture's answer, and the lambdas in answers work its
 * widgets by object name and return its result. The tests then check the listed groups, what a
 * merge does to the book and the window, undo and redo of the merge, and the message when nothing
 * matches.
 */
#include "SearchWindowFixture.h"
#include "app/ui/StatusPanels.h"
#include "dedup/ui/DuplicateCommands.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace {

// Reads the group list's row texts in display order.
QStringList listed(QDialog &d)
{
    QStringList lines;
    const auto *list = d.findChild<QListWidget *>(u"lbxGroups"_s);
    for (int row = 0; row < list->count(); ++row)
        lines << list->item(row)->text();
    return lines;
}

class DuplicatesWindowTest : public SearchWindowFixture
{
protected:
    using F = FieldId;

    // In last-name order: 1 Bouchard, 2 Côté (the same phone digits), 3 Gagnon, 4 Lapointe,
    // 5 Roy, 6 Roy (the same name), 7 Tremblay (Gagnon's e-mail in another case and slot).
    void SetUp() override
    {
        // Entries are added in this file order, which differs from the last-name order listed
        // above.
        open(
            {entryWith({{F::LastName, u"Roy"_s},
                        {F::FirstName, u"Jean"_s},
                        {F::Town, u"Laval"_s},
                        {F::Phone1, u"555-0101"_s},
                        {F::Comment, u"first"_s}}),
             entryWith({{F::LastName, u"Tremblay"_s}, {F::FirstName, u"Marie"_s}, {F::EMail, u"marie@example.org"_s}}),
             entryWith({{F::LastName, u"Bouchard"_s}, {F::FirstName, u"Paul"_s}, {F::Phone1, u"(514) 555-0199"_s}}),
             entryWith({{F::LastName, u"Lapointe"_s}, {F::FirstName, u"Eve"_s}, {F::Phone1, u"555-0101"_s}}),
             entryWith({{F::LastName, u"Côté"_s}, {F::FirstName, u"Anne"_s}, {F::Cellular, u"514.555.0199"_s}}),
             entryWith({{F::LastName, u"Roy"_s},
                        {F::FirstName, u"Jean"_s},
                        {F::Town, u"Montréal"_s},
                        {F::EMail, u"jean@roy.example"_s},
                        {F::Comment, u"second"_s}}),
             entryWith({{F::LastName, u"Gagnon"_s}, {F::FirstName, u"Luc"_s}, {F::CieEMail, u"MARIE@example.org"_s}})});
        commands = window->findChild<DuplicateCommands *>(u"DuplicateCommands"_s);
        ASSERT_NE(commands, nullptr);
        // Routes every dialog the commands show through the fixture's answer instead of running
        // it.
        commands->setDialogRunner([this](QDialog &d) { return answer(d); });
    }

    DuplicateCommands *commands = nullptr;
};

TEST_F(DuplicatesWindowTest, ListsTheGroupsWithTheirReasons)
{
    QStringList shown;
    answers = {[&](QDialog &d) {
        shown = listed(d);
        return QDialog::Accepted;
    }};
    trigger(Cmd::ToolsFindDuplicates);
    // Roy and Lapointe share 555-0101 but Lapointe's name is another: the Roys join by name,
    // and Lapointe by phone to the first of them.
    EXPECT_EQ(shown, QStringList({u"Paul Bouchard \u2013 2 entries, same phone"_s,
                                  u"Luc Gagnon \u2013 2 entries, same e-mail"_s,
                                  u"Eve Lapointe \u2013 3 entries, same name or phone"_s}));
    // Only finding groups changes nothing in the book.
    EXPECT_EQ(book().count(), 7);
    EXPECT_FALSE(book().isModified());
}

TEST_F(DuplicatesWindowTest, MergeTakesTheChosenValueAndLeavesOneEntry)
{
    QStringList after;
    QString summary;
    answers = {[&](QDialog &d) {
        auto *list = d.findChild<QListWidget *>(u"lbxGroups"_s);
        // Row 2 is the third listed group, Lapointe's, which holds both Roys.
        list->setCurrentRow(2);
        // Lapointe only shares a number: leave her out, which leaves the Roys' town to choose.
        auto *members = d.findChild<QTableWidget *>(u"tblMembers"_s);
        EXPECT_EQ(members->rowCount(), 3);
        EXPECT_EQ(members->item(0, 1)->text(), u"Eve Lapointe"_s);
        // Unchecking Lapointe leaves only the Roys, so she is not merged.
        members->item(0, 0)->setCheckState(Qt::Unchecked);
        auto *merged = d.findChild<QTableWidget *>(u"tblMerged"_s);
        const QList<QComboBox *> choices = merged->findChildren<QComboBox *>();
        // Only the town has two different values among the Roys; single values such as phone and
        // e-mail are taken without a choice.
        EXPECT_EQ(choices.size(), 1);
        auto *town = merged->findChild<QComboBox *>(u"cbxTown"_s);
        if (!town) {
            ADD_FAILURE() << "no choice for the town";
            return QDialog::Rejected;
        }
        EXPECT_EQ(town->count(), 2);
        EXPECT_TRUE(town->itemText(0).startsWith(u"Laval"_s));
        // Index 0 is the first Roy's Laval; index 1 picks Montréal.
        town->setCurrentIndex(1);
        d.findChild<QPushButton *>(u"btnMerge"_s)->click();
        // After the merge the dialog's list is rebuilt, so two groups remain.
        after = listed(d);
        summary = d.findChild<QLabel *>(u"lblSummary"_s)->text();
        return QDialog::Accepted;
    }};
    trigger(Cmd::ToolsFindDuplicates);

    EXPECT_EQ(after.size(), 2);
    EXPECT_EQ(summary, u"2 groups of entries look alike."_s);
    EXPECT_EQ(book().count(), 6);
    EXPECT_TRUE(book().isModified());
    int roys = 0;
    // Positions run from 1 to indexSize in last-name order.
    for (int position = 1; position <= book().indexSize(); ++position)
        roys += book().at(position)->LastName.text() == u"Roy"_s ? 1 : 0;
    EXPECT_EQ(roys, 1);

    // The merged entry is current, in its place in last-name order, and on screen.
    ASSERT_EQ(book().currentPosition(), 5);
    const TPhoneBookEntry &roy = *book().current();
    EXPECT_EQ(roy.Town.text(), u"Montréal"_s);
    EXPECT_EQ(roy.Phone1.text(), u"555-0101"_s);
    EXPECT_EQ(roy.EMail[0].text(), u"jean@roy.example"_s);
    // The comments are joined with CRLF, first entry's text first.
    EXPECT_EQ(roy.Comment.text(), u"first\r\nsecond"_s);
    EXPECT_EQ(book().at(6)->LastName.text(), u"Tremblay"_s);
    EXPECT_EQ(window->findChild<QLineEdit *>(u"ebxKXTown"_s)->text(), u"Montréal"_s);
    EXPECT_EQ(window->panels().text(StatusPanels::Position), book().positionText());
    // The first Roy kept its place in the file.
    EXPECT_EQ(book().chain().front().LastName.text(), u"Roy"_s);
    EXPECT_EQ(book().chain().front().Town.text(), u"Montréal"_s);

    // Edit > Undo takes the whole merge back, Redo does it again.
    const auto royCount = [this] {
        int n = 0;
        for (const TPhoneBookEntry &e : book().chain())
            n += e.LastName.text() == u"Roy"_s ? 1 : 0;
        return n;
    };
    trigger(Cmd::EditUndo);
    EXPECT_EQ(book().count(), 7);
    EXPECT_EQ(royCount(), 2);
    EXPECT_NE(book().chain().front().Town.text(), u"Montréal"_s);
    // Undoing the only change brings the book back to unmodified.
    EXPECT_FALSE(book().isModified());
    trigger(Cmd::EditRedo);
    EXPECT_EQ(book().count(), 6);
    EXPECT_EQ(royCount(), 1);
    EXPECT_EQ(window->findChild<QLineEdit *>(u"ebxKXTown"_s)->text(), u"Montréal"_s);
}

TEST_F(DuplicatesWindowTest, ABookWithoutLookAlikesSaysSo)
{
    // Each change below breaks one match: a new phone for Bouchard, cleared numbers and e-mail,
    // and one Roy renamed.
    book().at(1)->Phone1.setText(u"555-0300"); // Bouchard's own number now
    book().at(2)->Cellular.clear();
    book().at(3)->CieEMail[0].clear();
    book().at(4)->Phone1.clear();
    book().at(5)->LastName.setText(u"Roi");
    book().at(6)->LastName.setText(u"Roy");
    trigger(Cmd::ToolsFindDuplicates);
    // With no match, no dialog is shown; the command reports NoneFound as a message instead.
    EXPECT_TRUE(shownDialogs.isEmpty());
    EXPECT_EQ(dialogs.messages, QStringList{DuplicateCommands::NoneFound});
}

} // namespace
