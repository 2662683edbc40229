#include "history/RecordPatch.h"

#include "common/EntryBuilder.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

bool sameBytes(const TPhoneBookEntry &a, const TPhoneBookEntry &b)
{
    return std::memcmp(&a, &b, sizeof(TPhoneBookEntry)) == 0;
}

} // namespace

TEST(RecordPatchTest, RevertsAndAppliesExactlyAndKeepsOnlyTheDifference)
{
    struct Case
    {
        const char *what;
        TPhoneBookEntry after;
        qsizetype atMost; // bytes of the change itself, both ways
    };
    const TPhoneBookEntry before = entryWith({{FieldId::LastName, "Smith"}, {FieldId::Comment, "long note"}});
    TPhoneBookEntry flagged = before;
    flagged.setFlag(3, true);
    TPhoneBookEntry twoFields = before;
    EntryFields::setText(twoFields, FieldId::LastName, QStringLiteral("Smithe"));
    EntryFields::setText(twoFields, FieldId::CieComment, QStringLiteral("new"));
    const Case cases[] = {
        {"one letter typed", entryWith({{FieldId::LastName, "Smithe"}, {FieldId::Comment, "long note"}}), 2 * 7},
        {"a flag", flagged, 2 * 1},
        {"two distant fields", twoFields, 2 * (7 + 4)},
        {"nothing", before, 0},
    };
    for (const Case &c : cases) {
        const RecordPatch patch = RecordPatch::between(before, c.after);
        EXPECT_EQ(patch.isEmpty(), c.atMost == 0) << c.what;
        EXPECT_LE(patch.bytes(), qsizetype(sizeof(RecordPatch)) + c.atMost + 16) << c.what;
        TPhoneBookEntry entry = c.after;
        patch.revert(entry);
        EXPECT_TRUE(sameBytes(entry, before)) << c.what;
        patch.apply(entry);
        EXPECT_TRUE(sameBytes(entry, c.after)) << c.what;
    }
}
