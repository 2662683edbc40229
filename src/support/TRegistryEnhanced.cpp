/*
 * Stores typed values in INI files through QSettings, one file per root key. locate turns the key
 * and the value name into a settings group joined with "/" plus a value name, encode tags the
 * value with its type, and decode turns the tagged text back. Each read or write opens the file
 * anew, so nothing is cached between calls; m_access decides which of the two may run.
 */
#include "support/TRegistryEnhanced.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <array>
#include <cmath>

namespace {

// INI files lose value types, so each value is stored as a text tagged with its type.
const QString kTagInt = QStringLiteral("int:");
const QString kTagFloat = QStringLiteral("float:");
const QString kTagBool = QStringLiteral("bool:");
const QString kTagDate = QStringLiteral("date:");
const QString kTagDateTime = QStringLiteral("datetime:");
const QString kTagBytes = QStringLiteral("hex:");
const QString kTagText = QStringLiteral("sz:");
// The unnamed value of a key.
const QString kDefaultValueName = QStringLiteral("@");

// Indexed by TRootKey, so this order must match the enum's.
const std::array<const char *, 6> kRootFiles = {
    "ClassesRoot.ini", "CurrentConfig.ini", "CurrentUser.ini", "DynData.ini", "LocalMachine.ini", "Users.ini",
};

std::optional<QString> encode(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return kTagInt + value.toString();
    case QMetaType::Double:
    case QMetaType::Float:
        // 17 significant digits let any double read back unchanged.
        return kTagFloat + QString::number(value.toDouble(), 'g', 17);
    case QMetaType::Bool:
        return kTagBool + (value.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
    case QMetaType::QDate:
        return kTagDate + value.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return kTagDateTime + value.toDateTime().toString(Qt::ISODateWithMs);
    case QMetaType::QByteArray:
        return kTagBytes + QString::fromLatin1(value.toByteArray().toHex());
    default:
        if (value.canConvert<QString>())
            return kTagText + value.toString();
        // A value with no text form is not written at all.
        return std::nullopt;
    }
}

// A text without a known tag (a hand-edited file) reads as that text.
QVariant decode(const QVariant &stored)
{
    if (stored.typeId() != QMetaType::QString)
        return stored;
    const QString text = stored.toString();
    auto body = [&text](const QString &tag) { return QStringView(text).mid(tag.size()); };
    bool ok = false;
    if (text.startsWith(kTagText))
        return body(kTagText).toString();
    if (text.startsWith(kTagInt)) {
        const qlonglong n = body(kTagInt).toLongLong(&ok);
        // "int:42" comes back as int 42, while "int:5000000000" comes back as qlonglong.
        if (ok)
            return n >= INT_MIN && n <= INT_MAX ? QVariant(static_cast<int>(n)) : QVariant(n);
    } else if (text.startsWith(kTagFloat)) {
        const double d = body(kTagFloat).toDouble(&ok);
        if (ok)
            return d;
    } else if (text.startsWith(kTagBool)) {
        // Any body but "0" reads as true.
        return body(kTagBool) != u"0";
    } else if (text.startsWith(kTagDate)) {
        const QDate d = QDate::fromString(body(kTagDate).toString(), Qt::ISODate);
        if (d.isValid())
            return d;
    } else if (text.startsWith(kTagDateTime)) {
        const QDateTime d = QDateTime::fromString(body(kTagDateTime).toString(), Qt::ISODateWithMs);
        if (d.isValid())
            return d;
    } else if (text.startsWith(kTagBytes)) {
        return QByteArray::fromHex(body(kTagBytes).toLatin1());
    }
    // An unknown tag, or a body that fails to parse, gives the whole stored text, tag included.
    return text;
}

bool canWrite(TRegistryEnhanced::TAccess access)
{
    return access == TRegistryEnhanced::kWrite || access == TRegistryEnhanced::kAllAccess;
}

bool canRead(TRegistryEnhanced::TAccess access)
{
    // kRead, kExecute and kAllAccess may read; only kWrite and kAllAccess may write.
    return access != TRegistryEnhanced::kWrite;
}

} // namespace

TRegistryEnhanced::TRegistryEnhanced(const QString &folder) : m_folder(folder)
{
    // An empty folder falls back to a fixed subfolder of the per-user configuration location.
    if (m_folder.isEmpty())
        m_folder =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Telvane 97");
}

void TRegistryEnhanced::setKey(const QString &key)
{
    // Splitting drops empty pieces, so "\Software\\App\" is kept as "Software\App".
    m_key = m_splitter.split(key).join(QLatin1Char('\\'));
}

QString TRegistryEnhanced::fileOf(TRootKey root) const
{
    const auto index = static_cast<size_t>(root);
    // A root out of range falls back to the current-user file.
    const char *file = index < kRootFiles.size() ? kRootFiles[index] : kRootFiles[hkCurrentUser];
    return QDir(m_folder).filePath(QString::fromLatin1(file));
}

std::pair<QString, QString> TRegistryEnhanced::locate(const QString &name)
{
    if (m_key.isEmpty())
        return {};
    QStringList path = m_splitter.split(m_key);
    const QStringList parts = m_splitter.split(name);
    path += parts;
    QString valueName = kDefaultValueName;
    // Key "Software\App" and name "Sub\Value" give group "Software/App/Sub" and value name
    // "Value"; an empty name gives the key's unnamed value "@".
    if (!parts.isEmpty())
        valueName = path.takeLast();
    return {path.join(QLatin1Char('/')), valueName};
}

void TRegistryEnhanced::WriteValue(const QString &name, const QVariant &value)
{
    if (!canWrite(m_access))
        return;
    const auto [group, valueName] = locate(name);
    const std::optional<QString> stored = encode(value);
    // Without a key the value name is empty, so nothing is written.
    if (valueName.isEmpty() || !stored)
        return;
    QSettings settings(fileOf(m_rootKey), QSettings::IniFormat);
    settings.beginGroup(group);
    settings.setValue(valueName, *stored);
    settings.endGroup();
    // sync writes the change to the file before WriteValue returns.
    settings.sync();
}

QVariant TRegistryEnhanced::ReadValue(const QString &name)
{
    if (!canRead(m_access))
        return {};
    const auto [group, valueName] = locate(name);
    if (valueName.isEmpty())
        return {};
    QSettings settings(fileOf(m_rootKey), QSettings::IniFormat);
    settings.beginGroup(group);
    // A missing value is an invalid QVariant, which decode passes through unchanged.
    return decode(settings.value(valueName));
}
