/*
 * Builds a folder of links to the entries' web sites and splices it into an existing HTML bookmark
 * file, keeping the old file as a backup. folder walks the book in index order and adds a personal
 * link, a business link, both or neither for each entry. link escapes each piece into one DT/DD
 * pair. insertFolder splits the old file into lines, finds the first line holding "<DL>" and puts
 * the folder in after that line and the next one. exportTo reads the old file whole and passes the
 * merged bytes and the ".bak" path to ExportFile::write.
 */
#include "exchange/NetscapeBookmarks.h"

#include "core/EntryFields.h"
#include "core/EntryList.h"
#include "exchange/EntryTexts.h"
#include "exchange/HtmlText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Upper bound in bytes for a business link's name; the joined "name, Work: company" text is cut to
// it with left(), so it can end mid-word.
constexpr int kBusinessDisplayName = 249;

QByteArray link(QByteArrayView address, QByteArrayView name, QByteArrayView description)
{
    using HtmlText::escape;
    // Every link gets the same fixed zero dates, so only the folder heading carries the Stamp.
    return "<DT><A HREF=\"" + escape(address) + "\" ADD_DATE=\"000000000\" LAST_VISIT=\"0\" LAST_MODIFIED=\"0\">" +
           escape(name) + "</A>\r\n<DD>" + escape(description) + "\r\n";
}

QByteArray personalLink(const TPhoneBookEntry &e)
{
    using namespace EntryFields;
    // The e-mail sentence is appended only when the entry has an e-mail address; the residence
    // text always comes first.
    QByteArray description = EntryTexts::residence(e);
    if (!bytes(e, FieldId::EMail).isEmpty())
        description += " His/her e-mail is " + bytes(e, FieldId::EMail).toByteArray();
    return link(bytes(e, FieldId::WebSite), EntryTexts::displayName(e), description);
}

// Uses the company's establishment text and e-mail, so the same entry can give two differently
// described links.
QByteArray businessLink(const TPhoneBookEntry &e)
{
    using namespace EntryFields;
    QByteArray description = EntryTexts::establishment(e);
    if (!bytes(e, FieldId::CieEMail).isEmpty())
        description += " Their e-mail is " + bytes(e, FieldId::CieEMail).toByteArray();
    const QByteArray name = EntryTexts::join({EntryTexts::displayName(e), ", Work: ", bytes(e, FieldId::CieName)})
                                .left(kBusinessDisplayName);
    return link(bytes(e, FieldId::CieWebSite), name, description);
}

// Splits at LF and drops one CR just before each LF. For example, "a\r\nb" gives "a" and "b", and
// a final LF adds no empty line. The views point into text, so text must outlive the list.
QList<QByteArrayView> splitLines(QByteArrayView text)
{
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        if (end < 0)
            end = text.size();
        // The end > start test keeps an empty line ("\n" right at start) from reading the byte
        // before the line.
        if (end > start && text[end - 1] == '\r')
            --end;
        lines.append(text.sliced(start, end - start));
        start = next;
    }
    return lines;
}

} // namespace

namespace NetscapeBookmarks {

// Positions run from 1 to indexSize, as EntryList::at is used throughout. An empty book, or one
// with no web sites, still gives the heading and an empty "<DL><p>" list.
QByteArray folder(const EntryList &book, QByteArrayView folderName, const Stamp &stamp)
{
    QByteArray out = "<DT><H3 ADD_DATE=\"000000000\">" + HtmlText::escape(folderName) + " (" + stamp.date + ", " +
                     stamp.time + ")</H3>\r\n";
    out += "<DD>Created by Quenz Telvane Pro 97 on " + stamp.date + " at " + stamp.time + "\r\n";
    out += "<DL><p>\r\n";
    for (int i = 1; i <= book.indexSize(); ++i) {
        const TPhoneBookEntry &entry = *book.at(i);
        // Whether a link is written depends on EntryTexts::isWebSite, not just on the field being
        // non-empty.
        if (EntryTexts::isWebSite(EntryFields::bytes(entry, FieldId::WebSite)))
            out += personalLink(entry);
        if (EntryTexts::isWebSite(EntryFields::bytes(entry, FieldId::CieWebSite)))
            out += businessLink(entry);
    }
    out += "</DL><p>\r\n";
    return out;
}

QByteArray insertFolder(QByteArrayView oldFile, QByteArrayView folder)
{
    const QList<QByteArrayView> lines = splitLines(oldFile);
    qsizetype split = 0;
    while (split < lines.size() && !lines[split].contains("<DL>"))
        ++split;
    split = std::min(split + 2, lines.size()); // the "<DL>" line and the one after it

    QByteArray out;
    // The reserve is only a capacity hint, because turning LF endings into CR LF adds a byte per
    // such line.
    out.reserve(oldFile.size() + folder.size() + lines.size());
    for (qsizetype i = 0; i < split; ++i)
        out += EntryTexts::join({lines[i], "\r\n"});
    out += folder;
    for (qsizetype i = split; i < lines.size(); ++i)
        out += EntryTexts::join({lines[i], "\r\n"});
    return out;
}

// completeBaseName drops only the last suffix. For example, "book.htm" gives "book.bak" and
// "a.b.htm" gives "a.b.bak", both in the same directory.
QString backupPath(const QString &path)
{
    const QFileInfo info(path);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".bak"));
}

// The file must already exist as a regular file; this export never creates one. Both the open and
// the read are checked, and the file is closed before ExportFile::write replaces it.
ExportResult exportTo(const QString &path, const EntryList &book, QByteArrayView folderName, const Stamp &stamp)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return ExportResult::failed(QStringLiteral("Unable to find file:\r\n%1\r\n\r\nExport is aborted.").arg(path));
    QFile old(path);
    if (!old.open(QIODevice::ReadOnly))
        return ExportResult::failed(QStringLiteral("I/O error while reading %1:\r\n%2").arg(path, old.errorString()));
    const QByteArray oldContent = old.readAll();
    if (old.error() != QFileDevice::NoError)
        return ExportResult::failed(QStringLiteral("I/O error while reading %1:\r\n%2").arg(path, old.errorString()));
    old.close();

    // The bookmark file is replaced whole and its old content becomes the backup only then:
    // whatever fails, the old bookmarks stay where they were.
    return ExportFile::write(path, insertFolder(oldContent, folder(book, folderName, stamp)), backupPath(path));
}

} // namespace NetscapeBookmarks
