// The fixed texts of the end-condition progress, evaluation, ranking and target lists and of the battle record, as Shift-JIS bytes.
#pragma once

// 終了条件はありません！
inline constexpr const char* NoEndConditionsText = "\x8FI\x97\xB9\x8F\xF0\x8C\x8F\x82\xCD\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1\x81I";
// %-10s終了条件
inline constexpr const char* ProgressTitleFormat = "%-10s\x8FI\x97\xB9\x8F\xF0\x8C\x8F";
// 達成度  ﾗﾝｸ
inline constexpr const char* ProgressGradeHeader = "\x92\x42\x90\xAC\x93x  \xD7\xDD\xB8";
// 達成度  順位
inline constexpr const char* ProgressRankHeader = "\x92\x42\x90\xAC\x93x  \x8F\x87\x88\xCA";
// %2u. %s
inline constexpr const char* ProgressRowFormat = "%2u. %s";
// %3u   %2s
inline constexpr const char* ProgressGradeFormat = "%3u   %2s";
// %3u  %2u位
inline constexpr const char* ProgressRankFormat = "%3u  %2u\x88\xCA";
// 総  合  評  価
inline constexpr const char* EvaluationTotalLabel = "\x91\x8D  \x8D\x87  \x95]  \x89\xBF";
// %4u/%-4u
inline constexpr const char* EvaluationTotalFormat = "%4u/%-4u";
// 経過年月 : %2u年%2uヶ月
inline constexpr const char* ElapsedFormat = "\x8Co\x89\xDF\x94N\x8C\x8E : %2u\x94N%2u\x83\x96\x8C\x8E";
// 残り期限 : %2u年%2uヶ月(%3u年%2u月)
inline constexpr const char* RemainingFormat = "\x8E\x63\x82\xE8\x8A\xFA\x8C\xC0 : %2u\x94N%2u\x83\x96\x8C\x8E(%3u\x94N%2u\x8C\x8E)";
// 状況
inline constexpr const char* StateButtonLabel = "\x8F\xF3\x8B\xB5";
// Ｓ
inline constexpr const char* GradeS = "\x82r";
// Ａ
inline constexpr const char* GradeA = "\x82`";
// Ｂ
inline constexpr const char* GradeB = "\x82\x61";
// Ｃ
inline constexpr const char* GradeC = "\x82\x62";
// Ｄ
inline constexpr const char* GradeD = "\x82\x63";
// Ｅ
inline constexpr const char* GradeE = "\x82\x64";
// 武将数
inline constexpr const char* RankingOfficersLabel = "\x95\x90\x8F\xAB\x90\x94";
// 都市数
inline constexpr const char* RankingCitiesLabel = "\x93s\x8Es\x90\x94";
// ｱｲﾃﾑ数
inline constexpr const char* RankingItemsLabel = "\xB1\xB2\xC3\xD1\x90\x94";
// 陣形数
inline constexpr const char* RankingFormationsLabel = "\x90w\x8C`\x90\x94";
// 勇名
inline constexpr const char* RankingFameLabel = "\x97\x45\x96\xBC";
// %2u位%10s%8u
inline constexpr const char* RankingRowFormat = "%2u\x88\xCA%10s%8u";
// %-10s配下対象武将
inline constexpr const char* TargetOfficersTitleFormat = "%-10s\x94z\x89\xBA\x91\xCE\x8F\xDB\x95\x90\x8F\xAB";
// %-10s攻略対象都市
inline constexpr const char* TargetCitiesTitleFormat = "%-10s\x8DU\x97\xAA\x91\xCE\x8F\xDB\x93s\x8Es";
// 必要アイテム%5u/%-3u
inline constexpr const char* TargetItemsTitleFormat = "\x95K\x97v\x83\x41\x83\x43\x83\x65\x83\x80%5u/%-3u";
// %-10s所有陣形
inline constexpr const char* TargetFormationsTitleFormat = "%-10s\x8F\x8A\x97L\x90w\x8C`";
// %-10s現在の勇名%6u
inline constexpr const char* TargetFameFormat = "%-10s\x8C\xBB\x8D\xDD\x82\xCC\x97\x45\x96\xBC%6u";
// %2u. %8s
inline constexpr const char* TargetOfficerRowFormat = "%2u. %8s";
// %2u. %12s
inline constexpr const char* TargetItemRowFormat = "%2u. %12s";
// 赤文字：配下武将
inline constexpr const char* ServingNote = "\x90\xD4\x95\xB6\x8E\x9A\x81\x46\x94z\x89\xBA\x95\x90\x8F\xAB";
// 赤文字：所有都市
inline constexpr const char* OwnedCitiesNote = "\x90\xD4\x95\xB6\x8E\x9A\x81\x46\x8F\x8A\x97L\x93s\x8Es";
// 赤文字：所有アイテム
inline constexpr const char* OwnedItemsNote = "\x90\xD4\x95\xB6\x8E\x9A\x81\x46\x8F\x8A\x97L\x83\x41\x83\x43\x83\x65\x83\x80";
// %8s      戦  績
inline constexpr const char* BattleRecordTitleFormat = "%8s      \x90\xED  \x90\xD1";
// 出陣数%4u%4u位  捕獲数%4u%4u位\n勝利数%4u%4u位  被捕獲%4u%4u位\n敗北数%4u%4u位  城占領%4u%4u位\n
inline constexpr const char* BattleRecordFormat = "\x8Fo\x90w\x90\x94%4u%4u\x88\xCA  \x95\xDF\x8Al\x90\x94%4u%4u\x88\xCA\n\x8F\x9F\x97\x98\x90\x94%4u%4u\x88\xCA  \x94\xED\x95\xDF\x8Al%4u%4u\x88\xCA\n\x94s\x96k\x90\x94%4u%4u\x88\xCA  \x8F\xE9\x90\xE8\x97\xCC%4u%4u\x88\xCA\n";
// 一騎討ち成績%8u勝%4u敗%4u分
inline constexpr const char* DuelRecordFormat = "\x88\xEA\x8BR\x93\xA2\x82\xBF\x90\xAC\x90\xD1%8u\x8F\x9F%4u\x94s%4u\x95\xAA";
