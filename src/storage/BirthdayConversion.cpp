/*
 * Converts an entry's birthday text from the file's date format to the user's, or checks it
 * against the user's format. Empty birthdays are left as they are. A birthday that fails to parse
 * gets a fixed note, quoting it, put before the comment, and depending on OnFailure the birthday
 * is then emptied.
 */
#include "storage/BirthdayConversion.h"

#include "support/AnsiText.h"

#include <algorithm>

namespace {

constexpr QByteArrayView LineStart("[[ Birthday \"");
constexpr QByteArrayView Middle("\" is not a ");
constexpr QByteArrayView LineEnd("valid date format ]]");
constexpr QByteArrayView NewLine("\r\n");

// The line is assembled in short strings of these sizes, each cutting what came before.
constexpr int UpToBirthday = 33;
constexpr int UpToMiddle = 44;
constexpr int UpToEnd = 64;
constexpr int WholeLine = 66;

void cut(QByteArray &text, int limit)
{
    if (text.size() > limit)
        text.truncate(limit);
}

BirthdayConversion::Outcome repair(TPhoneBookEntry &entry, BirthdayConversion::OnFailure onFailure)
{
    // The birthday is copied before the note is written and before it may be cleared, so the note
    // quotes the old text.
    const QByteArray birthday = entry.Birthday.bytes().toByteArray();
    BirthdayConversion::prependRepairLine(entry, birthday);
    if (onFailure == BirthdayConversion::OnFailure::EmptyIt)
        entry.Birthday.clear();
    return BirthdayConversion::Outcome::Repaired;
}

} // namespace

namespace BirthdayConversion {

// Each cut caps the line, so a long birthday loses only its own tail. The 13-byte start leaves 20
// bytes for the birthday before the cut at 33; the 11-byte middle, the 20-byte end and CRLF then
// fill it exactly to 44, 64 and 66. A 5-byte birthday gives 13+5+11+20+2 = 51 bytes.
QByteArray repairLine(QByteArrayView birthday)
{
    QByteArray line = LineStart.toByteArray();
    line += birthday;
    cut(line, UpToBirthday);
    line += Middle;
    cut(line, UpToMiddle);
    line += LineEnd;
    cut(line, UpToEnd);
    line += NewLine;
    cut(line, WholeLine);
    return line;
}

void prependRepairLine(TPhoneBookEntry &entry, QByteArrayView birthday)
{
    QByteArray comment = repairLine(birthday);
    // Room is the comment's capacity minus the note, so the old comment loses its end and the note
    // stays whole.
    const qsizetype room = decltype(entry.Comment)::Capacity - comment.size();
    comment += entry.Comment.bytes().first(std::min(room, entry.Comment.bytes().size()));
    entry.Comment.setBytes(comment);
}

Outcome convert(TPhoneBookEntry &entry, const DateFormat &fileFormat, const DateFormat &userFormat, QDate today,
                OnFailure onFailure)
{
    if (entry.Birthday.isEmpty())
        return Outcome::Empty;
    const std::optional<QDate> date = DateText::parse(entry.Birthday.text(), fileFormat, today);
    if (!date)
        return repair(entry, onFailure);
    entry.Birthday.setText(DateText::format(*date, userFormat));
    return Outcome::Converted;
}

Outcome validate(TPhoneBookEntry &entry, const DateFormat &userFormat, QDate today)
{
    if (entry.Birthday.isEmpty())
        return Outcome::Empty;
    // validate always empties a birthday that does not parse in the user's format.
    if (!DateText::parse(entry.Birthday.text(), userFormat, today))
        return repair(entry, OnFailure::EmptyIt);
    return Outcome::Kept;
}

} // namespace BirthdayConversion
