/*
 * Tests the vCard reader, importer and exporter inside the process. fillBook builds a book whose
 * 3.0 and 4.0 forms are stored files, and the golden tests check both directions against them.
 * importBytes runs the reader, then converts each card with entryFromCard into one Summary and one
 * set of default preferences; exported writes a book to memory. expectSameEntry compares entries
 * field by field, slot by slot and flag by flag. It is used for round trips of full and blank
 * entries and for cards shaped like those of phones, webmail and desktop programs. Other tests
 * cover charsets, broken files and stray line breaks.
 */
#include "common/EntryBuilder.h"
#include "core/EntryList.h"
#include "core/SortKeys.h"
#include "exchange/VCardExport.h"
#include "exchange/VCardImport.h"
#include "exchange/VCardReader.h"
#include "prefs/TBookPreferences.h"
#include "support/DateFormat.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Data files come from a folder fixed at build time. A file that cannot be opened yields
// "<missing>", which fails any comparison.
QByteArray readData(const char *name)
{
    QFile file(QStringLiteral(TELVANE_VCARD_DATA "/") + QLatin1StringView(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Flags are given counted from 1 and stored counted from 0, so {1, 8} sets indexes 0 and 7.
void setFlags(TPhoneBookEntry &e, std::initializer_list<int> flags)
{
    for (int flag : flags)
        e.setFlag(flag - 1, true);
}

// The book of book-3.0.vcf and book-4.0.vcf: a slot gap, a second phone without the first,
// a birthday not in its plain form and one that is no date, an unnamed flag, a company-only
// entry, characters to escape and a comment long enough to fold inside an accented letter.
void fillBook(EntryList &book)
{
    TPhoneBookEntry roy = entryWith({{FieldId::LastName, u"Roy"_s},
                                     {FieldId::FirstName, u"Jean"_s},
                                     {FieldId::Street1, u"12 rue Main"_s},
                                     {FieldId::Street2, u"App. 3"_s},
                                     {FieldId::Town, u"Montréal"_s},
                                     {FieldId::PostalCode, u"H2X 1Y4"_s},
                                     {FieldId::Province, u"Québec"_s},
                                     {FieldId::Country, u"Canada"_s},
                                     {FieldId::Phone1, u"555-0101"_s},
                                     {FieldId::Fax, u"555-0102"_s},
                                     {FieldId::Cellular, u"555-0103"_s},
                                     {FieldId::EMail, u"jean@roy.example"_s},
                                     {FieldId::WebSite, u"http://roy.example/?a=1;b=2"_s},
                                     {FieldId::Birthday, u"04/05/1970"_s},
                                     {FieldId::Comment, u"Line one\r\nLine two, with a comma"_s},
                                     {FieldId::CieName, u"Acme; Inc."_s},
                                     {FieldId::Title, u"Dr."_s},
                                     {FieldId::Profession, u"Engineer"_s}});
    // Address slot 2 is filled while slot 1 stays empty. Export and import must keep that gap.
    roy.EMail[2].setText(u"j.roy@home.example");
    roy.Sex = 1;
    setFlags(roy, {1, 8});
    // Zed has Phone2 without Phone1, a birthday in the short 4/5/70 form, company fields, and a
    // comment with an accented letter long enough to be folded.
    TPhoneBookEntry zed = entryWith(
        {{FieldId::LastName, u"Zed"_s},
         {FieldId::Phone2, u"555-0200"_s},
         {FieldId::WorkPhone, u"555-0201"_s},
         {FieldId::Pager, u"555-0202"_s},
         {FieldId::CiePhone, u"555-0300"_s},
         {FieldId::CieFax, u"555-0301"_s},
         {FieldId::CieStreet1, u"1 Industrial Way"_s},
         {FieldId::CieTown, u"Laval"_s},
         {FieldId::CieEMail, u"sales@zed.example"_s},
         {FieldId::CieWebSite, u"http://zed.example"_s},
         {FieldId::Birthday, u"4/5/70"_s},
         {FieldId::Comment,
          u"Meetings at the station every Tuesday; then a quick lunch at the café, near the clock.\r\nKeys: under the mat"_s},
         {FieldId::CieComment, u"Open 9-5"_s}});
    zed.Sex = 2;
    setFlags(zed, {4});
    TPhoneBookEntry nameless = entryWith({{FieldId::CieName, u"Nameless Co"_s}, {FieldId::Birthday, u"someday"_s}});
    nameless.Sex = 0;
    // Appended out of order; the sort gives the order the stored files list the cards in.
    for (const TPhoneBookEntry &e : {zed, roy, nameless})
        book.append(e);
    book.sortBy(SortKeys::LastName);
}

// Everything an entry holds but the reserved area and the two transient flags.
void expectSameEntry(const TPhoneBookEntry &expected, const TPhoneBookEntry &actual)
{
    for (const EntryField &field : EntryFields::all())
        EXPECT_EQ(EntryFields::text(actual, field.id).toStdString(), EntryFields::text(expected, field.id).toStdString())
            << field.name;
    // Address slots are compared from index 1. Messages number them from 1, so index 1 is reported
    // as slot 2.
    for (int slot = 1; slot < TPhoneBookEntry::AddressSlots; ++slot) {
        EXPECT_EQ(actual.EMail[slot].text().toStdString(), expected.EMail[slot].text().toStdString()) << "EMail slot " << slot + 1;
        EXPECT_EQ(actual.WebSite[slot].text(), expected.WebSite[slot].text()) << "WebSite slot " << slot + 1;
        EXPECT_EQ(actual.CieEMail[slot].text(), expected.CieEMail[slot].text()) << "CieEMail slot " << slot + 1;
        EXPECT_EQ(actual.CieWebSite[slot].text(), expected.CieWebSite[slot].text()) << "CieWebSite slot " << slot + 1;
    }
    for (int flag = 0; flag < TPhoneBookEntry::UserFlagCount; ++flag)
        EXPECT_EQ(actual.flag(flag), expected.flag(flag)) << "flag " << flag + 1;
    EXPECT_EQ(actual.Sex, expected.Sex);
}

// Holds what one import produces. prefs starts from defaults so a card's new category can take an
// unnamed flag, and a test can read that flag's name back.
struct Imported
{
    std::vector<TPhoneBookEntry> entries;
    VCardImport::Summary summary;
    TBookPreferences prefs = TBookPreferences::defaults({});
};

// The reader's skips go into the summary first, and entryFromCard adds its counts to the same
// summary. Every card the reader returns becomes one entry, in file order.
Imported importBytes(const QByteArray &bytes)
{
    Imported result;
    const VCardReader::Result read = VCardReader::read(bytes);
    result.summary.skipped = read.skipped;
    for (const VCardCard &card : read.cards)
        result.entries.push_back(VCardImport::entryFromCard(card, result.prefs, result.summary));
    return result;
}

// Writes with default preferences into memory and returns the whole file as bytes.
QByteArray exported(const EntryList &book, VCardExport::Version version)
{
    const TBookPreferences prefs = TBookPreferences::defaults({});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    VCardExport::write(buffer, book, version, prefs);
    return buffer.data();
}

class VCardTest : public ::testing::Test
{
protected:
    // Set before every test because import and export read the process-wide user date format.
    void SetUp() override { DateText::setUserFormat(DateFormat::fromStoredText(u"/MM/DD/YYYY")); }
};

struct Golden
{
    VCardExport::Version version;
    const char *file;
};

// Both golden tests run once for each Golden value listed in INSTANTIATE_TEST_SUITE_P below.
class VCardGoldenTest : public VCardTest, public ::testing::WithParamInterface<Golden>
{
};

TEST_P(VCardGoldenTest, BookIsWrittenAsTheFile)
{
    EntryList book;
    fillBook(book);
    // The bytes must match exactly, including line ends and folding.
    EXPECT_EQ(exported(book, GetParam().version), readData(GetParam().file));
}

TEST_P(VCardGoldenTest, FileIsReadAsTheBook)
{
    EntryList book;
    fillBook(book);
    // The book is read from index 1, so its entry i+1 is matched with card i. No field may have
    // characters replaced and no card may be skipped.
    const Imported imported = importBytes(readData(GetParam().file));
    ASSERT_EQ(imported.entries.size(), 3u);
    for (int i = 0; i < 3; ++i)
        expectSameEntry(*book.at(i + 1), imported.entries[static_cast<size_t>(i)]);
    EXPECT_EQ(imported.summary.changedFields, 0);
    EXPECT_TRUE(imported.summary.skipped.empty());
}

INSTANTIATE_TEST_SUITE_P(Versions, VCardGoldenTest,
                         ::testing::Values(Golden{VCardExport::Version::V3, "book-3.0.vcf"},
                                           Golden{VCardExport::Version::V4, "book-4.0.vcf"}));

// Every field at its full width, every slot and every flag, with the characters vCard escapes.
TEST_F(VCardTest, EveryFieldSurvivesExportAndImport)
{
    TPhoneBookEntry full = TPhoneBookEntry::blank();
    int n = 0;
    for (const EntryField &field : EntryFields::all()) {
        QString value = QStringLiteral("%1 é,;\\:%2 ").arg(QLatin1StringView(field.name)).arg(++n);
        if (field.id == FieldId::Birthday)
            value = u"12/31/1999"_s;
        else if (field.kind == EntryField::Kind::Text)
            value += u"\r\nsecond line"_s;
        // Values are padded to the field's full width, so a value cut or lengthened on the way
        // shows up. For the third field, n is 3 and the padding letter is 'a' + 3 % 26 = 'd'. A
        // value already at or past the width is left as it is.
        while (value.size() < field.width)
            value += QChar(u'a' + n % 26);
        EntryFields::setText(full, field.id, value);
    }
    for (int slot = 1; slot < TPhoneBookEntry::AddressSlots; ++slot) {
        full.EMail[slot].setText(QStringLiteral("home%1@example.org").arg(slot));
        full.WebSite[slot].setText(QStringLiteral("http://home.example/%1").arg(slot));
        full.CieEMail[slot].setText(QStringLiteral("work%1@example.org").arg(slot));
        full.CieWebSite[slot].setText(QStringLiteral("http://work.example/%1").arg(slot));
    }
    for (int flag = 0; flag < TPhoneBookEntry::UserFlagCount; ++flag)
        full.setFlag(flag, true);
    // Five Sex values, including 77, must each survive both versions unchanged. Each value gets a
    // fresh one-entry book.
    for (const qint32 sex : {1, 2, 3, 0, 77}) {
        full.Sex = sex;
        EntryList book;
        book.append(full);
        book.sortBy(SortKeys::LastName);
        for (const auto version : {VCardExport::Version::V3, VCardExport::Version::V4}) {
            const Imported imported = importBytes(exported(book, version));
            ASSERT_EQ(imported.entries.size(), 1u);
            expectSameEntry(full, imported.entries.front());
        }
    }
}

TEST_F(VCardTest, BlankEntryComesBackBlank)
{
    TPhoneBookEntry blank = TPhoneBookEntry::blank();
    // Sex 3 with no text at all: the card written for it must come back as one entry, not be
    // dropped.
    blank.Sex = 3;
    EntryList book;
    book.append(blank);
    book.sortBy(SortKeys::LastName);
    const Imported imported = importBytes(exported(book, VCardExport::Version::V4));
    ASSERT_EQ(imported.entries.size(), 1u);
    expectSameEntry(blank, imported.entries.front());
}

TEST_F(VCardTest, PhoneStyleCards)
{
    // The file gives two cards and one photo, counted in binaryValues. Neither card is skipped,
    // and both entries are expected with Sex 3.
    const Imported imported = importBytes(readData("phone-2.1.vcf"));
    ASSERT_EQ(imported.entries.size(), 2u);
    const TPhoneBookEntry &e = imported.entries[0];
    TPhoneBookEntry expected = entryWith({{FieldId::LastName, u"Dupré"_s},
                                          {FieldId::FirstName, u"Renée"_s},
                                          {FieldId::Cellular, u"+33612345678"_s},
                                          {FieldId::Phone1, u"0145678900"_s},
                                          {FieldId::WorkPhone, u"0198765432"_s},
                                          {FieldId::CiePhone, u"0111111111"_s},
                                          {FieldId::EMail, u"renee@example.fr"_s},
                                          {FieldId::Street1, u"3 allée des Roses"_s},
                                          {FieldId::Town, u"Lyon"_s},
                                          {FieldId::PostalCode, u"69001"_s},
                                          {FieldId::Country, u"France"_s},
                                          {FieldId::Comment, u"Première ligne\r\nDeuxième ligne"_s}});
    expected.Sex = 3;
    expectSameEntry(expected, e);
    TPhoneBookEntry voicemail = entryWith({{FieldId::FirstName, u"Voicemail"_s}, {FieldId::Phone1, u"123"_s}});
    voicemail.Sex = 3;
    expectSameEntry(voicemail, imported.entries[1]);
    EXPECT_EQ(imported.summary.binaryValues, 1);
    EXPECT_TRUE(imported.summary.skipped.empty());
}

TEST_F(VCardTest, WebmailStyleCard)
{
    const Imported imported = importBytes(readData("webmail-3.0.vcf"));
    ASSERT_EQ(imported.entries.size(), 1u);
    TPhoneBookEntry expected = entryWith({{FieldId::LastName, u"O’Hara"_s},
                                          {FieldId::FirstName, u"Grace"_s},
                                          {FieldId::EMail, u"grace@mail.example"_s},
                                          {FieldId::CieEMail, u"g.ohara@corp.example"_s},
                                          {FieldId::Cellular, u"+1 555 0100"_s},
                                          {FieldId::CieFax, u"+1 555 0199"_s},
                                          {FieldId::CieStreet1, u"500 Market St"_s},
                                          {FieldId::CieStreet2, u"Suite 200"_s},
                                          {FieldId::CieTown, u"San Francisco"_s},
                                          {FieldId::CieProvince, u"CA"_s},
                                          {FieldId::CiePostalCode, u"94105"_s},
                                          {FieldId::CieCountry, u"USA"_s},
                                          {FieldId::CieName, u"Corp Example, Research"_s},
                                          {FieldId::Title, u"Lead ?"_s},
                                          {FieldId::Birthday, u"12/24/1985"_s},
                                          {FieldId::WebSite, u"https://grace.example"_s},
                                          {FieldId::Comment, u"Met at the conference, 2019"_s}});
    // The second webmail address goes into slot index 1 of EMail.
    expected.EMail[1].setText(u"grace.old@mail.example");
    expected.Sex = 3;
    setFlags(expected, {2, 7}); // Family, and the first unnamed flag for the new category
    expectSameEntry(expected, imported.entries.front());
    EXPECT_EQ(imported.prefs.flagName(7), u"myContacts"_s);
    // One field had characters replaced, and changedFields counts it.
    EXPECT_EQ(imported.summary.changedFields, 1);
}

TEST_F(VCardTest, DesktopStyleCard)
{
    // The card's birthday "--0415" has no year and is not accepted as a date. It is kept instead
    // as the repair line at the front of the comment, ahead of the note unfolded from two-space
    // continuation lines. The new category names flag 7.
    const Imported imported = importBytes(readData("desktop-4.0.vcf"));
    ASSERT_EQ(imported.entries.size(), 1u);
    TPhoneBookEntry expected =
        entryWith({{FieldId::LastName, u"Nilsson"_s},
                   {FieldId::FirstName, u"Karl Erik"_s},
                   {FieldId::Title, u"Prof."_s},
                   {FieldId::Phone1, u"+46-8-123-456"_s},
                   {FieldId::Cellular, u"+46-70-555-0000"_s},
                   {FieldId::Street1, u"Storgatan 1"_s},
                   {FieldId::Street2, u"Lgh 1102"_s},
                   {FieldId::Town, u"Stockholm"_s},
                   {FieldId::PostalCode, u"111 22"_s},
                   {FieldId::Country, u"Sweden"_s},
                   {FieldId::EMail, u"karl@example.se"_s},
                   {FieldId::Comment,
                    u"[[ Birthday \"--0415\" is not a valid date format ]]\r\nPrefers e-mail. Folded with two spaces."_s}});
    expected.Sex = 1;
    setFlags(expected, {4, 7});
    expectSameEntry(expected, imported.entries.front());
    EXPECT_EQ(imported.prefs.flagName(7), u"Chess club"_s);
    EXPECT_EQ(imported.summary.binaryValues, 1);
}

TEST_F(VCardTest, WindowsCodePageFileAndCharsets)
{
    // The N line carries no charset, and the expected accented names show the fallback the test
    // name describes. A tel: value loses its scheme. A CHARSET parameter decodes the note, and an
    // unknown charset name still keeps the title's plain text.
    const Imported imported = importBytes("BEGIN:VCARD\r\nN:M\xfcller;J\xf6rg\r\nTEL;TYPE=home:tel:555\r\n"
                                          "NOTE;CHARSET=ISO-8859-15:\xa4 5\r\nTITLE;CHARSET=no-such-set:Chef\r\n"
                                          "END:VCARD\r\n");
    ASSERT_EQ(imported.entries.size(), 1u);
    const TPhoneBookEntry &e = imported.entries.front();
    EXPECT_EQ(e.LastName.text(), u"Müller"_s);
    EXPECT_EQ(e.FirstName.text(), u"Jörg"_s);
    EXPECT_EQ(e.Phone1.text(), u"555"_s);
    EXPECT_EQ(e.Comment.text(), u"€ 5"_s);
    EXPECT_EQ(e.Title.text(), u"Chef"_s);
}

// Each case is one input, the number of cards it must yield, and the lines (from 1) of the skipped
// cards, in order.
struct Hostile
{
    const char *what;
    QByteArray bytes;
    size_t cards;
    std::vector<int> skippedAt;
};

TEST_F(VCardTest, HostileFilesAreReadOrSkippedCardByCard)
{
    const QByteArray good = "BEGIN:VCARD\nFN:Good\nEND:VCARD\n";
    // A cut card is skipped at its BEGIN line. A BEGIN inside an open card skips the open one and
    // reads the inner one. A line without a colon, or over MaxLineBytes, loses its whole card. Bad
    // encodings, invalid UTF-8 and NUL bytes still give a card. An END with no BEGIN is ignored. A
    // final soft break gives no card and one skip. The NUL case passes its length, 28, because the
    // plain C-string constructor stops at the first NUL.
    const std::vector<Hostile> cases = {
        {"unterminated", good + "BEGIN:VCARD\nFN:Cut\n", 1, {4}},
        {"begin inside a card", "BEGIN:VCARD\nFN:A\n" + good, 1, {1}},
        {"line without colon", "BEGIN:VCARD\nFN:A\njunk\nEND:VCARD\n" + good, 1, {1}},
        {"huge line", "BEGIN:VCARD\nNOTE:" + QByteArray(VCardReader::MaxLineBytes + 10, 'x') + "\nEND:VCARD\n" + good,
         1, {1}},
        {"bad quoted-printable", "BEGIN:VCARD\nFN;ENCODING=QUOTED-PRINTABLE:=ZZ=4 x\nEND:VCARD\n" + good, 2, {}},
        {"bad base64", "BEGIN:VCARD\nPHOTO;ENCODING=b:!!!\nEND:VCARD\n", 1, {}},
        {"invalid utf-8", "BEGIN:VCARD\nFN:\xc3\x28\xff\xfe\nEND:VCARD\n", 1, {}},
        {"nul bytes", QByteArray("BEGIN:VCARD\nFN:a\0b\nEND:VCARD\n", 28), 1, {}},
        {"no card", "hello\nworld\n", 0, {}},
        {"empty", "", 0, {}},
        {"end alone", "END:VCARD\n" + good, 1, {}},
        {"soft break at the end", "BEGIN:VCARD\nFN;QUOTED-PRINTABLE:a=", 0, {1}},
        {"unbalanced quote", "BEGIN:VCARD\nTEL;TYPE=\"home:555\nEND:VCARD\n" + good, 1, {1}},
    };
    // Only the line numbers of skips are compared, not their reasons.
    for (const Hostile &c : cases) {
        const Imported imported = importBytes(c.bytes);
        EXPECT_EQ(imported.entries.size(), c.cards) << c.what;
        std::vector<int> lines;
        for (const VCardSkip &skip : imported.summary.skipped)
            lines.push_back(skip.line);
        EXPECT_EQ(lines, c.skippedAt) << c.what;
    }
}

// Line breaks reach one-line fields (an escaped "\n", a lone CR inside a line); written out
// they must not break the card, web addresses included.
TEST_F(VCardTest, StrayLineBreaksInValuesAreWrittenEscaped)
{
    // A lone CR sits inside N and NOTE, and the URL holds both an escaped \n and a CR. Written
    // out, no "\r\r" may appear, and reading the result again must give one card with no skip.
    const Imported imported = importBytes("BEGIN:VCARD\nN:A\rB\nURL:http://a\\nb\rc\nNOTE:x\ry\nEND:VCARD\n");
    ASSERT_EQ(imported.entries.size(), 1u);
    EntryList book;
    book.append(imported.entries.front());
    book.sortBy(SortKeys::LastName);
    const QByteArray written = exported(book, VCardExport::Version::V3);
    EXPECT_FALSE(written.contains("\r\r")) << written.toStdString();
    const Imported again = importBytes(written);
    EXPECT_EQ(again.entries.size(), 1u);
    EXPECT_TRUE(again.summary.skipped.empty());
}

TEST_F(VCardTest, SummaryNamesSkippedCardsAndLeftOutPhotos)
{
    // The text puts each part on its own line, joined by '\n', with no final line end. The count
    // of 2 gives the plural "entries", where a count of 1 elsewhere reads "1 entry".
    VCardImport::Summary summary;
    summary.entries = 2;
    summary.skipped = {{7, u"it has no END:VCARD"_s}};
    summary.binaryValues = 1;
    EXPECT_EQ(summary.text(), u"Imported 2 entries; 0 fields had characters that were replaced.\n"
                              "The card at line 7 was skipped: it has no END:VCARD.\n"
                              "Photos and other binary values are not kept: 1 left out."_s);
}

} // namespace
