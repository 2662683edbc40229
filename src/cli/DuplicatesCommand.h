#pragma once

class EntryList;

// telvane-cli duplicates: the groups of look-alike entries as JSON on stdout.
namespace DuplicatesCommand {

// Sorts the book by last name first; returns the exit code.
int run(EntryList &book);

} // namespace DuplicatesCommand
