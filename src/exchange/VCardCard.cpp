/*
 * Reads a content line's parameters: paramValues gathers every comma-separated value of one exact
 * parameter name, trimmed and lower-cased, and hasType looks in TYPE's values.
 */
#include "exchange/VCardCard.h"

QStringList VCardProperty::paramValues(QStringView paramName) const
{
    QStringList values;
    for (const auto &[key, value] : params) {
        if (key != paramName)
            continue;
        for (const QString &part : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
            values << part.trimmed().toLower();
    }
    return values;
}

bool VCardProperty::hasType(QStringView type) const
{
    return paramValues(u"TYPE").contains(type.toString());
}
