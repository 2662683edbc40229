/*
 * Tests ConfigFile, which stores ProgramSettings as a fixed 6456-byte record headed by a
 * length-prefixed version string. A write stores the current version and layout whatever the
 * record held, zeroing two spare bytes and taking fonts from the live font settings. A read
 * accepts the 2.00 to 2.80 layouts, keeps what they hold and defaults the rest. Unknown or short
 * records change nothing and report a PrefsResult code with a message. load is the start-up path:
 * it renames a file it cannot use to .old so that the write at exit leaves it alone, and reading
 * also sets the global accent-folding switch.
 */
#include "prefs/ConfigFile.h"

#include "RawRecord.h"
#include "support/AccentFolding.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Offsets of the stored settings record.
constexpr int DefFileOpen = 11;
constexpr int DefSortType = 2829;
constexpr int PagerPhone = 2856;
constexpr int NoConvAccent = 3219;
constexpr int LabelColor = 3220;
constexpr int SearchIn = 3229;
constexpr int SearchFromBeg = 3268;
constexpr int DialPrefixes = 4193;
constexpr int BDayReminder = 4603;
constexpr int BDayDaysBefore = 4604;
constexpr int BDayToday = 4608;
constexpr int WWWBrowser = 4609;
constexpr int AddressFormat = 5124;
constexpr int CallLogFilename = 5125;
constexpr int CreateBackup = 5637;
constexpr int LabelFont = 5640;
constexpr int HeaderFont = 6184;
// Each stored font takes 272 bytes: the edit box font sits 272 bytes after the label font, and the
// header font 544 after it.
constexpr int FontFace = 4, FontStyle = 260, FontSize = 264, FontColor = 268;

// Serialises into an in-memory buffer and hands back the bytes, so offsets can be checked
// directly.
QByteArray written(const ProgramSettings &s)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(ConfigFile::write(buffer, s).ok());
    return buffer.data();
}

PrefsResult readInto(ProgramSettings &s, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ConfigFile::read(buffer, s);
}

// A changed value in every kind of field, so that "nothing was applied" is visible.
ProgramSettings changedSettings()
{
    ProgramSettings s;
    s.record.DefFileOpen.setBytes("/home/me/work.kxd");
    s.record.QuickOpen[9].setBytes("/tmp/last.kxd");
    s.record.DefSortType = 7;
    s.record.WinLeft = -20;
    s.record.NoConvAccent = 1;
    s.record.SearchIn[28] = 1;
    s.record.SearchSpare[3] = 0x5A;
    s.record.BDayDaysBefore = 30;
    s.record.CallLogFilename.setBytes("calls.log");
    s.record.CreateBackup = 0;
    s.labelFont = {QStringLiteral("Verdana"), 11, LiveFont::Bold | LiveFont::Underline, 0x000080FF};
    s.headerFont.face = QStringLiteral("Tahoma");
    return s;
}

// Compares raw bytes, so padding and spare fields count too.
bool sameRecord(const TProgramSettings &a, const TProgramSettings &b)
{
    return Raw::bytesOf(a) == Raw::bytesOf(b);
}

} // namespace

TEST(ConfigFile, WrittenFileIsTheWholeCurrentRecord)
{
    ProgramSettings s;
    // The version and spare values set here are overwritten by the write, which stores its own
    // version and zeros Spare1 and Spare2.
    s.record.Version.setBytes("2.70");
    s.record.Spare1 = 7;
    s.record.Spare2 = 8;
    s.record.SearchSpare[0] = 0x33;
    s.editBoxFont.points = 10;
    const QByteArray r = written(s);

    ASSERT_EQ(r.size(), 6456);
    // The version is stored as a length byte of 4 followed by the text.
    EXPECT_EQ(r.left(5), QByteArray("\x04"
                                    "2.85"));
    EXPECT_EQ(Raw::byte(r, 3217), 0);    // Spare1
    EXPECT_EQ(Raw::byte(r, 3218), 0);    // Spare2
    EXPECT_EQ(Raw::byte(r, 3258), 0x33); // spare search bytes go out as they are
    // Fonts the caller left untouched go out with their default faces.
    EXPECT_EQ(Raw::string(r, LabelFont + FontFace), QByteArray("MS Sans Serif"));
    EXPECT_EQ(Raw::int32(r, LabelFont + 272 + FontSize), 10u); // from the live edit box font
    EXPECT_EQ(Raw::int32(r, LabelFont + 272 + FontColor), 0x00FF0000u);
    EXPECT_EQ(Raw::string(r, HeaderFont + FontFace), QByteArray("Arial"));
    EXPECT_EQ(Raw::byte(r, HeaderFont + FontStyle), LiveFont::Italic);
}

TEST(ConfigFile, RoundTripKeepsEverything)
{
    const ProgramSettings before = changedSettings();
    ProgramSettings after;
    ASSERT_TRUE(readInto(after, written(before)).ok());
    // What comes back is recordToStore(), the record as a write prepares it, not the raw record
    // the settings held.
    EXPECT_TRUE(sameRecord(after.record, before.recordToStore()));
    EXPECT_EQ(after.labelFont, before.labelFont);
    EXPECT_EQ(after.headerFont, before.headerFont);
    EXPECT_EQ(after.record.Version.text(), QStringLiteral("2.85"));
}

TEST(ConfigFile, EarlierLayoutsKeepWhatTheyHoldAndDefaultTheRest)
{
    const struct
    {
        const char *version;
        int size;
        // held falls short of size where an older file ends in padding: the 2.70 record is 5128
        // bytes, but only 5125 of them are fields.
        int held; // bytes of today's record the layout holds; the rest is padding
        bool birthdays, launchers, logs, fonts;
    } cases[] = {
        {"2.85", 6456, 6456, true, true, true, true},     {"2.80", 5640, 5640, true, true, true, false},
        {"2.70", 5128, 5125, true, true, false, false},   {"2.10", 4612, 4609, true, false, false, false},
        {"2.00", 4604, 4603, false, false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        QByteArray r = Raw::record(c.size, c.version);
        // Fields every layout holds.
        Raw::putString(r, DefFileOpen, "book.kxd");
        Raw::putByte(r, DefSortType, 9);
        Raw::putString(r, PagerPhone, "555-0100");
        Raw::putInt32(r, LabelColor, 0x000000FF);
        Raw::putByte(r, SearchIn, 1);
        Raw::putByte(r, SearchFromBeg, 1);
        Raw::putString(r, DialPrefixes + 9 * 41, "9,");
        // Fields of later layouts, where this one holds them.
        const auto put = [&](int offset, auto &&write) {
            if (offset < c.held)
                write(offset);
        };
        put(BDayReminder, [&](int o) { Raw::putByte(r, o, 0); });
        put(BDayDaysBefore, [&](int o) { Raw::putInt32(r, o, 7); });
        put(BDayToday, [&](int o) { Raw::putByte(r, o, 0); });
        put(WWWBrowser, [&](int o) { Raw::putString(r, o, "firefox"); });
        put(AddressFormat, [&](int o) { Raw::putByte(r, o, 0); });
        put(CallLogFilename, [&](int o) { Raw::putString(r, o, "calls.log"); });
        put(CreateBackup, [&](int o) { Raw::putByte(r, o, 0); });
        put(LabelFont, [&](int o) {
            Raw::putString(r, o + FontFace, "Courier");
            Raw::putInt32(r, o + FontSize, 12);
        });
        // The padding that ends an earlier layout must not leak into the next field.
        for (int i = c.held; i < c.size; ++i)
            Raw::putByte(r, i, 0xEE);

        ProgramSettings s;
        ASSERT_TRUE(readInto(s, r).ok());
        const TProgramSettings &rec = s.record;
        EXPECT_EQ(rec.Version.text(), QStringLiteral("2.85"));
        EXPECT_EQ(rec.DefFileOpen.text(), QStringLiteral("book.kxd"));
        EXPECT_EQ(rec.DefSortType, 9);
        EXPECT_EQ(rec.PagerPhone.text(), QStringLiteral("555-0100"));
        EXPECT_EQ(rec.SearchIn[0], 1);
        EXPECT_EQ(rec.SearchFromBeg, 1);
        EXPECT_EQ(rec.DialPrefixes[9].text(), QStringLiteral("9,"));
        // Fields missing from a layout take defaults: 1 for the birthday options, address format
        // and backup, 1 day before, and empty browser and call log names.
        EXPECT_EQ(rec.BDayReminder, c.birthdays ? 0 : 1);
        EXPECT_EQ(rec.BDayDaysBefore, c.birthdays ? 7 : 1);
        EXPECT_EQ(rec.BDayToday, c.birthdays ? 0 : 1);
        EXPECT_EQ(rec.WWWBrowser.text(), c.launchers ? QStringLiteral("firefox") : QString());
        EXPECT_EQ(rec.AddressFormat, c.launchers ? 0 : 1);
        EXPECT_EQ(rec.CallLogFilename.text(), c.logs ? QStringLiteral("calls.log") : QString());
        EXPECT_TRUE(rec.GeneralLogFilename.isEmpty());
        EXPECT_EQ(rec.CreateBackup, c.logs ? 0 : 1);
        if (c.fonts) {
            EXPECT_EQ(s.labelFont.face, QStringLiteral("Courier"));
            EXPECT_EQ(s.labelFont.points, 12);
        } else {
            // Defaulted, in the label colour the file holds.
            EXPECT_EQ(s.labelFont, (LiveFont{QStringLiteral("MS Sans Serif"), 8, 0, 0x000000FF}));
            EXPECT_EQ(s.headerFont, (LiveFont{QStringLiteral("Arial"), 8, LiveFont::Italic, 0}));
        }
    }
}

TEST(ConfigFile, FilesThatCannotBeUsedChangeNothing)
{
    QByteArray short285 = Raw::record(3000, "2.85");
    Raw::putString(short285, DefFileOpen, "half.kxd");
    // One byte short of the 2.80 size is enough to fail.
    QByteArray short280 = Raw::record(5639, "2.80");
    Raw::putString(short280, DefFileOpen, "half.kxd");
    const struct
    {
        const char *name;
        QByteArray bytes;
        PrefsResult::Code code;
    } cases[] = {
        {"short current", short285, PrefsResult::Code::ReadError},
        {"short 2.80", short280, PrefsResult::Code::ReadError},
        {"1.33", Raw::record(3952, "1.33"), PrefsResult::Code::UnknownLayout},
        {"1.13", Raw::record(3624, "1.13"), PrefsResult::Code::UnknownLayout},
        {"older", Raw::record(8728, "1.00"), PrefsResult::Code::UnknownLayout},
        {"empty", QByteArray(), PrefsResult::Code::UnknownLayout},
        {"length byte only", QByteArray("\x04"), PrefsResult::Code::UnknownLayout},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ProgramSettings s = changedSettings();
        const PrefsResult result = readInto(s, c.bytes);
        EXPECT_EQ(result.code, c.code);
        EXPECT_FALSE(result.message.isEmpty());
        EXPECT_TRUE(sameRecord(s.record, changedSettings().record));
        EXPECT_EQ(s.labelFont, changedSettings().labelFont);
    }

    ProgramSettings s;
    const PrefsResult failed = readInto(s, short285);
    EXPECT_TRUE(failed.message.contains(QStringLiteral("Input/output error")));
    // The message includes how many bytes the file held, here 3000.
    EXPECT_TRUE(failed.message.contains(QStringLiteral("3000")));

    FailingDevice device(Raw::record(100, "2.85"));
    EXPECT_EQ(ConfigFile::read(device, s).code, PrefsResult::Code::ReadError);
    EXPECT_EQ(ConfigFile::write(device, s).code, PrefsResult::Code::WriteError);
}

TEST(ConfigFile, DamagedLengthsAreHeldToTheFieldWidths)
{
    QByteArray r = Raw::record(6456, "2.85");
    // 200 and 255 exceed the 50 characters of PagerPhone and the 40 of a dial prefix; the read
    // caps the lengths, and a later write stores the capped value.
    Raw::putByte(r, PagerPhone, 200);
    Raw::putByte(r, DialPrefixes + 41, 255);
    ProgramSettings s;
    ASSERT_TRUE(readInto(s, r).ok());
    EXPECT_EQ(s.record.PagerPhone.len, 50);
    EXPECT_EQ(s.record.DialPrefixes[1].len, 40);
    EXPECT_EQ(Raw::byte(written(s), PagerPhone), 50);
}

TEST(ConfigFile, LoadingSetsAccentFolding)
{
    // The stored NoConvAccent byte is the inverse of ConvertAccents(): 1 turns folding off. The
    // switch is first set to the opposite of what the file asks for, so only the read can make the
    // check pass.
    for (const int noConvert : {1, 0}) {
        QByteArray r = Raw::record(6456, "2.85");
        Raw::putByte(r, NoConvAccent, static_cast<std::uint8_t>(noConvert));
        ProgramSettings s;
        SetConvertAccents(noConvert == 1);
        ASSERT_TRUE(readInto(s, r).ok());
        EXPECT_EQ(ConvertAccents(), noConvert == 0);
    }
    // Restores the folding switch for the tests that follow.
    SetConvertAccents(true);
}

TEST(ConfigFile, FileOnDisk)
{
    QTemporaryDir dir;
    // FileName is a plain C string, hence QLatin1String.
    const QString path = dir.filePath(QLatin1String(ConfigFile::FileName));
    ProgramSettings s;
    EXPECT_EQ(ConfigFile::readFile(path, s).code, PrefsResult::Code::NotFound);

    const ProgramSettings before = changedSettings();
    ASSERT_TRUE(ConfigFile::writeFile(path, before).ok());
    EXPECT_EQ(QFileInfo(path).size(), 6456);
    ASSERT_TRUE(ConfigFile::readFile(path, s).ok());
    EXPECT_TRUE(sameRecord(s.record, before.recordToStore()));

    const PrefsResult failed = ConfigFile::writeFile(dir.filePath(QStringLiteral("missing/x.cfg")), before);
    EXPECT_EQ(failed.code, PrefsResult::Code::WriteError);
    EXPECT_FALSE(failed.message.isEmpty());

    // A pipe in the file's place is neither waited on nor replaced (the alarm ends a hang).
    ::alarm(30);
    const QString pipe = dir.filePath(QStringLiteral("pipe.cfg"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(ConfigFile::readFile(pipe, s).code, PrefsResult::Code::OpenError);
    EXPECT_EQ(ConfigFile::writeFile(pipe, before).code, PrefsResult::Code::WriteError);
    EXPECT_FALSE(QFileInfo(pipe).isFile());
    ::alarm(0);
}

TEST(ConfigFile, StartUpKeepsAFileItCannotReadBeforeAnythingReplacesIt)
{
    struct Case
    {
        const char *what;
        QByteArray bytes;
        PrefsResult::Code code;
    };
    const Case cases[] = {
        {"layout of its own", Raw::record(3952, "1.33"), PrefsResult::Code::UnknownLayout},
        {"record cut short", Raw::record(6000, "2.85"), PrefsResult::Code::ReadError},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QLatin1String(ConfigFile::FileName));
        Raw::writeFile(path, c.bytes);

        ProgramSettings s = changedSettings();
        bool mustKeep = true;
        // mustKeep starts true to show that load clears it; load renames the unusable file to .old
        // and ends its message with the new path.
        const PrefsResult result = ConfigFile::load(path, s, &mustKeep);
        EXPECT_EQ(result.code, c.code);
        EXPECT_FALSE(mustKeep);
        EXPECT_TRUE(result.message.endsWith("The file is kept as \"" + path + ".old\"."))
            << result.message.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path));
        // The kept file holds exactly the bytes that were there.
        EXPECT_EQ(Raw::readFile(path + ".old"), c.bytes);

        // The settings written at exit make a new file and leave the kept one alone.
        ASSERT_TRUE(ConfigFile::writeFile(path, s).ok());
        EXPECT_EQ(Raw::readFile(path + ".old"), c.bytes);
    }
}

TEST(ConfigFile, StartUpReadsAGoodFileInPlace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(ConfigFile::FileName));
    ProgramSettings s;
    bool mustKeep = true;
    // A missing file is not an error for load: the defaults stand and nothing is renamed.
    EXPECT_TRUE(ConfigFile::load(path, s, &mustKeep).ok()); // no file: the defaults stand
    EXPECT_FALSE(mustKeep);

    ASSERT_TRUE(ConfigFile::writeFile(path, changedSettings()).ok());
    EXPECT_TRUE(ConfigFile::load(path, s, &mustKeep).ok());
    EXPECT_EQ(s.record.DefSortType, 7);
    EXPECT_TRUE(QFileInfo::exists(path));
    // A good file is read where it is, and no .old copy appears.
    EXPECT_FALSE(QFileInfo::exists(path + ".old"));
}
