// The system texture list: the rows, their order and what the loader and
// the kernels rely on (slots, sizes, depths).
#include "generators/systemtextures/SystemTextureList.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace SystemTextureList_test
{
namespace
{
// Searches by exact name and returns a pointer into the list itself, which stays usable only while
// the list lives. An unknown name gives null, which the caller must check before reading the row.
const SSystemTextureRow *Find(const std::string &name)
{
    for (const SSystemTextureRow &row : SystemTextureList())
        if (row.name == name)
            return &row;
    return nullptr;
}
} // namespace

TEST(SystemTextureList, RowsInGroupOrderWithUniqueNames)
{
    const auto &rows = SystemTextureList();
    // An exact count, so adding or removing a row means changing this number too.
    ASSERT_EQ(rows.size(), 629u);
    std::set<std::string> names;
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(names.insert(rows[i].name).second) << rows[i].name;
        if (i > 0) {
            // Equal neighbours pass, so a group may hold many rows; groups 0, 0, 1 are in order,
            // while 0, 1, 0 fails at the third row.
            EXPECT_LE((int)rows[i - 1].group, (int)rows[i].group) << rows[i].name << ": groups load in order";
        }
    }
}

TEST(SystemTextureList, OnlyThePapersShareSlotsAndTheLaterRowWins)
{
    // Names are appended in list order, so index 0 is the earlier row of a slot and index 1 the
    // later.
    std::map<int, std::vector<std::string>> bySlot;
    for (const SSystemTextureRow &row : SystemTextureList())
        bySlot[row.slot].push_back(row.name);
    for (const auto &[slot, names] : bySlot) {
        if (slot >= 18 && slot <= 24) {
            // The assert must come first, since names[1] is read below and would run past the end
            // for a slot with one row.
            ASSERT_EQ(names.size(), 2u) << slot;
            EXPECT_EQ(names[0].substr(0, 8), "2d_paper");
            EXPECT_EQ(names[1].substr(0, 8), "an_paper");
        } else
            EXPECT_EQ(names.size(), 1u) << slot;
    }
}

TEST(SystemTextureList, RowsTheKernelsRelyOn)
{
    struct SCase
    {
        const char *name;
        int slot, width, height, kind;
        bool rgb8;
        const char *why;
    };
    const SCase cases[] = {
        {"2d_structure.dat", 2, 993, 993, 0, false, "odd size: noise must wrap over 993"},
        {"2d_cubes.dat", 3, 512, 512, 0, false, "cube strip is read as RGB16"},
        {"2d_puzzle2.dat", 34, 768, 1024, 0, true, "one-digit numbers, portrait"},
        {"2d_bubble6.dat", 45, 128, 128, 0, false, "last bubble"},
        {"cd0_motiv_01.dat", 420, 1024, 768, 1, true, "underscore before the number"},
        {"an_double12.dat", 291, 768, 768, 2, true, "only kind 2"},
        {"an_obscura06.dat", 345, 1024, 1024, 3, true, "only kind 3"},
        {"nat_snow.dat", 32, 576, 640, 1, false, "snow atlas, 16 bits"},
        {"nat_moon.dat", 1, 1000, 1000, 0, true, "moon"},
        {"gr_grain18.dat", 917, 64, 64, 0, false, "analog grain refuses 8 bits"},
        {"st_port00.dat", 1000, 512, 512, 0, true, "structure runs start at 00"},
        {"st_paper06.dat", 1055, 512, 512, 0, true, "last micro-structure slot"},
        {"2d_harmonic30.dat", 979, 50, 50, 1, false, "colour schemes at 50 x 50"},
    };
    for (const SCase &c : cases) {
        const SSystemTextureRow *row = Find(c.name);
        // An unknown name ends the test here, before the null pointer is read.
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(row->slot, c.slot) << c.why;
        EXPECT_EQ(row->width, c.width) << c.why;
        EXPECT_EQ(row->height, c.height) << c.why;
        EXPECT_EQ(row->kind, c.kind) << c.why;
        EXPECT_EQ(row->rgb8, c.rgb8) << c.why;
    }
}

TEST(SystemTextureList, EveryFixedSlotHasARow)
{
    std::set<int> slotNumbers;
    for (const SSystemTextureRow &row : SystemTextureList())
        slotNumbers.insert(row.slot);
    // The check runs one way: a fixed slot needs a row, but a row may also use a slot that isn't
    // fixed.
    for (int slot = 0; slot < 1280; ++slot)
        if (IsFixedSystemTextureSlot(slot)) {
            EXPECT_TRUE(slotNumbers.count(slot)) << slot;
        }
    EXPECT_FALSE(IsFixedSystemTextureSlot(0));
    // Slot 1055 is the last micro-structure slot in the table above, so 1056 is the first one past
    // it.
    EXPECT_FALSE(IsFixedSystemTextureSlot(1056));
}

} // namespace SystemTextureList_test
