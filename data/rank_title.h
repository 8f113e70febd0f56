// The 55 rank titles an officer who is neither a ruler nor a strategist may
// hold, from the highest to the lowest: how many soldiers each lets him lead
// and the fame it needs.
//
// Declared here:
//   RankTitleRec, RankTitleTable, kRankTitleCount, RankTitleOf,
//   IsNoRankTitle, GetRankTitleName, GetRankTitleLabel, GetRankMaxSoldiers,
//   GetRankFameNeeded
//
// Index rule: 55 and above address title 54, except where said below.
// 255 is no title.
#pragma once

#include <cstdint>

constexpr int kRankTitleCount = 55;
constexpr int kNoRankTitle = 255;

#pragma pack(push, 1)
struct RankTitleRec {
    uint8_t stem[5];      // Shift-JIS, NUL-padded; the title is stem + "将軍"
    uint8_t maxSoldiers;  // in hundreds
    uint16_t fameNeeded;
};
#pragma pack(pop)
static_assert(sizeof(RankTitleRec) == 8);

extern const RankTitleRec RankTitleTable[kRankTitleCount];

const RankTitleRec& RankTitleOf(int title);
bool IsNoRankTitle(int title);
// The full title in one static buffer; the empty text for 55 and above.
const char* GetRankTitleName(int title);
// "－－－－" for no title, else the full title.
const char* GetRankTitleLabel(int title);
int GetRankMaxSoldiers(int title);  // 5000 for no title
int GetRankFameNeeded(int title);   // 300 for no title
