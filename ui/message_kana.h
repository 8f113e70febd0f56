// The widening of half-width kana in message texts to full-width Shift-JIS.
//
// Declared here:
//   KanaCode, WidenKana
#pragma once

#include <cstdint>

struct KanaCode {
    uint8_t lead = 0;
    uint8_t trail = 0;
    bool usedMark = false;  // the voicing mark after the kana was taken with it
};

// The full-width form of the half-width kana (0xA6..0xDF), katakana or
// hiragana, taking a following voicing mark (0xDE, 0xDF) into the character
// when the kana has a voiced form. The long-vowel mark and a lone voicing
// mark keep their own full-width forms in both modes, and the voiced u,
// which has no hiragana, stays katakana.
KanaCode WidenKana(uint8_t kana, uint8_t next, bool katakana);
