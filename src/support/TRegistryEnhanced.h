#pragma once

#include "support/TBrkApart.h"

#include <QString>
#include <QVariant>

// Writes and reads single named values under a base key, the way the program keeps its version
// and looks up a few desktop settings. Each root key is an INI file in the per-user
// configuration folder; every failure is silent.
class TRegistryEnhanced
{
public:
    enum TRootKey
    {
        hkClassesRoot,
        hkCurrentConfig,
        hkCurrentUser,
        hkDynData,
        hkLocalMachine,
        hkUsers
    };
    enum TAccess
    {
        kRead,
        kWrite,
        kExecute,
        kAllAccess
    };

    // `folder` holds the root key files; empty means "Telvane 97" in the per-user configuration folder.
    explicit TRegistryEnhanced(const QString &folder = QString());

    QString key() const { return m_key; }
    // Sub-keys are separated by "\"; leading and trailing ones are dropped.
    void setKey(const QString &key);
    TRootKey rootKey() const { return m_rootKey; }
    void setRootKey(TRootKey root) { m_rootKey = root; }
    TAccess access() const { return m_access; }
    void setAccess(TAccess access) { m_access = access; }

    // `name` may carry sub-keys: "Sub\Sub2\Value" is the value Value under Key\Sub\Sub2.
    // Integers, floating-point numbers, booleans, dates, date-times, bytes and texts keep their
    // type; nothing happens without a key or write access.
    void WriteValue(const QString &name, const QVariant &value);
    // The stored value in the type it was written in; invalid when there is none.
    QVariant ReadValue(const QString &name);

    // The file that holds a root key.
    QString fileOf(TRootKey root) const;

private:
    // The settings group and value name of `name` under the key; empty value name when unusable.
    std::pair<QString, QString> locate(const QString &name);

    QString m_folder;
    QString m_key;
    TRootKey m_rootKey = hkCurrentUser;
    TAccess m_access = kAllAccess;
    TBrkApart m_splitter{QStringLiteral("\\")};
};
