// What the table tests share: every table emptied before each test, and a
// scratch file for the round trips through the write and read functions.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "baselib/file.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"

class TablesTest : public testing::Test {
protected:
    void SetUp() override {
        std::memset(OfficerStateTable, 0, sizeof OfficerStateTable);
        std::memset(OfficerProfileTable, 0, sizeof OfficerProfileTable);
        for (int o = 1; o <= kOfficerCount; ++o) ResetOfficerCareer(o);
        std::memset(CityStateTable, 0, sizeof CityStateTable);
        std::memset(CityProfileTable, 0, sizeof CityProfileTable);
        std::memset(ItemTable, 0, sizeof ItemTable);
        std::memset(ItemDefTable, 0, sizeof ItemDefTable);
        for (ItemRec& item : ItemTable) {
            item.owner = 0xFFFF;
            item.next = kNoItem;
        }
        std::memset(RulerTable, 0, sizeof RulerTable);
        for (int r = 1; r <= kRulerCount; ++r) {
            SetRulerOfficer(r, 0xFFFF);
            SetRulerAdviser(r, 0xFFFF);
            SetMainEnemy(r, kNoRuler);
            RulerTargetTable[r - 1] = EmptyRulerTargets();
        }
        ResetGameStateBlocks();
        ClearStartOptionFlag(0xFFFF);
    }

    void TearDown() override { std::remove(path_.c_str()); }

    // Opens the scratch file: mode FileOpenCreate to write, FileOpenRead to
    // read back.
    FileObject OpenScratch(int mode) {
        FileObject file;
        EXPECT_TRUE(OpenDataFile(file, ("A:" + path_).c_str(), mode));
        return file;
    }

    std::string path_ = testing::TempDir() + "osk_tables_" +
                        testing::UnitTest::GetInstance()->current_test_info()->name() + ".bin";
};

// Gives an item of the built-in kinds to an officer through the normal move.
inline void GiveBuiltinItem(int item, int officer) {
    ItemRec& r = GetItemRec(item);
    r.flags = BuiltinItemDefaults[item].flags;
    r.kind = BuiltinItemDefaults[item].kind;
    r.abilities = BuiltinItemDefaults[item].abilities;
    GiveItem(item, officer);
}

// Fills a fixed text field, with or without its terminator.
template <size_t N>
void SetField(uint8_t (&field)[N], const char* text) {
    std::memset(field, 0, N);
    std::memcpy(field, text, std::min(N, std::strlen(text)));
}
