// The message source format and its builder: escapes encoded to the codes
// the engine reads, the groups laid out, and every text that breaks a limit
// refused with its number.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "host/host.h"
#include "media/compressed_archive.h"
#include "tests/media/media_test_support.h"
#include "tools/message_file_builder.h"
#include "tools/message_limits.h"
#include "tools/message_source.h"

namespace {

// Checks message texts at two levels: one text through EncodeMessageText, and whole group files
// through BuildMessageArchive, where limits and links between messages come into play. Refusals
// are recognised by the message number, cycle or group named in the error. The layout test reads
// an archive back through the game's reader, and the last test rebuilds the full set from the
// assets and compares it with the file in the data folder.
Bytes Encode(const std::string& utf8) {
    MessageCode code;
    std::string error;
    EXPECT_TRUE(EncodeMessageText(utf8, code, error)) << error;
    return code.bytes;
}

// Expected bytes for Japanese text come from the host's own conversion, so the tests hold the
// encoder to the same Shift-JIS bytes.
Bytes Sjis(const std::string& utf8) {
    const std::string s = host::Utf8ToSjis(utf8);
    return Bytes(s.begin(), s.end());
}

struct EscapeCase {
    const char* source;
    Bytes bytes;  // before the end token
};

// Names become 2 and a code counted from a base: officers from 1, cities from 20, rulers from 30,
// so {officer18} gives 19 and {city9} gives 29. A suffix code follows, 200 for the plain name of
// an officer or city and 201 for an officer's reading. Message numbers are two bytes, low byte
// first: 2001 is 0x07D1, written D1 07.
TEST(MessageSource, EscapesBecomeTheEnginesCodes) {
    const EscapeCase cases[] = {
        {"{officer0}", {2, 1, 200}},
        {"{officer18.reading}", {2, 19, 201}},
        {"{officer1.city}", {2, 2, 133, 200}},
        {"{officer2.ruler}", {2, 3, 134, 102, 200}},
        {"{officer0.attr 3}", {2, 1, 103}},
        {"{city1}{city9.ruler}", {2, 21, 200, 2, 29, 202, 102, 200}},
        {"{ruler0}{ruler1.adviser}{ruler2.gold}", {2, 30, 102, 200, 2, 31, 105, 200, 2, 32, 100}},
        {"{number4}{string0}{callback2}{result9}{year}", {2, 44, 2, 45, 2, 52, 2, 69, 2, 201}},
        {"a{br}b{wait}{colour c}", {'a', 10, 'b', 0x1A, 'W', 0x1B, 'C', 'C'}},
        {"{katakana}{rawkana}{hiragana}", {0x1A, 'K', 0x1A, 'k', 0x1A, 'H'}},
        {"{if}{open}{close}{elseif}{end}", {5, 5, 4, 5, 5, 6, 5, 5, 7, 5, 5, 9, 5, 5, 5}},
        {"{call 2001}{jump 13}{result 10}{skip 2}{command 29}{byte 7}",
         {1, 'C', 0xD1, 0x07, 1, 'J', 13, 0, 1, 'R', '%', '1', '0', 1, 'S', '%', '2', 1, 'F', 29, 7}},
    };
    for (const EscapeCase& c : cases) {
        Bytes expected = c.bytes;
        // The end token is added here, so the table rows show just the bytes their escapes
        // produce.
        expected.insert(expected.end(), {5, 5, 5});
        EXPECT_EQ(Encode(c.source), expected) << c.source;
    }
    Bytes expected = Sjis("天下");
    expected.insert(expected.end(), {5, 5, 5});
    EXPECT_EQ(Encode("天下"), expected);
}

TEST(MessageSource, RefusesUnknownEscapesAndCharactersWithoutShiftJis) {
    // Several of these lie one past the last accepted index: {officer18}, {city9} and {number4}
    // encode in the test above. "{br" lacks its closing brace, and the emoji has no Shift-JIS
    // form.
    for (const char* bad : {"{officer19}", "{city10}", "{number5}", "{officer0.attr 33}", "{colour g}",
                            "{call 56000}", "{nothing}", "{br", "😀"}) {
        MessageCode code;
        std::string error;
        EXPECT_FALSE(EncodeMessageText(bad, code, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

// Builds one group file of lines with the list; the error, empty on success.
std::string Build(const std::string& lines, const std::string& required = "", Bytes* file = nullptr) {
    Bytes out;
    std::string error;
    const bool ok = BuildMessageArchive({{"01.txt", lines}}, required, out, error);
    // Success and an empty error must agree, which lets callers judge a build by the returned
    // string alone.
    EXPECT_EQ(ok, error.empty());
    // The output is handed over after a failure too, so a caller must check the error before using
    // the file.
    if (file) *file = out;
    return error;
}

struct LimitCase {
    const char* what;
    std::string lines;
    // Lines of the required list: a number, the kind of place the text is shown in, and options.
    // "label 10" allows ten bytes, and "format=su" expects %s and then %u, in that order.
    std::string required;
    const char* number;  // the message the error names
};

// Several limits are held from both sides. A box line of 77 columns fails and 76 passes; six kanji
// are 12 bytes and fail a label of 10, five fill it exactly; a balloon takes three lines but not
// four.
TEST(MessageFileBuilder, RefusesEveryTextThatBreaksALimit) {
    const std::string wide77(77, 'a');
    const std::string sixteen = [] {
        std::string s = "x";
        // One line to start with and fifteen breaks make sixteen lines.
        for (int i = 0; i < 15; ++i) s += "{br}x";
        return s;
    }();
    // 246 bytes and an officer's name of up to 8 more.
    const std::string nearFull(247, 'a');
    // Some cases are too large only once followed through. Message 1017 has 70 columns of its own
    // and 10 from the called 1018, so 80 against 76. Message 1020 has two breaks inside the branch
    // and one after it, four lines when the condition holds and two when it does not.
    const LimitCase cases[] = {
        {"a box line of 77 columns", "1005 " + wide77 + "\n", "", "1005"},
        {"a box of 16 lines", "1006 " + sixteen + "\n", "", "1006"},
        {"a balloon of 4 lines", "1007 あ{br}い{br}う{br}え\n", "1007 balloon\n", "1007"},
        {"a balloon line of 32 columns", "1008 " + std::string(32, 'b') + "\n", "1008 balloon\n", "1008"},
        {"a long name past 254 bytes", "1009 " + nearFull + "{officer0}\n", "1009 long\n", "1009"},
        {"a label past its bytes", "1010 一二三四五六\n", "1010 label 10\n", "1010"},
        {"a stray percent", "1011 五割%の兵\n", "", "1011"},
        {"a missing conversion", "1012 %s は\n", "1012 box format=su\n", "1012"},
        {"conversions out of order", "1013 %u %s\n", "1013 box format=su\n", "1013"},
        {"a required text missing", "1014 あ\n", "1015 box\n", "1015"},
        {"a text in another group's file", "2000 あ\n", "", "2000"},
        {"a number written twice", "1016 あ\n1016 い\n", "", "1016"},
        {"a call that renders too wide", "1017 " + std::string(70, 'c') + "{call 1018}\n1018 " +
                                              std::string(10, 'd') + "\n",
         "", "1017"},
        {"one branch of a block too long", "1019 {if random(2) = 0}あ{br}い{else}あ{br}い{br}う{br}え{endif}\n",
         "1019 balloon\n", "1019"},
        {"a branch and what follows too long", "1020 {if random(2) = 0}あ{br}い{br}{endif}う{br}え\n",
         "1020 balloon\n", "1020"},
    };
    for (const LimitCase& c : cases) {
        const std::string error = Build(c.lines, c.required);
        // An accepted text fails here as well, since its empty error contains no number.
        EXPECT_NE(error.find(std::string("message ") + c.number), std::string::npos) << c.what << ": " << error;
    }
    // Each branch is measured on its own: three of three lines make a balloon.
    EXPECT_EQ(Build("1021 {if random(3) = 0}あ{br}い{br}う{else}{if random(2) = 0}か{br}き{br}く{else}さ{endif}{endif}\n",
                    "1021 balloon\n"),
              "");
    // Their sound forms pass.
    EXPECT_EQ(Build("1005 " + std::string(76, 'a') + "\n1007 あ{br}い{br}う\n1012 %s%%は%u\n1010 一二三四五\n",
                    "1007 balloon\n1012 box format=su\n1010 label 10\n"),
              "");
}

TEST(MessageFileBuilder, RefusesMessagesThatLeadBackToThemselves) {
    // Through a question's text, the texts of commands, calls and jumps.
    const struct {
        const char* what;
        std::string lines;
        // The chain as the error prints it, starting and ending with the same message.
        const char* cycle;
    } cases[] = {
        {"a question of itself", "1020 {result ask(1020)}\n", "1020 -> 1020"},
        {"two boxes showing each other", "1021 {message 1022}{result 1}\n1022 {notice 1021}{result 2}\n",
         "1021 -> 1022 -> 1021"},
        {"a remark through a call", "1023 {remark 1024 officer0}{result 1}\n1024 あ{call 1023}\n",
         "1023 -> 1024 -> 1023"},
        {"a jump to itself", "1025 あ{jump 1025}\n", "1025 -> 1025"},
    };
    for (const auto& c : cases) {
        const std::string error = Build(c.lines);
        EXPECT_NE(error.find("lead back"), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.cycle), std::string::npos) << c.what << ": " << error;
    }
    // Texts shown by several scripts and chains without a way back pass.
    EXPECT_EQ(Build("1026 {result ask(1027)}\n1027 問{call 1028}\n1028 答\n1029 {message 1027}{result 1}\n"), "");
}

TEST(MessageFileBuilder, RefusesAGroupPastItsRoom) {
    std::string lines;
    const std::string z(50, 'z');
    // Each text is 200 letters, 3 one-byte breaks and the 3-byte end token, 206 bytes, and stays
    // within the limits for a single box. Sixty of them come to 12,360 bytes before the offsets,
    // so the fault belongs to the group.
    for (int k = 0; k < 60; ++k) lines += std::to_string(1000 + k) + " " + z + "{br}" + z + "{br}" + z + "{br}" + z + "\n";
    const std::string error = Build(lines);
    // The space after the 1 keeps "group 10" and the like from matching.
    EXPECT_NE(error.find("group 1 "), std::string::npos) << error;
}

class MessageFileLayout : public DataFolderTest {};

TEST_F(MessageFileLayout, FiftySixGroupsWithEmptyTextsInTheGaps) {
    Bytes file;
    ASSERT_EQ(Build("1000 あ\n1003 {officer0}\n", "", &file), "");
    // Read back through the game's own reader.
    Put("MESSAGE.Q7", file);
    CompressedArchive archive;
    ASSERT_EQ(archive.Open("A:MESSAGE.Q7", CachedReadImage), 1);
    // Entries run from 0 to 55. A group without messages still takes two bytes, the size of the
    // count word alone, while index 56 is past the end and reports 0.
    EXPECT_EQ(archive.EntrySize(55), 2u);
    EXPECT_EQ(archive.EntrySize(56), 0u);
    Bytes group(archive.EntrySize(1));
    ASSERT_EQ(archive.ReadEntry(1, group), group.size());
    // A count of 4, for 1000 to 1003, then four 16-bit offsets, low byte first, and at offset 10
    // one empty text that the gaps 1001 and 1002 share. Message 1000 starts at 13; its two bytes
    // and end token put 1003 at 18.
    Bytes expected = {4, 0, 10, 0, 10, 0, 10, 0, 10, 0, 5, 5, 5};
    const Bytes a = Sjis("あ");
    expected[2] = 13;
    expected.insert(expected.end(), a.begin(), a.end());
    expected.insert(expected.end(), {5, 5, 5});
    // This must run before the last insert, while the size still equals the start of message 1003.
    expected[8] = static_cast<uint8_t>(expected.size());
    expected.insert(expected.end(), {2, 1, 200, 5, 5, 5});
    EXPECT_EQ(group, expected);
}

}  // namespace

namespace {

// The game's own texts: the data folder's file is what the builder makes of
// assets/message, every required message among them.
TEST(GameMessages, TheDataFolderHoldsTheBuiltTexts) {
    const std::filesystem::path folder = std::filesystem::path(OSK_ASSETS_DIR) / "message";
    DataKindInput input;
    for (const auto& item : std::filesystem::directory_iterator(folder)) input.sourcePaths.push_back(item.path());
    // Directory order is unspecified, so the paths are sorted to give the builder the same input
    // on each machine. Sources are then read in that order, keeping both lists matched by index.
    std::sort(input.sourcePaths.begin(), input.sourcePaths.end());
    for (const auto& path : input.sourcePaths) {
        Bytes bytes;
        ASSERT_TRUE(ReadSourceFile(path, bytes));
        input.sources.push_back(bytes);
    }
    Bytes file;
    std::string error;
    ASSERT_TRUE(BuildMessageFile(input, file, error)) << error;
    Bytes built;
    ASSERT_TRUE(ReadSourceFile(std::filesystem::path(OSK_DATA_DIR) / "MESSAGE.Q7", built));
    // A byte-for-byte match means that an edit to the message assets that alters the output fails
    // here until the data file is built again.
    EXPECT_EQ(file, built);
}

}  // namespace
