// The script form of the message sources: conditions, blocks, results,
// assignments and commands by name turned into the interpreter's codes, and
// the scripts the builder refuses.
#include <gtest/gtest.h>

#include <string>

#include "tests/media/media_test_support.h"
#include "tools/message_file_builder.h"
#include "tools/message_source.h"

namespace {

// Runs script escapes through EncodeMessageText and compares the resulting codes, or looks for the
// reason of a refusal. Ascii and S piece the expected bytes together from operator codes and
// readable digits. The refusals cover syntax as well as paths through a script: what each branch
// leaves open, and whether it ends in a result. One case also goes through BuildMessageArchive to
// see the message number added to the reason.
Bytes Ascii(const std::string& s) { return Bytes(s.begin(), s.end()); }
Bytes S(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

struct ScriptCase {
    const char* source;
    // Numbers given as operands appear as digits, "%3" or the five-digit "12345" without the
    // percent sign; message numbers appear as two raw bytes, low byte first, so 41001 is 29 A0.
    Bytes bytes;  // before the end token
};

// Operators carry a class byte: 3 for arithmetic, 4 for comparison, 6 for & and |. Thus {let
// result2 = ruler1.gold / 10} becomes 1 'M', the target 2 62, the operand 2 31 100, then 3 '/' and
// "%10". Unlike in running text, a bare officer0 here is 2 1 with no 200 after it.
TEST(MessageScriptSource, ScriptEscapesBecomeTheInterpretersCodes) {
    // {else} closes the first block, writes its own token 5 5 8 and opens a second block; {endif}
    // writes just the closing token.
    const Bytes close = {5, 5, 7}, elseOpen = {5, 5, 7, 5, 5, 8, 5, 5, 6};
    const ScriptCase cases[] = {
        {"{result 3}", S({{1, 'R'}, Ascii("%3")})},
        {"{result 12345}", S({{1, 'R'}, Ascii("12345")})},
        {"{result officer0.attr7 + 2 * result1 - 0}", S({{1, 'R', 2, 1, 107, 3, '+'}, Ascii("%2"), {3, '*', 2, 61, 3, '-'},
                                                      Ascii("%0")})},
        {"{if year >= 200 & flag(12) | ask(41001)}{result 1}{else}{result 0}{endif}",
         S({{5, 5, 4, 2, 201, 4, '}'}, Ascii("%200"), {6, '&', 2, 116}, Ascii("%12"), {6, '|', 2, 113, 0x29, 0xA0, 5, 5, 6,
            1, 'R'}, Ascii("%1"), elseOpen, {1, 'R'}, Ascii("%0"), close})},
        {"{let officer0 = person(44)}{let result2 = ruler1.gold / 10}{result 0}",
         S({{1, 'M', 2, 1, 2, 112}, Ascii("%44"), {1, 'M', 2, 62, 2, 31, 100, 3, '/'}, Ascii("%10"), {1, 'R'}, Ascii("%0")})},
        {"{if compatibility(officer0, officer1) < 10 & holds(officer2, 5) = 1}{endif}",
         S({{5, 5, 4, 2, 102, 2, 1, 2, 2, 4, '<'}, Ascii("%10"), {6, '&', 2, 117, 2, 3}, Ascii("%5"), {4, '='}, Ascii("%1"),
            {5, 5, 6}, close})},
        {"{if ownroute(city0, city1) & player(ruler2) != 0 & officer3.ruler = ruler0}{endif}",
         S({{5, 5, 4, 2, 114, 2, 20, 2, 21, 6, '&', 2, 115, 2, 32, 4, '!'}, Ascii("%0"), {6, '&', 2, 4, 134, 4, '=', 2, 30,
            5, 5, 6}, close})},
        {"{music 15}{speech 1 officer0}{say 41002 1}{closewindow 1}{restoremusic}{result 1}",
         S({{1, 'F', 1}, Ascii("%15"), {1, 'F', 25}, Ascii("%1"), {2, 1, 1, 'F', 27, 0x2A, 0xA0}, Ascii("%1"), {1, 'F', 28},
            Ascii("%1"), {1, 'F', 2, 1, 'R'}, Ascii("%1")})},
        {"{still 4}{closestill}{item 12}{closeitem}{setflag 300}{pause 2}{result 1}",
         S({{1, 'F', 30}, Ascii("%4"), {1, 'F', 31, 1, 'F', 33}, Ascii("%12"), {1, 'F', 34, 1, 'F', 29}, Ascii("%300"),
            {1, 'F', 4}, Ascii("%2"), {1, 'R'}, Ascii("%1")})},
    };
    for (const ScriptCase& c : cases) {
        MessageCode code;
        std::string error;
        // Stops at the first source that fails to encode, as there are no bytes to compare.
        ASSERT_TRUE(EncodeMessageText(c.source, code, error)) << c.source << ": " << error;
        Bytes expected = c.bytes;
        expected.insert(expected.end(), {5, 5, 5});
        EXPECT_EQ(code.bytes, expected) << c.source;
    }
}

// Paths are followed one by one. In the second case the first branch closes window 1, but the
// other leaves window 2 open. {if chance(50)}{result 1}{endif} fails for the path where the
// condition is false. The last two cases concern the bytes themselves: 1285 is 0x0505, and {if
// officer4} puts a 5 directly before the block token 5 5 6. {pause 3}7 is refused because "%3" and
// "7" would run together as 37.
TEST(MessageScriptSource, RefusesScriptsThatLeaveAWindowOpenOrAPathWithoutResult) {
    const struct {
        const char* source;
        const char* reason;
    } cases[] = {
        {"{speech 0 officer0}{result 1}", "scene window 0 open"},
        {"{if flag(3)}{speech 1 officer0}{closewindow 1}{else}{speech 2 officer0}{endif}{result 0}", "scene window 2 open"},
        {"{if chance(50)}{result 1}{endif}", "without a result"},
        {"{if chance(50)}{result 1}{else}{notice 41001}{endif}", "without a result"},
        {"{still 3}{still 4}{closestill}{result 0}", "opened while it is open"},
        {"{closewindow 3}{result 0}", "not open"},
        {"{say 41001 2}{result 0}", "not open"},
        {"{music 15}{result 1}", "restoring the music"},
        {"{speech 4 officer0}{closewindow 4}{result 1}", "slot is a number 0..3"},
        {"{speech result0 officer0}{closewindow 0}{result 1}", "slot is a number 0..3"},
        {"{result 010}", "octal"},
        {"{result 123456}", "no number"},
        {"{if flag(1)}{result 1}", "not closed"},
        {"{endif}", "without {if}"},
        {"{if flag(1)}{else}{else}{endif}", "second {else}"},
        {"{if}{open}{result 1}{close}{if flag(2)}{endif}", "either"},
        {"{result 1 2}", "left over"},
        {"{result chance 5}", "brackets"},
        {"{result kin(officer0)}", "operands"},
        {"{result random(6) + 1}", "write the predicate last"},
        {"{result kin(city0, officer1)}", "no operand"},
        {"{let number0 = 1}", "{let}"},
        {"{result officer0}名", "followed by a code"},
        {"{pause 3}7{result 0}", "followed by a digit"},
        // Officer 4 is the operand code 5: before a block token it would
        // read as one when the block is skipped.
        {"{if flag(1)}{if officer4}{endif}{endif}", "two bytes 5"},
        {"{if flag(1)}{message 1285}{endif}{result 0}", "two bytes 5"},
    };
    for (const auto& c : cases) {
        MessageCode code;
        std::string error;
        EXPECT_FALSE(EncodeMessageText(c.source, code, error)) << c.source;
        // The fragment ties the refusal to its intended reason, so a script turned down for some
        // other fault does not pass.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.source << ": " << error;
    }
    // The builder names the message.
    Bytes file;
    std::string error;
    // Both parts are checked below: the number, which the encoder is never given, and the
    // encoder's reason, which must survive in the builder's error.
    EXPECT_FALSE(BuildMessageArchive({{"41.txt", "41090 {speech 0 officer0}{result 1}\n"}}, "", file, error));
    EXPECT_NE(error.find("message 41090"), std::string::npos) << error;
    EXPECT_NE(error.find("scene window 0 open"), std::string::npos) << error;
}

// The first text shows words on both branches and returns nothing, which is allowed. In the third,
// one path jumps and the other gives a result: a jump counts as an ending, otherwise this would be
// refused like a branch without a result.
TEST(MessageScriptSource, TextsWithConditionsNeedNoResult) {
    MessageCode code;
    std::string error;
    EXPECT_TRUE(EncodeMessageText("{if officer0.attr7 > 80}勇将{else}将{endif}である。", code, error)) << error;
    EXPECT_TRUE(EncodeMessageText("{jump 41002}", code, error)) << error;
    EXPECT_TRUE(EncodeMessageText("{if flag(2)}{jump 41003}{endif}{result 0}", code, error)) << error;
}

}  // namespace
