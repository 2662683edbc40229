/*
 * Turns an entry into the JSON object that dump prints, and writes result arrays to stdout.
 */
#include "cli/EntryJson.h"

#include "core/EntryFields.h"

#include <QFile>
#include <QJsonDocument>

QJsonObject entryToJson(const TPhoneBookEntry &entry)
{
    QJsonObject object;
    for (const EntryField &field : EntryFields::all())
        object.insert(QLatin1StringView(field.name), EntryFields::text(entry, field.id));
    QJsonArray flags;
    for (int i = 0; i < TPhoneBookEntry::UserFlagCount; ++i)
        flags.append(entry.flag(i));
    object.insert(QStringLiteral("Flags"), flags);
    object.insert(QStringLiteral("Sex"), static_cast<qint64>(entry.Sex));
    return object;
}

void printJsonArray(const QJsonArray &array)
{
    QFile out;
    if (out.open(stdout, QIODevice::WriteOnly))
        out.write(array.isEmpty() ? QByteArray("[]\n") : QJsonDocument(array).toJson(QJsonDocument::Indented));
}
