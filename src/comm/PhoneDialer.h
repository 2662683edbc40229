#pragma once

#include "comm/DialCommand.h"

#include <QString>
#include <functional>
#include <optional>

class ActivityLog;
class Telephony;
struct TProgramSettings;

// Places a call to one of an entry's numbers: the dialer program's window is closed first, a
// prefix may be chosen, the call log gets its line, and the call is requested.
class PhoneDialer
{
public:
    static inline const QString ApplicationName = QStringLiteral("Quenz Telvane Pro 97");

    struct Services
    {
        Telephony &telephony;
        const ActivityLog &callLog;
        // Closes the external dialer's window before each call; may be empty.
        std::function<void()> closeDialerWindow = {};
        // Shown when ShowDialPrefixes is on: the prefix chosen, or nothing when cancelled. It may
        // change the settings it shows (the stored prefixes, ShowDialPrefixes).
        std::function<std::optional<QString>()> choosePrefix = {};
    };

    PhoneDialer(const TProgramSettings &settings, Services services);

    // Returns whether a call was requested: not for an empty number or a cancelled chooser.
    bool dial(const QString &number, const QString &calledParty);
    // A dial command on an entry; the fax commands are not calls and do nothing here.
    bool dial(const DialCommand &command, const TPhoneBookEntry &entry);

private:
    const TProgramSettings &m_settings;
    Services m_services;
};
