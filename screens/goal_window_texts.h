// The fixed texts of the yearly-goal window and the council, as Shift-JIS bytes.
#pragma once

// %s様、今年の目標は？
inline constexpr const char* GoalQuestionFormat = "%s\x97l\x81\x41\x8D\xA1\x94N\x82\xCC\x96\xDA\x95W\x82\xCD\x81H";
// 対象武将死亡のため、目標達成不可能
inline constexpr const char* GoalTargetDeadText = "\x91\xCE\x8F\xDB\x95\x90\x8F\xAB\x8E\x80\x96S\x82\xCC\x82\xBD\x82\xDF\x81\x41\x96\xDA\x95W\x92\x42\x90\xAC\x95s\x89\xC2\x94\x5C";
// \nだったかな
inline constexpr const char* GoalMusingTail = "\n\x82\xBE\x82\xC1\x82\xBD\x82\xA9\x82\xC8";
// \nだったかしら
inline constexpr const char* GoalMusingTailFemale = "\n\x82\xBE\x82\xC1\x82\xBD\x82\xA9\x82\xB5\x82\xE7";
// %s %s
inline constexpr const char* CouncilRulerLabelFormat = "%s %s";
// 参謀 %s
inline constexpr const char* CouncilAdviserLabelFormat = "\x8EQ\x96\x64 %s";
// %s担当官 %s
inline constexpr const char* CouncilOfficialLabelFormat = "%s\x92S\x93\x96\x8A\xAF %s";
// 軍事
inline constexpr const char* DutyMilitaryName = "\x8CR\x8E\x96";
// 人事
inline constexpr const char* DutyPersonnelName = "\x90l\x8E\x96";
// 内政
inline constexpr const char* DutyDomesticName = "\x93\xE0\x90\xAD";
// 計略
inline constexpr const char* DutyStratagemName = "\x8Cv\x97\xAA";
// 外交
inline constexpr const char* DutyDiplomacyName = "\x8AO\x8C\xF0";
// 特殊
inline constexpr const char* DutySpecialName = "\x93\xC1\x8E\xEA";
