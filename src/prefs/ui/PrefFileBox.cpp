/*
 * Builds a file name box with Browse and Clear buttons. Clear empties the edit directly. browse
 * turns the stored Request into a Dialogs file request, with the filter converted by qtFilter, and
 * writes the chosen path into the edit, or only its folder for FolderOfFile.
 */
#include "prefs/ui/PrefFileBox.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

PrefFileBox::PrefFileBox(const QString &name, const Request &request, QWidget *parent)
    : QWidget(parent), m_request(request), m_edit(new QLineEdit(this)),
      m_browse(new QPushButton(QStringLiteral("Browse"), this)), m_clear(new QPushButton(QStringLiteral("Clear"), this))
{
    m_edit->setObjectName(QStringLiteral("ebx") + name);
    m_edit->setMaxLength(MaxLength);
    m_browse->setObjectName(QStringLiteral("btnBrowse") + name);
    m_clear->setObjectName(QStringLiteral("btnClear") + name);
    m_browse->setAutoDefault(false);
    m_clear->setAutoDefault(false);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_edit, 1);
    row->addWidget(m_browse);
    row->addWidget(m_clear);

    connect(m_browse, &QPushButton::clicked, this, &PrefFileBox::browse);
    connect(m_clear, &QPushButton::clicked, m_edit, &QLineEdit::clear);
}

QString PrefFileBox::text() const
{
    return m_edit->text();
}

void PrefFileBox::setText(const QString &text)
{
    m_edit->setText(text);
}

void PrefFileBox::setControlsEnabled(bool enabled)
{
    m_edit->setEnabled(enabled);
    m_browse->setEnabled(enabled);
    m_clear->setEnabled(enabled);
}

void PrefFileBox::browse()
{
    Dialogs::FileRequest request;
    request.title = m_request.title;
    request.filter = qtFilter(m_request.filter);
    request.defaultSuffix = m_request.defaultSuffix;
    request.initialName = m_request.initialName;
    // Only AnyFile accepts a name that does not exist yet; ExistingFile and FolderOfFile need an
    // existing file.
    request.mustExist = m_request.choose != Choose::AnyFile;

    const QString chosen = Dialogs::instance().openFileName(window(), request);
    // An empty name leaves the box as it was.
    if (chosen.isEmpty())
        return;
    if (m_request.choose == Choose::FolderOfFile) {
        QString folder = QFileInfo(chosen).absolutePath();
        // The folder is stored with a trailing separator, which is added only when absolutePath
        // does not already end with one.
        if (!folder.endsWith(QDir::separator()))
            folder += QDir::separator();
        setText(folder);
    } else {
        setText(chosen);
    }
}

QString PrefFileBox::qtFilter(QStringView filter)
{
    const QList<QStringView> parts = filter.split(u'|');
    QStringList out;
    // Pairs of a name and its patterns; a name without patterns is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1].trimmed().toString();
        patterns.replace(u';', u' ');
        // For example, "Log files|*.log|All files|*.*" gives "Log files (*.log)" and "All files
        // (*.*)"; a trailing name with no patterns has no pair and is skipped.
        out << QStringLiteral("%1 (%2)").arg(parts[i].trimmed(), patterns);
    }
    // Qt separates filter entries with ";;"; an empty filter gives an empty string.
    return out.join(QStringLiteral(";;"));
}
