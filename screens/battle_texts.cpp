/*
 * Holds the skills' names in bit order and turns a skill mask into one line of text. It also keeps
 * the single BattleTexts record, made on first use, whose function pointers stay null until set.
 */
#include "screens/battle_texts.h"

#include <cstring>

const char* const SkillNames[kSkillCount] = {
    "\x89\xCE\x8C\x76",  // 火計
    "\x8D\xAC\x97\x90",  // 混乱
    "\x93\xAF\x93\xA2",  // 同討
    "\x8E\xFB\x8F\x45",  // 収拾
    "\x90\xE5\x8F\x70",  // 仙術
    "\x8C\xDB\x95\x91",  // 鼓舞
    "\x8E\xA1\x97\xC3",  // 治療
    "\x89\x4A\x8C\xEE",  // 雨乞
    "\x93\x56\x95\xCF",  // 天変
    "\x8F\xC1\x89\xCE",  // 消火
    "\x97\x8E\x90\xCE",  // 落石
    "\x90\xE8\x96\x6D",  // 占卜
    "\x95\x9A\x95\xBA",  // 伏兵
    "\x8C\xB6\x8F\x70",  // 幻術
    "\x97\x64\x8F\x70",  // 妖術
    "\x8C\x83\x97\xE3",  // 激励
    "\x90\x85\x8C\x76",  // 水計
    "\x89\xCE\x96\xEE",  // 火矢
    "\x95\xB1\x90\x76",  // 奮迅
    "\x97\x90\x8E\xCB",  // 乱射
    "\x91\xAC\x8D\x55",  // 速攻
    "\x93\xA1\x8D\x62",  // 藤甲
    "\x96\xB3\x91\x6F",  // 無双
    "\x89\x93\x96\xEE",  // 遠矢
    "\x8B\xAD\x8D\x73",  // 強行
    "\x92\xBE\x92\x85",  // 沈着
    "\x90\x77\x97\xA7",  // 陣立
    "\x90\x85\x90\x5F",  // 水神
    "\x94\xBD\x8C\x76",  // 反計
    "\x93\x79\x8D\xBB",  // 土砂
    "\x89\x9E\x8E\xCB",  // 応射
    "\x8B\x52\x8E\xCB",  // 騎射
};

namespace {

constexpr const char* kNone = "\x82\xC8\x82\xB5";  // なし
constexpr const char* kJoin = "\x81\x45";          // ・

}  // namespace

BattleTexts& GetBattleTexts() {
    static BattleTexts texts;
    return texts;
}

// Bit s of the mask stands for SkillNames[s], so the table's order must not change. With 4-byte
// names and a 2-byte joint, all 32 skills need 32 * 4 + 31 * 2 + 1 = 191 bytes.
const char* JoinSkillNames(uint32_t mask, char* out, size_t size) {
    if (size == 0)
        return out;
    out[0] = '\0';
    size_t used = 0;
    auto append = [&](const char* s) {
        const size_t n = std::strlen(s);
        // The 1 is for the closing zero. A piece that does not fit is left out whole, so a
        // two-byte character is never cut in half.
        if (used + n + 1 > size)
            return false;
        std::memcpy(out + used, s, n + 1);
        used += n;
        return true;
    };
    bool any = false;
    for (int s = 0; s < kSkillCount; ++s) {
        if ((mask & (1u << s)) == 0)
            continue;
        if ((any && !append(kJoin)) || !append(SkillNames[s]))
            break;
        any = true;
    }
    if (!any)
        append(kNone);
    return out;
}
