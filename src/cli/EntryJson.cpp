#include "cli/EntryJson.h"

#include "core/EntryFields.h"

#include <QJsonArray>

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
