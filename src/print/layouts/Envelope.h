#pragma once

#include "core/TPhoneBookEntry.h"
#include "print/PageTemplate.h"

#include <QSizeF>
#include <QStringList>

// One envelope: the template of the chosen size with the sender and destination memos, and
// the rules that compose their lines.
class Envelope
{
public:
    enum class Sender
    {
        Personal,
        Business,
        None
    };
    enum class Destination
    {
        Personal,
        Business,
        None
    };
    struct Options
    {
        int format = 1; // 1: #10, 4 1/8 x 9 1/2 in; 2: 3 5/8 x 6 3/8 in
        Sender sender = Sender::Personal;
        Destination destination = Destination::Personal;
        bool lastNameFirst = false;
        int addressFormat = 0;
    };
    static constexpr int Margin = 10;
    static inline const QString DocumentTitle = QStringLiteral("Envelope");

    explicit Envelope(int format);

    PageTemplate &page() { return m_page; }
    const PageTemplate &page() const { return m_page; }
    // The envelope's paper in inches, wide side first.
    static QSizeF paperInches(int format);

    // Fills both memos. The owner's addresses are the book's eight lines each.
    void compose(const TPhoneBookEntry &entry, const QStringList &personalAddress, const QStringList &businessAddress,
                 const Options &options);
    QStringList senderLines() const;
    QStringList destinationLines() const;

    static QStringList senderLines(const QStringList &ownerAddress);
    static QStringList destinationLines(const TPhoneBookEntry &entry, Destination destination, bool lastNameFirst,
                                        int addressFormat);

private:
    PageTemplate m_page;
    int m_sender;
    int m_destination;
};
