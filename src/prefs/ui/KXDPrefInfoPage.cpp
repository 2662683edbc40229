/*
 * Shows where the open book lives, its creation and modification dates, its size and record count,
 * and hosts the password group. load reads the book's current file name each time it runs.
 * Password changes act on Protection directly, so store has nothing to write.
 */
#include "prefs/ui/KXDPrefInfoPage.h"

#include "core/EntryList.h"
#include "prefs/ui/KXDPrefPasswordGroup.h"
#include "prefs/TBookPreferences.h"
#include "support/DateFormat.h"
#include "support/MiscUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// DateText::format applies this pattern to the date.
const QString DatePattern = QStringLiteral("dddd, mmmm d, yyyy");

// With the Ignored horizontal policy, a long text cannot widen the dialog. The minimum width still
// leaves room for about LocationWidth average characters.
QLabel *valueLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    // A long path must not widen the dialog; the whole path is in the tip.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setMinimumWidth(label->fontMetrics().averageCharWidth() * KXDPrefInfoPage::LocationWidth);
    return label;
}

QString dateText(const QDateTime &when)
{
    return when.isValid() ? DateText::format(when.date(), DatePattern) : QString();
}

// An empty name, the untitled name or a relative path all count as not saved yet. For those, load
// shows the application folder and a size of 0.
bool isUntitled(const QString &fileName)
{
    return fileName.isEmpty() || fileName == EntryList::UntitledName || QFileInfo(fileName).isRelative();
}

} // namespace

// The password group starts without a parent and becomes the page's child when it is added to the
// layout.
KXDPrefInfoPage::KXDPrefInfoPage(Protection &protection, EntryList &book, QWidget *parent)
    : KXDPrefPage(parent), m_book(book), m_password(new KXDPrefPasswordGroup(protection, book))
{
    auto *page = new QVBoxLayout(this);
    QGroupBox *fileGroup = makeGroup(QStringLiteral("Phone book file"));
    auto *form = new QFormLayout(fileGroup);
    m_location = valueLabel(fileGroup, QStringLiteral("lblLocation"));
    m_fileName = valueLabel(fileGroup, QStringLiteral("lblFileName"));
    m_created = valueLabel(fileGroup, QStringLiteral("lblDateCreated"));
    m_modified = valueLabel(fileGroup, QStringLiteral("lblLastModified"));
    m_size = valueLabel(fileGroup, QStringLiteral("lblSize"));
    form->addRow(QStringLiteral("Location:"), m_location);
    form->addRow(QStringLiteral("Filename:"), m_fileName);
    form->addRow(QStringLiteral("Date created:"), m_created);
    form->addRow(QStringLiteral("Last modified:"), m_modified);
    form->addRow(QStringLiteral("Size:"), m_size);
    page->addWidget(fileGroup);
    page->addWidget(m_password);
    page->addStretch(1);
}

void KXDPrefInfoPage::load(const TBookPreferences &prefs)
{
    const QString path = m_book.fileName();
    const QFileInfo file(path);
    const QString folder = isUntitled(path) ? QCoreApplication::applicationDirPath() : file.absolutePath();
    m_location->setText(shortFolder(folder, LocationWidth));
    m_location->setToolTip(QDir::toNativeSeparators(folder));
    m_fileName->setText(ShortenPath(file.fileName(), 2, FileNameWidth));
    m_fileName->setToolTip(file.fileName());
    m_created->setText(dateText(prefs.creationDate()));
    m_modified->setText(dateText(prefs.lastModified()));
    // A book with no saved file, or a path that is not a regular file, reports 0 bytes. An example
    // result is "2048 bytes  (15 records)".
    const qint64 bytes = !isUntitled(path) && file.isFile() ? file.size() : 0;
    m_size->setText(QStringLiteral("%1 bytes  (%2 records)").arg(bytes).arg(m_book.count()));
    // This fills the password boxes from the current protection.
    m_password->load();
}

// Separators become "/" and a trailing "/" is added before shortening. For example, "C:\Books"
// becomes "C:/Books/".
QString KXDPrefInfoPage::shortFolder(const QString &folder, int width)
{
    QString path = QDir::fromNativeSeparators(folder);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return ShortenLocalPath(path, 2, width);
}
