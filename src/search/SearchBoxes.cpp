/*
 * Maps the search dialog's numbered boxes to record fields, describes the presets that check
 * groups of boxes, and moves the box choice to and from the program settings. A box set indexes
 * kBoxes; fieldsOf turns it into the field set the matcher takes. Presets turn a caption or
 * command-line name into a box set.
 */
#include "search/SearchBoxes.h"

#include "prefs/TProgramSettings.h"

#include <array>

namespace {

using F = FieldId;

// Position i is box i+1 in the dialog, and the preset lists below count on this order. Street and
// Cmpy Street each cover two fields, so one box selects both address lines.
const std::array<SearchBoxes::Box, SearchBoxes::Count> kBoxes = {{
    {"Last Name", F::LastName, {}},
    {"First Name", F::FirstName, {}},
    {"Birthday", F::Birthday, {}},
    {"Street", F::Street1, F::Street2},
    {"Town", F::Town, {}},
    {"Comment", F::Comment, {}},
    {"Prov/State", F::Province, {}},
    {"Postal code", F::PostalCode, {}},
    {"Country", F::Country, {}},
    {"Personal phone n\u00b01", F::Phone1, {}},
    {"Personal phone n\u00b02", F::Phone2, {}},
    {"Fax", F::Fax, {}},
    {"Work phone", F::WorkPhone, {}},
    {"Cellular", F::Cellular, {}},
    {"Pager", F::Pager, {}},
    {"E-Mail address", F::EMail, {}},
    {"Web site", F::WebSite, {}},
    {"Title", F::Title, {}},
    {"Profession", F::Profession, {}},
    {"Company name", F::CieName, {}},
    {"Cmpy Street", F::CieStreet1, F::CieStreet2},
    {"Cmpy Town", F::CieTown, {}},
    {"Cmpy Prov/State", F::CieProvince, {}},
    {"Cmpy Postal code", F::CiePostalCode, {}},
    {"Cmpy Country", F::CieCountry, {}},
    {"Cmpy Phone", F::CiePhone, {}},
    {"Cmpy Fax", F::CieFax, {}},
    {"Cmpy E-Mail add.", F::CieEMail, {}},
    {"Cmpy Web site", F::CieWebSite, {}},
    {"Cmpy Comment", F::CieComment, {}},
}};

// Rows must follow the Preset enum's order, because presetCaption, presetBoxes and presetByName
// all convert between the two by index.
struct PresetRow
{
    const char *caption;
    const char *name; // on the command line
    std::initializer_list<int> boxes;
};

// Box numbers as in the dialog, from 1.
const std::array<PresetRow, SearchBoxes::PresetCount> kPresets = {{
    {"All", "all", {}},
    {"None", "none", {}},
    {"Custom", nullptr, {}},
    {"Name", "name", {1, 2, 20}},
    {"Address", "address", {4, 5, 7, 8, 9, 21, 22, 23, 24, 25}},
    {"Phones", "phones", {10, 11, 12, 13, 14, 15, 26, 27}},
    {"E-Mail", "email", {16, 28}},
    {"Web Sites", "web", {17, 29}},
    {"Personal Info", "personal", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
    {"Supp. Info", "supp", {18, 19}},
    {"Bus. Info", "business", {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}},
}};

} // namespace

namespace SearchBoxes {

std::span<const Box> all()
{
    return kBoxes;
}

QString presetCaption(Preset preset)
{
    return QString::fromUtf8(kPresets[static_cast<size_t>(preset)].caption);
}

std::optional<Set> presetBoxes(Preset preset)
{
    // Custom gives no set, so the caller keeps the boxes already checked. All sets every box. None
    // has an empty list, so it falls through to the loop and comes out empty.
    switch (preset) {
    case Preset::Custom:
        return std::nullopt;
    case Preset::All:
        return Set().set();
    default:
        break;
    }
    Set boxes;
    // Dialog numbers start at 1. For example, "E-Mail" with {16, 28} sets bits 15 and 27, which
    // are the E-Mail address and Cmpy E-Mail add. boxes.
    for (int number : kPresets[static_cast<size_t>(preset)].boxes)
        boxes.set(static_cast<size_t>(number - 1));
    return boxes;
}

std::optional<Preset> presetByName(QStringView name)
{
    for (size_t i = 0; i < kPresets.size(); ++i) {
        // Custom has no command-line name; the null check skips it, so it can never be chosen by
        // name.
        if (kPresets[i].name && name == QLatin1StringView(kPresets[i].name))
            return static_cast<Preset>(i);
    }
    return std::nullopt;
}

FieldSet fieldsOf(const Set &boxes)
{
    FieldSet fields;
    for (size_t i = 0; i < kBoxes.size(); ++i) {
        if (!boxes.test(i))
            continue;
        // For example, box "Street" at index 3 sets both Street1 and Street2.
        fields.set(static_cast<size_t>(kBoxes[i].first));
        if (kBoxes[i].second)
            fields.set(static_cast<size_t>(*kBoxes[i].second));
    }
    return fields;
}

Set loadSaved(const TProgramSettings &settings, bool cmpyComment)
{
    Set boxes;
    for (int i = 0; i < TProgramSettings::SearchInCount; ++i)
        boxes.set(static_cast<size_t>(i), settings.SearchIn[i] != 0);
    // The company comment bit is set from its own argument after the saved flags, so this argument
    // wins over anything the loop gave it.
    boxes.set(CmpyComment, cmpyComment);
    return boxes;
}

void save(TProgramSettings &settings, const Set &boxes)
{
    // Only the first SearchInCount boxes are written to the settings here.
    for (int i = 0; i < TProgramSettings::SearchInCount; ++i)
        settings.SearchIn[i] = boxes.test(static_cast<size_t>(i)) ? 1 : 0;
}

} // namespace SearchBoxes
