#include "exchange/NetscapeAddressBook.h"

#include "core/EntryFields.h"
#include "core/EntryList.h"
#include "exchange/EntryTexts.h"
#include "exchange/HtmlText.h"

namespace {

constexpr int kPersonalNicknameSource = 160;
constexpr int kBusinessNicknameSource = 240;
constexpr int kBusinessDisplayName = 250;

QByteArray card(QByteArrayView address, QByteArrayView nickname, QByteArrayView displayName, QByteArrayView description)
{
    using HtmlText::escape;
    return "<DT><A HREF=\"mailto:" + escape(address) + "\" NICKNAME=\"" + escape(nickname) + "\">" +
           escape(displayName) + "</A>\r\n<DD>" + escape(description) + "\r\n";
}

} // namespace

namespace NetscapeAddressBook {

QByteArray personalCard(const TPhoneBookEntry &e)
{
    using namespace EntryFields;
    const QByteArray names = EntryTexts::join({bytes(e, FieldId::FirstName), bytes(e, FieldId::LastName)});
    QByteArray description = EntryTexts::residence(e);
    if (!bytes(e, FieldId::WebSite).isEmpty())
        description += " His/her web site is " + bytes(e, FieldId::WebSite).toByteArray();
    return card(bytes(e, FieldId::EMail), EntryTexts::lettersAndDigits(names.left(kPersonalNicknameSource)),
                EntryTexts::displayName(e), description);
}

QByteArray businessCard(const TPhoneBookEntry &e)
{
    using namespace EntryFields;
    const QByteArray names =
        EntryTexts::join({bytes(e, FieldId::CieName), bytes(e, FieldId::FirstName), bytes(e, FieldId::LastName)});
    const QByteArray displayName =
        EntryTexts::join({EntryTexts::displayName(e), " , Work: ", bytes(e, FieldId::CieName)})
            .left(kBusinessDisplayName);
    QByteArray description;
    if (!bytes(e, FieldId::CieWebSite).isEmpty())
        description = "Company's web site is " + bytes(e, FieldId::CieWebSite).toByteArray();
    return card(bytes(e, FieldId::CieEMail), EntryTexts::lettersAndDigits(names.left(kBusinessNicknameSource)),
                displayName, description);
}

void write(QIODevice &out, const EntryList &book, QByteArrayView userName)
{
    out.write("<!DOCTYPE NETSCAPE-Addressbook-file-1>\r\n"
              "<!-- This is an automatically generated file.\r\n"
              "It will be read and overwritten.\r\n"
              "Do Not Edit! -->\r\n"
              "<TITLE>Quenz Telvane Pro 97 Address book</TITLE>\r\n");
    out.write("<H1>" + HtmlText::escape(userName) + "'s Address book (created with Quenz Telvane Pro 97)</H1>\r\n");
    out.write("<DL><p>\r\n");
    for (int i = 1; i <= book.indexSize(); ++i) {
        const TPhoneBookEntry &entry = *book.at(i);
        if (!EntryFields::bytes(entry, FieldId::EMail).isEmpty())
            out.write(personalCard(entry));
        if (!EntryFields::bytes(entry, FieldId::CieEMail).isEmpty())
            out.write(businessCard(entry));
    }
    out.write("</DL><p>\r\n");
}

} // namespace NetscapeAddressBook
