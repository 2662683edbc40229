/*
 * Keeps the record and the three live fonts in step: setting the defaults or loading a record sets
 * the fonts, and recordToStore copies the fonts back into the record's blocks for writing.
 */
#include "prefs/ProgramSettings.h"

#include "prefs/DefaultFonts.h"
#include "prefs/RecordIo.h"
#include "support/AccentFolding.h"

#include <cstring>

void ProgramSettings::setDefaults()
{
    record = TProgramSettings::defaults();
    setDefaultFonts();
}

void ProgramSettings::setDefaultFonts()
{
    // The colours are taken from the record, so after an earlier layout is loaded the default
    // fonts carry the colours that file held.
    labelFont = DefaultFonts::label(record.LabelColor);
    editBoxFont = DefaultFonts::editBox(record.EditBoxColor);
    headerFont = DefaultFonts::header();
}

void ProgramSettings::setFontsFromRecord()
{
    labelFont = LiveFont::fromSaved(record.LabelFont);
    editBoxFont = LiveFont::fromSaved(record.EditBoxFont);
    headerFont = LiveFont::fromSaved(record.HeaderFont);
}

void ProgramSettings::applyConvertAccents() const
{
    // Pushes the flag into the shared accent-folding state that other code reads.
    SetConvertAccents(convertAccents());
}

TProgramSettings ProgramSettings::recordToStore() const
{
    TProgramSettings out = record;
    RecordIo::setVersion(out.Version, "2.85");
    // The padding and spare bytes are zeroed so that bytes kept from a read file are not written
    // back.
    std::memset(out.Padding1, 0, sizeof out.Padding1);
    std::memset(out.Padding2, 0, sizeof out.Padding2);
    out.Spare1 = 0;
    out.Spare2 = 0;
    out.LabelFont = labelFont.toSaved();
    out.EditBoxFont = editBoxFont.toSaved();
    out.HeaderFont = headerFont.toSaved();
    return out;
}
