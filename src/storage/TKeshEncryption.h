#pragma once

#include <QByteArray>
#include <QString>

// Enciphers short texts (the stored password of a phone book) into uppercase hexadecimal and
// back. Set Input, Key, IsRandom and Action, call run(), read Output.
class TKeshEncryption
{
public:
    enum TActionType
    {
        atEncryption,
        atDecryption
    };

    static constexpr int FixedSeed = 6;
    static constexpr int DefaultKeyLength = 20;

    QString Input;
    QString Key;
    bool IsRandom = false;
    TActionType Action = atEncryption;

    const QString &Output() const { return m_output; }
    void run();

    // The key used when Key is empty.
    static QByteArray defaultKey();
    // Two hex digits of the seed, then two per character. Characters are Windows-1252 bytes.
    static QString encipher(QByteArrayView plain, QByteArrayView key, int seed);
    // Pairs that are not hexadecimal take the previous pair's value.
    static QByteArray decipher(QStringView hex, QByteArrayView key);

private:
    QString m_output;
};

// The main window's instance: its fixed key, with a random seed for every encipherment.
QString encipherPassword(const QString &password);
QString decipherPassword(const QString &stored);
