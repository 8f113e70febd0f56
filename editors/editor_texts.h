// The data editor's fixed texts, Shift-JIS.
//
// Declared here: the texts below, WeaponStripNames, WeaponNameOffsets
#pragma once

inline constexpr const char* RulerDataLabel = "\x8CN\x8E\xE5\x83\x66\x81[\x83^";  // 君主データ
inline constexpr const char* CityDataLabel = "\x93s\x8Es\x83\x66\x81[\x83^";  // 都市データ
inline constexpr const char* OfficerDataLabel = "\x95\x90\x8F\xAB\x83\x66\x81[\x83^";  // 武将データ
inline constexpr const char* WhichRulerTitle = "\x82\xC7\x82\xCC\x8CN\x8E\xE5\x82\xC5\x82\xB7\x82\xA9\x81H";  // どの君主ですか？
inline constexpr const char* WhichCityTitle = "\x82\xC7\x82\xCC\x93s\x8Es\x82\xC5\x82\xB7\x82\xA9\x81H";  // どの都市ですか？
inline constexpr const char* WhichOfficerTitle = "\x82\xC7\x82\xCC\x95\x90\x8F\xAB\x82\xC5\x82\xB7\x82\xA9\x81H";  // どの武将ですか？
inline constexpr const char* GoldLabel = "\x8B\xE0";  // 金
inline constexpr const char* FoodLabel = "\x95\xC4";  // 米
inline constexpr const char* FamePointsLabel = "\x96\xBC\x90\xBA";  // 名声
inline constexpr const char* HostilityLabel = "\x93G\x91\xCE";  // 敵対
inline constexpr const char* AllianceLabel = "\x93\xAF\x96\xBF";  // 同盟
inline constexpr const char* RulerLineFormat = "\x8CN\x8E\xE5 %-8s";  // 君主 %-8s
inline constexpr const char* AdviserLineFormat = "\x8EQ\x96\x64 %-8s";  // 参謀 %-8s
inline constexpr const char* FameFormulaText = "* 0.7 + \x83\xBF =";  // * 0.7 + α =
inline constexpr const char* HostileAllyHeads = "\x93G \x93\xAF";  // 敵 同
inline constexpr const char* AllianceTermItem = " \x93\xAF\x96\xBF\x8A\xFA\x8A\xD4 ";  //  同盟期間
inline constexpr const char* AllianceBreakItem = " \x93\xAF\x96\xBF\x94j\x8A\xFC ";  //  同盟破棄
inline constexpr const char* HostilityItem = "\x93G\x91\xCE\x90S";  // 敵対心
inline constexpr const char* MonthsItem = "\x93\xAF\x96\xBF\x8A\xFA\x8A\xD4";  // 同盟期間
inline constexpr const char* BreakItem = "\x93\xAF\x96\xBF\x94j\x8A\xFC";  // 同盟破棄
inline constexpr const char* HundredsUnitText = "\n(\x92P\x88\xCA\x81\x46\x31\x30\x30)";  // \n(単位：100)

// The six weapons of the ruler editor's strip, with the x offset of each
// name within its cell.
inline constexpr const char* WeaponStripNames[6] = {
    "\x90\xED\x8E\xD4",              // 戦車
    "\x93\x9B\x91\xB3\x8AZ",         // 筒袖鎧
    "\x98\x41\x9CW",                 // 連弩
    "\x8B\xAD\x89\xBB\x8BR\x95\xBA", // 強化騎兵
    "\x98O\x91\x44",                 // 楼船
    "\x94\xAD\x90\xCE\x8E\xD4",      // 発石車
};
inline constexpr int WeaponNameOffsets[6] = {20, 12, 20, 4, 20, 12};

// The city editor's field labels, the prompt and the units.
inline constexpr const char* CityFieldLabels[9] = {
    "\x90l\x8C\xFB",                  // 人口
    "\x96\xAF\x92\x89\x90\xBD\x93x",  // 民忠誠度
    "\x97\x5C\x94\xF5\x95\xBA",       // 予備兵
    "\x97\x5C\x94\xF5\x8CP\x97\xFB",  // 予備訓練
    "\x97\x5C\x94\xF5\x8Em\x8B\x43",  // 予備士気
    "\x8AJ\x94\xAD",                  // 開発
    "\x8E\xA1\x90\x85",               // 治水
    "\x8F\xA4\x8B\xC6",               // 商業
    "\x8F\xE9\x96h\x8C\xE4",          // 城防御
};
inline constexpr const char* FullLabel = "\x96\x9E\x83^\x83\x93";  // 満タン
inline constexpr const char* EnterFieldFormat = "%s\x82\xF0\x93\xFC\x97\xCD\x82\xB5\x82\xC4\n\x89\xBA\x82\xB3\x82\xA2";  // %sを入力して\n下さい
inline constexpr const char* PeopleUnitText = "(\x92P\x88\xCA\x81\x46\x31\x30\x30\x90l)";  // (単位：100人)
inline constexpr const char* GovernorLineFormat = "\x91\xBE\x8E\xE7 %-8s";  // 太守 %-8s
