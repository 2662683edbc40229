#pragma once

#include "prefs/LiveFont.h"
#include "prefs/TProgramSettings.h"

// The live program settings: the stored record and the three fonts in use beside it.
// The live fonts are the ones in force; the record's font blocks take them when written.
struct ProgramSettings
{
    TProgramSettings record;
    LiveFont labelFont;
    LiveFont editBoxFont;
    LiveFont headerFont;

    ProgramSettings() { setDefaults(); }

    void setDefaults();
    // The default fonts, in the label and edit box colours the record holds.
    void setDefaultFonts();
    void setFontsFromRecord();

    // Folding of accented letters follows NoConvAccent; the editor and the sort keys read the
    // shared flag, so it is set again after every load and every change of the settings.
    bool convertAccents() const { return record.NoConvAccent == 0; }
    void applyConvertAccents() const;

    // What the settings file receives: the record with the version "2.85", the live fonts in
    // the font blocks and the unused bytes zero.
    TProgramSettings recordToStore() const;
};
