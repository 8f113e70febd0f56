// The fixed texts of the information windows, as Shift-JIS bytes.
#pragma once

// 消
inline constexpr const char* CloseLabel = "\x8F\xC1";
// 登   用
inline constexpr const char* RecruitLabel = "\x93o   \x97p";
// 解   放
inline constexpr const char* ReleaseLabel = "\x89\xF0   \x95\xFA";
// 斬   首
inline constexpr const char* ExecuteLabel = "\x8E\x61   \x8E\xF1";
// 所在 %s
inline constexpr const char* LocationFormat = "\x8F\x8A\x8D\xDD %s";
// 年齢  --
inline constexpr const char* AgeUnknownText = "\x94N\x97\xEE  --";
// 年齢 %3u
inline constexpr const char* AgeFormat = "\x94N\x97\xEE %3u";
// 武力 %3u
inline constexpr const char* WarFormat = "\x95\x90\x97\xCD %3u";
// 知力 %3u
inline constexpr const char* IntelligenceFormat = "\x92m\x97\xCD %3u";
// 政治 %3u
inline constexpr const char* PoliticsFormat = "\x90\xAD\x8E\xA1 %3u";
// 魅力 %3u
inline constexpr const char* CharmFormat = "\x96\xA3\x97\xCD %3u";
// 訓練%7u
inline constexpr const char* TrainingFormat = "\x8CP\x97\xFB%7u";
// 士気%7u
inline constexpr const char* MoraleFormat = "\x8Em\x8B\x43%7u";
// 負傷兵 -----
inline constexpr const char* NoWoundedText = "\x95\x89\x8F\x9D\x95\xBA -----";
// 兵士数 %5u
inline constexpr const char* SoldiersFormat = "\x95\xBA\x8Em\x90\x94 %5u";
// 負傷兵 %5u
inline constexpr const char* WoundedFormat = "\x95\x89\x8F\x9D\x95\xBA %5u";
// %8s軍
inline constexpr const char* ForceFormat = "%8s\x8CR";
// 行動  %s
inline constexpr const char* ActedFormat = "\x8Ds\x93\xAE  %s";
// 未
inline constexpr const char* NotActedText = "\x96\xA2";
// 済
inline constexpr const char* ActedText = "\x8D\xCF";
// 身分 未発
inline constexpr const char* UndiscoveredStandingText = "\x90g\x95\xAA \x96\xA2\x94\xAD";
// 身分 %4s
inline constexpr const char* StandingFormat = "\x90g\x95\xAA %4s";
// 忠誠 ---
inline constexpr const char* NoLoyaltyText = "\x92\x89\x90\xBD ---";
// 担当 －－
inline constexpr const char* NoPostText = "\x92S\x93\x96 \x81|\x81|";
// 忠誠 %3u
inline constexpr const char* LoyaltyFormat = "\x92\x89\x90\xBD %3u";
// 担当 %s
inline constexpr const char* PostFormat = "\x92S\x93\x96 %s";
// 軍事
inline constexpr const char* PostMilitaryName = "\x8CR\x8E\x96";
// 人事
inline constexpr const char* PostPersonnelName = "\x90l\x8E\x96";
// 内政
inline constexpr const char* PostDomesticName = "\x93\xE0\x90\xAD";
// 計略
inline constexpr const char* PostStratagemName = "\x8Cv\x97\xAA";
// 外交
inline constexpr const char* PostDiplomacyName = "\x8AO\x8C\xF0";
// 特殊
inline constexpr const char* PostSpecialName = "\x93\xC1\x8E\xEA";
// 気力 %3u
inline constexpr const char* VigourFormat = "\x8B\x43\x97\xCD %3u";
// 体力 %3u
inline constexpr const char* StaminaFormat = "\x91\xCC\x97\xCD %3u";
// －－
inline constexpr const char* HiddenTacticText = "\x81|\x81|";
// ？？
inline constexpr const char* EmptyTacticText = "\x81H\x81H";
// 勇名
inline constexpr const char* FameLabel = "\x97\x45\x96\xBC";
// 経験
inline constexpr const char* ExperienceLabel = "\x8Co\x8C\xB1";
// 君主
inline constexpr const char* RulerLabel = "\x8CN\x8E\xE5";
// 参謀
inline constexpr const char* AdviserLabel = "\x8EQ\x96\x64";
//  金 
inline constexpr const char* GoldLabel = " \x8B\xE0 ";
// 武将
inline constexpr const char* OfficersLabel = "\x95\x90\x8F\xAB";
// 同盟
inline constexpr const char* AllianceLabel = "\x93\xAF\x96\xBF";
// 兵糧
inline constexpr const char* FoodLabel = "\x95\xBA\x97\xC6";
// 都市
inline constexpr const char* CitiesLabel = "\x93s\x8Es";
// 敵対
inline constexpr const char* HostilityLabel = "\x93G\x91\xCE";
// 都市
inline constexpr const char* CityLabel = "\x93s\x8Es";
// 太守
inline constexpr const char* GovernorLabel = "\x91\xBE\x8E\xE7";
// 兵士数
inline constexpr const char* CitySoldiersLabel = "\x95\xBA\x8Em\x90\x94";
// 開発
inline constexpr const char* DevelopmentLabel = "\x8AJ\x94\xAD";
// 予備兵
inline constexpr const char* ReserveLabel = "\x97\x5C\x94\xF5\x95\xBA";
// 治水
inline constexpr const char* FloodControlLabel = "\x8E\xA1\x90\x85";
// 人口
inline constexpr const char* PopulationLabel = "\x90l\x8C\xFB";
// 現役数
inline constexpr const char* ServingLabel = "\x8C\xBB\x96\xF0\x90\x94";
// 商業
inline constexpr const char* CommerceLabel = "\x8F\xA4\x8B\xC6";
// 民忠誠度
inline constexpr const char* LoyaltyLabel = "\x96\xAF\x92\x89\x90\xBD\x93x";
// 在野数
inline constexpr const char* FreeLabel = "\x8D\xDD\x96\xEC\x90\x94";
// 防御
inline constexpr const char* DefenceLabel = "\x96h\x8C\xE4";
// 無
inline constexpr const char* NoneText = "\x96\xB3";
// 有
inline constexpr const char* HaveText = "\x97L";
// 金
inline constexpr const char* RulerGoldLabel = "\x8B\xE0";
// 兵士
inline constexpr const char* SoldiersLabel = "\x95\xBA\x8Em";
// 敵対心
inline constexpr const char* HostilityOfLabel = "\x93G\x91\xCE\x90S";
// 武将数
inline constexpr const char* OfficerCountLabel = "\x95\x90\x8F\xAB\x90\x94";
// 都市数
inline constexpr const char* CityCountLabel = "\x93s\x8Es\x90\x94";
// 隣接都市
inline constexpr const char* BorderLabel = "\x97\xD7\x90\xDA\x93s\x8Es";
// %2uカ月
inline constexpr const char* MonthsFormat = "%2u\x83J\x8C\x8E";
// --カ月
inline constexpr const char* NoMonthsText = "--\x83J\x8C\x8E";
// 皇帝
inline constexpr const char* EmperorText = "\x8D\x63\x92\xE9";
// 共同
inline constexpr const char* JointLabel = "\x8B\xA4\x93\xAF";
// 研究
inline constexpr const char* ResearchLabel = "\x8C\xA4\x8B\x86";
// 攻込都市
inline constexpr const char* TargetCityLabel = "\x8DU\x8D\x9E\x93s\x8Es";
// 兵器
inline constexpr const char* WeaponLabel = "\x95\xBA\x8A\xED";
// 期限
inline constexpr const char* TermLabel = "\x8A\xFA\x8C\xC0";
// 完成
inline constexpr const char* CompletionLabel = "\x8A\xAE\x90\xAC";
// －－－－
inline constexpr const char* NoWeaponPartnerText = "\x81|\x81|\x81|\x81|";
// --カ月後
inline constexpr const char* NoCompletionText = "--\x83J\x8C\x8E\x8C\xE3";
// %2uカ月後
inline constexpr const char* CompletionFormat = "%2u\x83J\x8C\x8E\x8C\xE3";
// 戦車
inline constexpr const char* Weapon1Name = "\x90\xED\x8E\xD4";
// 筒袖鎧
inline constexpr const char* Weapon2Name = "\x93\x9B\x91\xB3\x8AZ";
// 連弩
inline constexpr const char* Weapon3Name = "\x98\x41\x9CW";
// 強化騎兵
inline constexpr const char* Weapon4Name = "\x8B\xAD\x89\xBB\x8BR\x95\xBA";
// 楼船
inline constexpr const char* Weapon5Name = "\x98O\x91\x44";
// 発石車
inline constexpr const char* Weapon6Name = "\x94\xAD\x90\xCE\x8E\xD4";
// 所持兵器:
inline constexpr const char* WeaponsHeldLabel = "\x8F\x8A\x8E\x9D\x95\xBA\x8A\xED:";
// なし
inline constexpr const char* NoWeaponsText = "\x82\xC8\x82\xB5";
// 敵 同
inline constexpr const char* RelationsHeader = "\x93G \x93\xAF";
// オスカヴェル武将列伝
inline constexpr const char* BiographyTitle = "\x83I\x83X\x83J\x83\x94\x83\x46\x83\x8B\x95\x90\x8F\xAB\x97\xF1\x93`";
// 種別
inline constexpr const char* KindLabel = "\x8E\xED\x95\xCA";
// 兵書
inline constexpr const char* MilitaryBookKind = "\x95\xBA\x8F\x91";
// 史書
inline constexpr const char* HistoryBookKind = "\x8Ej\x8F\x91";
// 異書
inline constexpr const char* StrangeBookKind = "\x88\xD9\x8F\x91";
// 地図
inline constexpr const char* MapKind = "\x92n\x90}";
// 医書
inline constexpr const char* MedicineKind = "\x88\xE3\x8F\x91";
// 名馬
inline constexpr const char* HorseKind = "\x96\xBC\x94n";
// 玉爾
inline constexpr const char* ImperialSealKind = "\x8B\xCA\x8E\xA2";
// 武器
inline constexpr const char* WeaponKind = "\x95\x90\x8A\xED";
// 書物
inline constexpr const char* BookItemKind = "\x8F\x91\x95\xA8";
// 武器
inline constexpr const char* WeaponItemKind = "\x95\x90\x8A\xED";
// 名馬
inline constexpr const char* HorseItemKind = "\x96\xBC\x94n";
// 医書
inline constexpr const char* MedicalItemKind = "\x88\xE3\x8F\x91";
// 印璽
inline constexpr const char* SealItemKind = "\x88\xF3\x8E\xA3";
// 知力 +%u
inline constexpr const char* IntelBonusFormat = "\x92m\x97\xCD +%u";
// 政治 +%u
inline constexpr const char* PoliticsBonusFormat = "\x90\xAD\x8E\xA1 +%u";
// 武力 +%u
inline constexpr const char* PowerBonusFormat = "\x95\x90\x97\xCD +%u";
// 速攻･強行->%s
inline constexpr const char* MapCitiesFormat = "\x91\xAC\x8DU\xA5\x8B\xAD\x8Ds->%s";
// 成都･\n梓潼･永安･江州
inline constexpr const char* ShuMapCities = "\x90\xAC\x93s\xA5\n\x88\xB2\xE0M\xA5\x89i\x88\xC0\xA5\x8D]\x8F\x42";
// 雲南･\n建寧
inline constexpr const char* SouthMapCities = "\x89_\x93\xEC\xA5\n\x8C\x9A\x94J";
// 健康が1ｶ月で回復
inline constexpr const char* HealingText = "\x8C\x92\x8DN\x82\xAA\x31\xB6\x8C\x8E\x82\xC5\x89\xF1\x95\x9C";
// 退却成功確率10割
inline constexpr const char* RetreatText = "\x91\xDE\x8Bp\x90\xAC\x8C\xF7\x8Am\x97\xA6\x31\x30\x8A\x84";
// 君主のみ有効\n魅力100 名声+100
inline constexpr const char* TreasureSealText = "\x8CN\x8E\xE5\x82\xCC\x82\xDD\x97L\x8C\xF8\n\x96\xA3\x97\xCD\x31\x30\x30 \x96\xBC\x90\xBA+100";
// 魅力100 名声+100
inline constexpr const char* SealText = "\x96\xA3\x97\xCD\x31\x30\x30 \x96\xBC\x90\xBA+100";
