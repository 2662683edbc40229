/*
 * Builds the text of an Internet shortcut file and writes it out. setFileName and setShellFolder
 * move the stored name into the directory that m_folders returns for the chosen special folder.
 * contents turns the public fields into "key=value" lines under one section header, and save
 * writes that text to the stored name.
 */
#include "exchange/TIShortCut.h"

#include "support/AnsiText.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kExtension = QStringLiteral(".url");

// Normal gives 1, and contents leaves the ShowCommand line out for that value.
int showCommand(TWindowState state)
{
    switch (state) {
    case TWindowState::Minimized:
        return 7;
    case TWindowState::Maximized:
        return 3;
    case TWindowState::Normal:
        break;
    }
    return 1;
}

// An empty value writes no line at all; the key is then absent rather than empty.
void appendLine(QByteArray &out, const char *key, const QString &value)
{
    if (value.isEmpty())
        return;
    out += key;
    out += '=';
    out += Ansi::fromQString(value);
    out += "\r\n";
}

} // namespace

TIShortCut::TIShortCut(FolderLookup folders) : m_folders(std::move(folders)) {}

// Only the file-name part of path is kept. A directory the caller gave is replaced by the special
// folder's path. With no folder chosen or no lookup function, path comes back unchanged.
QString TIShortCut::inShellFolder(const QString &path) const
{
    if (m_shellFolder == TShellFolder::sfNone || !m_folders)
        return path;
    return m_folders(m_shellFolder) + QLatin1Char('/') + QFileInfo(path).fileName();
}

// Going back to sfNone does not move m_fileName out of the previous special folder.
void TIShortCut::setShellFolder(TShellFolder folder)
{
    if (folder == m_shellFolder)
        return;
    m_shellFolder = folder;
    if (folder != TShellFolder::sfNone)
        m_fileName = inShellFolder(m_fileName);
}

// For example, "Home" becomes "Home.url". A name that is only ".url", including an empty name that
// gets the extension added, is cleared, and save then reports that there is no file name.
void TIShortCut::setFileName(const QString &fileName)
{
    if (fileName == m_fileName)
        return;
    QString path = inShellFolder(fileName);
    if (!path.endsWith(kExtension, Qt::CaseInsensitive))
        path += kExtension;
    if (QFileInfo(path).fileName().compare(kExtension, Qt::CaseInsensitive) == 0)
        path.clear();
    m_fileName = path;
}

QByteArray TIShortCut::contents() const
{
    QByteArray out = "[InternetShortcut]\r\n";
    appendLine(out, "URL", URL);
    appendLine(out, "WorkingDirectory", WorkingDir);
    appendLine(out, "IconFile", FileIcon.FileName);
    // IconIndex and HotKey are always written, even as "0", because a number's text is never
    // empty.
    appendLine(out, "IconIndex", QString::number(FileIcon.IconIndex));
    appendLine(out, "HotKey", QString::number(HotKey));
    if (const int show = showCommand(WindowState); show != 1)
        appendLine(out, "ShowCommand", QString::number(show));
    return out;
}

ExportResult TIShortCut::save() const
{
    if (m_fileName.isEmpty())
        return ExportResult::failed(QStringLiteral("The Internet shortcut has no file name."));
    return ExportFile::write(m_fileName, contents());
}
