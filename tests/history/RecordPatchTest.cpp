/*
 * Checks that RecordPatch::between keeps only the byte runs where two records differ and that
 * revert and apply turn one record into the other exactly. Each case gives the expected size: 4
 * bytes and the old and new bytes per run, plus 32 for a patch that is not empty.
 */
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
        qsizetype size; // each run: offset and length (4 bytes), its old and its new bytes
    };
    const TPhoneBookEntry before = entryWith({{FieldId::LastName, "Smith"}, {FieldId::Comment, "long note"}});
    TPhoneBookEntry flagged = before;
    flagged.setFlag(3, true);
    TPhoneBookEntry twoFields = before;
    EntryFields::setText(twoFields, FieldId::LastName, QStringLiteral("Smithe"));
    EntryFields::setText(twoFields, FieldId::CieComment, QStringLiteral("new"));
    const Case cases[] = {
        // The length byte and the new letter, with the unchanged letters between them.
        {"one letter typed", entryWith({{FieldId::LastName, "Smithe"}, {FieldId::Comment, "long note"}}), 4 + 2 * 7},
        {"a flag", flagged, 4 + 2 * 1},
        {"two distant fields", twoFields, 4 + 2 * 7 + 4 + 2 * 3},
        {"nothing", before, 0},
    };
    for (const Case &c : cases) {
        const RecordPatch patch = RecordPatch::between(before, c.after);
        EXPECT_EQ(patch.isEmpty(), c.size == 0) << c.what;
        // A non-empty patch adds 32 bytes to its runs; one typed letter gives 4 + 14 + 32 = 50,
        // and an empty patch counts 0.
        EXPECT_EQ(patch.bytes(), c.size == 0 ? 0 : c.size + 32) << c.what;
        // Reverting and then applying on a copy of the new record, compared with memcmp over the
        // whole struct, shows both directions are exact.
        TPhoneBookEntry entry = c.after;
        patch.revert(entry);
        EXPECT_TRUE(sameBytes(entry, before)) << c.what;
        patch.apply(entry);
        EXPECT_TRUE(sameBytes(entry, c.after)) << c.what;
    }
}
