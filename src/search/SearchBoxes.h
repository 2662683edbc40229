#pragma once

#include "core/EntryFields.h"

#include <QString>
#include <bitset>
#include <optional>
#include <span>

struct TProgramSettings;

// The thirty "Fields to include in search" check boxes, the presets that set them, and the
// settings they are saved in. Boxes are numbered 0 to 29 in the dialog's order.
namespace SearchBoxes {

constexpr int Count = 30;
// "Cmpy Comment" is the one box the settings do not keep.
constexpr int CmpyComment = 29;

using Set = std::bitset<Count>;
using FieldSet = std::bitset<32>; // indexed by FieldId

struct Box
{
    const char *caption;
    FieldId first;
    std::optional<FieldId> second; // Street and Cmpy Street cover both lines
};

std::span<const Box> all();

enum class Preset
{
    All,
    None,
    Custom,
    Name,
    Address,
    Phones,
    EMail,
    WebSites,
    PersonalInfo,
    SuppInfo,
    BusInfo,
};
constexpr int PresetCount = 11;

// The radio group's captions, in the order of Preset.
QString presetCaption(Preset preset);
// The boxes a preset checks; Custom changes nothing, so it has none.
std::optional<Set> presetBoxes(Preset preset);
// all, none, name, address, phones, email, web, personal, supp, business (no custom).
std::optional<Preset> presetByName(QStringView name);

// The entry fields the checked boxes cover.
FieldSet fieldsOf(const Set &boxes);

// Boxes 1 to 29 from SearchIn; the Cmpy Comment box as given.
Set loadSaved(const TProgramSettings &settings, bool cmpyComment);
void save(TProgramSettings &settings, const Set &boxes);

} // namespace SearchBoxes
