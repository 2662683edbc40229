#pragma once

#include "prefs/PrefsResult.h"
#include "prefs/ProgramSettings.h"

#include <QIODevice>
#include <QString>

// The settings file: one TProgramSettings record. Files of earlier versions hold a leading
// part of today's record; what they lack keeps its default. A read that fails or meets an
// unknown layout changes nothing.
class ConfigFile
{
public:
    static constexpr const char *FileName = "Telvane 97.cfg";

    static PrefsResult read(QIODevice &device, ProgramSettings &settings);
    static PrefsResult readFile(const QString &path, ProgramSettings &settings);
    // Start-up's read. A file that exists but does not read as settings (an earlier layout, a
    // short record) is moved aside first, so the settings written later do not replace it; the
    // message then says so. `mustKeep` is set when it could not even be moved: nothing may be
    // written to `path` then.
    static PrefsResult load(const QString &path, ProgramSettings &settings, bool *mustKeep);

    static PrefsResult write(QIODevice &device, const ProgramSettings &settings);
    static PrefsResult writeFile(const QString &path, const ProgramSettings &settings);
};
