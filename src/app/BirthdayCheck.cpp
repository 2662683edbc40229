/*
 * Finds entries whose birthday is today or within settings.daysBefore days, and builds one
 * CRLF-ended announcement line for each. tick() walks the sorted index, calls lineFor() for each
 * entry and flags the ones it announces, so later ticks skip them. checkNow() clears every flag,
 * forces the reminder and the on-the-day line, runs tick(), and then restores the caller's
 * settings. A hook run between entries may change the list; tick() stops when the list's structure
 * version moves.
 */
#include "app/BirthdayCheck.h"

#include "core/EntryList.h"

namespace {

const QString LineEnd = QStringLiteral("\r\n");

QString announcement(const TPhoneBookEntry &entry, const QString &lead, int age)
{
    return lead + entry.FirstName.text() + QLatin1Char(' ') + entry.LastName.text() +
           QStringLiteral(" 's birthday is ") + entry.Birthday.text() + QStringLiteral(" (age: ") +
           QString::number(age) + QLatin1Char(')') + LineEnd;
}

QString inDays(qint64 days)
{
    // "DAY" is used only when days is exactly 1; for example, 3 gives "IN 3 DAYS: ".
    return QStringLiteral("IN ") + QString::number(days) +
           (days == 1 ? QStringLiteral(" DAY: ") : QStringLiteral(" DAYS: "));
}

} // namespace

QString BirthdayCheck::Result::fullText() const
{
    return Heading + LineEnd + LineEnd + message;
}

QString BirthdayCheck::lineFor(const TPhoneBookEntry &entry, const BirthdaySettings &settings, QDate today,
                               const DateFormat &format)
{
    if (entry.Birthday.isEmpty())
        return {};
    // An unparsable birthday gives no line rather than an error.
    const std::optional<QDate> born = DateText::parse(entry.Birthday.text(), format, today);
    if (!born)
        return {};
    // For example, with today 30 December 2024 and a birthday of 2 January 1990, nextYear is 2
    // January 2025, 3 days away. With daysBefore of at least 3, that gives "IN 3 DAYS" at age 35,
    // and thisYear is already past.
    const int year = today.year();
    // 29 February has no date in a common year: only the years that have it are looked at.
    const QDate thisYear(year, born->month(), born->day());
    const QDate nextYear(year + 1, born->month(), born->day());

    if (settings.onTheDay && thisYear.isValid() && thisYear == today)
        return announcement(entry, QStringLiteral("TODAY: "), year - born->year());
    // Next year's date first: catches early-January birthdays seen from late December.
    if (nextYear.isValid()) {
        const qint64 days = today.daysTo(nextYear);
        // days >= 1 keeps today itself out of the "IN" lines, so it is announced only when
        // onTheDay is set.
        if (days >= 1 && days <= settings.daysBefore)
            return announcement(entry, inDays(days), year + 1 - born->year());
    }
    if (thisYear.isValid()) {
        const qint64 days = today.daysTo(thisYear);
        if (days >= 1 && days <= settings.daysBefore)
            return announcement(entry, inDays(days), year - born->year());
    }
    return {};
}

BirthdayCheck::Result BirthdayCheck::tick(EntryList &list, const BirthdaySettings &settings, QDate today,
                                          const DateFormat &format, const Hook &betweenEntries)
{
    Result result;
    // The hook may let the user change the settings; this walk keeps the ones it started with.
    const BirthdaySettings used = settings;
    const DateFormat dateFormat = format;
    if (!used.reminder)
        return result;

    // Recorded before the walk, so any change made by the hook can be detected.
    const quint64 version = list.structureVersion();
    for (int position = 1; position <= list.indexSize(); ++position) {
        if (betweenEntries) {
            betweenEntries();
            // Entries may have been freed or moved: positions and pointers are no longer valid.
            if (list.structureVersion() != version) {
                result.interrupted = true;
                break;
            }
        }
        TPhoneBookEntry *entry = list.at(position);
        // The announced flag stops repeated ticks on the same day from announcing the same entry
        // again.
        if (!entry || entry->birthdayAnnounced())
            continue;
        const QString line = lineFor(*entry, used, today, dateFormat);
        if (line.isEmpty())
            continue;
        result.message += line;
        entry->setBirthdayAnnounced(true);
    }
    return result;
}

BirthdayCheck::Result BirthdayCheck::checkNow(EntryList &list, BirthdaySettings &settings, QDate today,
                                              const DateFormat &format, const Hook &betweenEntries)
{
    // Saved before the changes below and copied back at the end, so the caller's settings come out
    // as they went in.
    const BirthdaySettings remembered = settings;
    if (!settings.reminder) {
        settings.reminder = true;
        // CommandDaysBefore is used only when the reminder is off; otherwise the user's own window
        // is kept.
        settings.daysBefore = CommandDaysBefore;
    }
    settings.onTheDay = true;

    // Clearing every flag lets this check announce entries that earlier ticks already reported.
    for (int position = 1; position <= list.indexSize(); ++position) {
        if (TPhoneBookEntry *entry = list.at(position))
            entry->setBirthdayAnnounced(false);
    }
    const Result result = tick(list, settings, today, format, betweenEntries);
    settings = remembered;
    return result;
}
