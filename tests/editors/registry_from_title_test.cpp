// The officer registry reached from the title's start menu as a player
// reaches it, with the mouse and the keyboard of the headless backend; the
// frames are committed beside this test (OSK_REGENERATE=1 writes them anew).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "baselib/random.h"
#include "data/custom_files.h"
#include "data/officer_table.h"
#include "game/new_game.h"
#include "game/new_rulers.h"
#include "media/indexed_format.h"
#include "registry_fixture.h"

namespace {

// The places a player clicks, on the 640 x 400 game screen 40 pixels down.
const std::string kRegistryEntry = "click 320 226\n", kTournamentEntry = "click 320 266\n";
const std::string kNew = "click 384 230\n", kChange = "click 384 254\n", kDelete = "click 384 278\n";
const std::string kSave = "click 360 204\n", kLeave = "click 408 204\n";
const std::string kPadOk = "click 524 74\n";
const std::string kMale = "click 282 240\n", kFemale = "click 358 240\n";
const std::string kFirstFace = "click 68 124\n";
const std::string kFormName = "click 220 202\n", kFormOk = "click 464 162\n", kFormReroll = "click 436 186\n";

std::string Wait(int ms) { return "wait " + std::to_string(ms) + "\n"; }
std::string Key(const std::string& name) { return "wait 50\nkey " + name + "\n"; }
std::string Space() { return "wait 50\nchar 32\n"; }
// Cell i of the pad's grid.
std::string Cell(int i) {
    return "click " + std::to_string(380 + 24 * (i % 10)) + " " + std::to_string(116 + 24 * (i / 10)) + "\n" + Wait(100);
}

TEST_F(RegistryTest, TwoOfficersAreRegisteredLinkedChangedDeletedAndSavedAndANewGameListsTheOne) {
    std::string s = Wait(1500) + kRegistryEntry + Wait(1500) + "shot registry-menu.png\n";
    // The first: a name by the mouse from the group か, a reading, 40 years,
    // a man, the first face; a re-roll, then registered with points left.
    s += kNew + Wait(800) + "click 36 266\n" + Wait(200) + Cell(0) + Cell(1) + "shot name-pad.png\n" + kPadOk + Wait(500);
    s += Cell(5) + Cell(7) + Cell(45) + "shot reading-pad.png\n" + kPadOk + Wait(500);
    s += "text 40\n" + Key("Enter") + Wait(500) + "shot gender-picker.png\n" + kMale + Wait(1500);
    s += "shot face-picker.png\n" + kFirstFace + Wait(1500) + "shot form.png\n" + kFormReroll + Wait(300);
    s += kFormOk + Wait(300) + Key("Enter") + Wait(500);
    // The second: name and reading typed, 18 years, a woman; the first is
    // taken as her parent at the set-up's question.
    s += kNew + Wait(800) + "text 蒼雲\n" + Key("Enter") + Wait(500) + "text ｿｳｳﾝ\n" + Key("Enter") + Wait(500);
    s += "text 18\n" + Key("Enter") + Wait(500) + kFemale + Wait(1500) + kFirstFace + Wait(1500);
    s += Key("Enter") + Wait(500) + Key("Down") + Space() + Wait(500) + "shot form-child.png\n";
    s += kFormOk + Wait(300) + Key("Enter") + Wait(500);
    // The first changed: a new name through the form's name button.
    s += kChange + Wait(500) + Key("Down") + Space() + Wait(500) + kFormName + Wait(500);
    s += Key("Backspace") + Key("Backspace") + "text 陽明\n" + Key("Enter") + Wait(500) + Key("Enter") + Wait(500);
    s += "shot form-changed.png\n" + kFormOk + Wait(500);
    // The second deleted.
    s += kDelete + Wait(500) + Key("Down") + Key("Down") + Space() + Key("Enter") + Wait(300) + Key("Enter") + Wait(500);
    // Saved, and the menu left.
    s += kSave + Wait(300) + Key("Enter") + Wait(300) + Key("Enter") + Wait(300) + kLeave + Wait(1500);
    s += "shot title-after-registry.png\n" + kTournamentEntry;
    Script(s);
    SetRandomSeed(4242);
    ASSERT_TRUE(RunTitleUntilLeft());
    EXPECT_TRUE(ScriptDone());

    const std::vector<uint8_t> file = ReadAll("NBDATA.Q7");
    ASSERT_EQ(file.size(), 6900u);
    for (int k = 0; k < 100; ++k) {
        EXPECT_EQ(GetLittleEndian16(file.data() + 31 * k + 10) & 7, 7) << "state record " << k;
        EXPECT_EQ(GetOfficerStatus(293 + k), OfficerGeneral) << "slot " << 293 + k;
    }
    EXPECT_NE(file[15], 0) << "the first is registered";
    EXPECT_EQ(file[31 + 15], 0) << "the second is deleted";
    // Two characters taken back and two typed: 陽明.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data() + 3100), 9), std::string("\x97\x7A\x96\xBE\0\0\0\0\0", 9));
    EXPECT_EQ(GetOfficerKinGroup(293), 0) << "his only child is gone";
    EXPECT_EQ(Registry().count, 1);

    // A new game reads the file and offers him to lead a new ruler.
    PrepareRegisteredOfficers();
    MakeRuler(1, 1, 1);
    Script(Wait(800) + "shot new-ruler-candidates.png\n" + Key("Escape"));
    MakeNewRuler();
    EXPECT_TRUE(ScriptDone());

    for (const char* shot : {"registry-menu.png", "name-pad.png", "reading-pad.png", "gender-picker.png", "face-picker.png",
                             "form.png", "form-child.png", "form-changed.png", "title-after-registry.png",
                             "new-ruler-candidates.png"})
        ExpectShot(shot);
}

}  // namespace

namespace {

// Fills every slot of the file, as a hundred registrations would.
void FillTheRegistry() {
    std::vector<uint8_t> file = RegistryTest::ReadAll("NBDATA.Q7");
    for (int k = 0; k < 100; ++k) file[static_cast<size_t>(31 * k + 15)] = 40;
    std::ofstream("NBDATA.Q7", std::ios::binary).write(reinterpret_cast<const char*>(file.data()), 6900);
}

TEST_F(RegistryTest, AFullRegistryRefusesANewOfficerAndAFailedSaveKeepsTheEditsAndTheOldFile) {
    FillTheRegistry();
    const std::vector<uint8_t> old = ReadAll("NBDATA.Q7");
    host::SetReplaceFaultHook([](host::ReplaceStep step) { return step == host::ReplaceStep::Write; });
    std::string s = Wait(1500) + kRegistryEntry + Wait(1500);
    // Full: the new officer is refused with its notice.
    s += kNew + Wait(300) + "shot registry-full.png\n" + Key("Enter") + Wait(300);
    // The first deleted, then saved on a full disk: the failure is told.
    s += kDelete + Wait(500) + Key("Down") + Space() + Key("Enter") + Wait(300) + Key("Enter") + Wait(500);
    s += kSave + Wait(300) + Key("Enter") + Wait(300) + "shot registry-save-failed.png\n" + Key("Enter") + Wait(300);
    // Leaving asks again, the edits still there; no keeps the old file.
    s += kLeave + Wait(300) + "shot registry-leave-question.png\n" + Key("Escape") + Wait(1500) + kTournamentEntry;
    Script(s);
    ASSERT_TRUE(RunTitleUntilLeft());
    EXPECT_TRUE(ScriptDone());
    EXPECT_EQ(ReadAll("NBDATA.Q7"), old);
    EXPECT_EQ(GetOfficerBaseCharm(293), 0) << "the deletion stays in the tables";
    EXPECT_EQ(Registry().modified, 1);
    EXPECT_EQ(Registry().count, 99);
    EXPECT_TRUE(Registry().deletedSinceSave[0]) << "his tournament record waits for a save";
    for (const char* shot : {"registry-full.png", "registry-save-failed.png", "registry-leave-question.png"}) ExpectShot(shot);
}

TEST_F(RegistryTest, CancellingTheFirstPadsGoesBackToTheMenuAndAChangeWithNobodyIsRefused) {
    std::string s = Wait(1500) + kRegistryEntry + Wait(1500);
    s += kNew + Wait(500) + Key("Escape") + Wait(500);                                  // the name pad
    s += kNew + Wait(500) + "text 蒼\n" + Key("Enter") + Wait(300) + Key("Escape") + Wait(500);  // the reading pad
    s += kChange + Wait(300) + "shot registry-nobody.png\n" + Key("Enter") + Wait(300);
    s += kLeave + Wait(1500) + kTournamentEntry;
    Script(s);
    ASSERT_TRUE(RunTitleUntilLeft());
    EXPECT_TRUE(ScriptDone());
    EXPECT_EQ(Registry().count, 0);
    EXPECT_EQ(Registry().modified, 0);
    EXPECT_EQ(NameEntry().name[0], 0) << "the menu step empties the name";
    ExpectShot("registry-nobody.png");
}

}  // namespace
