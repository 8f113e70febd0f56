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

// The officer editor's field labels, choices and refusals.
inline constexpr const char* OfficerFieldLabels[20] = {
    "\x95\x90\x97\xCD", "\x92m\x97\xCD", "\x90\xAD\x8E\xA1", "\x96\xA3\x97\xCD", "\x92\x89\x90\xBD",  // 武力 知力 政治 魅力 忠誠
    "\x8B`\x97\x9D", "\x96\xEC\x96]", "\x97\xE2\x90\xC3", "\x97\x45\x96\xD2", "\x8B\x43\x97\xCD",     // 義理 野望 冷静 勇猛 気力
    "\x95\xBA\x8Em", "\x8CP\x97\xFB", "\x8Em\x8B\x43", "\x97\x45\x96\xBC", "\x8Co\x8C\xB1",          // 兵士 訓練 士気 勇名 経験
    "\x91P\x88\xAB", "\x91\x8A\x90\xAB", "\x8E\xF5\x96\xBD", "\x92S\x93\x96", "\x8Ds\x93\xAE",       // 善悪 相性 寿命 担当 行動
};
inline constexpr const char* MoralityWords[4] = {
    "\x8B\xC9\x88\xAB", "\x88\xAB\x90l", "\x91P\x90l", "\x8B\xC9\x91P",  // 極悪 悪人 善人 極善
};
inline constexpr const char* PostNames[6] = {
    "\x8CR\x8E\x96", "\x90l\x8E\x96", "\x93\xE0\x90\xAD", "\x8Cv\x97\xAA", "\x8AO\x8C\xF0", "\x93\xC1\x8E\xEA",  // 軍事 人事 内政 計略 外交 特殊
};
inline constexpr const char* FreeOfficerWord = "\x8D\xDD\x96\xEC\x95\x90\x8F\xAB";  // 在野武将
inline constexpr const char* RulerWord = "\x8CN\x8E\xE5";  // 君主
inline constexpr const char* InTrainingWord = "\x8F\x43\x8Ds\x92\x86";  // 修行中
inline constexpr const char* PlantedWord = "\x96\x84\x95\x9A\x92\x86";  // 埋伏中
inline constexpr const char* ActedText = "\x8D\xCF";  // 済
inline constexpr const char* NotActedText = "\x96\xA2";  // 未
inline constexpr const char* NoPostText = "\x81|\x81|";  // －－
inline constexpr const char* CannotChangeFormat = "%s\x82\xCD\x95\xCF\x8DX\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1";  // %sは変更できません
inline constexpr const char* FaceEditLabel = "\x8A\xE7\x95\xD2\x8F\x57";  // 顔編集

// The item editor's menu, form and effect choices.
inline constexpr const char* ItemMenuTitle = "\x95\xF3\x95\xA8\x8D\xEC\x90\xAC";  // 宝物作成
inline constexpr const char* ItemMenuLabel = "\xD2\xC6\xAD\xB0";  // ﾒﾆｭｰ
inline constexpr const char* ItemSaveLabel = "\xBE\xB0\xCC\xDE";  // ｾｰﾌﾞ
inline constexpr const char* ItemNewLabel = "\x90V\x8BK\x93o\x98^";  // 新規登録
inline constexpr const char* ItemChangeLabel = "\x93\xE0\x97\x65\x95\xCF\x8DX";  // 内容変更
inline constexpr const char* ItemDeleteLabel = "\xB1\xB2\xC3\xD1\x8D\xED\x8F\x9C";  // ｱｲﾃﾑ削除
inline constexpr const char* ItemMenuHeading = "   \x93o\x98^\x93\xE0\x97\x65   ";  // 登録内容
inline constexpr const char* ItemDecideLabel = "\x8C\x88\x92\xE8";  // 決定
inline constexpr const char* ItemQuitLabel = "\x92\x86\x8E~";  // 中止
inline constexpr const char* ItemNameLabel = "\xB1\xB2\xC3\xD1\x96\xBC";  // ｱｲﾃﾑ名
inline constexpr const char* ItemEffectLabel = "\x8C\xF8\x89\xCA";  // 効果
inline constexpr const char* ItemAbilityLabel = "\x93\xC1\x8E\xEA\x94\x5C\x97\xCD";  // 特殊能力
inline constexpr const char* ItemPictureLabel = "\xB8\xDE\xD7\xCC\xA8\xAF\xB8";  // ｸﾞﾗﾌｨｯｸ
inline constexpr const char* ItemCreatingText = "\x90V\x8BK\x8D\xEC\x90\xAC";  // 新規作成
inline constexpr const char* ItemProcessText = "\x8F\x88\x97\x9D";  // 処理
inline constexpr const char* ItemSpecialText = "\x93\xC1\x8E\xEA\x8C\xF8\x89\xCA";  // 特殊効果
inline constexpr const char* ItemNoEffectText = "\x8C\xF8\x89\xCA\x82\xC8\x82\xB5";  // 効果なし
inline constexpr const char* ItemUpText = "up";  // up
inline constexpr const char* ItemRankText = "\x83\x89\x83\x93\x83N";  // ランク
inline constexpr const char* ItemNoNoteText = "\x82\xC8\x82\xB5";  // なし
inline constexpr const char* ItemRankChoiceFormat = "  %s\xD7\xDD\xB8";  // %sﾗﾝｸ
inline constexpr const char* ItemChangingText = ItemChangeLabel;  // 内容変更
inline constexpr const char* ItemRankLetters[5] = {"\x82r", "\x82`", "\x82\x61", "\x82\x62", "\x82\x63"};  // Ｓ Ａ Ｂ Ｃ Ｄ
inline constexpr const char* ItemEffectLabels[3] = {"\x95\x90\x97\xCD", "\x92m\x97\xCD", "\x90\xAD\x8E\xA1"};  // 武力 知力 政治
