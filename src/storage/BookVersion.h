#pragma once

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

// What the first bytes of a phone book file say about its format.
struct BookVersion
{
    enum class Kind
    {
        Unreadable,
        LaterVersion,
        Current,
        V221,
        V200,
        V113,
        V100,
        Dos
    };

    static constexpr int ProbeSize = 782; // one record of the smallest format with a header

    Kind kind = Kind::Unreadable;
    QString versionText; // the magic's five version characters, "dos", or empty when unreadable

    // Compares the magic byte by byte with the known ones; a proper prefix is the smaller.
    static BookVersion fromMagic(QByteArrayView magic);
};

// Reads the probe record from the start of the device. A device that cannot be read, or is
// shorter than the probe record, is unreadable.
BookVersion probeBookVersion(QIODevice &device);
