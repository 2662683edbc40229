#!/usr/bin/env python3
# Writes the expected export files of the small test book (tests/exchange/ExportGoldenTest.cpp)
# straight from the file rules, independently of the program's writers. Run it from this folder.

E1 = dict(LastName="Roy", FirstName="Jean", Street1="12 rue <Main>", Town="Montr\u00e9al", PostalCode="H2X 1Y4",
          Province="Qu\u00e9bec", Phone1="555-0101", Fax="555-0102", EMail="jean@roy.example",
          WebSite="http://roy.example/?a=1&b=2", Birthday="04/05/1970", Comment="Line one\r\nLine two", Sex=1,
          CieName="Acme Inc.", CieTown="Laval", CieEMail="sales@acme.example")
E2 = dict(LastName="O'Neil", FirstName="Anne-Marie", WebSite="HTTP://", CieName='Smith & "Sons"',
          CieWebSite="http://smith.example", CieTown="Qu\u00e9bec", CieCountry="Canada", Profession="Plumber", Sex=2)
E3 = dict(EMail="nobody@example.org", Title='Dr. "Who"', Comment='He said "hi"', Sex=0)
E4 = dict(Sex=3)
SORTED = [E3, E4, E2, E1]  # by last name; the two without one keep their order

COLUMNS = [  # csv header, text header, field, width
    ("Last Name", "Last Name", "LastName", 80), ("First Name", "First Name", "FirstName", 80),
    ("Street1", "Street1", "Street1", 70), ("Street2", "Street2", "Street2", 70), ("Town", "Town", "Town", 40),
    ("Province", "Province", "Province", 40), ("Postal Code", "Postal Code", "PostalCode", 25),
    ("Country", "Country", "Country", 40), ("Pers Phone 1", "Pers.Phone #1", "Phone1", 50),
    ("Pers Phone 2", "Pers.Phone #2", "Phone2", 50), ("Fax", "Fax", "Fax", 50), ("Work", "Work", "WorkPhone", 50),
    ("Cellular", "Cellular", "Cellular", 50), ("Pager", "Pager", "Pager", 50), ("E-Mail", "E-Mail", "EMail", 100),
    ("Web site", "Web site", "WebSite", 100), ("Birthday", "Birthday", "Birthday", 20),
    ("Comment", "Comment", "Comment", 2048), ("Title", "Title", "Title", 80), ("Sex", "Sex", "Sex", 6),
    ("Profession", "Profession", "Profession", 80), ("Company Name", "Company Name", "CieName", 80),
    ("Company Street1", "Company Street1", "CieStreet1", 70), ("Company Street2", "Company Street2", "CieStreet2", 70),
    ("Company Town", "Company Town", "CieTown", 40), ("Company Province", "Company Province", "CieProvince", 40),
    ("Company Postal Code", "Cmpy P. Code", "CiePostalCode", 25), ("Company Country", "Company Country", "CieCountry", 40),
    ("Company Phone", "Company Phone", "CiePhone", 50), ("Company Fax", "Company Fax", "CieFax", 50),
    ("Company E-Mail", "Company E-Mail", "CieEMail", 100), ("Company Web Site", "Company Web Site", "CieWebSite", 100),
    ("Company Comment", "Company Comment", "CieComment", 2048),
]
CRLF = "\r\n"


def value(e, field):
    if field == "Sex":
        return {1: "Male", 2: "Female"}.get(e["Sex"], "n/a")
    return e.get(field, "")


def save(name, text):
    with open(name, "wb") as f:
        f.write(text.encode("cp1252"))


def csv(headers):
    out = ",".join('"%s"' % c[0] for c in COLUMNS) + CRLF if headers else ""
    for e in SORTED:
        cells = []
        for c in COLUMNS:
            v = "".join(ch for ch in value(e, c[2]) if ord(ch) >= 32).replace('"', '""')[:252]
            cells.append('"%s"' % v if v else "")
        out += ",".join(cells) + CRLF
    return out


def text(headers):
    out = ""
    if headers:
        out += " | ".join(c[1].ljust(c[3]) for c in COLUMNS) + CRLF
        out += "-+-".join("-" * c[3] for c in COLUMNS) + CRLF
    sep = " | " if headers else " "
    for e in SORTED:
        out += "".join(value(e, c[2])[:c[3]].ljust(c[3]) + sep for c in COLUMNS) + CRLF
    return out


save("book.csv", csv(False))
save("book-headers.csv", csv(True))
save("book.txt", text(False))
save("book-headers.txt", text(True))

# Address book for the user "Tester <T&T>": only E3 (personal) and E1 (both cards) have e-mail.
save("book-addressbook.htm", CRLF.join([
    "<!DOCTYPE NETSCAPE-Addressbook-file-1>",
    "<!-- This is an automatically generated file.",
    "It will be read and overwritten.",
    "Do Not Edit! -->",
    "<TITLE>Quenz Telvane Pro 97 Address book</TITLE>",
    "<H1>Tester &lt;T&amp;T&gt;'s Address book (created with Quenz Telvane Pro 97)</H1>",
    "<DL><p>",
    '<DT><A HREF="mailto:nobody@example.org" NICKNAME=""> </A>',
    "<DD>",
    '<DT><A HREF="mailto:jean@roy.example" NICKNAME="JeanRoy">Jean Roy</A>',
    "<DD>Lives in Montr\u00e9al (Qu\u00e9bec). His/her web site is http://roy.example/?a=1&amp;b=2",
    '<DT><A HREF="mailto:sales@acme.example" NICKNAME="AcmeIncJeanRoy">Jean Roy , Work: Acme Inc.</A>',
    "<DD>",
    "</DL><p>",
]) + CRLF)

# Bookmarks: the folder goes after the line that follows the first "<DL>" line.
before = [
    "<!DOCTYPE NETSCAPE-Bookmark-file-1>",
    "<TITLE>Bookmarks for Tester</TITLE>",
    "<H1>Bookmarks for Tester</H1>",
    "",
    "<DL><p>",
    '    <DT><A HREF="http://old.example/">Old link</A>',
    '    <DT><H3 ADD_DATE="1">Old folder</H3>',
    "    <DL><p>",
    '        <DT><A HREF="http://older.example/">Older</A>',
    "    </DL><p>",
    "</DL><p>",
]
with open("bookmarks-before.htm", "wb") as f:
    f.write("\n".join(before).encode("cp1252") + b"\n")
folder = [
    '<DT><H3 ADD_DATE="000000000">My addresses (DO97) (12/13/2026, 1:02:03 AM)</H3>',
    "<DD>Created by Quenz Telvane Pro 97 on 12/13/2026 at 1:02:03 AM",
    "<DL><p>",
    '<DT><A HREF="http://smith.example" ADD_DATE="000000000" LAST_VISIT="0" LAST_MODIFIED="0">'
    "Anne-Marie O'Neil, Work: Smith &amp; &quot;Sons&quot;</A>",
    "<DD>Established in Qu\u00e9bec (Canada).",
    '<DT><A HREF="http://roy.example/?a=1&amp;b=2" ADD_DATE="000000000" LAST_VISIT="0" LAST_MODIFIED="0">'
    "Jean Roy</A>",
    "<DD>Lives in Montr\u00e9al (Qu\u00e9bec). His/her e-mail is jean@roy.example",
    "</DL><p>",
]
save("bookmarks-after.htm", CRLF.join(before[:6] + folder + before[6:]) + CRLF)

# Eudora nicknames: E3 (no name: the address stands in), then E1's two addresses.
B = "\x03"
save("book-nicknames.txt", CRLF.join([
    'alias "nobody@example.org" nobody@example.org,',
    'note "nobody@example.org" He said "hi"',
    'alias "Jean Roy" jean@roy.example,',
    'note "Jean Roy" <fax:555-0102><phone:555-0101><address:12 rue Main' + B + B + "Montr\u00e9al, Qu\u00e9bec, H2X 1Y4" + B
    + "><name:Jean Roy>Line one" + B + B + "Line two",
    'alias "Jean Roy (Acme Inc.)" sales@acme.example,',
    'note "Jean Roy (Acme Inc.)" <address:' + B + B + "Laval, , " + B + "><name:Acme Inc.>",
    "",
]) + CRLF)
