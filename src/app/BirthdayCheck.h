#pragma once

#include "app/BirthdaySettings.h"
#include "support/DateFormat.h"

#include <QDate>
#include <QString>
#include <functional>

class EntryList;
struct TPhoneBookEntry;

// The birthday reminder: one pass over the open book in its current order that announces
// every birthday due today or within the chosen number of days, once per entry until its
// BirthdayAnnounced flag is cleared. Setting that flag is not a change of the book.
class BirthdayCheck
{
public:
    // Runs before each entry so that the window can process pending events.
    using Hook = std::function<void()>;

    static inline const QString Heading = QStringLiteral("There are the following birthdays:");
    // Window used by "Check birthdays" when the reminder is switched off.
    static constexpr qint32 CommandDaysBefore = 3;

    struct Result
    {
        // One CR LF line per announced entry; empty when there is nothing to show.
        QString message;
        // The book was replaced or reordered during the hook; the walk stopped there and
        // `message` holds the entries announced before.
        bool interrupted = false;

        bool isEmpty() const { return message.isEmpty(); }
        // Heading, a blank line, then the message.
        QString fullText() const;
    };

    // One tick of the reminder timer. `list` must outlive the call; the hook may change it.
    static Result tick(EntryList &list, const BirthdaySettings &settings, QDate today,
                       const DateFormat &format = DateText::userFormat(), const Hook &betweenEntries = {});

    // Tools > Check birthdays: announces again every due birthday, with the reminder forced on
    // (3 days when it was off) and today's birthdays included; `settings` is restored afterwards.
    static Result checkNow(EntryList &list, BirthdaySettings &settings, QDate today,
                           const DateFormat &format = DateText::userFormat(), const Hook &betweenEntries = {});

    // The line announcing one entry, or empty when it is not due or its birthday is unreadable.
    static QString lineFor(const TPhoneBookEntry &entry, const BirthdaySettings &settings, QDate today,
                           const DateFormat &format);
};
