#pragma once

#include "exchange/ExportFile.h"

#include <QByteArray>
#include <QString>
#include <functional>

enum class TShellFolder
{
    sfNone,
    sfDesktop,
    sfFavorites,
    sfFonts,
    sfPersonal,
    sfPrograms,
    sfRecent,
    sfSendTo,
    sfStartMenu,
    sfStartup,
    sfTemplates,
};

enum class TWindowState
{
    Normal,
    Minimized,
    Maximized,
};

struct TFileIcon
{
    QString FileName;
    int IconIndex = 0;
};

// An Internet shortcut file (".url"): the address a browser opens, in the text form browsers
// read, placed in a special folder when one is chosen.
class TIShortCut
{
public:
    // The path of a special folder; the desktop supplies it.
    using FolderLookup = std::function<QString(TShellFolder)>;

    explicit TIShortCut(FolderLookup folders = {});

    QString FileName() const { return m_fileName; }
    // In the special folder when one is chosen; ".url" is added unless the name has it.
    void setFileName(const QString &fileName);
    TShellFolder ShellFolder() const { return m_shellFolder; }
    void setShellFolder(TShellFolder folder);

    QString URL;
    QString WorkingDir;
    TFileIcon FileIcon;
    int HotKey = 0;
    TWindowState WindowState = TWindowState::Normal;

    // The file's text, lines ended by CR LF.
    QByteArray contents() const;
    // Writes the file, replacing one of the same name.
    ExportResult save() const;

private:
    QString inShellFolder(const QString &path) const;

    FolderLookup m_folders;
    QString m_fileName;
    TShellFolder m_shellFolder = TShellFolder::sfNone;
};
