/*
 * Parses the print and envelope subcommands, checks every option before the phone book is opened,
 * then prints the book or one entry's envelope into the PDF named by --pdf. split turns the raw
 * arguments into named values plus the single book path. number, flagList and pageRange validate
 * the values. printBook and printEnvelope fill a BookPrint::Setup or Envelope::Options, open the
 * book through CliBook with the optional password, and hand it all to the matching printToPdf.
 * Usage faults return 2 before any file is touched; failures after opening return 1.
 */
#include "cli/PrintCommands.h"

#include "app/BookSession.h"
#include "cli/CliSupport.h"
#include "prefs/ProgramSettings.h"
#include "print/BookPrint.h"
#include "print/EnvelopePrint.h"
#include "print/PrintStyle.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTextStream>
#include <optional>

using namespace CliSupport;

namespace {

const QString kNoAttributes = QStringLiteral("You didn't check any attributes, nothing\r\nwill be printed...");

// values is keyed by option name without the leading dashes; files collects every argument that
// does not start with "--".
struct Arguments
{
    QHash<QString, QString> values;
    QStringList files;
};

// --name VALUE or --name=VALUE for every option the command knows; nullopt on anything else.
std::optional<Arguments> split(const QStringList &args, const QStringList &known)
{
    Arguments parsed;
    // Starts at 2 because args[0] is the program and args[1] the subcommand that run dispatched
    // on.
    for (int i = 2; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (!arg.startsWith(QLatin1String("--"))) {
            parsed.files << arg;
            continue;
        }
        QString name = arg.mid(2);
        QString value;
        // "--pdf=a=b.pdf" splits at the first '=', so a value may hold '='. Without '=' the next
        // argument is taken as the value, even when it starts with "--".
        const qsizetype eq = name.indexOf(QLatin1Char('='));
        if (eq >= 0) {
            value = name.mid(eq + 1);
            name = name.left(eq);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return std::nullopt;
        }
        // Unknown names and repeated options both refuse, so "--style 1 --style=2" is a usage
        // error.
        if (!known.contains(name) || parsed.values.contains(name))
            return std::nullopt;
        parsed.values.insert(name, value);
    }
    // Exactly one book path and a --pdf value are required; zero or two bare arguments refuse.
    if (parsed.files.size() != 1 || !parsed.values.contains(QStringLiteral("pdf")))
        return std::nullopt;
    return parsed;
}

std::optional<int> number(const QString &text)
{
    // At most nine digits keeps toInt inside int range, since 999999999 is below 2^31. Signs,
    // blanks and empty text do not match.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

std::optional<QList<int>> flagList(const QString &text)
{
    QList<int> flags;
    // A blank list yields an empty list rather than an error; printBook reports that later as no
    // attributes checked.
    if (text.trimmed().isEmpty())
        return flags;
    for (const QString &part : text.split(QLatin1Char(','))) {
        const std::optional<int> flag = number(part.trimmed());
        // Parts are trimmed, so "3, 5" passes, but "3,,5" fails on its empty part.
        if (!flag || *flag < 1 || *flag > TPhoneBookEntry::UserFlagCount)
            return std::nullopt;
        flags << *flag;
    }
    return flags;
}

// "A-B", "A", "A-" or "-B": the options dialog's From and To boxes (empty is 0).
std::optional<PageSelection> pageRange(const QString &text)
{
    // Traces: "2-5" gives 2 to 5. "3" has no dash part, so To is "3". "3-" has an empty To, giving
    // 0, the last page. "-4" has an empty From, which is 0. Empty text and "-" alone also match
    // the pattern, so the next line refuses them.
    static const QRegularExpression range(QStringLiteral("^([0-9]{0,9})(-([0-9]{0,9}))?$"));
    const QRegularExpressionMatch m = range.match(text);
    if (!m.hasMatch() || text.isEmpty() || text == QLatin1String("-"))
        return std::nullopt;
    const int from = m.captured(1).toInt();
    const QString toText = m.captured(2).isEmpty() ? m.captured(1) : m.captured(3);
    int to = toText.toInt();
    // A To typed below From becomes From, as when the box is left; only an empty To means the last page.
    if (!toText.isEmpty() && to < qMax(from, 1))
        to = qMax(from, 1);
    return PageSelection::pages(from, to);
}

// The password given with --password, if any.
std::optional<QString> givenPassword(const Arguments &args)
{
    const QString key = QStringLiteral("password");
    return args.values.contains(key) ? std::optional<QString>(args.values.value(key)) : std::nullopt;
}

// Every usage fault goes through here, which gives it exit code 2.
int usage(const QString &why)
{
    printError(why);
    return 2;
}

int printBook(const QStringList &arguments)
{
    const std::optional<Arguments> args = split(arguments, {"style", "flags", "pages", "letters", "password", "pdf"});
    if (!args || !args->values.contains(QStringLiteral("style")))
        return usage(QStringLiteral("usage: telvane-cli print --style N [--flags LIST] [--pages A-B | --letters "
                                    "LETTERS] [--password PW] --pdf OUT.pdf BOOK"));
    const std::optional<int> style = number(args->values.value(QStringLiteral("style")));
    if (!style || !PrintStyle::isValid(*style))
        return usage(QStringLiteral("--style takes a style from 1 to 6."));

    BookPrint::Setup setup;
    setup.style = *style;
    std::optional<QList<int>> flags;
    if (args->values.contains(QStringLiteral("flags"))) {
        flags = flagList(args->values.value(QStringLiteral("flags")));
        if (!flags)
            return usage(QStringLiteral("--flags takes flag numbers from 1 to 12, separated by commas."));
    }
    const bool pages = args->values.contains(QStringLiteral("pages"));
    const bool letters = args->values.contains(QStringLiteral("letters"));
    if (pages && letters)
        return usage(QStringLiteral("--pages and --letters cannot be used together."));
    // The pocket-sized style refuses any page or letter selection.
    if ((pages || letters) && *style == PrintStyle::PocketSized)
        return usage(QStringLiteral("The pocket-sized style always prints every sheet: --pages and --letters do "
                                    "not apply."));
    if (pages) {
        const std::optional<PageSelection> range = pageRange(args->values.value(QStringLiteral("pages")));
        if (!range)
            return usage(QStringLiteral("--pages takes a page range such as 2-5."));
        setup.selection = *range;
    } else if (letters) {
        // The letters are uppercased and cut to their first 100 characters; "--letters=" gives
        // empty text and is refused.
        const QString text = args->values.value(QStringLiteral("letters")).toUpper().left(100);
        if (text.isEmpty())
            return usage(QStringLiteral("--letters takes the initials as one word, such as BD."));
        setup.selection = PageSelection::withLetters(text);
    }

    // The book is opened only after all the option checks, so a usage error never reads the file.
    CliBook book(givenPassword(*args));
    const QString path = args->files.front();
    if (!book.open(path))
        return 1;
    BookSession &session = book.session();
    // --flags is ignored for the pocket-sized style. An explicit empty list is refused only after
    // the book has opened, with exit 1 rather than 2.
    if (flags && *style != PrintStyle::PocketSized) {
        if (flags->isEmpty()) {
            printError(kNoAttributes);
            return 1;
        }
        // The filter's flag names come from this book's own preferences.
        setup.filter = PrintFilter::forFlags(*flags, BookPrint::flagNames(session.bookPreferences()));
    }
    setup.documentName = QFileInfo(path).absoluteFilePath();
    // The layout context takes the current date and time.
    const LayoutContext context =
        BookPrint::context(book.settings().record, session.bookPreferences(), QDateTime::currentDateTime());
    const BookPrint::Result result =
        BookPrint::printToPdf(session.book(), setup, context, args->values.value(QStringLiteral("pdf")));
    if (result.status != BookPrint::Result::Status::Printed) {
        printError(result.message);
        return 1;
    }
    // On success the sheet count goes to stdout, in the singular for exactly one sheet.
    QTextStream(stdout) << result.pages << (result.pages == 1 ? " sheet printed\n" : " sheets printed\n");
    return 0;
}

int printEnvelope(const QStringList &arguments)
{
    const std::optional<Arguments> args =
        split(arguments, {"entry", "format", "sender", "dest", "copies", "password", "pdf"});
    if (!args || !args->values.contains(QStringLiteral("entry")))
        return usage(QStringLiteral("usage: telvane-cli envelope --entry P [--format 1|2] [--sender pers|bus|none] "
                                    "[--dest pers|bus] [--copies N] [--password PW] --pdf OUT.pdf BOOK"));
    // The entry position counts from 1.
    const std::optional<int> position = number(args->values.value(QStringLiteral("entry")));
    if (!position || *position < 1)
        return usage(QStringLiteral("--entry takes a position from 1 on."));
    Envelope::Options options;
    // The defaults are format 1, personal sender, personal destination and one copy.
    const QString format = args->values.value(QStringLiteral("format"), QStringLiteral("1"));
    if (format != QLatin1String("1") && format != QLatin1String("2"))
        return usage(QStringLiteral("--format takes 1 or 2."));
    options.format = format.toInt();
    const QString sender = args->values.value(QStringLiteral("sender"), QStringLiteral("pers"));
    static const QHash<QString, Envelope::Sender> senders{
        {"pers", Envelope::Sender::Personal}, {"bus", Envelope::Sender::Business}, {"none", Envelope::Sender::None}};
    if (!senders.contains(sender))
        return usage(QStringLiteral("--sender takes pers, bus or none."));
    options.sender = senders.value(sender);
    const QString dest = args->values.value(QStringLiteral("dest"), QStringLiteral("pers"));
    if (dest != QLatin1String("pers") && dest != QLatin1String("bus"))
        return usage(QStringLiteral("--dest takes pers or bus."));
    options.destination =
        dest == QLatin1String("bus") ? Envelope::Destination::Business : Envelope::Destination::Personal;
    const std::optional<int> copies = number(args->values.value(QStringLiteral("copies"), QStringLiteral("1")));
    // Copies accepts whatever number() accepts, with no further bound here.
    if (!copies)
        return usage(QStringLiteral("--copies takes a number of copies."));

    CliBook book(givenPassword(*args));
    if (!book.open(args->files.front()))
        return 1;
    BookSession &session = book.session();
    EntryList &entries = session.book();
    // The index is sorted by last name first, so --entry counts positions in last-name order
    // whatever sort the book was left in.
    if (entries.sortType() != SortKeys::LastName)
        entries.sortBy(SortKeys::LastName);
    // at gives null for a position outside the index; the message then reports indexSize.
    const TPhoneBookEntry *entry = entries.at(*position);
    if (!entry) {
        printError(QStringLiteral("The phone book has no entry at position %1 (it has %2).")
                       .arg(*position)
                       .arg(entries.indexSize()));
        return 1;
    }
    // Any nonzero LastNameFirst means true; AddressFormat maps exactly 1 to 1 and everything else
    // to 0.
    options.lastNameFirst = book.settings().record.LastNameFirst != 0;
    options.addressFormat = book.settings().record.AddressFormat == 1 ? 1 : 0;
    Envelope envelope(options.format);
    // Both sender addresses from the book preferences are handed over, and options.sender chooses
    // between them.
    envelope.compose(*entry, BookPrint::personalAddress(session.bookPreferences()),
                     BookPrint::businessAddress(session.bookPreferences()), options);
    const EnvelopePrint::Result result =
        EnvelopePrint::printToPdf(envelope, options.format, *copies, args->values.value(QStringLiteral("pdf")));
    if (!result.ok) {
        printError(result.message);
        return 1;
    }
    return 0;
}

} // namespace

namespace PrintCommands {

const char *const Usage = "       telvane-cli print   --style N [--flags LIST] [--pages A-B | --letters LETTERS]\n"
                          "                           [--password PW] --pdf OUT.pdf BOOK\n"
                          "       telvane-cli envelope --entry P [--format 1|2] [--sender pers|bus|none]\n"
                          "                           [--dest pers|bus] [--copies N] [--password PW] --pdf OUT.pdf "
                          "BOOK\n";

bool handles(const QStringList &arguments)
{
    // Needs at least the subcommand word. run relies on this check, because it reads arguments[1]
    // and sends anything other than "print" to the envelope path.
    return arguments.size() >= 2 &&
           (arguments[1] == QLatin1String("print") || arguments[1] == QLatin1String("envelope"));
}

int run(const QStringList &arguments)
{
    return arguments[1] == QLatin1String("print") ? printBook(arguments) : printEnvelope(arguments);
}

} // namespace PrintCommands
