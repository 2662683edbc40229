/*
 * Builds four entries, gives each a different Sex value (1, 2, 0 and 3), appends them and sorts by
 * last name. Every test using the book therefore sees the same entries in the same order.
 */
#pragma once

#include "common/EntryBuilder.h"
#include "core/EntryList.h"
#include "core/SortKeys.h"

using namespace Qt::StringLiterals;

// The small book of the export files under tests/data/exchange (see golden.py there): quotes,
// markup characters, accented text, a line break, empty fields and missing e-mail addresses.
inline void fillTestBook(EntryList &book)
{
    // Roy fills both personal and company columns, including a web address with ? and & and a
    // comment with a CRLF line break.
    TPhoneBookEntry roy = entryWith({{FieldId::LastName, u"Roy"_s},
                                     {FieldId::FirstName, u"Jean"_s},
                                     {FieldId::Street1, u"12 rue <Main>"_s},
                                     {FieldId::Town, u"Montréal"_s},
                                     {FieldId::PostalCode, u"H2X 1Y4"_s},
                                     {FieldId::Province, u"Québec"_s},
                                     {FieldId::Phone1, u"555-0101"_s},
                                     {FieldId::Fax, u"555-0102"_s},
                                     {FieldId::EMail, u"jean@roy.example"_s},
                                     {FieldId::WebSite, u"http://roy.example/?a=1&b=2"_s},
                                     {FieldId::Birthday, u"04/05/1970"_s},
                                     {FieldId::Comment, u"Line one\r\nLine two"_s},
                                     {FieldId::CieName, u"Acme Inc."_s},
                                     {FieldId::CieTown, u"Laval"_s},
                                     {FieldId::CieEMail, u"sales@acme.example"_s}});
    roy.Sex = 1;
    // Her personal web site is only a scheme while the company site is complete, so exports that
    // skip empty addresses treat the two differently.
    TPhoneBookEntry oneil = entryWith({{FieldId::LastName, u"O'Neil"_s},
                                       {FieldId::FirstName, u"Anne-Marie"_s},
                                       {FieldId::WebSite, u"HTTP://"_s},
                                       {FieldId::CieName, u"Smith & \"Sons\""_s},
                                       {FieldId::CieWebSite, u"http://smith.example"_s},
                                       {FieldId::CieTown, u"Québec"_s},
                                       {FieldId::CieCountry, u"Canada"_s},
                                       {FieldId::Profession, u"Plumber"_s}});
    oneil.Sex = 2;
    // Has no name at all, only an e-mail address, plus a title and a comment with double quotes.
    TPhoneBookEntry nameless = entryWith({{FieldId::EMail, u"nobody@example.org"_s},
                                          {FieldId::Title, u"Dr. \"Who\""_s},
                                          {FieldId::Comment, u"He said \"hi\""_s}});
    nameless.Sex = 0;
    // A blank entry, so every writer must handle a record with no text.
    TPhoneBookEntry empty = TPhoneBookEntry::blank();
    empty.Sex = 3;
    for (const TPhoneBookEntry &e : {roy, oneil, nameless, empty})
        book.append(e);
    // Sorting last fixes the order that golden files and index-based checks rely on. Where the
    // nameless and blank entries land is decided by SortKeys::LastName.
    book.sortBy(SortKeys::LastName);
}
