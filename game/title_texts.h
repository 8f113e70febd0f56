// The texts of the title, the new game's set-up, the settings windows and
// the ruler selection, as Shift-JIS bytes.
#pragma once

// モード\nレベル\n登録武将\n
inline constexpr const char* SettingsStartRowsText = "\x83\x82\x81[\x83h\n\x83\x8C\x83x\x83\x8B\n\x93o\x98^\x95\x90\x8F\xAB\n";
// 戦争\nＢＧＭ\n効果音\n表示時間
inline constexpr const char* SettingsRowsText = "\x90\xED\x91\x88\n\x82\x61\x82\x66\x82l\n\x8C\xF8\x89\xCA\x89\xB9\n\x95\x5C\x8E\xA6\x8E\x9E\x8A\xD4";
// 史実
inline constexpr const char* HistoricalModeText = "\x8Ej\x8E\xC0";
// 仮想
inline constexpr const char* FictionalModeText = "\x89\xBC\x91z";
// 設定
inline constexpr const char* OptionsButtonText = "\x90\xDD\x92\xE8";
// 初級
inline constexpr const char* BeginnerLevelText = "\x8F\x89\x8B\x89";
// 中級
inline constexpr const char* MiddleLevelText = "\x92\x86\x8B\x89";
// 上級
inline constexpr const char* AdvancedLevelText = "\x8F\xE3\x8B\x89";
// 登場する
inline constexpr const char* RegisteredAppearText = "\x93o\x8F\xEA\x82\xB7\x82\xE9";
// 登場しない
inline constexpr const char* RegisteredAbsentText = "\x93o\x8F\xEA\x82\xB5\x82\xC8\x82\xA2";
// 見る
inline constexpr const char* WatchBattlesText = "\x8C\xA9\x82\xE9";
// 見ない
inline constexpr const char* SkipBattlesText = "\x8C\xA9\x82\xC8\x82\xA2";
// ＯＮ
inline constexpr const char* SwitchOnText = "\x82n\x82m";
// ＯＦＦ
inline constexpr const char* SwitchOffText = "\x82n\x82\x65\x82\x65";
// 仮想モード
inline constexpr const char* FictionalTitleText = "\x89\xBC\x91z\x83\x82\x81[\x83h";
//  血  縁 \n 相  性 \n 性  格 \n 人  格 \n特殊能力\nアイテム\n 敵対心 \n武術大会
inline constexpr const char* FictionalRowsText = " \x8C\x8C  \x89\x8F \n \x91\x8A  \x90\xAB \n \x90\xAB  \x8Ai \n \x90l  \x8Ai \n\x93\xC1\x8E\xEA\x94\x5C\x97\xCD\n\x83\x41\x83\x43\x83\x65\x83\x80\n \x93G\x91\xCE\x90S \n\x95\x90\x8Fp\x91\xE5\x89\xEF";
// サウンドモード
inline constexpr const char* SoundModeText = "\x83T\x83\x45\x83\x93\x83h\x83\x82\x81[\x83h";
// 新君主
inline constexpr const char* NewRulerText = "\x90V\x8CN\x8E\xE5";
// 選択君主 %s人
inline constexpr const char* ChosenRulersText = "\x91I\x91\xF0\x8CN\x8E\xE5 %s\x90l";
// %-8s %-10s
inline constexpr const char* NameAndReadingFormat = "%-8s %-10s";
// 武力 %3u 政治力 %3u
inline constexpr const char* WarPoliticsFormat = "\x95\x90\x97\xCD %3u \x90\xAD\x8E\xA1\x97\xCD %3u";
// 知力 %3u   魅力 %3u
inline constexpr const char* IntelligenceCharmFormat = "\x92m\x97\xCD %3u   \x96\xA3\x97\xCD %3u";
// 名声 %3u
inline constexpr const char* FameFormat = "\x96\xBC\x90\xBA %3u";
// 金 %7lu 都市 %3u 武将 %3u
inline constexpr const char* GoldCitiesOfficersFormat = "\x8B\xE0 %7lu \x93s\x8Es %3u \x95\x90\x8F\xAB %3u";
// 米 %7lu 兵士 %7lu
inline constexpr const char* FoodSoldiersFormat = "\x95\xC4 %7lu \x95\xBA\x8Em %7lu";
// 名声 ???
inline constexpr const char* UnknownFameText = "\x96\xBC\x90\xBA ???";
// 金 ??????? 都市 %3u 武将 %3u
inline constexpr const char* UnknownGoldFormat = "\x8B\xE0 ??????? \x93s\x8Es %3u \x95\x90\x8F\xAB %3u";
// 米 ??????? 兵士 ???????
inline constexpr const char* UnknownFoodText = "\x95\xC4 ??????? \x95\xBA\x8Em ???????";
