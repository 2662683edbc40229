#pragma once

#include <QByteArrayView>

// The version strings at the start of every phone book file (a length-prefixed string[12]).
namespace BookMagic {

constexpr int Length = 12;
constexpr int VersionDigits = 5; // the trailing "97270" and its kind
constexpr QByteArrayView Current("QuenzKX97270");
constexpr QByteArrayView V221("QuenzKX97221");
constexpr QByteArrayView V200("QuenzKX97200");
constexpr QByteArrayView V113("QuenzKX97113");
constexpr QByteArrayView V100("QuenzKX97100");

} // namespace BookMagic
