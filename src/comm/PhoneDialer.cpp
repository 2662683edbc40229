/*
 * Dials a number through the telephony service after an optional choice of prefix, logging each
 * call. The entry overload picks the number and the called party for a dial command, then hands
 * them to the number overload.
 */
#include "comm/PhoneDialer.h"

#include "app/ActivityLog.h"
#include "app/LogMessages.h"
#include "comm/DialString.h"
#include "platform/Telephony.h"
#include "prefs/TProgramSettings.h"

PhoneDialer::PhoneDialer(const TProgramSettings &settings, Services services)
    : m_settings(settings), m_services(std::move(services))
{
}

bool PhoneDialer::dial(const QString &number, const QString &calledParty)
{
    // An empty number is refused before any service is touched.
    if (number.isEmpty())
        return false;
    // Both callbacks are optional and skipped when unset; the dialer window is closed before the
    // prefix prompt appears.
    if (m_services.closeDialerWindow)
        m_services.closeDialerWindow();
    QString prefix;
    if (m_settings.ShowDialPrefixes && m_services.choosePrefix) {
        const std::optional<QString> chosen = m_services.choosePrefix();
        // Cancelling the prefix choice stops here, with no log line and no call.
        if (!chosen)
            return false;
        prefix = *chosen;
    }
    const QString toDial = DialString::numberToDial(m_settings, prefix, number);
    // The log records the full string dialed, general and chosen prefixes included.
    m_services.callLog.add(LogMessages::phoneCall(toDial, calledParty));
    m_services.telephony.requestCall({toDial, ApplicationName, calledParty, QString()});
    return true;
}

bool PhoneDialer::dial(const DialCommand &command, const TPhoneBookEntry &entry)
{
    // Fax commands never dial and return false.
    if (command.isFax())
        return false;
    QString number = EntryFields::text(entry, command.number);
    // An entry without a pager number gets no call, not one to the call-back number alone.
    if (command.number == FieldId::Pager && !number.isEmpty())
        number = DialString::pagerNumber(m_settings, number);
    return dial(number, DialCommand::calledParty(entry, command.party));
}
