/*
 * Enciphers a byte string into hexadecimal with a chained cipher. Each output byte depends on the
 * plain byte, the previous output byte and the next key byte in a repeating cycle. The first pair
 * carries the seed that starts the chain. decipher walks the chain back, using each enciphered
 * pair as the previous value for the next. run converts Input and Key to Windows-1252 bytes, picks
 * the seed and stores the result; the two password functions wrap run with the main window's fixed
 * key.
 */
#include "storage/TKeshEncryption.h"

#include "support/AnsiText.h"

#include <QRandomGenerator>

namespace {

constexpr int Modulus = 255; // not 256: the original cipher's choice, kept for stored files
constexpr char DefaultKeyText[] = "Mx7qTelvaneW2pR9kZ4b";
constexpr char MainWindowKey[] = "RovanMistQZ48";

static_assert(sizeof DefaultKeyText - 1 == TKeshEncryption::DefaultKeyLength);

// Accepts upper- and lowercase digits, although appendHex writes only uppercase.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// Keeps `value` when the pair is not hexadecimal.
void readPair(QStringView hex, qsizetype at, int &value)
{
    const int high = hexDigit(hex[at]);
    const int low = hexDigit(hex[at + 1]);
    if (high >= 0 && low >= 0)
        value = high * 16 + low;
}

// Writes the low eight bits of `value` as two uppercase digits.
void appendHex(QString &out, int value)
{
    static const char digits[] = "0123456789ABCDEF";
    out += QLatin1Char(digits[(value >> 4) & 0xF]);
    out += QLatin1Char(digits[value & 0xF]);
}

} // namespace

QByteArray TKeshEncryption::defaultKey()
{
    return QByteArray(DefaultKeyText);
}

QString TKeshEncryption::encipher(QByteArrayView plain, QByteArrayView key, int seed)
{
    if (plain.isEmpty())
        return QString();
    // An empty key falls back to the default key in both directions, so they agree.
    const QByteArrayView k = key.isEmpty() ? QByteArrayView(DefaultKeyText) : key;
    QString out;
    out.reserve(2 + 2 * plain.size());
    int prev = seed & 0xFF;
    appendHex(out, prev);
    qsizetype j = 0;
    for (const char ch : plain) {
        // Example with seed 6, plain byte 65 and key byte 16: t = 71 % 255 = 71, and c = 16 ^ 71 =
        // 87, written "57". Then 87 becomes the previous value.
        const int t = (static_cast<unsigned char>(ch) + prev) % Modulus;
        // j runs 1, 2, up to the key length, then starts again at 1; it is one more than the index
        // it reads.
        j = j < k.size() ? j + 1 : 1;
        const int c = static_cast<unsigned char>(k[j - 1]) ^ t;
        appendHex(out, c);
        prev = c;
    }
    return out;
}

QByteArray TKeshEncryption::decipher(QStringView hex, QByteArrayView key)
{
    // Without a seed pair there is no text: an empty or one-digit input deciphers to nothing.
    if (hex.size() < 2)
        return QByteArray();
    const QByteArrayView k = key.isEmpty() ? QByteArrayView(DefaultKeyText) : key;
    int value = 0;
    readPair(hex, 0, value);
    int prev = value;
    QByteArray out;
    out.reserve(hex.size() / 2);
    qsizetype j = 0;
    // A trailing odd digit is ignored.
    for (qsizetype at = 2; at + 1 < hex.size(); at += 2) {
        readPair(hex, at, value);
        j = j < k.size() ? j + 1 : 1;
        const int b = static_cast<unsigned char>(k[j - 1]) ^ value;
        // Undoes the addition modulo 255. With previous value 200 and plain byte 100, t = 300 %
        // 255 = 45; since 45 is not above 200, the result is 45 + 255 - 200 = 100.
        int plain = b > prev ? b - prev : b + Modulus - prev;
        // Residue 0 can only come from the character 255 after a previous value of 255; the
        // plain "b + 255 - prev" rule would give a NUL there and lose the character.
        if (plain == 0)
            plain = Modulus;
        out += static_cast<char>(plain);
        // The chain continues from the enciphered value, as encipher's prev = c does.
        prev = value;
    }
    return out;
}

void TKeshEncryption::run()
{
    const QByteArray key = Ansi::fromQString(Key);
    if (Action == atEncryption) {
        // A random seed is 0 to 255. Otherwise FixedSeed is used, so the same input and key always
        // give the same text.
        const int seed = IsRandom ? static_cast<int>(QRandomGenerator::global()->bounded(256)) : FixedSeed;
        m_output = encipher(Ansi::fromQString(Input), key, seed);
    } else {
        m_output = Ansi::toQString(decipher(Input, key));
    }
}

// Every call draws a new seed, so one password yields different stored texts. decipherPassword
// turns each of them back into the password, because the seed travels in the first pair.
QString encipherPassword(const QString &password)
{
    TKeshEncryption cipher;
    cipher.Key = QString::fromLatin1(MainWindowKey);
    cipher.IsRandom = true;
    cipher.Input = password;
    cipher.Action = TKeshEncryption::atEncryption;
    cipher.run();
    return cipher.Output();
}

QString decipherPassword(const QString &stored)
{
    TKeshEncryption cipher;
    cipher.Key = QString::fromLatin1(MainWindowKey);
    cipher.Input = stored;
    cipher.Action = TKeshEncryption::atDecryption;
    cipher.run();
    return cipher.Output();
}
