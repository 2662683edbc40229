#pragma once

#include <QString>

// Placing a voice call: the desktop's dialer performs it, we only hand over the request.
// Nothing comes back; a call that cannot be placed is not reported.
class Telephony
{
public:
    struct CallRequest
    {
        QString destination; // the dial string as assembled, not cleaned
        QString application;
        QString calledParty;
        QString comment;
    };

    virtual ~Telephony() = default;
    virtual void requestCall(const CallRequest &request) = 0;
};
