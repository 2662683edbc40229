/*
 * Tests FoldAccent and FoldAccents, which replace a fixed set of accented Latin-1 characters with
 * plain letters while the global ConvertAccents flag is on, and leave every other character
 * unchanged. foldingTable lists the expected folds independently of the code under test. The
 * fixture turns the flag on before and after each test, so a test that turns it off cannot affect
 * the next one.
 */
#include "support/AccentFolding.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Latin-1 codes that fold, and their plain letter.
std::map<int, char> foldingTable()
{
    // Only these codes fold. For example, 192 (À), 200 (È) and 216 (Ø) are absent, so they stay as
    // they are.
    std::map<int, char> t = {{163, 'L'}, {199, 'C'}, {201, 'E'}, {209, 'N'}, {214, 'O'},
                             {220, 'U'}, {231, 'c'}, {241, 'n'}, {255, 'y'}};
    for (int c : {196, 197, 198})
        t[c] = 'A';
    for (int c : {224, 225, 226, 228, 229, 230})
        t[c] = 'a';
    for (int c : {233, 234, 235})
        t[c] = 'e';
    for (int c : {236, 237, 238, 239})
        t[c] = 'i';
    for (int c : {242, 243, 244, 246})
        t[c] = 'o';
    for (int c : {249, 250, 251, 252})
        t[c] = 'u';
    return t;
}

class AccentFolding : public ::testing::Test
{
protected:
    void SetUp() override { SetConvertAccents(true); }
    void TearDown() override { SetConvertAccents(true); }
};

} // namespace

TEST_F(AccentFolding, EveryCharacterByTheTable)
{
    const auto table = foldingTable();
    // Also runs past 255 up to 0x17F, checking that no character outside Latin-1 folds.
    for (int code = 0; code < 0x180; ++code) {
        const QChar c(code);
        const auto found = table.find(code);
        const QChar expected = found != table.end() ? QChar(QLatin1Char(found->second)) : c;
        EXPECT_EQ(FoldAccent(c), expected) << "code " << code;
        EXPECT_EQ(FoldAccents(QString(c)), QString(expected)) << "code " << code;
    }
}

TEST_F(AccentFolding, OnlyWhileTheFlagIsOn)
{
    EXPECT_EQ(FoldAccents(u"Émile Ørsted Ærø"), QString::fromUtf16(u"Emile Ørsted Arø"));
    EXPECT_EQ(FoldAccents(u"ÀÈÊãõè"), QString::fromUtf16(u"ÀÈÊãõè"));
    {
        // Turns folding off only for this block. The checks after it show that the flag is on
        // again once the block ends.
        AccentFoldingOff off;
        EXPECT_FALSE(ConvertAccents());
        EXPECT_EQ(FoldAccents(u"Émile"), QString::fromUtf16(u"Émile"));
        for (const auto &[code, plain] : foldingTable())
            EXPECT_EQ(FoldAccent(QChar(code)), QChar(code)) << "code " << code;
    }
    EXPECT_TRUE(ConvertAccents());
    EXPECT_EQ(FoldAccents(u"Émile"), "Emile");
}
