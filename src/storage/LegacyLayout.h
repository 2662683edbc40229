#pragma once

#include "core/EntryFields.h"
#include "storage/BookVersion.h"
#include "support/DateFormat.h"

#include <QByteArrayView>
#include <optional>
#include <span>

// One stored field of an earlier format and the entry field it becomes.
struct LegacyField
{
    FieldId target;
    int offset;
    int width; // characters
    EntryField::Kind kind;
};

// Everything that sets an earlier phone book format apart from the others.
struct LegacyLayout
{
    enum class BirthdayRule
    {
        HeaderFormat, // read in the writer's format from the header, kept when unreadable
        FixedFormat,  // read in `fixedFormat`, emptied when unreadable
        UserFormat,   // must already be valid in the user's format, emptied when not
    };
    static constexpr int None = -1;

    const char *versionText; // "97221", ..., "dos"
    int recordSize;
    int headerDateFormatOffset; // None: the header gives no date format
    BirthdayRule birthdayRule;
    std::optional<DateFormat> fixedFormat;
    int flagsOffset; // Flag1 to Flag12, or None
    int maleOffset;  // non-zero byte: male; None: no sex field
    bool dosText;    // skip the header unread, convert every text, mark the book converted
    std::span<const LegacyField> fields;
};

namespace LegacyLayouts {

constexpr int DateFormatWidth = 20;
constexpr int UserFlagCount = 12;

const LegacyLayout &v221();
const LegacyLayout &v200();
const LegacyLayout &v113();
const LegacyLayout &v100();
const LegacyLayout &dos();
// The layout of an earlier version; nullptr for the current one and for unreadable files.
const LegacyLayout *forVersion(BookVersion::Kind kind);

} // namespace LegacyLayouts
