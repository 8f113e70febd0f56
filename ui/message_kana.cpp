#include "ui/message_kana.h"

namespace {

// The second byte of the full-width katakana of 0xA6..0xDF after the lead
// byte 0x83; 0 marks the three that are not katakana.
constexpr uint8_t KatakanaTrail[0xE0 - 0xA6] = {
    0x92, 0x40, 0x42, 0x44, 0x46, 0x48, 0x83, 0x85, 0x87, 0x62,  // ｦｧｨｩｪｫｬｭｮｯ
    0,                                                           // ｰ
    0x41, 0x43, 0x45, 0x47, 0x49,                                // ｱｲｳｴｵ
    0x4A, 0x4C, 0x4E, 0x50, 0x52,                                // ｶｷｸｹｺ
    0x54, 0x56, 0x58, 0x5A, 0x5C,                                // ｻｼｽｾｿ
    0x5E, 0x60, 0x63, 0x65, 0x67,                                // ﾀﾁﾂﾃﾄ
    0x69, 0x6A, 0x6B, 0x6C, 0x6D,                                // ﾅﾆﾇﾈﾉ
    0x6E, 0x71, 0x74, 0x77, 0x7A,                                // ﾊﾋﾌﾍﾎ
    0x7D, 0x7E, 0x80, 0x81, 0x82,                                // ﾏﾐﾑﾒﾓ
    0x84, 0x86, 0x88,                                            // ﾔﾕﾖ
    0x89, 0x8A, 0x8B, 0x8C, 0x8D,                                // ﾗﾘﾙﾚﾛ
    0x8F, 0x93,                                                  // ﾜﾝ
    0, 0,                                                        // ﾞﾟ
};

constexpr uint8_t LongVowel = 0xB0, Dakuten = 0xDE, Handakuten = 0xDF, HalfU = 0xB3;

bool TakesDakuten(uint8_t k) { return k == HalfU || (k >= 0xB6 && k <= 0xC4) || (k >= 0xCA && k <= 0xCE); }
bool TakesHandakuten(uint8_t k) { return k >= 0xCA && k <= 0xCE; }

}  // namespace

KanaCode WidenKana(uint8_t kana, uint8_t next, bool katakana) {
    KanaCode code;
    if (kana < 0xA6 || kana > 0xDF) return code;
    // The marks of their own: ー, ゛ and ゜ in row 1.
    if (kana == LongVowel) return {0x81, 0x5B, false};
    if (kana == Dakuten) return {0x81, 0x4A, false};
    if (kana == Handakuten) return {0x81, 0x4B, false};

    unsigned v = KatakanaTrail[kana - 0xA6];
    if (next == Dakuten && TakesDakuten(kana)) {
        v = kana == HalfU ? 0x94 : v + 1;
        code.usedMark = true;
    } else if (next == Handakuten && TakesHandakuten(kana)) {
        v += 2;
        code.usedMark = true;
    }
    code.lead = 0x83;
    code.trail = static_cast<uint8_t>(v);
    if (!katakana && v != 0x94) {
        code.lead = 0x82;
        code.trail = static_cast<uint8_t>(v + 95 - (v > 127 ? 1 : 0));
    }
    return code;
}
