// The message engine over message files written by our own builder: where
// a message is found, how its bytes render (kana, codes, operands, calls),
// the output limits, and damaged groups and texts that must render safely.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>
#include <string>

#include "baselib/formatter.h"
#include "baselib/named_blocks.h"
#include "data/city_table.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "data/world_hooks.h"
#include "host/host.h"
#include "tests/media/media_test_support.h"
#include "tests/ui/message_fixture.h"
#include "tools/compressed_archive_writer.h"
#include "tools/message_file_builder.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"

namespace {

using Group = std::map<int, Bytes>;

Bytes Sjis(const std::string& utf8) {
    const std::string s = host::Utf8ToSjis(utf8);
    return Bytes(s.begin(), s.end());
}

// A text: the bytes, then the end token.
Bytes Text(Bytes bytes) {
    bytes.insert(bytes.end(), {5, 5, 5});
    return bytes;
}
Bytes Text(const std::string& utf8) { return Text(Sjis(utf8)); }
Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string Out(const char* text) { return host::SjisToUtf8(text); }

class MessageEngineTest : public MessageFileTest {
protected:
    void SetUp() override {
        MessageFileTest::SetUp();
        std::memset(&GetOfficerProfileRecord(5), 0, sizeof(OfficerProfile));
        std::memcpy(GetOfficerProfileRecord(5).name, Sjis("曹操").data(), 4);
        std::memset(&GetOfficerProfileRecord(6), 0, sizeof(OfficerProfile));
        std::memcpy(GetOfficerProfileRecord(6).name, "%s%n", 4);
        SetOfficerWar(5, 72);
        SetOfficerCity(5, 3);
        SetOfficerRuler(5, 2);
        std::memset(CityProfileOf(3).name, 0, sizeof CityProfileOf(3).name);
        std::memcpy(CityProfileOf(3).name, Sjis("許昌").data(), 4);
        SetCityRuler(3, 2);
        SetRulerOfficer(2, 5);
        SetRulerGold(2, 12345);
        SetYear(190);
    }
    void LoadGroups(const std::map<int, Group>& groups) {
        std::map<int, Bytes> entries;
        for (const auto& [g, texts] : groups) entries[g] = MessageGroupEntry(texts);
        Load(entries);
    }
    // Message 1000 holds the bytes.
    const char* Render(const Bytes& bytes) {
        LoadGroups({{1, {{0, Text(bytes)}}}});
        return FormatMessage(1000);
    }
};

TEST_F(MessageEngineTest, FindsTextKOfGroupNAndDecodesAGroupOnce) {
    LoadGroups({{0, {{2, Text("常駐")}}}, {1, {{5, Text("第五")}, {7, Text("第七")}}}, {2, {{0, Text("二")}}}});
    EXPECT_EQ(Out(FormatMessage(2)), "常駐");
    EXPECT_EQ(Out(FormatMessage(1005)), "第五");
    // A change to the decoded group shows on the next asking: it is not
    // decoded again while it is current, nor by a message of group 0.
    uint8_t* decoded = MessageMem.pointer + MessageGroupOffset;
    const uint16_t at = static_cast<uint16_t>(decoded[2 + 2 * 5] | decoded[3 + 2 * 5] << 8);
    decoded[at] = 'X';
    decoded[at + 1] = 'Y';
    EXPECT_EQ(Out(FormatMessage(2)), "常駐");
    EXPECT_EQ(Out(FormatMessage(1005)), "XY五");
    EXPECT_EQ(Out(FormatMessage(2000)), "二");
    EXPECT_EQ(Out(FormatMessage(1005)), "第五");

    // Missing texts, groups past the archive and negative numbers are empty.
    for (int n : {1006, 1008, 1999, 3, 3000, 55999, 56000, 65535, -1}) {
        EXPECT_STREQ(FormatMessage(n), "") << n;
    }
    EXPECT_FALSE(LocateMessage(56000));
    LoadMessageGroupOf(56);
    EXPECT_EQ(Out(FormatMessage(1007)), "第七");
}

TEST_F(MessageEngineTest, TheDefaultBufferStopsAt254BytesACallersBufferAtItsSize) {
    const Bytes plain(300, 'a');
    EXPECT_EQ(std::string(Render(plain)), std::string(254, 'a'));

    char big[400];
    SetMessageOutput(big, sizeof big);
    EXPECT_EQ(std::string(FormatMessage(1000)), std::string(300, 'a'));

    // A small buffer inside a larger one: nothing is written past its size.
    char guarded[32];
    std::memset(guarded, '#', sizeof guarded);
    SetMessageOutput(guarded, 10);
    EXPECT_EQ(std::string(FormatMessage(1000)), std::string(8, 'a'));
    EXPECT_EQ(std::string(guarded + 10, 22), std::string(22, '#'));
    SetMessageOutput(nullptr, 0);

    // A double-byte character begun at the limit is completed.
    Bytes pair(253, 'a');
    pair = Cat(pair, Sjis("漢字"));
    EXPECT_EQ(std::strlen(Render(pair)), 255u);
}

TEST_F(MessageEngineTest, ACodeAtTheLimitIsWrittenWholeOrNotAtAll) {
    // A wait code, a colour code with its digit and a Shift-JIS pair begun
    // at the last places of the default buffer: never a code cut from its
    // letter or its digit, which would take bytes of the next text shown.
    const struct {
        size_t before;
        Bytes code;
        std::string tail;
    } cases[] = {
        {252, {0x1A, 'W'}, "\x1A" "W"},
        {253, {0x1A, 'W'}, "\x1A" "W"},
        {252, {0x1B, 'C', '5'}, "\x1B" "C5"},
        {253, {0x1B, 'C', '5'}, ""},
        {253, Sjis("漢"), host::Utf8ToSjis("漢")},
    };
    for (const auto& c : cases) {
        const std::string text = Render(Cat(Cat(Bytes(c.before, 'a'), c.code), Bytes(10, 'b')));
        const std::string expected = std::string(c.before, 'a') + c.tail;
        EXPECT_EQ(text.substr(0, expected.size()), std::string(expected.begin(), expected.end())) << c.before;
        EXPECT_LE(text.size(), 255u);
        EXPECT_NE(static_cast<uint8_t>(text.back()), 0x1A) << c.before;
        EXPECT_NE(static_cast<uint8_t>(text.back()), 0x1B) << c.before;
        EXPECT_NE(text.substr(text.size() - 2), "\x1B" "C") << c.before;
    }
}

TEST_F(MessageEngineTest, AMissingMessageIsEmptyWithGroupZeroAtItsRoom) {
    // Group 0 takes its room to the last byte: its end is where the other
    // group begins in memory.
    Group zero;
    zero[0] = Text(Bytes(MessageGroupZeroRoom - 2 - 2 - 3 - 3, 'z'));
    ASSERT_EQ(MessageGroupEntry(zero).size(), MessageGroupZeroRoom);
    LoadGroups({{0, zero}, {1, {{0, Text("甲")}, {1, Text("乙")}}}});
    EXPECT_EQ(Out(FormatMessage(1001)), "乙");
    for (int n : {1, 999, 1002, 3000}) EXPECT_STREQ(FormatMessage(n), "") << n;
    EXPECT_EQ(std::string(FormatMessage(0)), std::string(MessageDefaultOutputLimit, 'z'));
}

TEST_F(MessageEngineTest, AnInsertAtTheLimitIsCutAtAWholeCharacter) {
    // 250 bytes, then the officer's name (4 bytes) three times: the names
    // stop at the limit, the last character completed, the NUL at 255.
    Bytes bytes(249, 'a');
    for (int i = 0; i < 3; ++i) bytes = Cat(bytes, {2, 1, 200});
    GetMessageArgs().officers[0] = 5;
    const char* text = Render(bytes);
    EXPECT_EQ(std::strlen(text), 255u);
    EXPECT_EQ(Out(text + 249), "曹操曹");
    // And into a caller's buffer of 12 bytes: the limit of 10 text bytes,
    // the character begun before it completed.
    char guarded[40];
    std::memset(guarded, '#', sizeof guarded);
    SetMessageOutput(guarded, 12);
    LoadGroups({{1, {{0, Text(Bytes{'a', 'b', 'c', 2, 1, 200, 2, 1, 200})}}}});
    EXPECT_EQ(Out(FormatMessage(1000)), "abc曹操曹操");
    EXPECT_EQ(std::string(guarded + 12, 28), std::string(28, '#'));
}

struct KanaCase {
    Bytes bytes;
    const char* expected;
};

TEST_F(MessageEngineTest, HalfWidthKanaWidenToHiraganaOrKatakana) {
    const Bytes K = {0x1A, 'K'};  // katakana until the next control code
    const KanaCase cases[] = {
        {{0xB6, 0xDE}, "が"},
        {Cat(K, {0xB6, 0xDE}), "ガ"},
        {Cat(K, {0xB3, 0xDE}), "ヴ"},
        {{0xB3, 0xDE}, "ヴ"},  // no hiragana of its own
        {{0xCA, 0xDF, 0xCE, 0xDE}, "ぱぼ"},
        {Cat(K, {0xBB, 0xB0, 0xCA, 0xDE, 0xDD, 0xC4}), "サーバント"},
        {{0xB0}, "ー"},
        {{0xDE, 0xDF}, "゛゜"},
        {{0xB1, 0xDE}, "あ゛"},  // a kana with no voiced form keeps its mark apart
        {{0xA6, 0xDD}, "をん"},
        {Cat(K, Cat({0xB1, 10, 0xB1}, {})), "ア\nあ"},
        {{0x1A, 'k', 0xB1, 10, 0xB2, 0x1A, 'H', 0xB1}, "ｱ\nｲあ"},
    };
    for (const KanaCase& c : cases) {
        EXPECT_EQ(Out(Render(c.bytes)), c.expected) << c.expected;
    }
}

TEST_F(MessageEngineTest, CodesAreCopiedOrDropped) {
    const Bytes bytes = {'a', 0x1A, 'A', 'b', 0x1A, 'W', 'c', 0x1B, 'C', '4', 'd', 3, 10, 9, 0x7F, 0};
    const Bytes expected = {'a', 'b', 0x1A, 'W', 'c', 0x1B, 'C', '4', 'd', 10, 9, 0x7F};
    EXPECT_EQ(std::string(Render(bytes)), std::string(expected.begin(), expected.end()));
}

struct OperandCase {
    Bytes bytes;
    const char* expected;
};

uint32_t SlotTimesTen(uint32_t argument) { return (argument & 0xFF) * 10; }

TEST_F(MessageEngineTest, OperandsInsertNamesAndValues) {
    MessageArgs& args = GetMessageArgs();
    args.officers[0] = 5;
    args.cities[1] = 3;
    args.rulers[2] = 2;
    args.numbers[3] = 4000000;
    args.strings[0] = "\x8B\xCA";  // no string in slot 1: it stays null
    const std::string long_name = host::Utf8ToSjis("一二三四五六七八九十");
    args.strings[2] = long_name.c_str();
    args.callbacks[4] = SlotTimesTen;
    args.officers[MessageResultSlot + 3] = 77;
    const OperandCase cases[] = {
        {{2, 1, 200}, "曹操"},
        {{2, 1, 103}, "72"},                    // attribute 3, war
        {{2, 1, 133, 200}, "許昌"},             // his city
        {{2, 1, 134, 102, 200}, "曹操"},        // his ruler's ruler officer
        {{2, 21, 202, 102, 200}, "曹操"},       // the city's ruler
        {{2, 32, 100}, "123"},                  // gold in hundreds
        {{2, 32, 105, 200}, ""},                // no adviser: an empty name, the field read
        {{2, 1, 10}, "5\n"},                    // a byte below 32 is no field
        {{2, 43}, "4000000"},
        {{2, 45}, "玉"},
        {{2, 46}, ""},
        {{2, 47}, "一二三四五六七八九"},       // 19 bytes at most, whole characters
        {{2, 54}, "40"},
        {{2, 55}, "0"},                          // past the five callbacks
        {{2, 59}, "0"},
        {{2, 63}, "77"},
        {{2, 201}, "190"},
        {{2, 150}, "0"},
        {{2, 80}, "0"},
    };
    for (const OperandCase& c : cases) {
        EXPECT_EQ(Out(Render(c.bytes)), c.expected) << c.expected;
    }
}

TEST_F(MessageEngineTest, APercentFromANameIsNoConversion) {
    GetMessageArgs().officers[0] = 6;  // named "%s%n"
    LoadGroups({{1, {{0, Text(Cat({2, 1, 200}, Sjis("は%u歳")))}}}});
    EXPECT_EQ(std::string(FormatMessage(1000)), host::Utf8ToSjis("%s%nは%u歳"));
    char shown[64];
    {
        MessagePatternScope pattern;
        FormatText(shown, FormatMessage(1000), 30);
    }
    EXPECT_EQ(Out(shown), "%s%nは30歳");
    EXPECT_EQ(std::string(FormatMessage(1000)), host::Utf8ToSjis("%s%nは%u歳"));
}

TEST_F(MessageEngineTest, CallsReturnJumpsLeaveAndResultsEnd) {
    const Bytes callOther = Cat(Sjis("甲"), Cat({1, 'C', 0xD1, 0x07}, Text("乙")));  // calls 2001
    const Bytes callZero = Cat(Sjis("丙"), Cat({1, 'C', 1, 0}, Text("丁")));          // calls 1
    LoadGroups({{0, {{1, Text("零")}}},
                {1, {{0, Text(callOther)}, {1, Text(callZero)}, {2, Text(Bytes{1, 'J', 0xE9, 0x03})},
                     {3, Text(Bytes{'a', 1, 'R', '3', 'b'})}, {4, Text(Bytes{1, 'J', 0xEC, 0x03})},
                     {5, Text(Bytes{'y', 1, 'C', 0x10, 0x27, 'z'})}}},
                {2, {{1, Text("中")}}}});
    EXPECT_EQ(Out(FormatMessage(1000)), "甲中乙");
    EXPECT_EQ(Out(FormatMessage(1001)), "丙零丁");
    EXPECT_EQ(Out(FormatMessage(1002)), "丙零丁");  // jumps to 1001
    EXPECT_EQ(RunMessageScript(1003), 3u);
    EXPECT_STREQ(FormatMessage(1003), "a");
    EXPECT_STREQ(FormatMessage(1004), "");  // jumps to itself for ever: the reading budget ends it
    EXPECT_STREQ(FormatMessage(1005), "y");  // calls a missing message
}

TEST_F(MessageEngineTest, GroupsLargerThanTheirRoomAreRefused) {
    Group big;
    big[0] = Text(Bytes(MessageGroupRoom, 'a'));
    Group zero;
    zero[0] = Text(Bytes(MessageGroupZeroRoom, 'b'));
    LoadGroups({{0, zero}, {1, big}, {2, {{0, Text("入")}}}});
    EXPECT_STREQ(FormatMessage(0), "");
    EXPECT_STREQ(FormatMessage(1000), "");
    EXPECT_EQ(Out(FormatMessage(2000)), "入");
    // Nothing of the refused group reached the memory past its room.
    EXPECT_EQ(MessageMem.pointer[MessageGroupOffset + MessageGroupRoom - 1], 0);
}

TEST_F(MessageEngineTest, DamagedGroupsRenderSafely) {
    // Counts and offsets that point past the decoded bytes, texts with no
    // end token, a lead byte at the end and random bytes.
    Load({{1, Bytes{0xFF, 0xFF, 0x10, 0x00}},
          {2, Bytes{0x02, 0x00, 0x06, 0x00, 0xF0, 0x7F, 'a', 'b'}},
          {3, Bytes{0x01, 0x00, 0x04, 0x00, 0x88}},
          {4, Bytes{0x01}}});
    EXPECT_STREQ(FormatMessage(1000), "");
    EXPECT_STREQ(FormatMessage(1500), "");
    EXPECT_STREQ(FormatMessage(2000), "ab");
    EXPECT_STREQ(FormatMessage(2001), "");
    EXPECT_STREQ(FormatMessage(3000), "");
    EXPECT_STREQ(FormatMessage(4000), "");

    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        Bytes entry(2 + random() % 600);
        for (uint8_t& b : entry) b = static_cast<uint8_t>(random() % 4 == 0 ? random() % 12 : random());
        // No script commands and no questions: those open boxes that wait
        // for the player (the script tests cover them).
        for (size_t i = 0; i < entry.size(); ++i) {
            if (entry[i] == 1) entry[i] = 0;
            if (entry[i] == 2 && i + 1 < entry.size() && entry[i + 1] == 113) entry[i + 1] = 112;
        }
        entry[0] = static_cast<uint8_t>(random() % 8);
        entry[1] = 0;
        for (int k = 0; k < entry[0] && 3 + 2 * k < static_cast<int>(entry.size()); ++k) {
            entry[2 + 2 * k] = static_cast<uint8_t>(random() % entry.size());
            entry[3 + 2 * k] = 0;
        }
        Load({{1, entry}});
        for (int k = 0; k < 8; ++k) {
            EXPECT_LE(std::strlen(FormatMessage(1000 + k)), 255u);
        }
    }
}

TEST_F(MessageEngineTest, TheBuiltFileRendersItsEscapes) {
    std::vector<uint8_t> file;
    std::string error;
    ASSERT_TRUE(BuildMessageArchive({{"01.txt", "1000 {officer0}は{officer0.city}に{br}{ruler2.gold}の金を運んだ。\n"}},
                                    "", file, error))
        << error;
    Put("MESSAGE.Q7", file);
    MessageArchive.Destroy();
    ASSERT_EQ(MessageArchive.Open("A:MESSAGE.Q7", CachedReadImage), 1);
    ResetMessageEngine();
    GetMessageArgs().rulers[2] = 2;
    EXPECT_EQ(Out(FormatMessageWithOfficer(1000, 5)), "曹操は許昌に\n123の金を運んだ。");
}

}  // namespace

namespace {

TEST_F(MessageEngineTest, TheDataLayerReachesTheEngineThroughItsHook) {
    LoadGroups({{18, {{29, Text(Cat(Sjis("今月は"), Cat({2, 1, 200}, Sjis("殿の出番なし"))))}}}});
    GetWorldHooks() = WorldHooks{};
    EXPECT_STREQ(WorldMessageText(18029, 5), "");
    InstallMessageHooks();
    EXPECT_EQ(Out(WorldMessageText(18029, 5)), "今月は曹操殿の出番なし");
    GetWorldHooks() = WorldHooks{};
}

}  // namespace
