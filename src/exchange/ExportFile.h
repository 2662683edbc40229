#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

// How an export went: ok, or the message the user sees.
struct ExportResult
{
    bool ok = true;
    QString message;

    static ExportResult failed(QString message) { return {false, std::move(message)}; }
};

// Every export file is written whole beside its target and then put in its place, so a failed
// export never leaves half a file where a good one was.
namespace ExportFile {

using Writer = std::function<void(QIODevice &out)>;

// With a backup path, the file's previous content goes there once the new one is in place.
ExportResult write(const QString &path, const Writer &writer, const QString &backupPath = {});
ExportResult write(const QString &path, const QByteArray &bytes, const QString &backupPath = {});

} // namespace ExportFile
