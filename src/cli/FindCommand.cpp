/*
 * Turns the find command's options into a set of search boxes and a start position, then runs one
 * matcher over the book and prints every match as JSON. The caller's argument loop calls
 * takeOption for each argument at args[i]. It either consumes the option and its value, answers
 * NotMine so another parser can try, or answers Bad on a missing or malformed value. run prints
 * the whole array in one go and always returns 0.
 */
#include "cli/FindCommand.h"

#include "cli/EntryJson.h"
#include "core/EntryList.h"
#include "search/EntryMatcher.h"
#include "search/FindWalk.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// "1,2,30": the check boxes by their numbers in the dialog.
std::optional<SearchBoxes::Set> boxesFromList(const QString &list)
{
    SearchBoxes::Set boxes;
    for (const QString &item : list.split(QLatin1Char(','))) {
        bool ok = false;
        const int number = item.trimmed().toInt(&ok);
        // Any item that is not a whole number from 1 to Count refuses the whole list, so "1,,3"
        // fails on its empty item, while "1, 2" passes because each item is trimmed.
        if (!ok || number < 1 || number > SearchBoxes::Count)
            return std::nullopt;
        // Box numbers count from 1 and bits from 0, so "1,2,30" sets bits 0, 1 and 29.
        boxes.set(static_cast<size_t>(number - 1));
    }
    return boxes;
}

} // namespace

namespace FindCommand {

Take takeOption(const QStringList &args, int &i, Options &options)
{
    const QString &arg = args[i];
    const bool preset = arg == QLatin1String("--preset");
    const bool in = arg == QLatin1String("--in");
    const bool from = arg == QLatin1String("--from");
    if (!preset && !in && !from)
        return Take::NotMine;
    // An option given as the last argument has no value; it is Bad and i is left where it was.
    if (i + 1 >= args.size())
        return Take::Bad;
    const QString &value = args[++i];
    if (from) {
        bool ok = false;
        options.from = value.toInt(&ok);
        // --from may be repeated and the last value wins; it must parse and be at least 1.
        return ok && options.from >= 1 ? Take::Taken : Take::Bad;
    }
    // boxesGiven is shared by --preset and --in, so any second one of either is Bad, even the same
    // option twice.
    if (options.boxesGiven) // one of --preset and --in, once
        return Take::Bad;
    options.boxesGiven = true;
    std::optional<SearchBoxes::Set> boxes;
    if (preset) {
        if (const std::optional<SearchBoxes::Preset> p = SearchBoxes::presetByName(value))
            boxes = SearchBoxes::presetBoxes(*p);
    } else {
        boxes = boxesFromList(value);
    }
    // An unknown preset name leaves boxes empty, which comes out as Bad here.
    if (!boxes)
        return Take::Bad;
    options.boxes = *boxes;
    return Take::Taken;
}

int run(const EntryList &book, const QString &text, const Options &options)
{
    const EntryMatcher matcher(text, SearchBoxes::fieldsOf(options.boxes));
    QJsonArray matches;
    for (const FindWalk::Match &m : FindWalk::all(book, options.from, matcher)) {
        QJsonObject match;
        match.insert(QStringLiteral("position"), m.position);
        match.insert(QStringLiteral("field"), QLatin1StringView(EntryFields::field(m.field).name));
        match.insert(QStringLiteral("entry"), entryToJson(*book.at(m.position)));
        matches.append(match);
    }
    printJsonArray(matches);
    return 0;
}

} // namespace FindCommand
