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

    static PrefsResult write(QIODevice &device, const ProgramSettings &settings);
    static PrefsResult writeFile(const QString &path, const ProgramSettings &settings);
};
