#pragma once

#include "platform/Telephony.h"

#include <QList>

// Records the call requests it receives, for tests.
class TelephonyFake : public Telephony
{
public:
    QList<CallRequest> calls;
    void requestCall(const CallRequest &request) override { calls.append(request); }
};
