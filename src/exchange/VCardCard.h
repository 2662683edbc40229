#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One content line of a card, its value decoded to text but still escaped.
struct VCardProperty
{
    QString group; // "item1" of "item1.TEL"; empty when ungrouped
    QString name;  // upper case
    std::vector<std::pair<QString, QString>> params; // upper-case name, one value each
    QString value;
    bool binary = false; // base64 or inline data: not kept
    int line = 0;

    // Every value of a parameter, lower case; TYPE lists are split at commas.
    QStringList paramValues(QStringView paramName) const;
    bool hasType(QStringView type) const;
};

struct VCardCard
{
    int line = 0; // of its BEGIN:VCARD
    std::vector<VCardProperty> properties;
};

// A card that could not be read, by the line it began on.
struct VCardSkip
{
    int line = 0;
    QString reason;
};
