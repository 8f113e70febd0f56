// The script interpreter over message files written by our own builder:
// literals and unsigned arithmetic, comparisons and conditions, the block
// machinery, assignments, skips, sub-messages, the predicates and the script
// commands with the scene window slots they leave.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <tuple>

#include "data/battle_context.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "host/host.h"
#include "media/music.h"
#include "tests/ui/message_fixture.h"
#include "tools/message_file_builder.h"
#include "ui/message_engine.h"
#include "ui/message_script.h"
#include "ui/popup_window.h"
#include "ui/scene_commands.h"

namespace {

using Texts = std::map<int, Bytes>;

// The parts one after another.
Bytes S(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}
Bytes Ascii(const std::string& s) { return Bytes(s.begin(), s.end()); }
// A literal as scripts write it: '%' and its digits.
Bytes Lit(uint32_t n) { return Ascii("%" + std::to_string(n)); }
Bytes Word(int w) { return {static_cast<uint8_t>(w & 0xFF), static_cast<uint8_t>(w >> 8)}; }
Bytes Result(const Bytes& expression) { return S({{1, 'R'}, expression}); }
Bytes Command(int k, const Bytes& operands = {}) { return S({{1, 'F', static_cast<uint8_t>(k)}, operands}); }
const Bytes End = {5, 5, 5}, If = {5, 5, 4}, Open = {5, 5, 6}, Close = {5, 5, 7}, Else = {5, 5, 8};
const Bytes ElseOpen = {5, 5, 7, 5, 5, 8, 5, 5, 6};
Bytes Op(uint8_t kind, uint8_t op, const Bytes& operand) { return S({{kind, op}, operand}); }

class MessageScriptTest : public MessageFileTest {
protected:
    void SetUp() override {
        MessageFileTest::SetUp();
        ResetGameStateBlocks();
        MessageState.rememberedMusic = kNoMusicScene;
        for (PopupWindow* window : SceneWindows) ASSERT_EQ(window, nullptr);
    }
    void TearDown() override {
        for (PopupWindow*& window : SceneWindows) {
            delete window;
            window = nullptr;
        }
        MessageFileTest::TearDown();
    }

    // Message 1000 + k for each text (the end token added).
    void Load(const Texts& texts) {
        std::map<int, Bytes> group;
        for (const auto& [k, bytes] : texts) group[k] = S({bytes, End});
        MessageFileTest::Load({{1, MessageGroupEntry(group)}});
    }
    // The value of an expression, through a script that returns it.
    uint32_t Value(const Bytes& expression) {
        Load({{0, Result(expression)}});
        return RunMessageScript(1000);
    }
    std::string Render(const Bytes& bytes, const Texts& more = {}) {
        Texts texts = more;
        texts[0] = bytes;
        Load(texts);
        return FormatMessage(1000);
    }
    static int OpenSlots() {
        int open = 0;
        for (PopupWindow* window : SceneWindows) open += window != nullptr;
        return open;
    }
};

TEST_F(MessageScriptTest, LiteralsAndUnsignedArithmetic) {
    struct Case {
        Bytes expression;
        uint32_t value;
    } cases[] = {
        {Ascii("3"), 3},
        {Lit(42), 42},
        {Ascii("010"), 8},  // a leading 0 makes it octal
        {Lit(0), 0},
        {Ascii("%"), 0},
        {S({Lit(7), Op(3, '/', Lit(0))}), 7},
        {S({Lit(7), Op(3, '%', Lit(0))}), 7},
        {S({Lit(7), Op(3, '-', Lit(9))}), 0xFFFFFFFEu},
        {S({Lit(2), Op(3, '+', Lit(3)), Op(3, '*', Lit(4))}), 20},  // left to right
        {S({Lit(17), Op(3, '%', Lit(5))}), 2},
        {S({Lit(17), Op(3, '/', Lit(5))}), 3},
        {S({Lit(17), Op(3, '^', Lit(5))}), 17},  // an unknown op consumes its operand
        {S({Ascii("99999"), Op(3, '*', Lit(9999)), Op(3, '*', Lit(9999))}), 99999u * 9999u * 9999u},
        {Ascii("x"), 0},
        // Five digits follow the first at most; the last of them is read
        // again.
        {Ascii("1234567"), 123456},
        // After '%' and five digits the last is read again and ends the
        // expression.
        {S({Lit(99999), Op(3, '+', Lit(1))}), 99999},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Value(c.expression), c.value) << std::string(c.expression.begin(), c.expression.end());
    }
}

TEST_F(MessageScriptTest, ComparisonsAndConditions) {
    const auto IfElse = [](const Bytes& condition) {
        return S({If, condition, Open, Result(Lit(1)), ElseOpen, Result(Lit(2)), Close});
    };
    struct Case {
        Bytes condition;
        uint32_t result;
    } cases[] = {
        {Lit(5), 1},
        {Lit(0), 2},
        {S({Lit(3), Op(4, '<', Lit(5))}), 1},
        {S({Lit(5), Op(4, '<', Lit(5))}), 2},
        {S({Lit(5), Op(4, '{', Lit(5))}), 1},
        {S({Lit(5), Op(4, '}', Lit(6))}), 2},
        {S({Lit(5), Op(4, '=', Lit(5))}), 1},
        {S({Lit(5), Op(4, '!', Lit(5))}), 2},
        {S({Lit(6), Op(4, '>', Lit(5))}), 1},
        {S({Lit(5), Op(4, '?', Lit(5))}), 2},  // an unknown comparison is false
        // 7 - 9 wraps and compares greater than 5.
        {S({Lit(7), Op(3, '-', Lit(9)), Op(4, '>', Lit(5))}), 1},
        {S({Lit(1), Op(6, '&', Lit(0))}), 2},
        {S({Lit(0), Op(6, '|', Lit(1))}), 1},
        {S({Lit(1), Op(6, '?', Lit(0))}), 1},  // an unknown join drops its side
    };
    for (const Case& c : cases) {
        Load({{0, IfElse(c.condition)}});
        EXPECT_EQ(RunMessageScript(1000), c.result) << std::string(c.condition.begin(), c.condition.end());
    }

    // Both sides of a join are evaluated: the question on the right of a
    // true '|' is still asked (its message sets result slot 1).
    Load({{0, S({If, Lit(1), Op(6, '|', S({{2, 113}, Word(1001)})), Open, Result(Lit(4)), Close})},
          {1, S({{1, 'M', 2, 61}, Lit(9), Ascii("?")})}});
    RunScript("wait 20\nkey Escape\n");  // the player answers no
    EXPECT_EQ(RunMessageScript(1000), 4u);
    EXPECT_EQ(GetMessageResult(1), 9u);
}

TEST_F(MessageScriptTest, BlocksRenderTheTakenBranchOnly) {
    // if a { A if b { B } else { C } D } else { E } F
    const auto Block = [](uint32_t a, uint32_t b) {
        return S({If, Lit(a), Open, Ascii("A"), If, Lit(b), Open, Ascii("B"), ElseOpen, Ascii("C"), Close, Ascii("D"),
                  ElseOpen, Ascii("E"), Close, Ascii("F")});
    };
    EXPECT_EQ(Render(Block(1, 1)), "ABDF");
    EXPECT_EQ(Render(Block(1, 0)), "ACDF");
    EXPECT_EQ(Render(Block(0, 1)), "EF");
    EXPECT_EQ(Render(Block(0, 0)), "EF");

    // An if without braces covers its segment: false passes to the next.
    EXPECT_EQ(Render(S({If, Lit(0), Ascii("no"), End, Ascii("next")})), "next");
    EXPECT_EQ(Render(S({If, Lit(1), Ascii("yes"), End, Ascii("next")})), "yes");
    // An else token alone after a taken branch skips its block.
    EXPECT_EQ(Render(S({If, Lit(1), Open, Ascii("a"), Else, Open, Ascii("b"), Close, Ascii("c")})), "ac");
    // A token number outside 4..9 ends the rendering.
    EXPECT_EQ(Render(S({Ascii("a"), {5, 5, 12}, Ascii("b")})), "a");
    // A skipped block that never closes stops at the end of the group.
    EXPECT_EQ(Render(S({If, Lit(0), Open, Ascii("never")})), "");
}

TEST_F(MessageScriptTest, AssignmentsSkipsAndResults) {
    // 'M' sets officer, city, ruler and result slots; another kind is
    // ignored, and a missing 2 does nothing (the byte stays for the text).
    Load({{0, S({{1, 'M', 2, 3}, Lit(77), {1, 'M', 2, 21}, Lit(12), {1, 'M', 2, 35}, Lit(4), {1, 'M', 2, 69}, Lit(8),
                 {1, 'M', 2, 41}, Lit(5), {1, 'M', 'x'}, Result(Lit(3))})}});
    EXPECT_EQ(RunMessageScript(1000), 3u);
    const MessageArgs& args = GetMessageArgs();
    EXPECT_EQ(args.officers[2], 77u);
    EXPECT_EQ(args.cities[1], 12u);
    EXPECT_EQ(args.rulers[5], 4u);
    EXPECT_EQ(GetMessageResult(9), 8u);
    EXPECT_EQ(args.numbers[1], 0u);
    EXPECT_EQ(std::string(FormatMessage(1000)), "x");

    // 'S' 2 passes two end tokens and renders the third segment.
    EXPECT_EQ(Render(S({{1, 'S'}, Lit(2), Ascii("one"), End, Ascii("two"), End, Ascii("three")})), "three");
    // A huge skip ends at the group's end.
    EXPECT_EQ(Render(S({{1, 'S'}, Lit(99999), Op(3, '*', Lit(99999))})), "");
    // 'R' ends the message; the result is not reset by the next script.
    Load({{0, S({Result(Lit(3)), Ascii("after")})}, {1, Ascii("text")}});
    EXPECT_EQ(RunMessageScript(1000), 3u);
    EXPECT_EQ(std::string(FormatMessage(1000)), "");
    EXPECT_EQ(RunMessageScript(1001), 3u);
}

TEST_F(MessageScriptTest, ASubMessageIsRenderedInsideItsCaller) {
    // Command 6 renders message 1001 into the output and shows it; the
    // script goes on after it, in its own blocks.
    Load({{0, S({If, Lit(1), Open, Command(6, Word(1001)), ElseOpen, Result(Lit(2)), Close, Result(Lit(5))})},
          {1, S({If, Lit(0), Open, Ascii("x"), Close, Ascii("shown")})}});
    RunScript("wait 20\nkey Enter\n");  // the player confirms the box
    EXPECT_EQ(RunMessageScript(1000), 5u);
    EXPECT_TRUE(host::headless::ScriptFinished());
    RunScript("wait 20\nkey Enter\n");  // formatting runs the script again
    EXPECT_EQ(std::string(FormatMessage(1000)), "shown");
    EXPECT_TRUE(host::headless::ScriptFinished());
    // A question is asked; the player answers no, then yes.
    Load({{0, Result(S({{2, 113}, Word(1001), Op(3, '+', Lit(10))}))}, {1, Ascii("question")}});
    RunScript("wait 20\nkey Escape\n");
    EXPECT_EQ(RunMessageScript(1000), 10u);
    RunScript("wait 20\nkey Enter\n");
    EXPECT_EQ(RunMessageScript(1000), 11u);
    // A sub-message that fills the buffer leaves its caller running.
    Load({{0, S({Command(5, Word(1001)), Result(Lit(6))})}, {1, Bytes(300, 'a')}});
    EXPECT_EQ(RunMessageScript(1000), 6u);
}

int QuestionsAsked = 0;
int AnswerYes(const char*) {
    ++QuestionsAsked;
    return 1;
}

TEST_F(MessageScriptTest, SubMessagesNestEightDeepAndATextLeadingBackToItselfEnds) {
    SetSceneRunners(nullptr, AnswerYes);
    // Message 1000 + k asks the question of 1000 + k + 1 and gives the
    // answer plus 10; the last is a plain text. Seven questions nest within
    // the bound, nine do not: that rendering ends, with no question asked.
    for (const auto& [questions, asked, result] : {std::tuple{7, 7, 11u}, std::tuple{9, 0, 0u}}) {
        Texts texts;
        for (int k = 0; k < questions; ++k) texts[k] = Result(S({{2, 113}, Word(1001 + k), Op(3, '+', Lit(10))}));
        texts[questions] = Ascii("last");
        Load(texts);
        QuestionsAsked = 0;
        GetMessageArgs().officers[MessageResultSlot] = 0;
        EXPECT_EQ(RunMessageScript(1000), result) << questions;
        EXPECT_EQ(QuestionsAsked, asked) << questions;
    }
    // A question, a box, a remark and a balloon whose text is the message
    // itself end without a box or window shown (none is answered here).
    for (const Bytes& self : {S({{2, 113}, Word(1000)}), Command(6, Word(1000)), Command(5, Word(1000)),
                              Command(23, S({Word(1000), Lit(1)})), Command(27, S({Word(1000), Lit(0)}))}) {
        Load({{0, S({self, Result(Lit(4))})}});
        QuestionsAsked = 0;
        GetMessageArgs().officers[MessageResultSlot] = 0;
        EXPECT_EQ(RunMessageScript(1000), 0u);
        EXPECT_EQ(QuestionsAsked, 0);
        EXPECT_EQ(OpenSlots(), 0);
        EXPECT_EQ(GamePanelManager.top, nullptr);
    }
    // The next message renders as ever.
    Load({{0, Ascii("again")}});
    EXPECT_EQ(std::string(FormatMessage(1000)), "again");
    SetSceneRunners(nullptr, nullptr);
}

TEST_F(MessageScriptTest, Predicates) {
    // Officers 10 and 11 serve rulers 1 and 2.
    SetOfficerRuler(10, 1);
    SetOfficerRuler(11, 2);
    SetOfficerCompatibility(10, 20);
    SetOfficerCompatibility(11, 140);
    GetOfficerProfileRecord(11).person = 321;
    SetOfficerStatus(11, 1);
    SetHostility(1, 2, 55);
    SetMainEnemy(1, 2);
    SetPlayerControl(2);
    SetEventFlag(37);
    SetItemOwner(12, 10);
    GetBattleContext().attackingSoldiers = 45678;
    GetBattleContext().defendingSoldiers = 1234;
    MessageArgs& args = GetMessageArgs();
    args.officers[0] = 10;
    args.officers[1] = 11;
    args.rulers[0] = 1;
    args.rulers[1] = 2;
    const Bytes a = {2, 1}, b = {2, 2};
    struct Case {
        Bytes predicate;
        uint32_t value;
    } cases[] = {
        {S({{2, 100}, Lit(0)}), 0},
        {S({{2, 100}, Lit(100)}), 1},
        {S({{2, 101}, Lit(1)}), 0},
        {S({{2, 102}, a, b}), 30},  // |20 - 140| = 120, the other way round 150 - 120
        {S({{2, 107}, a, b}), 1},
        {S({{2, 107}, b, a}), 0},
        {S({{2, 108}, a, b}), 55},
        {S({{2, 109}, a, b}), 0},
        {{2, 110}, 456},
        {{2, 111}, 12},
        {S({{2, 112}, Lit(321)}), 11},
        {S({{2, 112}, Lit(9999)}), 0xFFFF},
        {{2, 115, 2, 30}, 0},
        {{2, 115, 2, 31}, 1},
        {S({{2, 116}, Lit(37)}), 1},
        {S({{2, 116}, Lit(38)}), 0},
        {S({{2, 117}, a, Lit(12)}), 1},
        {S({{2, 117}, b, Lit(12)}), 0},
        {S({{2, 117}, a, Lit(500)}), 0},
        {{2, 121}, 0},
        {{2, 199}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Value(c.predicate), c.value) << int(c.predicate[1]);
    }
    // The month's draw stays the same within the month and below n.
    const uint32_t draw = Value(S({{2, 118}, Lit(50)}));
    EXPECT_LT(draw, 50u);
    EXPECT_EQ(Value(S({{2, 118}, Lit(50)})), draw);
    // A predicate's value takes part in arithmetic.
    EXPECT_EQ(Value(S({{2, 110}, Op(3, '+', Lit(4))})), 460u);
    GetBattleContext() = BattleContext{};
}

TEST_F(MessageScriptTest, CommandsOpenAndCloseTheSceneWindows) {
    // Speech windows in slots 1 and 3, a still in slot 2, an item in slot
    // 0; a balloon and a flag; then all closed: none left open.
    Load({{0, S({Command(25, S({Lit(1), Lit(10)})), Command(26, S({Lit(3), Lit(16), Lit(8), Lit(11)})),
                 Command(30, Lit(4)), Command(33, Lit(12)), Result(Lit(1))})},
          {1, Ascii("say")},
          {2, S({Command(27, S({Word(1001), Lit(1)})), Command(24, Lit(3)), Command(29, Lit(40)),
                 Command(28, Lit(1)), Command(28, Lit(3)), Command(31), Command(34), Result(Lit(2))})}});
    EXPECT_EQ(RunMessageScript(1000), 1u);
    EXPECT_EQ(OpenSlots(), 4);
    for (PopupWindow* window : SceneWindows) EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(RunMessageScript(1002), 2u);
    EXPECT_EQ(OpenSlots(), 0);
    EXPECT_TRUE(TestEventFlag(40));

    // A slot closed twice, slots outside 0..3, commands that do nothing.
    Load({{0, S({Command(25, S({Lit(1), Lit(10)})), Command(28, Lit(1)), Command(28, Lit(1)),
                 Command(25, S({Lit(4), Lit(10)})), Command(25, S({Lit(70000), Lit(10)})), Command(28, Lit(7)),
                 Command(3), Command(7), Command(21), Command(35), Result(Lit(9))})}});
    EXPECT_EQ(RunMessageScript(1000), 9u);
    EXPECT_EQ(OpenSlots(), 0);
    // Opening a slot that holds a window closes that one first.
    Load({{0, S({Command(25, S({Lit(0), Lit(10)})), Command(33, Lit(3)), Result(Lit(1))})},
          {1, S({Command(34), Result(Lit(0))})}});
    RunMessageScript(1000);
    EXPECT_EQ(OpenSlots(), 1);
    RunMessageScript(1001);
    EXPECT_EQ(OpenSlots(), 0);
}

TEST_F(MessageScriptTest, MusicIsRememberedOnceAndRestored) {
    TheMusicPlayer.currentScene = 3;
    Load({{0, S({Command(1, Lit(15)), Command(1, Lit(16)), Result(Lit(1))})}, {1, S({Command(2), Result(Lit(1))})}});
    RunMessageScript(1000);
    EXPECT_EQ(MessageState.rememberedMusic, 3);
    RunMessageScript(1001);
    EXPECT_EQ(MessageState.rememberedMusic, kNoMusicScene);
    TheMusicPlayer.currentScene = kNoMusicScene;
}

TEST_F(MessageScriptTest, AWaitTakesItsDisplayTimeUnits) {
    const uint64_t start = host::Milliseconds();
    Load({{0, S({Command(4, Lit(2)), Result(Lit(1))})}});
    EXPECT_EQ(RunMessageScript(1000), 1u);
    // Two units of the default display time: 2 x 3 x 4 tenths.
    EXPECT_GE(host::Milliseconds() - start, 2400u);
}

TEST_F(MessageScriptTest, ScriptsWrittenInTheSourceFormRunEveryCommandAndPredicate) {
    // A scene as the message sources write it: it loads its officers by
    // person, tests the world, opens and closes every kind of window, plays
    // and restores music and sets its flag; then a second run sees the flag.
    const char* source =
        "41001 {let officer0 = person(44)}{let officer1 = person(45)}"
        "{if officer0 = 65535 | flag(90)}{result 0}{endif}"
        "{music 15}{speech 0 officer0}{speechat 1 16 8 officer1}{say 41002 0}{clearballoon 1}"
        "{remark 41002 officer0}{remarkat 41002 272 0 officer1}{notice 41002}{noticeat 41002 64}{message 41002}"
        "{closewindow 1}{closewindow 0}{still 30}{closestill}{item 12}{closeitem}{pause 0}"
        "{let result1 = compatibility(officer0, officer1) + parentchild(officer0, officer1)"
        " + siblings(officer0, officer1) + kin(officer0, officer1) + troops(officer0) + mainenemy(officer0, officer1)"
        " + hostility(officer0, officer1) + allied(officer0, officer1) + attackers() + defenders() + chance(100)}"
        "{let result2 = ownroute(city0, city1) + player(ruler0) + devoted(officer0) + adjacent(city0, city1)"
        " + random(1)}{let result3 = holds(officer0, 12)}{let result4 = monthdraw(1)}"
        "{setflag 90}{restoremusic}"
        "{if ask(41003)}{result 2}{else}{result 1}{endif}\n"
        "41002 {officer0}殿、参られよ。\n"
        "41003 お受けなさいますか？\n";
    Bytes file;
    std::string error;
    ASSERT_TRUE(BuildMessageArchive({{"41.txt", source}}, "", file, error)) << error;
    Put("MESSAGE.Q7", file);
    MessageArchive.Destroy();
    ASSERT_EQ(MessageArchive.Open("A:MESSAGE.Q7", CachedReadImage), 1);
    ResetMessageEngine();

    SetOfficerStatus(20, 1);
    GetOfficerProfileRecord(20).person = 44;
    SetOfficerStatus(21, 1);
    GetOfficerProfileRecord(21).person = 45;
    SetOfficerRuler(20, 5);
    SetOfficerRuler(21, 6);
    SetHostility(5, 6, 30);
    SetMainEnemy(5, 0);
    SetOfficerCompatibility(20, 10);
    SetOfficerCompatibility(21, 17);
    GetBattleContext().attackingSoldiers = 500;
    TheMusicPlayer.currentScene = 2;
    // The two remarks and the two notices run out their display time (twelve
    // seconds in all); then the player confirms the message box and answers
    // the question no.
    RunScript("wait 15000\nkey Enter\nwait 1000\nkey Escape\n");
    EXPECT_EQ(RunMessageScript(41001), 1u);
    EXPECT_TRUE(host::headless::ScriptFinished());
    EXPECT_EQ(GetMessageArgs().officers[0], 20u);
    EXPECT_EQ(GetMessageArgs().officers[1], 21u);
    // Compatibility 7, hostility 30, attackers 5, chance(100) 1.
    EXPECT_EQ(GetMessageResult(1), 43u);
    EXPECT_EQ(GetMessageResult(2) + GetMessageResult(3) + GetMessageResult(4), 0u);
    EXPECT_TRUE(TestEventFlag(90));
    EXPECT_EQ(OpenSlots(), 0);
    EXPECT_EQ(MessageState.rememberedMusic, kNoMusicScene);
    EXPECT_EQ(RunMessageScriptWithOfficer(41001, 3), 0u);
    GetBattleContext() = BattleContext{};
    TheMusicPlayer.currentScene = kNoMusicScene;
}

}  // namespace
