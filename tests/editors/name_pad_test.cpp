// The name pad: its reading groups and pages, and what its keys and
// buttons do to the shared name and reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "editors/name_pad.h"
#include "registry_fixture.h"
#include "ui/dialog_result.h"

namespace {

// Checks the table that sorts kanji codes by reading, then the pad that pages through it and
// writes into the shared NameEntry, and last the whole name and reading dialogues with typed text.
// The pad tests call its methods directly between Start and Close, without a window loop. Text
// counts as committed only when confirmed, so a cancel can go back to what was there before.
TEST(ReadingGroups, TheFiftyGroupsHoldEveryCodeOnceWithTheirPages) {
    int total = 0;
    for (const ReadingGroup& g : ReadingGroupTable) total += g.count;
    EXPECT_EQ(total, 6760);
    EXPECT_EQ(ReadingGroupCount(11), 397) << "し";
    // A page holds 130 cells: 397 codes fill three pages and leave 7 for the fourth.
    EXPECT_EQ(ReadingGroupCount(11) / 130 + 1, 4);
    EXPECT_EQ(ReadingGroupCount(11) % 130, 7) << "the last page of し";
    EXPECT_EQ(ReadingGroupCount(48) / 130 + 1, 27) << "第二";
    // The kana groups share out the first level of kanji, ending at 0x9872.
    EXPECT_EQ(ReadingGroupTable[0].first, 0x889F);
    uint16_t after = ReadingGroupTable[45].first;
    // As many steps as the group has codes end one past its last code, which is where the next
    // group begins.
    for (int i = 0; i < ReadingGroupTable[45].count; ++i) after = NextSjisCode(after);
    EXPECT_EQ(after, 0x9873);
    EXPECT_EQ(ReadingGroupTable[40].first, [] {
        uint16_t c = ReadingGroupTable[37].first;
        for (int i = 0; i < ReadingGroupTable[37].count; ++i) c = NextSjisCode(c);
        return c;
    }()) << "ら follows よ";
    uint16_t last = ReadingGroupTable[48].first;
    for (int i = 1; i < ReadingGroupTable[48].count; ++i) last = NextSjisCode(last);
    EXPECT_EQ(last, 0xEA9E);
}

TEST(ReadingGroups, CodesStepOverTheGapsOfTheCharacterSet) {
    // A second byte never is 0x7F and ends at 0xFC, after which the first byte goes up and the
    // second restarts at 0x40. After 0x9F the first byte jumps to 0xE0.
    struct Case {
        uint16_t code, next;
    } cases[] = {{0x889F, 0x88A0}, {0x897E, 0x8980}, {0x89FC, 0x8A40}, {0x9FFC, 0xE040}, {0xE0FC, 0xE140}};
    for (const Case& c : cases) EXPECT_EQ(NextSjisCode(c.code), c.next) << std::hex << c.code;
}

class NamePadTest : public RegistryTest {
protected:
    void Open(int mode) {
        pad.Start(mode);
        // The result is shared between dialogues, so it is cleared for the checks to see only what
        // this pad sets.
        DialogResult = DialogResultState{};
    }
    NamePad pad;
};

TEST_F(NamePadTest, AFullWidthPadOpensOnHiraganaAndItsPagesWrap) {
    Open(PadOfficerName);
    EXPECT_EQ(pad.group, kHiraganaGroup);
    EXPECT_EQ(pad.PageCount(), 1);
    pad.StepPage(1);
    EXPECT_EQ(pad.page, 0) << "a single page does not move";
    pad.SelectGroup(11);
    EXPECT_EQ(pad.PageCount(), 4);
    pad.StepPage(-1);
    EXPECT_EQ(pad.page, 3) << "back from the first page is the last";
    // Cells count from 0: seven codes fill cells 0 to 6, so cell 7 is empty and writes nothing.
    pad.TakeCell(7);
    EXPECT_EQ(NameEntry().name[0], 0) << "the last page of し holds seven";
    pad.TakeCell(6);
    EXPECT_NE(NameEntry().name[0], 0);
    pad.StepPage(1);
    EXPECT_EQ(pad.page, 0);
    pad.Close();
}

TEST_F(NamePadTest, TheNameStopsAtFourAndDeletingAtTheStartDoesNothing) {
    Open(PadOfficerName);
    pad.DeleteLast();
    EXPECT_EQ(pad.Cursor(), 0);
    for (int i = 0; i < 5; ++i) pad.TakeCell(i);
    EXPECT_EQ(pad.Cursor(), 4);
    EXPECT_EQ(NameEntry().name[4], 0) << "no fifth character";
    // The hiragana begin at 0x829F, so cell 3 is 0x82A2.
    EXPECT_EQ(NameEntry().name[3], 0x82A2) << "い, the fourth cell of the hiragana";
    pad.DeleteLast();
    EXPECT_EQ(NameEntry().name[3], 0);
    pad.Close();
}

TEST_F(NamePadTest, OkWithAnEmptyNameIsRefusedAndCancelGoesBackToTheCommittedText) {
    NameEntry().committedName[0] = 0x88A0;
    NameEntry().name[0] = 0x88A0;
    Open(PadOfficerReading);
    pad.SelectGroup(5);
    EXPECT_EQ(pad.group, kNoGroup) << "the reading pad has no groups";
    pad.TakeCell(0);
    pad.TakeCell(59);
    // 177 is 0xB1, the half-width ｱ: the reading keeps one byte for each kana.
    EXPECT_EQ(NameEntry().reading[0], 177);
    EXPECT_EQ(pad.Cursor(), 1) << "a space is no kana";
    pad.Cancel();
    EXPECT_EQ(DialogResult.result, 0);
    EXPECT_TRUE(std::all_of(std::begin(NameEntry().reading), std::end(NameEntry().reading), [](uint8_t b) { return b == ' '; }));
    pad.Close();

    NameEntry().name[0] = 0;
    Open(PadOfficerName);
    // The message about the empty name waits for a key, so the script must be ready before Confirm
    // is called.
    Script("wait 100\nshot empty-name.png\nkey Enter\n");
    pad.Confirm();
    EXPECT_EQ(DialogResult.done, 0) << "the pad stays";
    ExpectShot("empty-name.png");
    pad.Close();
}

}  // namespace

namespace {

TEST_F(RegistryTest, ATypedNameAndReadingTakeTheKeyboardsCharactersAndKanaTypedFullWidthAreNarrowed) {
    // A name typed, one character taken back; a reading typed in hiragana
    // and katakana with voiced kana, which the reading keeps half-width.
    Script("wait 300\ntext 蒼天雲\nkey Backspace\nkey Enter\nwait 300\ntext ぞうゲン\nwait 100\nkey Enter\n");
    // One script serves both dialogues: this call plays it up to the first Enter, and the reading
    // goes on from there.
    ASSERT_EQ(EnterOfficerName(), 1);
    EXPECT_EQ(NameEntry().name[0], 0x9193);
    EXPECT_EQ(NameEntry().name[1], 0x9356);
    EXPECT_EQ(NameEntry().name[2], 0);
    ASSERT_EQ(EnterOfficerReading(), 1);
    // A voiced kana takes two bytes, the kana and its mark 0xDE, so four typed characters become
    // six bytes. Spaces fill the rest of the ten.
    const uint8_t expected[10] = {0xBF, 0xDE, 0xB3, 0xB9, 0xDE, 0xDD, ' ', ' ', ' ', ' '};
    EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), NameEntry().reading));
    EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), NameEntry().committedReading)) << "committed with the reading";
    EXPECT_EQ(NameEntry().committedName[1], 0x9356);
    EXPECT_TRUE(ScriptDone());
}

}  // namespace
