/*
 * Checks TKeshEncryption both as a component and through its static encipher and decipher
 * functions. The component is set up through Key, Input, Action and IsRandom and then started with
 * run(). Output is hex text: a seed pair, then one pair per input byte, where each byte is xored
 * with a value built from the key and the previous cipher byte. Also covers encipherPassword,
 * decipherPassword and passwordMatches, which protected books use.
 */
#include "storage/Protection.h"
#include "storage/TKeshEncryption.h"

#include <gtest/gtest.h>

namespace {

// A fixed key, so results can be worked out by hand.
const QString BookKey = QStringLiteral("RovanMistQZ48");

// Byte values 1 through 255, leaving out zero.
QByteArray everyCode()
{
    QByteArray text;
    for (int c = 1; c <= 255; ++c)
        text += static_cast<char>(c);
    return text;
}

} // namespace

TEST(Cipher, FixedSeedEnciphersOneCharacterIntoFourDigits)
{
    TKeshEncryption cipher;
    cipher.Key = BookKey;
    cipher.Input = QStringLiteral("A");
    cipher.run();
    // t = (65 + 6) mod 255 = 71; 'R' (82) xor 71 = 21 = 0x15.
    EXPECT_EQ(cipher.Output(), QStringLiteral("0615"));
}

TEST(Cipher, ModulusIs255AndKeyCycles)
{
    // Key "AB": t1 = (255 + 6) mod 255 = 6, c1 = 'A' xor 6 = 0x47; t2 = (1 + 0x47) = 0x48,
    // c2 = 'B' xor 0x48 = 0x0A; t3 = (2 + 0x0A) = 0x0C, key back to 'A': c3 = 0x41 xor 0x0C = 0x4D.
    EXPECT_EQ(TKeshEncryption::encipher(QByteArray("\xFF\x01\x02"), "AB", 6), QStringLiteral("06470A4D"));
}

TEST(Cipher, EveryTextComesBackForEverySeed)
{
    // Every byte value, three bytes of 0xFF, and a plain 15-character text, each tried under all
    // 256 seeds.
    const QByteArray texts[] = {everyCode(), QByteArray("\xFF\xFF\xFF"), QByteArray("Secret15chars!!")};
    for (const QByteArray &text : texts) {
        for (int seed = 0; seed <= 255; ++seed) {
            const QString hex = TKeshEncryption::encipher(text, BookKey.toLatin1(), seed);
            // Two hex digits for the seed, plus two for each byte.
            ASSERT_EQ(hex.size(), 2 + 2 * text.size());
            ASSERT_EQ(hex.left(2).toInt(nullptr, 16), seed);
            // Hex digits are written in upper case.
            ASSERT_EQ(hex, hex.toUpper());
            ASSERT_EQ(TKeshEncryption::decipher(hex, BookKey.toLatin1()), text) << "seed " << seed;
        }
    }
}

TEST(Cipher, ComponentRoundTripWithRandomSeedAndDefaultKey)
{
    // An empty key falls back to the default key, as the last check of this test shows.
    for (const QString &key : {BookKey, QString()}) {
        TKeshEncryption enc;
        enc.Key = key;
        // With IsRandom the seed is chosen when run() is called, so only the round trip can be
        // checked.
        enc.IsRandom = true;
        enc.Input = QStringLiteral("Pässwörd");
        enc.run();
        TKeshEncryption dec;
        dec.Key = key;
        dec.Action = TKeshEncryption::atDecryption;
        dec.Input = enc.Output();
        dec.run();
        EXPECT_EQ(dec.Output(), QStringLiteral("Pässwörd"));
    }
    EXPECT_EQ(TKeshEncryption::defaultKey().size(), TKeshEncryption::DefaultKeyLength);
    EXPECT_EQ(TKeshEncryption::encipher("abc", {}, 9),
              TKeshEncryption::encipher("abc", TKeshEncryption::defaultKey(), 9));
}

TEST(Cipher, EmptyInputGivesEmptyOutput)
{
    for (auto action : {TKeshEncryption::atEncryption, TKeshEncryption::atDecryption}) {
        TKeshEncryption cipher;
        cipher.Action = action;
        cipher.run();
        EXPECT_TRUE(cipher.Output().isEmpty());
    }
}

TEST(Cipher, BadHexPairTakesThePreviousValue)
{
    const QString good = TKeshEncryption::encipher("xy", BookKey.toLatin1(), 6);
    // A bad third pair reads as the second pair's value.
    const QString bad = good.left(4) + QStringLiteral("ZZ");
    const QString same = good.left(4) + good.mid(2, 2);
    EXPECT_EQ(TKeshEncryption::decipher(bad, BookKey.toLatin1()), TKeshEncryption::decipher(same, BookKey.toLatin1()));
    // decipher accepts lower-case hex as well.
    EXPECT_EQ(TKeshEncryption::decipher(good.toLower(), BookKey.toLatin1()), QByteArray("xy"));
}

TEST(Cipher, MainWindowInstanceRoundTrips)
{
    const QString stored = encipherPassword(QStringLiteral("Hello"));
    // The seed pair plus five pairs for "Hello": 2 + 10 = 12.
    EXPECT_EQ(stored.size(), 12);
    EXPECT_EQ(decipherPassword(stored), QStringLiteral("Hello"));
}

TEST(Password, OnlyLettersAtoZIgnoreCase)
{
    struct Case
    {
        const char16_t *typed;
        const char16_t *expected;
        bool matches;
    } cases[] = {
        {u"secret", u"SeCrEt", true}, {u"abc1", u"ABC1", true}, {u"", u"", true},    {u"abc", u"abcd", false},
        {u"é", u"É", false},          {u"a-b", u"a_b", false},  {u"[", u"{", false}, {u"Straße", u"STRAßE", true},
    };
    // Only ASCII A to Z are folded. é and É differ, and "[" and "{" differ even though their codes
    // are 0x20 apart like a letter pair. ß matches only itself, so "Straße" and "STRAßE" match.
    for (const Case &c : cases)
        EXPECT_EQ(passwordMatches(QStringView(c.typed), QStringView(c.expected)), c.matches)
            << QString::fromUtf16(c.typed).toStdString();
}
