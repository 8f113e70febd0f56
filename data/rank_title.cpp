#include "data/rank_title.h"

#include <cstring>

#include "data/record_io.h"

// The stems are Shift-JIS; the maxima are in hundreds of soldiers.
const RankTitleRec RankTitleTable[kRankTitleCount] = {
    {"\x91\xE5", 200, 10000},      // 大
    {"\xE9\x7E\x8B\x52", 190, 9000},  // 驃騎
    {"\x8E\xD4\x8B\x52", 190, 9000},  // 車騎
    {"\x89\x71", 185, 8500},       // 衛
    {"\x90\xAA\x93\x8C", 180, 8000},  // 征東
    {"\x90\xAA\x93\xEC", 180, 8000},  // 征南
    {"\x90\xAA\x90\xBC", 180, 8000},  // 征西
    {"\x90\xAA\x96\x6B", 180, 8000},  // 征北
    {"\x92\xC1\x93\x8C", 175, 7500},  // 鎮東
    {"\x92\xC1\x93\xEC", 175, 7500},  // 鎮南
    {"\x92\xC1\x90\xBC", 175, 7500},  // 鎮西
    {"\x92\xC1\x96\x6B", 175, 7500},  // 鎮北
    {"\x88\xC0\x93\x8C", 170, 7000},  // 安東
    {"\x88\xC0\x93\xEC", 170, 7000},  // 安南
    {"\x88\xC0\x90\xBC", 170, 7000},  // 安西
    {"\x88\xC0\x96\x6B", 170, 7000},  // 安北
    {"\x95\xBD\x93\x8C", 165, 6500},  // 平東
    {"\x95\xBD\x93\xEC", 165, 6500},  // 平南
    {"\x95\xBD\x90\xBC", 165, 6500},  // 平西
    {"\x95\xBD\x96\x6B", 165, 6500},  // 平北
    {"\x91\x4F", 160, 6000},       // 前
    {"\x8C\xE3", 160, 6000},       // 後
    {"\x8D\xB6", 160, 6000},       // 左
    {"\x89\x45", 160, 6000},       // 右
    {"\x97\xB4\xE9\x88", 155, 5500},  // 龍驤
    {"\x90\xAA\x97\xB8", 155, 5500},  // 征虜
    {"\x92\xC1\x8C\x52", 155, 5500},  // 鎮軍
    {"\x88\xC0\x89\x93", 155, 5500},  // 安遠
    {"\x95\xE3\x8D\x91", 155, 5500},  // 輔国
    {"\x95\x90\x89\x71", 150, 5000},  // 武衛
    {"\x8C\x9A\x88\xD0", 150, 5000},  // 建威
    {"\x8C\x9A\x95\x90", 150, 5000},  // 建武
    {"\x90\x55\x88\xD0", 145, 4500},  // 振威
    {"\x90\x55\x95\x90", 145, 4500},  // 振武
    {"\x95\xB1\x88\xD0", 145, 4500},  // 奮威
    {"\x95\xB1\x95\x90", 145, 4500},  // 奮武
    {"\x97\x67\x88\xD0", 140, 4000},  // 揚威
    {"\x97\x67\x95\x90", 140, 4000},  // 揚武
    {"\x8B\xAD\x9C\x57", 135, 3500},  // 強弩
    {"\xE1\xB9\x9B\x84", 130, 3000},  // 盪寇
    {"\x8F\xBA\x95\xB6", 130, 3000},  // 昭文
    {"\x93\xA2\x8B\x74", 125, 2500},  // 討逆
    {"\x94\x6A\x97\xB8", 125, 2500},  // 破虜
    {"\x91\xE9\x97\x67", 120, 2000},  // 鷹揚
    {"\x90\xDC\x8F\xD5", 120, 2000},  // 折衝
    {"\x8C\xD5\x97\xF3", 120, 2000},  // 虎烈
    {"\x88\xD0\x89\x93", 120, 2000},  // 威遠
    {"\x95\x9A\x94\x67", 115, 1500},  // 伏波
    {"\x8C\xD5\x88\xD0", 115, 1500},  // 虎威
    {"\x89\xA1\x8D\x5D", 110, 1000},  // 横江
    {"\x88\xC0\x8D\x91", 110, 1000},  // 安国
    {"\x8C\x52\x8E\x74", 100, 600},   // 軍師
    {"\x89\xE5\x96\xE5", 100, 600},   // 牙門
    {"\x95\xCE", 90, 300},         // 偏
    {"\xE5\xE9", 90, 300},         // 裨
};

const RankTitleRec& RankTitleOf(int title) {
    return RankTitleTable[title < 0 || title >= kRankTitleCount ? kRankTitleCount - 1 : title];
}

bool IsNoRankTitle(int title) { return title == kNoRankTitle; }

const char* GetRankTitleName(int title) {
    static char buffer[sizeof(RankTitleRec::stem) + 5];
    buffer[0] = 0;
    if (title < 0 || title >= kRankTitleCount) return buffer;
    int length = CopyFieldText(buffer, RankTitleTable[title].stem, sizeof(RankTitleRec::stem));
    std::strcpy(buffer + length, "\x8F\xAB\x8C\x52");  // 将軍
    return buffer;
}

const char* GetRankTitleLabel(int title) {
    return IsNoRankTitle(title) ? "\x81\x7C\x81\x7C\x81\x7C\x81\x7C" : GetRankTitleName(title);  // －－－－
}

int GetRankMaxSoldiers(int title) { return IsNoRankTitle(title) ? 5000 : 100 * RankTitleOf(title).maxSoldiers; }
int GetRankFameNeeded(int title) { return IsNoRankTitle(title) ? 300 : RankTitleOf(title).fameNeeded; }
