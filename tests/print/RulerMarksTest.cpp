#include "print/RulerMarks.h"

#include <gtest/gtest.h>

namespace {

struct Expected
{
    int index;
    int at;
    int length;
    const char *label;
    QPoint labelAt;
};

void expectTicks(const RulerMarks::Ruler &ruler, std::initializer_list<Expected> ticks, const char *what)
{
    for (const Expected &e : ticks) {
        ASSERT_LT(e.index, static_cast<int>(ruler.ticks.size())) << what;
        const RulerMarks::Tick &t = ruler.ticks[static_cast<size_t>(e.index)];
        EXPECT_EQ(t.at, e.at) << what << " tick " << e.index;
        EXPECT_EQ(t.length, e.length) << what << " tick " << e.index;
        EXPECT_EQ(t.label, QLatin1String(e.label)) << what << " tick " << e.index;
        if (*e.label) {
            EXPECT_EQ(t.labelAt, e.labelAt) << what << " tick " << e.index;
        }
    }
}

// Ticks every twelfth of an inch across; a twelfth, quarter, half and whole inch grow 1, 2, 3
// and 4 times six pixels; inch numbers 3 right and 9 below the top, none at the paper's end.
TEST(RulerMarksTest, HorizontalRuler)
{
    const RulerMarks::Ruler full = RulerMarks::horizontal(96, 8.0, 1.0);
    EXPECT_EQ(full.thickness, 32);
    EXPECT_EQ(full.length, 800);
    EXPECT_EQ(full.fontPoints, 10);
    EXPECT_EQ(full.ticks.size(), 97u);
    expectTicks(full,
                {{0, 32, 24, "", {}},
                 {1, 40, 6, "", {}},
                 {3, 56, 12, "", {}},
                 {6, 80, 18, "", {}},
                 {12, 128, 24, "1", {131, 9}},
                 {84, 704, 24, "7", {707, 9}},
                 {96, 800, 24, "", {}}},
                "8 in at 100%");

    const RulerMarks::Ruler half = RulerMarks::horizontal(96, 8.0, 2.0);
    EXPECT_EQ(half.thickness, 16);
    EXPECT_EQ(half.length, 400);
    EXPECT_EQ(half.fontPoints, 5);
    expectTicks(half, {{1, 20, 3, "", {}}, {12, 64, 12, "1", {65, 4}}}, "8 in at 50%");

    const RulerMarks::Ruler twice = RulerMarks::horizontal(96, 8.0, 0.5);
    EXPECT_EQ(twice.thickness, 64);
    EXPECT_EQ(twice.length, 1600);
    EXPECT_EQ(twice.fontPoints, 20);
    expectTicks(twice, {{1, 80, 12, "", {}}, {12, 256, 48, "1", {262, 18}}}, "8 in at 200%");

    // A landscape page shows its 10.5 inches across: the 10th inch is numbered, half an inch
    // before the end.
    const RulerMarks::Ruler wide = RulerMarks::horizontal(96, 10.5, 1.0);
    EXPECT_EQ(wide.length, 1040);
    expectTicks(wide, {{120, 992, 24, "10", {995, 9}}}, "10.5 in at 100%");

    // Another design resolution: a twelfth of 100 pixels, truncated where it lands.
    expectTicks(RulerMarks::horizontal(100, 8.0, 1.0), {{1, 40, 6, "", {}}, {12, 132, 24, "1", {135, 9}}},
                "100 pixels an inch");
}

// Ticks every sixth of an inch down; 2, 3 and 4 times six pixels at the sixth, half and whole
// inch; inch numbers 12 right of the edge and 16 above their tick.
TEST(RulerMarksTest, VerticalRuler)
{
    const RulerMarks::Ruler full = RulerMarks::vertical(96, 10.5, 1.0);
    EXPECT_EQ(full.thickness, 32);
    EXPECT_EQ(full.length, 1040);
    EXPECT_EQ(full.ticks.size(), 64u);
    expectTicks(full,
                {{0, 32, 24, "", {}},
                 {1, 48, 12, "", {}},
                 {3, 80, 18, "", {}},
                 {6, 128, 24, "1", {12, 112}},
                 {60, 992, 24, "10", {12, 976}},
                 {63, 1040, 18, "", {}}},
                "10.5 in at 100%");
    expectTicks(RulerMarks::vertical(96, 10.5, 2.0), {{1, 24, 6, "", {}}, {6, 64, 12, "1", {6, 56}}}, "at 50%");
}

} // namespace
