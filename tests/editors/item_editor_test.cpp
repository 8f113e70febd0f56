// The item editor reached from the title's start menu as a player reaches
// it (data/item-*.png): a weapon made with its name, a rank-C effect, two
// abilities and a picture of its kind, saved and read back by a new game;
// the effect ranks of every kind; the lowest free slot; a save cut short at
// each step of the replacement, which leaves the old file and the edits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "baselib/random.h"
#include "data/custom_files.h"
#include "editors/item_editor.h"
#include "registry_fixture.h"
#include "tests/support/data_copy.h"

namespace {

// Drives the item editor with scripted clicks, keys and typed text, then checks the item tables,
// the bytes of NIDATA.Q7 and screenshots. Two tests go the whole way through the title's start
// menu; the others call the save, effect, picker and slot functions directly on the shared
// ItemEdit state and item tables. A script must be set before the call that plays it, and
// ScriptDone afterwards shows that no step was left over. The click positions below are screen
// coordinates, so they hold only while the windows keep their places and sizes.
const std::string kItemEntry = "click 320 286\n", kTournamentEntry = "click 320 266\n";
const std::string kNew = "click 384 230\n", kChange = "click 384 254\n", kDelete = "click 384 278\n";
const std::string kSave = "click 360 204\n", kLeave = "click 408 204\n";
// The form, 304 x 152, centred at (168, 168); the ability picker at
// (152, 160); a weapon's picture picker (6 x 4) at (72, 64).
const std::string kFormName = "click 208 210\n", kFormEffect = "click 208 234\n", kFormAbilities = "click 208 258\n",
                  kFormPicture = "click 424 302\n", kFormDecide = "click 410 186\n";
const std::string kSkillOk = "click 420 178\n";

std::string Wait(int ms) { return "wait " + std::to_string(ms) + "\n"; }
// The short wait before the key keeps two presses in a row apart.
std::string Key(const std::string& name) { return "wait 50\nkey " + name + "\n"; }
// Aims at the middle of ability cell i: eight cells to a row, each 40 x 32, starting 8 right of
// and 32 below the picker's corner at (152, 160). Cell 3 gives x = 152 + 8 + 120 + 20 = 300 and y
// = 160 + 32 + 16 = 208.
std::string SkillCell(int i) {
    return "click " + std::to_string(152 + 8 + 40 * (i % 8) + 20) + " " + std::to_string(160 + 32 + 32 * (i / 8) + 16) +
           "\n" + Wait(100);
}

class ItemEditorTest : public RegistryTest {
protected:
    void SetUp() override {
        RegistryTest::SetUp();
        namespace fs = std::filesystem;
        for (const char* name : {"NIDATA.Q7", "ITEM.Q7"})
            CopyDataFile(fs::path(OSK_DATA_DIR) / name, name);
        // The edit state is shared and outlives a test, so a kind or a modified mark from the test
        // before would otherwise carry over.
        ItemEdit() = ItemEditState{};
        StartMenuTools tools;
        tools.runItemEditor = [] { RunItemEditor(); };
        // The title has to be left for a test to go on. A script ends with kTournamentEntry, and
        // the throw takes it out of the title without starting a tournament.
        tools.runTournamentMode = [] { throw LeftTheTitle{}; };
        SetStartMenuTools(tools);
    }
};

TEST_F(ItemEditorTest, AWeaponIsMadeSavedAndReadByANewGame) {
    std::string s = Wait(1500) + kItemEntry + Wait(1500) + "shot item-menu.png\n";
    s += kNew + Wait(300) + Key("Down") + Key("Down") + Key("Enter") + Wait(500);  // 武器
    s += kFormName + Wait(500) + "text 青龍刀\n" + Key("Enter") + Wait(500);
    // The first Down reaches the first entry, rank S, so four of them reach rank C, stored as a
    // power of 4 to 6.
    s += kFormEffect + Wait(300) + Key("Down") + Key("Down") + Key("Down") + Key("Down") + Key("Enter") + Wait(300);  // rank C
    s += kFormAbilities + Wait(500) + SkillCell(0) + SkillCell(3) + "shot item-abilities.png\n" + kSkillOk + Wait(300);
    // The picture cells are 80 x 80 below a 32 high top strip. From the corner at (72, 64), x =
    // 200 is 120 past the left margin of 8, in the second column, and y = 136 is in the first row.
    s += kFormPicture + Wait(500) + "shot item-pictures.png\n" + "click 200 136\n" + Wait(500);
    s += "shot item-form.png\n" + kFormDecide + Wait(300) + Key("Escape") + Wait(300);
    s += kSave + Wait(300) + Key("Enter") + Wait(300) + Key("Enter") + Wait(300) + kLeave + Wait(1500) + kTournamentEntry;
    Script(s);
    // The power is drawn at random within its rank. The seed makes the run repeatable, and the
    // checks below still accept the whole range.
    SetRandomSeed(77);
    ASSERT_TRUE(RunTitleUntilLeft());
    EXPECT_TRUE(ScriptDone());

    const std::vector<uint8_t> file = ReadAll("NIDATA.Q7");
    // Items 32 to 99 are 68 records: 68 x 11 bytes of state make 748, and 68 x 16 bytes of
    // definition make 1088, together 1836. The definitions therefore start at byte 748.
    ASSERT_EQ(file.size(), 1836u);
    const uint8_t* state = file.data();
    const uint8_t* definition = file.data() + 748;
    EXPECT_EQ(state[4] & 1, 1) << "item 32 exists";
    EXPECT_EQ(state[5], ItemWeapon);
    // The abilities are four bytes, lowest first, one bit for each ability. Cells 0 and 3 give 1 +
    // 8 = 9.
    EXPECT_EQ(state[6] | state[7] << 8 | state[8] << 16 | state[9] << 24, 0x9);
    EXPECT_EQ(state[10], 13) << "the second weapon picture";
    EXPECT_GE(definition[0], 4);
    EXPECT_LE(definition[0], 6);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(definition + 3)), "\x90\xC2\x97\xB4\x93\x81");  // 青龍刀
    EXPECT_FALSE(ItemEdit().modified);

    // A new game reads the file.
    ClearItemFlags(32, 1);
    ASSERT_EQ(LoadCustomItems(), 1);
    // The flag was cleared just before the load, so the item can exist again only because the file
    // brought it back.
    EXPECT_TRUE(ItemExists(32));
    EXPECT_EQ(std::string(GetItemName(32)), "\x90\xC2\x97\xB4\x93\x81");
    for (const char* shot : {"item-menu.png", "item-abilities.png", "item-pictures.png", "item-form.png"}) ExpectShot(shot);
}

TEST_F(ItemEditorTest, AnItemChangedAndOneDeletedStayInTheTablesWhenTheEditorIsLeftUnsaved) {
    ASSERT_EQ(LoadCustomItems(), 1);
    // Fills both tables for one item as existing and without an owner. The name goes in as
    // Shift-JIS bytes, at most 12 of them and the closing zero.
    auto make = [](int item, int kind, int power, int intelDivisor, const char* name) {
        ItemTable[item] = ItemRec{kNoOfficer, kNoItem, 1, static_cast<uint8_t>(kind), 0, 12};
        ItemDefTable[item] = ItemDefRec{static_cast<uint8_t>(power), static_cast<uint8_t>(intelDivisor), 0, {}};
        std::snprintf(reinterpret_cast<char*>(ItemDefTable[item].name), 13, "%s", name);
    };
    make(32, ItemWeapon, 4, 0, "\x8D\x62\x93\x81");        // 甲刀, rank C
    make(33, ItemBook, 0, 3, "\x95\xBA\x8F\x91");      // 兵書
    ASSERT_EQ(SaveCustomItems(), 1);
    const std::vector<uint8_t> saved = ReadAll("NIDATA.Q7");
    std::string s = Wait(1500) + kItemEntry + Wait(1500);
    // The weapon kept as it is (no to making it anew) and raised to rank S.
    s += kChange + Wait(500) + Key("Down") + "wait 50\nchar 32\n" + Wait(500) + Key("Escape") + Wait(500);
    s += "shot item-change-form.png\n" + kFormEffect + Wait(300) + Key("Down") + Key("Enter") + Wait(300);
    s += kFormDecide + Wait(300) + Key("Escape") + Wait(300);
    // The book deleted.
    s += kDelete + Wait(500) + Key("Down") + Key("Down") + "wait 50\nchar 32\n" + Key("Enter") + Wait(300) + Key("Enter") + Wait(500);
    // Left without saving.
    s += kLeave + Wait(300) + Key("Escape") + Wait(1500) + kTournamentEntry;
    Script(s);
    ASSERT_TRUE(RunTitleUntilLeft());
    EXPECT_TRUE(ScriptDone());
    // The changes were made in memory only: the file still equals the copy taken before the editor
    // was opened, while the modified mark stays set.
    EXPECT_EQ(ReadAll("NIDATA.Q7"), saved);
    EXPECT_TRUE(ItemEdit().modified);
    EXPECT_TRUE(ItemExists(32)) << "only the marked item is deleted";
    EXPECT_GE(GetItemPower(32), 13);
    EXPECT_STREQ(GetItemName(32), "\x8D\x62\x93\x81");
    EXPECT_FALSE(ItemExists(33));
    EXPECT_STREQ(GetItemName(33), "\x95\xBA\x8F\x91") << "a deleted item keeps its values";
    EXPECT_EQ(GetItemIntelDivisor(33), 3);
    ExpectShot("item-change-form.png");
}

TEST_F(ItemEditorTest, ASaveCutShortAtAnyStepLeavesTheOldFileAndTheEdits) {
    ASSERT_EQ(LoadCustomItems(), 1);
    const std::vector<uint8_t> old = ReadAll("NIDATA.Q7");
    ItemTable[40].flags |= 1;
    ItemTable[40].kind = ItemSeal;
    for (const host::ReplaceStep step : {host::ReplaceStep::Create, host::ReplaceStep::Write, host::ReplaceStep::SyncFile,
                                         host::ReplaceStep::Close, host::ReplaceStep::Rename}) {
        // Static, so that the hook below can read it without a capture; it is set anew on each
        // pass.
        static host::ReplaceStep failing;
        failing = step;
        host::SetReplaceFaultHook([](host::ReplaceStep s) { return s == failing; });
        EXPECT_EQ(SaveCustomItems(), 0) << static_cast<int>(step);
        EXPECT_EQ(ReadAll("NIDATA.Q7"), old) << static_cast<int>(step);
        EXPECT_TRUE(ItemExists(40));
    }
    // A folder that cannot be flushed after the rename: the new file is whole.
    host::SetReplaceFaultHook([](host::ReplaceStep s) { return s == host::ReplaceStep::SyncFolder; });
    // By the time the folder is flushed the rename is done, so this failure does not turn the save
    // into a refusal.
    EXPECT_EQ(SaveCustomItems(), 1);
    const std::vector<uint8_t> saved = ReadAll("NIDATA.Q7");
    ASSERT_EQ(saved.size(), 1836u);
    // Item 40 is the ninth record, so its state starts at 8 x 11 = 88, with the flags at byte 92
    // and the kind at 93.
    EXPECT_EQ(saved[11 * 8 + 4] & 1, 1);
    EXPECT_EQ(saved[11 * 8 + 5], ItemSeal);
    host::SetReplaceFaultHook(nullptr);
    // A missing file is never made.
    std::filesystem::remove("NIDATA.Q7");
    // The fault hook is off by now, so the refusal comes from the missing file alone.
    EXPECT_EQ(SaveCustomItems(), 0);
    EXPECT_FALSE(std::filesystem::exists("NIDATA.Q7"));
}

TEST_F(ItemEditorTest, EachKindsEffectRanksFollowTheStoredValues) {
    // Field 0 is the power, which grows with a better rank; fields 1 and 2 are divisors, which
    // shrink: rank 0 is 2 and rank 4 is 6.
    struct Case {
        int kind, field, rank, low, high;
    } cases[] = {
        {ItemWeapon, 0, 0, 13, 15}, {ItemWeapon, 0, 2, 7, 9}, {ItemWeapon, 0, 3, 4, 6}, {ItemWeapon, 0, 4, 1, 3},
        {ItemHorse, 0, 0, 7, 7},    {ItemHorse, 0, 2, 5, 5},  {ItemHorse, 0, 3, 3, 4},  {ItemHorse, 0, 4, 1, 2},
        {ItemBook, 1, 1, 3, 3},     {ItemBook, 2, 0, 2, 2},   {ItemSeal, 2, 4, 6, 6},   {ItemMedicalBook, 1, 3, 5, 5},
    };
    for (const Case& c : cases) {
        // A rank can cover up to three values, so one draw would not show that the draws keep
        // within the bounds.
        for (int draw = 0; draw < 8; ++draw) {
            ResetItemEdit();
            // The kind must be set before the effect, since it decides the values: rank 0 is 13 to
            // 15 for a weapon but 7 for a horse.
            ItemEdit().record.kind = static_cast<uint8_t>(c.kind);
            // Puts a value in the politics divisor first, so that setting another field has
            // something to clear.
            SetItemEffect(2, 0);
            SetItemEffect(c.field, c.rank);
            const ItemDefRec& d = ItemEdit().definition;
            const int values[3] = {d.power, d.intelDivisor, d.politicsDivisor};
            for (int f = 0; f < 3; ++f) {
                if (f == c.field) {
                    EXPECT_GE(values[f], c.low) << c.kind << " rank " << c.rank;
                    EXPECT_LE(values[f], c.high) << c.kind << " rank " << c.rank;
                } else {
                    EXPECT_EQ(values[f], 0) << "the other fields are cleared";
                }
            }
            EXPECT_EQ(EffectField(), c.field);
            // The rank is worked back from the drawn value: a weapon's 7, 8 or 9 all read as rank
            // 2.
            EXPECT_EQ(EffectRank(), c.rank) << c.kind << " rank " << c.rank;
        }
    }
    // Every new item starts at rank S.
    for (int kind = 0; kind < 5; ++kind) {
        ResetItemEdit();
        ItemEdit().record.kind = static_cast<uint8_t>(kind);
        SetDefaultItemEffect();
        EXPECT_EQ(EffectRank(), 0) << kind;
        const int picture = RandomItemPicture(kind);
        const uint8_t* list = ItemPictureLists(kind);
        EXPECT_NE(std::find(list, list + ItemPictureCount(kind), picture), list + ItemPictureCount(kind));
    }
    // The kinds run from 0 to 4, so 5 has no pictures to draw from.
    EXPECT_EQ(RandomItemPicture(5), kNoItem);
}

TEST_F(ItemEditorTest, AHorsesPicturesLeaveAnEmptyCellThatTakesNothing) {
    ItemEdit().record.kind = ItemHorse;
    ItemEdit().record.picture = 27;
    // 336 x 200 at (152, 144): the eighth cell is empty, the seventh holds 45.
    Script(Wait(300) + "shot item-horse-pictures.png\nclick 440 296\n" + Wait(300) + "click 360 296\n");
    // The click on the empty cell must leave the picker open; if it closed there, the second click
    // would stay unplayed and the picture would not become 45.
    RunPicturePicker();
    EXPECT_TRUE(ScriptDone());
    EXPECT_EQ(ItemEdit().record.picture, 45);
    ExpectShot("item-horse-pictures.png");
}

TEST_F(ItemEditorTest, SixAbilitiesAreTheMostAndTheCloseButtonKeepsThemAsTheyWere) {
    const std::string kSkillClose = "click 460 178\n";
    // Starting from 0x3F, cell 6 is refused because six are on, cell 0 goes off (0x3E), and cell 6
    // then finds room (0x7E).
    const std::string toggles = Wait(300) + SkillCell(6) + SkillCell(0) + SkillCell(6);
    ItemEdit().record.abilities = 0x3F;
    Script(toggles + kSkillClose);
    RunSkillPicker();
    EXPECT_TRUE(ScriptDone());
    EXPECT_EQ(uint32_t{ItemEdit().record.abilities}, 0x3Fu);  // a copy: the record is packed
    // The seventh refused, the first taken off, then the seventh taken.
    Script(toggles + kSkillOk);
    RunSkillPicker();
    EXPECT_TRUE(ScriptDone());
    EXPECT_EQ(uint32_t{ItemEdit().record.abilities}, 0x7Eu);
}

TEST_F(ItemEditorTest, TheLowestFreeSlotIsTakenAndAFullTableHasNone) {
    for (int item = 32; item < 100; ++item) ItemTable[item].flags = item <= 40 ? 1 : 0;
    ItemTable[35].flags = 0;
    EXPECT_EQ(FindFreeItemSlot(), 35);
    uint32_t list[101] = {};
    // Items 32 to 40 without 35 are eight. The list rises, so its fourth entry skips to 36, and
    // kNoItem closes it after the last.
    EXPECT_EQ(ListUserItems(list), 8);
    EXPECT_EQ(list[3], 36u);
    EXPECT_EQ(list[8], static_cast<uint32_t>(kNoItem));
    for (int item = 32; item < 100; ++item) ItemTable[item].flags = 1;
    EXPECT_EQ(FindFreeItemSlot(), kNoItem);
}

}  // namespace
