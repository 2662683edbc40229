/*
 * Checks the texts a call is built from and the dialer that places it. DialCommand::calledParty
 * builds the called-party text, and DialString adds prefixes and the pager call-back to a number.
 * PhoneDialer is given settings plus a fake telephony, an activity log and two callbacks; it asks
 * for a prefix when told to, then logs and requests the call. The last test ties the command table
 * to the entry fields whose action is Dial.
 */
#include "app/ActivityLog.h"
#include "comm/DialCommand.h"
#include "comm/DialString.h"
#include "comm/PhoneDialer.h"
#include "common/EntryBuilder.h"
#include "platform/TelephonyFake.h"
#include "prefs/TProgramSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Party = DialCommand::Party;

TEST(Dialing, CalledPartyTexts)
{
    struct Case
    {
        const char *what;
        QString company, last, first;
        Party party;
        QString expected;
    };
    // In the person form an empty last name still leaves its blank (" Jo"), while the company form
    // adds " - " only between a company and a non-empty name.
    const Case cases[] = {
        {"person", "Acme", "Smith", "Jo", Party::Person, "Smith Jo"},
        {"person without first name", "", "Smith", "", Party::Person, "Smith"},
        {"first name only keeps the leading blank", "", "", "Jo", Party::Person, " Jo"},
        {"company and person", "Acme", "Smith", "Jo", Party::CompanyAndPerson, "Acme - Smith Jo"},
        {"company only", "Acme", "", "", Party::CompanyAndPerson, "Acme"},
        {"company and last name", "Acme", "Smith", "", Party::CompanyAndPerson, "Acme - Smith"},
        {"company and first name", "Acme", "", "Jo", Party::CompanyAndPerson, "Acme - Jo"},
        {"no company, no names", "", "", "", Party::CompanyAndPerson, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const TPhoneBookEntry e =
            entryWith({{FieldId::CieName, c.company}, {FieldId::LastName, c.last}, {FieldId::FirstName, c.first}});
        EXPECT_EQ(DialCommand::calledParty(e, c.party), c.expected);
    }
}

TEST(Dialing, PrefixesAndPagerCallBack)
{
    struct Case
    {
        const char *what;
        bool prefixOn;
        bool pagerOn;
        int delay;
        QString pagerPhone;
        QString chosen;
        QString pager;
        QString expected; // the pager number as dialed
    };
    // The dialed string is built in this order: the general prefix 9 when DialPrefixActive is set,
    // the chosen prefix, the number, pause commas, then the call-back number. A delay of 5 or 4
    // gives two commas and 1 gives none; an empty call-back number adds nothing even with the
    // pager on.
    const Case cases[] = {
        {"nothing added", false, false, 5, "555-0000", "", "123", "123"},
        {"general prefix then chosen prefix", true, false, 5, "", "*70", "123", "9*70123"},
        {"chosen prefix alone", false, false, 5, "", "1", "123", "1123"},
        {"five seconds give two commas", false, true, 5, "555-0000", "", "123", "123,,555-0000"},
        {"one second gives none", false, true, 1, "555-0000", "", "123", "123555-0000"},
        {"no call-back number", false, true, 6, "", "", "123", "123"},
        {"everything", true, true, 4, "777", "#", "123", "9#123,,777"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TProgramSettings s = TProgramSettings::defaults();
        s.DialPrefixActive = c.prefixOn;
        // The general prefix is always 9 here, so only DialPrefixActive decides whether it
        // appears.
        s.DialPrefix.setText(u"9");
        s.PagerActive = c.pagerOn;
        s.PagerDelay = c.delay;
        s.PagerPhone.setText(c.pagerPhone);
        // pagerNumber appends the call-back part first, and numberToDial then puts the prefixes in
        // front.
        EXPECT_EQ(DialString::numberToDial(s, c.chosen, DialString::pagerNumber(s, c.pager)), c.expected);
    }
}

class DialerTest : public ::testing::Test
{
protected:
    // The log gets a fixed user and clock, and the chooser, prefix and pager start off so each
    // test switches on only what it checks.
    DialerTest() : m_log(m_dir.filePath("calls.log"), "ann", [] { return QDateTime({2024, 5, 6}, {7, 8, 9}); })
    {
        m_settings.ShowDialPrefixes = 0;
        m_settings.DialPrefixActive = 0;
        m_settings.PagerActive = 0;
    }

    // A new dialer on each call sees m_settings as the test last set them. The callbacks count
    // closings and chooser showings, and the chooser answers m_chosen, where nullopt acts as
    // Cancel.
    PhoneDialer dialer()
    {
        return PhoneDialer(m_settings, {m_phone, m_log, [this] { ++m_dialerClosed; },
                                        [this]() -> std::optional<QString> {
                                            ++m_chooserShown;
                                            return m_chosen;
                                        }});
    }

    QString logText() const
    {
        QFile f(m_log.fileName());
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    QTemporaryDir m_dir;
    TProgramSettings m_settings = TProgramSettings::defaults();
    TelephonyFake m_phone;
    ActivityLog m_log;
    int m_dialerClosed = 0;
    int m_chooserShown = 0;
    std::optional<QString> m_chosen;
};

TEST_F(DialerTest, ACallIsLoggedThenRequestedWithTheFourTexts)
{
    m_settings.ShowDialPrefixes = 1;
    // The chooser's "0" goes straight before the stored number, whose brackets and blanks are
    // kept.
    m_chosen = QStringLiteral("0");
    const TPhoneBookEntry e =
        entryWith({{FieldId::LastName, "Smith"}, {FieldId::CiePhone, "(514) 555-0199"}, {FieldId::CieName, "Acme"}});
    EXPECT_TRUE(dialer().dial(*DialCommand::byActionName(u"itmDialCiePhone"), e));
    ASSERT_EQ(m_phone.calls.size(), 1);
    EXPECT_EQ(m_phone.calls[0].destination, "0(514) 555-0199");
    EXPECT_EQ(m_phone.calls[0].application, "Quenz Telvane Pro 97");
    EXPECT_EQ(m_phone.calls[0].calledParty, "Acme - Smith");
    EXPECT_EQ(m_phone.calls[0].comment, "");
    // One dial closes the dialer once and shows the chooser once.
    EXPECT_EQ(m_dialerClosed, 1);
    EXPECT_EQ(m_chooserShown, 1);
    EXPECT_TRUE(logText().endsWith("made a phone call to: 0(514) 555-0199 (Acme - Smith)\r\n"))
        << logText().toStdString();
}

TEST_F(DialerTest, NothingIsDialedOrLogged)
{
    struct Case
    {
        const char *what;
        const char *command;
        QString number;
        bool chooser;
    };
    const Case cases[] = {
        {"an empty number", "itmDialPhone1", "", false},
        {"a cancelled chooser", "itmDialPhone1", "555", true},
        {"a fax command", "itmDialFax", "555", false},
        {"an empty pager with a call-back number set", "itmDialPager", "", false},
    };
    // Call-back 777 is set to show that it alone does not make an empty pager number worth
    // dialing.
    m_settings.PagerActive = 1;
    m_settings.PagerPhone.setText(u"777");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        m_settings.ShowDialPrefixes = c.chooser;
        const DialCommand &command = *DialCommand::byActionName(QString::fromLatin1(c.command));
        // The entry fills only the field the command dials.
        const TPhoneBookEntry e = entryWith({{command.number, c.number}});
        EXPECT_FALSE(dialer().dial(command, e));
    }
    // None of the four cases reached the phone or the log.
    EXPECT_TRUE(m_phone.calls.isEmpty());
    EXPECT_EQ(logText(), "");
}

TEST(DialCommands, EachNumberButtonHasItsCommand)
{
    // There are eight commands, and forField returns one exactly for the fields whose action is
    // Dial.
    EXPECT_EQ(DialCommand::all().size(), 8u);
    for (const EntryField &f : EntryFields::all()) {
        const DialCommand *command = DialCommand::forField(f.id);
        EXPECT_EQ(command != nullptr, f.action == EntryField::Action::Dial) << f.name;
    }
    EXPECT_TRUE(DialCommand::byActionName(u"itmDialCieFax")->isFax());
    EXPECT_EQ(DialCommand::byActionName(u"itmDialPager")->number, FieldId::Pager);
}

} // namespace
