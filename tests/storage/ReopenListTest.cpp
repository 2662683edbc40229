/*
 * Tests the recently-opened list held in ReopenList::Slots. recordOpenedFile puts a path at the
 * top: if its bytes are already in a slot, that entry moves up; otherwise the others shift down
 * and the last one is dropped. removeReopenSlot deletes a 1-based slot and shifts the rest up.
 * slotPath reads a 1-based slot back as text. Paths are stored as UTF-8 bytes and compared byte
 * for byte, so a case difference gives a second slot, and a path whose bytes do not fit a slot is
 * refused without changing the list.
 */
#include "storage/ReopenList.h"

#include <QStringList>
#include <cstring>
#include <gtest/gtest.h>

namespace {

struct Slots
{
    ReopenList::Slots s;
    // Zeroes every slot, which the tests expect to read back as empty text.
    Slots() { std::memset(&s, 0, sizeof s); }

    // Slot i gets /books/(i+1).kxd, so /books/1.kxd is at the top.
    void fill(int count)
    {
        for (int i = 0; i < count; ++i)
            s[i].setText(QStringLiteral("/books/%1.kxd").arg(i + 1));
    }
    QStringList texts() const
    {
        QStringList out;
        for (const auto &slot : s)
            out.append(slot.text());
        return out;
    }
};

// 0 stands for an empty slot in the expected list.
QStringList names(std::initializer_list<int> numbers)
{
    QStringList out;
    for (int n : numbers)
        out.append(n ? QStringLiteral("/books/%1.kxd").arg(n) : QString());
    return out;
}

} // namespace

TEST(ReopenList, KnownPathMovesToTheTopAndOthersShiftBelowIt)
{
    Slots list;
    list.fill(10);
    recordOpenedFile(list.s, QStringLiteral("/books/4.kxd"));
    EXPECT_EQ(list.texts(), names({4, 1, 2, 3, 5, 6, 7, 8, 9, 10}));
    // Recording the path that is already at the top changes nothing.
    recordOpenedFile(list.s, QStringLiteral("/books/4.kxd"));
    EXPECT_EQ(list.texts(), names({4, 1, 2, 3, 5, 6, 7, 8, 9, 10}));
    recordOpenedFile(list.s, QStringLiteral("/books/10.kxd"));
    EXPECT_EQ(list.texts(), names({10, 4, 1, 2, 3, 5, 6, 7, 8, 9}));
}

TEST(ReopenList, NewPathDropsTheLastSlot)
{
    Slots list;
    list.fill(10);
    recordOpenedFile(list.s, QStringLiteral("/books/11.kxd"));
    EXPECT_EQ(list.texts(), names({11, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    Slots partly;
    partly.fill(2);
    recordOpenedFile(partly.s, QStringLiteral("/books/3.kxd"));
    // With free slots, nothing is dropped: the new path goes on top and the empty slots stay at
    // the end.
    EXPECT_EQ(partly.texts(), names({3, 1, 2, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(ReopenList, PathsDifferingInCaseTakeTwoSlots)
{
    Slots list;
    recordOpenedFile(list.s, QStringLiteral("/Books/A.kxd"));
    recordOpenedFile(list.s, QStringLiteral("/books/a.kxd"));
    EXPECT_EQ(list.texts().mid(0, 3), (QStringList{"/books/a.kxd", "/Books/A.kxd", ""}));
}

TEST(ReopenList, RemovingASlotClosesTheGap)
{
    Slots list;
    list.fill(10);
    removeReopenSlot(list.s, 3);
    EXPECT_EQ(list.texts(), names({1, 2, 4, 5, 6, 7, 8, 9, 10, 0}));
    // After the first removal slot 10 is already empty, so removing it changes nothing. Numbers
    // outside 1 to 10 are ignored as well.
    removeReopenSlot(list.s, 10);
    EXPECT_EQ(list.texts(), names({1, 2, 4, 5, 6, 7, 8, 9, 10, 0}));
    removeReopenSlot(list.s, 1);
    EXPECT_EQ(list.texts(), names({2, 4, 5, 6, 7, 8, 9, 10, 0, 0}));
    for (int outside : {0, 11, -1})
        removeReopenSlot(list.s, outside);
    EXPECT_EQ(list.texts(), names({2, 4, 5, 6, 7, 8, 9, 10, 0, 0}));
}

TEST(ReopenList, PathsAreKeptAsTheFileSystemsBytes)
{
    Slots list;
    const QString cyrillic = QStringLiteral(u"/home/иван/Книги/семья.kxd");
    const QString accented = QStringLiteral(u"/home/zoë/carnet.kxd");
    EXPECT_TRUE(recordOpenedFile(list.s, cyrillic));
    EXPECT_TRUE(recordOpenedFile(list.s, accented));
    // UTF-8 in the slot, whatever the caller's locale.
    EXPECT_EQ(list.s[1].bytes(), QByteArrayView("/home/иван/Книги/семья.kxd"));
    EXPECT_EQ(slotPath(list.s, 1), accented);
    EXPECT_EQ(slotPath(list.s, 2), cyrillic);
    // Known again by its bytes: it moves up instead of taking a second slot.
    EXPECT_TRUE(recordOpenedFile(list.s, cyrillic));
    EXPECT_EQ(slotPath(list.s, 1), cyrillic);
    EXPECT_EQ(slotPath(list.s, 2), accented);
    EXPECT_TRUE(slotPath(list.s, 3).isEmpty());
}

TEST(ReopenList, APathTooLongForASlotIsNotCutIntoAnother)
{
    Slots list;
    list.fill(3);
    // 125 Cyrillic letters are 250 bytes: with the slashes and the name, 260.
    const QString tooLong = "/" + QString(125, QChar(0x0434)) + "/book.kxd";
    ASSERT_LE(tooLong.size(), 255);
    EXPECT_FALSE(recordOpenedFile(list.s, tooLong));
    EXPECT_EQ(list.texts(), names({1, 2, 3, 0, 0, 0, 0, 0, 0, 0}));

    // 1 + 240 + 6 bytes.
    const QString fits = "/" + QString(120, QChar(0x0434)) + "/b.kxd"; // exactly 247 bytes
    EXPECT_TRUE(recordOpenedFile(list.s, fits));
    EXPECT_EQ(slotPath(list.s, 1), fits);
}
