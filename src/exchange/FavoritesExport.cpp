/*
 * Writes one Internet shortcut per web site of each entry into a subfolder of the Favorites
 * folder, using TIShortCut. An entry can give two shortcuts: its own site under its name, and its
 * company site under a "Work" name. The first shortcut that fails to save ends the export with its
 * result, and the shortcuts already saved stay. cleanName also builds the Eudora file name.
 */
#include "exchange/FavoritesExport.h"

#include "core/EntryFields.h"
#include "core/EntryList.h"
#include "exchange/EntryTexts.h"
#include "exchange/TIShortCut.h"
#include "support/AnsiText.h"

#include <QDir>

namespace {

// The characters cleanName drops, besides control characters below 32.
const QString kRemoved = QStringLiteral("\"*/:<>?\\|");
const QString kFallbackName = QStringLiteral("Web site");

ExportResult saveShortcut(const QString &folder, const QString &name, QByteArrayView address)
{
    TIShortCut shortcut;
    shortcut.URL = Ansi::toQString(address);
    shortcut.setFileName(QDir(folder).filePath(FavoritesExport::cleanName(name)));
    return shortcut.save();
}

} // namespace

namespace FavoritesExport {

// Trims after removing, so " <x> " gives "x". "A/B: C?" gives "AB C", while "", ".." or "  " give
// "Web site". Different names can clean to the same file name.
QString cleanName(const QString &name)
{
    QString clean;
    clean.reserve(name.size());
    for (QChar c : name) {
        if (!kRemoved.contains(c) && c.unicode() >= 32)
            clean += c;
    }
    clean = clean.trimmed();
    const bool onlyDots = !clean.isEmpty() && clean.count(QLatin1Char('.')) == clean.size();
    return clean.isEmpty() || onlyDots ? kFallbackName : clean;
}

ExportResult exportTo(const QString &favoritesFolder, const QString &folderName, const EntryList &book)
{
    const QString folder = QDir(favoritesFolder).filePath(cleanName(folderName));
    // The result of mkpath is not checked.
    QDir().mkpath(folder); // a folder that cannot be made shows when the first shortcut fails
    for (int i = 1; i <= book.indexSize(); ++i) {
        const TPhoneBookEntry &entry = *book.at(i);
        // A nameless entry's name is a single space, which cleanName turns into "Web site".
        const QString name = Ansi::toQString(EntryTexts::displayName(entry));
        if (const QByteArrayView site = EntryFields::bytes(entry, FieldId::WebSite); EntryTexts::isWebSite(site)) {
            if (ExportResult saved = saveShortcut(folder, name, site); !saved.ok)
                return saved;
        }
        if (const QByteArrayView site = EntryFields::bytes(entry, FieldId::CieWebSite); EntryTexts::isWebSite(site)) {
            // For example "Ann Lee, Work,  Acme", with two spaces before the company name.
            const QString business = name + QStringLiteral(", Work,  ") + EntryFields::text(entry, FieldId::CieName);
            if (ExportResult saved = saveShortcut(folder, business, site); !saved.ok)
                return saved;
        }
    }
    return {};
}

} // namespace FavoritesExport
