#pragma once

#include "search/SearchBoxes.h"

#include <QStringList>

class EntryList;

// telvane-cli find: the Find walk without a window, every match printed as JSON.
namespace FindCommand {

struct Options
{
    SearchBoxes::Set boxes = SearchBoxes::Set().set();
    bool boxesGiven = false; // --preset or --in
    int from = 1;
};

enum class Take
{
    NotMine,
    Taken,
    Bad
};
// Reads --preset NAME, --in LIST or --from P at args[i], moving i past its value.
Take takeOption(const QStringList &args, int &i, Options &options);

// Prints the matches of `text` over the ordered index as it stands; returns the exit code.
int run(const EntryList &book, const QString &text, const Options &options);

} // namespace FindCommand
