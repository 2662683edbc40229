#pragma once

#include <QByteArray>

// Converts text stored by the old DOS program into Windows-1252, byte by byte. Bytes below
// 0x80, 0x8B and 0xFF stay as they are; box-drawing and other symbols become '_'.
QByteArray OemToAnsiText(QByteArrayView text);
