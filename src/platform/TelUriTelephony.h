#pragma once

#include "platform/Telephony.h"

class Shell;

// Calls go to the desktop's handler of "tel:" addresses; when there is none, to a configured
// dialer program that gets the address as its last argument.
class TelUriTelephony : public Telephony
{
public:
    // The fallback is a command line, split once; empty for none.
    TelUriTelephony(Shell &shell, QString fallbackCommand = {});

    void requestCall(const CallRequest &request) override;

    // "tel:" and the dial string with what an address cannot hold percent-encoded; commas
    // (pauses) and the other dial characters stay.
    static QString uriFor(const QString &destination);

private:
    Shell &m_shell;
    QString m_fallbackCommand;
};
