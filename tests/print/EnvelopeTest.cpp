/*
 * Tests Envelope in two parts. destinationLines builds the address lines for a personal or
 * business destination, in the chosen name order and address format. compose fills the sender and
 * destination lines on an envelope page, whose caption and destination box depend on the format
 * number.
 */
#include "print/layouts/Envelope.h"

#include "common/EntryBuilder.h"

#include <gtest/gtest.h>

namespace {

TPhoneBookEntry sample()
{
    return entryWith({{FieldId::LastName, "Abel"},
                      {FieldId::FirstName, "Ann"},
                      {FieldId::Street1, "1 Main St"},
                      {FieldId::Town, "Springfield"},
                      {FieldId::Province, "IL"},
                      {FieldId::PostalCode, "62701"},
                      {FieldId::Country, "USA"},
                      {FieldId::CieName, "Acme"},
                      {FieldId::CieStreet1, "9 Dock Rd"},
                      {FieldId::CieStreet2, "Unit 4"},
                      {FieldId::CieTown, "Peoria"}});
}

TEST(EnvelopeTest, DestinationLines)
{
    struct Case
    {
        const char *what;
        Envelope::Destination destination;
        bool lastNameFirst;
        int addressFormat;
        QStringList lines;
    };
    // The personal lines join the names with a plain space in both name orders. The business lines
    // put the company first, then the person, two street lines, a town-first town line ("Peoria,"
    // followed by the spaces left by the empty province and postal code), and an empty country.
    const Case cases[] = {
        {"personal, postal code first",
         Envelope::Destination::Personal,
         false,
         0,
         {"Ann Abel", "1 Main St", "62701 Springfield IL", "USA"}},
        {"personal, town first, last name first",
         Envelope::Destination::Personal,
         true,
         1,
         {"Abel Ann", "1 Main St", "Springfield, IL 62701", "USA"}},
        {"business",
         Envelope::Destination::Business,
         false,
         1,
         {"Acme", "Ann Abel", "9 Dock Rd", "Unit 4", "Peoria,  ", ""}},
        {"none", Envelope::Destination::None, false, 0, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Envelope::destinationLines(sample(), c.destination, c.lastNameFirst, c.addressFormat), c.lines)
            << c.what;
    const TPhoneBookEntry nameless = entryWith({{FieldId::FirstName, "Ann"}});
    // With no last name, the last-name-first order leaves a leading space before "Ann".
    EXPECT_EQ(Envelope::destinationLines(nameless, Envelope::Destination::Personal, true, 0).front(), " Ann");
}

TEST(EnvelopeTest, ComposesBothMemos)
{
    Envelope envelope(2);
    // The format number given to the constructor appears in the page caption.
    EXPECT_EQ(envelope.page().caption, "Envelope, Format #2");
    Envelope::Options options;
    options.format = 2;
    options.sender = Envelope::Sender::Business;
    envelope.compose(sample(), {"Me", "Home"}, {"My firm", "", "", "1 Work Way", "", "", "", ""}, options);
    // The empty fields of the business sender are dropped, so only the two filled lines remain.
    EXPECT_EQ(envelope.senderLines(), (QStringList{"My firm", "1 Work Way"}));
    EXPECT_EQ(envelope.destinationLines().size(), 4);
    // These are the destination box's bounds for format 2.
    EXPECT_EQ(envelope.page().control("destination").bounds, QRect(158, 131, 490, 187));
    EXPECT_EQ(envelope.page().control("destination").font.height, 16);

    options.sender = Envelope::Sender::None;
    options.destination = Envelope::Destination::None;
    // Composing again with None for both sides clears the lines left by the earlier compose.
    envelope.compose(sample(), {"Me"}, {}, options);
    EXPECT_TRUE(envelope.senderLines().isEmpty());
    EXPECT_TRUE(envelope.destinationLines().isEmpty());
}

} // namespace
