// The month's events on a small world: the rules' own world fixture, the
// generator and the month seed found for the draws a case needs.
#pragma once

#include <filesystem>
#include <functional>

#include "baselib/random.h"
#include "data/game_state.h"
#include "baselib/named_blocks.h"
#include "ui/message_engine.h"
#include "world_fixture.h"
#include "tests/support/data_copy.h"

class EventsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SetMonth(5);
        SetYear(190);
        // Past the first month of a new game.
        ClearSystemFlag(SystemFreshStart);
        // The historical game: kinship and the rest as they are.
        ClearStartOptionFlag(0xFF);
    }

    void TearDown() override {
        if (MessageMem.IsAllocated()) {
            MessageArchive.Destroy();
            MessageMem.Free();
        }
    }

    // The built message file, for a test that reads the texts.
    static void LoadMessages() {
        namespace fs = std::filesystem;
        CopyDataFile(fs::path(OSK_DATA_DIR) / "MESSAGE.Q7", "MESSAGE.Q7");
        ASSERT_EQ(MessageMem.Allocate(MessageMemSize, 1), 1);
        ASSERT_EQ(MessageArchive.Open("A:MESSAGE.Q7", CachedReadImage | FileOpenRead), 1);
        ResetMessageEngine();
    }

    // The first seed of the program's generator whose next draws the test
    // accepts; the generator is left at it.
    static uint32_t SeedWhere(const std::function<bool(RandomGenerator&)>& draws) {
        for (uint32_t seed = 1; seed < 100000; ++seed) {
            RandomGenerator g;
            g.SetRandomSeed(seed);
            if (draws(g)) {
                SetRandomSeed(seed);
                return seed;
            }
        }
        ADD_FAILURE() << "no seed gives the draws";
        return 0;
    }
    // The first month seed for which the test's month-seeded draws hold.
    static void MonthSeedWhere(const std::function<bool()>& holds) {
        for (uint32_t seed = 1; seed < 100000; ++seed) {
            SetMonthSeed(seed);
            if (holds()) return;
        }
        ADD_FAILURE() << "no month seed gives the draws";
    }
};
