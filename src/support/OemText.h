#pragma once

#include <QByteArray>

// Text written by the old DOS program, converted byte by byte to the Windows-1252 bytes the
// records hold. Bytes below 0x80, 0x8B and 0xFF stay; DOS line-drawing and other characters
// without a counterpart become "_".
QByteArray OemToAnsiText(QByteArrayView text);
