/*
 * Builds and reads stored records as plain byte arrays at given offsets, so tests can check a
 * struct's layout without going through the struct itself. A string is a length byte followed by
 * its text. An int32 is four bytes with the lowest first. A double is copied in host form. None of
 * the helpers check bounds, so the caller must keep every offset and length inside the array.
 * FailingDevice stands in for a file whose reads run out and whose writes fail.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

// Builds and inspects stored records by offset, independently of the structs under test.
namespace Raw {

// The result is size zero bytes, with the version written as a length-prefixed string at offset 0.
inline QByteArray record(int size, QByteArrayView version)
{
    QByteArray r(size, '\0');
    // The length must fit in one byte; the cast keeps only its low eight bits.
    r[0] = static_cast<char>(version.size());
    std::memcpy(r.data() + 1, version.data(), static_cast<size_t>(version.size()));
    return r;
}

inline void putString(QByteArray &r, int offset, QByteArrayView text)
{
    r[offset] = static_cast<char>(text.size());
    std::memcpy(r.data() + offset + 1, text.data(), static_cast<size_t>(text.size()));
}

inline void putByte(QByteArray &r, int offset, std::uint8_t value)
{
    r[offset] = static_cast<char>(value);
}

inline void putInt32(QByteArray &r, int offset, std::uint32_t value)
{
    // Writes the lowest byte first, the order int32 reads back.
    for (int i = 0; i < 4; ++i)
        r[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

inline void putDouble(QByteArray &r, int offset, double value)
{
    std::memcpy(r.data() + offset, &value, sizeof value);
}

inline QByteArray string(const QByteArray &r, int offset)
{
    // The length byte is read unsigned, so 0xFF means 255 bytes; mid stops at the end of the array
    // if the text would run past it.
    return r.mid(offset + 1, static_cast<std::uint8_t>(r[offset]));
}

inline std::uint8_t byte(const QByteArray &r, int offset)
{
    return static_cast<std::uint8_t>(r[offset]);
}

inline std::uint32_t int32(const QByteArray &r, int offset)
{
    std::uint32_t v = 0;
    // Works down from the highest byte, shifting each earlier one up. The byte at offset therefore
    // ends as the low byte: 06 00 00 00 gives 6.
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(r[offset + i]);
    return v;
}

inline double float64(const QByteArray &r, int offset)
{
    double v;
    std::memcpy(&v, r.constData() + offset, sizeof v);
    return v;
}

// Copies sizeof(T) bytes of the object's memory, padding included, so it suits only plainly
// laid-out structs.
template <typename T> QByteArray bytesOf(const T &record)
{
    return QByteArray(reinterpret_cast<const char *>(&record), sizeof record);
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Empty when there is no such file.
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace Raw

// A device that gives its first bytes and then fails every read and every write, as a
// vanished or full disk does.
class FailingDevice : public QIODevice
{
public:
    // Opens itself at once, so a test can use the device without opening it first.
    explicit FailingDevice(QByteArray head = {}) : m_head(std::move(head)) { open(QIODevice::ReadWrite); }
    // A sequential device reports no size and cannot seek, as a pipe does.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 max) override
    {
        // Once every head byte has been served, each further read fails with an error string.
        if (m_served >= m_head.size()) {
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        // Serves as much as the caller asks for, but no more than remains. For example, with a
        // 10-byte head and max 4, reads return 4, 4 and 2 bytes, and the next one fails.
        const qint64 n = std::min<qint64>(max, m_head.size() - m_served);
        std::memcpy(data, m_head.constData() + m_served, static_cast<size_t>(n));
        m_served += n;
        return n;
    }
    // Every write fails, whatever its size.
    qint64 writeData(const char *, qint64) override
    {
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }

private:
    QByteArray m_head;
    // Counts the head bytes already served.
    qint64 m_served = 0;
};
