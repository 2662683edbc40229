/*
 * Checks the table of search boxes: the preset choices with their captions and command-line names,
 * saving a box selection into TProgramSettings, and turning boxes into entry fields. captionsOf
 * maps a box set back to captions through SearchBoxes::all(). Presets are compared as sorted
 * caption lists, so the order of the table does not matter.
 */
#include "search/SearchBoxes.h"

#include "prefs/TProgramSettings.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using SearchBoxes::Preset;

// Bit i of the set stands for entry i of all().
QStringList captionsOf(const SearchBoxes::Set &boxes)
{
    QStringList captions;
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (boxes.test(i))
            captions << QString::fromUtf8(SearchBoxes::all()[i].caption);
    }
    return captions;
}

TEST(SearchBoxes, PresetsCheckTheirBoxes)
{
    struct Case
    {
        Preset preset;
        const char *caption;
        const char *cliName;
        QStringList checked;
    };
    // The personal, supplementary and company lists are reused by the All, PersonalInfo, SuppInfo
    // and BusInfo presets.
    const QStringList companyBoxes = {"Company name",     "Cmpy Street",   "Cmpy Town",   "Cmpy Prov/State",
                                      "Cmpy Postal code", "Cmpy Country",  "Cmpy Phone",  "Cmpy Fax",
                                      "Cmpy E-Mail add.", "Cmpy Web site", "Cmpy Comment"};
    const QStringList personalBoxes = {"Last Name",
                                       "First Name",
                                       "Birthday",
                                       "Street",
                                       "Town",
                                       "Comment",
                                       "Prov/State",
                                       "Postal code",
                                       "Country",
                                       "Personal phone n°1",
                                       "Personal phone n°2",
                                       "Fax",
                                       "Work phone",
                                       "Cellular",
                                       "Pager",
                                       "E-Mail address",
                                       "Web site"};
    // All adds up to 17 + 2 + 11 = 30 boxes, and None checks none.
    const Case cases[] = {
        {Preset::All, "All", "all", personalBoxes + QStringList{"Title", "Profession"} + companyBoxes},
        {Preset::None, "None", "none", {}},
        {Preset::Name, "Name", "name", {"Last Name", "First Name", "Company name"}},
        {Preset::Address,
         "Address",
         "address",
         {"Street", "Town", "Prov/State", "Postal code", "Country", "Cmpy Street", "Cmpy Town", "Cmpy Prov/State",
          "Cmpy Postal code", "Cmpy Country"}},
        {Preset::Phones,
         "Phones",
         "phones",
         {"Personal phone n°1", "Personal phone n°2", "Fax", "Work phone", "Cellular", "Pager", "Cmpy Phone",
          "Cmpy Fax"}},
        {Preset::EMail, "E-Mail", "email", {"E-Mail address", "Cmpy E-Mail add."}},
        {Preset::WebSites, "Web Sites", "web", {"Web site", "Cmpy Web site"}},
        {Preset::PersonalInfo, "Personal Info", "personal", personalBoxes},
        {Preset::SuppInfo, "Supp. Info", "supp", {"Title", "Profession"}},
        {Preset::BusInfo, "Bus. Info", "business", companyBoxes},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(SearchBoxes::presetCaption(c.preset), QString::fromUtf8(c.caption));
        // Names are matched exactly: "all" is found, while "All" is not, as the checks after the
        // loop show.
        EXPECT_EQ(SearchBoxes::presetByName(QString::fromLatin1(c.cliName)), c.preset);
        const std::optional<SearchBoxes::Set> boxes = SearchBoxes::presetBoxes(c.preset);
        ASSERT_TRUE(boxes);
        QStringList expected = c.checked;
        QStringList actual = captionsOf(*boxes);
        // Sorting both sides compares the captions as sets, not in order.
        expected.sort();
        actual.sort();
        EXPECT_EQ(actual, expected);
    }
    // Custom changes nothing and is not a name on the command line.
    EXPECT_FALSE(SearchBoxes::presetBoxes(Preset::Custom));
    EXPECT_EQ(SearchBoxes::presetCaption(Preset::Custom), "Custom");
    EXPECT_FALSE(SearchBoxes::presetByName(u"custom"));
    EXPECT_FALSE(SearchBoxes::presetByName(u"All"));
}

TEST(SearchBoxes, TwentyNineBoxesAreSavedTheCompanyCommentIsNot)
{
    TProgramSettings settings = TProgramSettings::defaults();
    SearchBoxes::Set boxes;
    // Box 28 is the highest saved index. The company comment box is set as well, so the test can
    // see that it is not written.
    boxes.set(0).set(3).set(28).set(SearchBoxes::CmpyComment);
    SearchBoxes::save(settings, boxes);
    // Each saved slot is 1 for a set box and 0 otherwise.
    for (int i = 0; i < TProgramSettings::SearchInCount; ++i)
        EXPECT_EQ(settings.SearchIn[i], (i == 0 || i == 3 || i == 28) ? 1 : 0) << i;

    // The settings hold nothing for the company comment box, so the second argument decides it:
    // false leaves it clear and true sets it.
    SearchBoxes::Set loaded = SearchBoxes::loadSaved(settings, false);
    EXPECT_FALSE(loaded.test(SearchBoxes::CmpyComment));
    loaded.set(SearchBoxes::CmpyComment);
    // Once that box is added back, the loaded set equals the saved one, so boxes 0, 3 and 28 came
    // back.
    EXPECT_EQ(loaded, boxes);
    EXPECT_TRUE(SearchBoxes::loadSaved(settings, true).test(SearchBoxes::CmpyComment));
}

TEST(SearchBoxes, StreetBoxesCoverBothLines)
{
    SearchBoxes::Set street;
    street.set(3);
    const SearchBoxes::FieldSet fields = SearchBoxes::fieldsOf(street);
    // Box 3 alone yields two fields, Street1 and Street2.
    EXPECT_EQ(fields.count(), 2u);
    EXPECT_TRUE(fields.test(static_cast<size_t>(FieldId::Street1)));
    EXPECT_TRUE(fields.test(static_cast<size_t>(FieldId::Street2)));
    // With every box set, the fields number 32, more than the 30 boxes of the All preset, since
    // box 3 alone gives two.
    EXPECT_EQ(SearchBoxes::fieldsOf(SearchBoxes::Set().set()).count(), 32u);
}

} // namespace
