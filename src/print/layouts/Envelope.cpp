/*
 * Builds one envelope page. The constructor sizes the template by format and adds the sender and
 * destination memos. compose fills the memos from the owner's addresses and one entry, as the
 * Options choose, and the const line getters split the memo text back into lines on the same CR LF
 * that compose joins with.
 */
#include "print/layouts/Envelope.h"

#include "print/layouts/TemplateParts.h"

using namespace TemplateParts;

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

QString nameLine(const TPhoneBookEntry &e, bool lastNameFirst)
{
    // No comma on envelopes, and the blank stays when a name is empty.
    return lastNameFirst ? e.LastName.text() + QLatin1Char(' ') + e.FirstName.text()
                         : e.FirstName.text() + QLatin1Char(' ') + e.LastName.text();
}

// Unlike the books' town line, this keeps its separators when parts are empty: format 1 gives
// "town, province code" and any other format "code town province".
QString townLine(const QString &postalCode, const QString &town, const QString &province, int addressFormat)
{
    if (addressFormat == 1)
        return town + QLatin1String(", ") + province + QLatin1Char(' ') + postalCode;
    return postalCode + QLatin1Char(' ') + town + QLatin1Char(' ') + province;
}

void appendIfSet(QStringList &lines, const QString &text)
{
    if (!text.isEmpty())
        lines << text;
}

} // namespace

Envelope::Envelope(int format)
{
    // Any format other than 2 gets the larger envelope's caption, paper size and memo layout.
    const bool second = format == 2;
    m_page.caption = second ? QStringLiteral("Envelope, Format #2") : QStringLiteral("Envelope, Format #1");
    const QSizeF paper = paperInches(format);
    m_page.previewWidth = paper.width();
    m_page.previewHeight = paper.height();
    m_sender = m_page.add(memo(QStringLiteral("sender"), QRect(1, 1, 307, 112), sans(11)));
    m_destination =
        m_page.add(memo(QStringLiteral("destination"), second ? QRect(158, 131, 490, 187) : QRect(323, 176, 490, 187),
                        arial(second ? 16 : 19)));
}

QSizeF Envelope::paperInches(int format)
{
    return format == 2 ? QSizeF(6.375, 3.625) : QSizeF(9.5, 4.125);
}

// Drops empty lines, so blank rows among the owner's lines close up.
QStringList Envelope::senderLines(const QStringList &ownerAddress)
{
    QStringList lines;
    for (const QString &line : ownerAddress)
        appendIfSet(lines, line);
    return lines;
}

// The name, town and country lines are always added, even when empty; only the street lines are
// skipped when blank. Business puts the company name above the person's name.
QStringList Envelope::destinationLines(const TPhoneBookEntry &e, Destination destination, bool lastNameFirst,
                                       int addressFormat)
{
    QStringList lines;
    switch (destination) {
    case Destination::Personal:
        lines << nameLine(e, lastNameFirst);
        appendIfSet(lines, e.Street1.text());
        appendIfSet(lines, e.Street2.text());
        lines << townLine(e.PostalCode.text(), e.Town.text(), e.Province.text(), addressFormat);
        lines << e.Country.text();
        break;
    case Destination::Business:
        lines << e.CieName.text() << nameLine(e, lastNameFirst);
        appendIfSet(lines, e.CieStreet1.text());
        appendIfSet(lines, e.CieStreet2.text());
        lines << townLine(e.CiePostalCode.text(), e.CieTown.text(), e.CieProvince.text(), addressFormat);
        lines << e.CieCountry.text();
        break;
    case Destination::None:
        break;
    }
    return lines;
}

void Envelope::compose(const TPhoneBookEntry &entry, const QStringList &personalAddress,
                       const QStringList &businessAddress, const Options &options)
{
    QStringList sender;
    // Sender::None leaves the list empty, which clears the sender memo.
    if (options.sender == Sender::Personal)
        sender = senderLines(personalAddress);
    else if (options.sender == Sender::Business)
        sender = senderLines(businessAddress);
    m_page.at(m_sender).text = sender.join(kLineBreak);
    m_page.at(m_destination).text =
        destinationLines(entry, options.destination, options.lastNameFirst, options.addressFormat).join(kLineBreak);
}

QStringList Envelope::senderLines() const
{
    const QString text = m_page.at(m_sender).text;
    // An empty memo gives an empty list, where split would give one empty string.
    return text.isEmpty() ? QStringList() : text.split(kLineBreak);
}

QStringList Envelope::destinationLines() const
{
    const QString text = m_page.at(m_destination).text;
    return text.isEmpty() ? QStringList() : text.split(kLineBreak);
}
