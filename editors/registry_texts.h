// The registry's fixed texts, Shift-JIS.
//
// Declared here: the texts below, OfficerTypeLabels, AbilityRowLabels
#pragma once

// Supplies the registry's wording as byte strings, mostly in hex escapes, so that the Shift-JIS
// bytes do not depend on the encoding of the source file. The second byte of a character can be
// plain ASCII and is then often written as the letter itself, like the K in \x8BK. The two arrays
// at the end are read by index: OfficerTypeLabels in the order of OfficerType, AbilityRowLabels in
// that of the abilities, bonus points last. Since the names are inline, the files that include
// them share one definition of each.
inline constexpr const char* RegistryContentsText = "\x93o\x98^\x93\xE0\x97\x65";  // 登録内容
inline constexpr const char* RegistryMenuLabel = "\xD2\xC6\xAD\xB0";  // ﾒﾆｭｰ
// Half-width kana take one byte each, and the voicing mark is a character of its own: these are
// four bytes, the last of them \xDE.
inline constexpr const char* RegistrySaveLabel = "\xBE\xB0\xCC\xDE";  // ｾｰﾌﾞ
inline constexpr const char* RegistryNewLabel = "\x90V\x8BK\x93o\x98^";  // 新規登録
inline constexpr const char* RegistryChangeLabel = "\x93\xE0\x97\x65\x95\xCF\x8DX";  // 内容変更
inline constexpr const char* RegistryDeleteLabel = "\x95\x90\x8F\xAB\x8D\xED\x8F\x9C";  // 武将削除
inline constexpr const char* FormTitleText = "\x90V\x95\x90\x8F\xAB\x93o\x98^\x8F\x88\x97\x9D";  // 新武将登録処理
inline constexpr const char* FormTypeText = "\xC0\xB2\xCC\xDF";  // ﾀｲﾌﾟ
inline constexpr const char* FormYearsText = "\x8D\xCE";  // 歳
inline constexpr const char* FormFemaleText = "\x8F\x97";  // 女
inline constexpr const char* FormMaleText = "\x92j";  // 男
inline constexpr const char* FormNameLabel = "\x95\x90\x8F\xAB\x96\xBC";  // 武将名
inline constexpr const char* FormAgeLabel = "\x94N\x97\xEE";  // 年齢
inline constexpr const char* FormGenderLabel = "\x90\xAB\x95\xCA";  // 性別
// The second byte of the first character is 0x5C, the ASCII backslash. It has to stay an escape,
// as a plain backslash would begin a new one.
inline constexpr const char* FormRerollLabel = "\x94\x5C  \x97\xCD  \x92l  \x95\xCF  \x8DX";  // 能  力  値  変  更
// \x65 is the letter e, but it cannot be written so: e is a hex digit, and \x90e would be read as
// one escape too large for a char.
inline constexpr const char* FormParentLabel = "\x90\x65";  // 親
inline constexpr const char* FormChildLabel = "\x8Eq";  // 子
inline constexpr const char* FormFaceLabel = "\x8A\xE7";  // 顔
inline constexpr const char* FormNoInputText = "\x93\xFC\x97\xCD\x82\xB3\x82\xEA\x82\xC4\x82\xA2\x82\xDC\x82\xB9\x82\xF1";  // 入力されていません
inline constexpr const char* ParentChangeText = "\x90\x65\x82\xF0\x95\xCF\x8DX\x82\xB7\x82\xE9";  // 親を変更する
inline constexpr const char* ParentCutText = "\x90\x65\x82\xC6\x89\x8F\x82\xF0\x82\xAB\x82\xE9";  // 親と縁をきる
// \x0A is a line feed, which puts the question on a second line.
inline constexpr const char* ParentCutQuestion = "\x90\x65\x82\xC6\x82\xCC\x89\x8F\x82\xF0\x82\xAB\x82\xE8\x82\xDC\x82\xB7\x0A\x82\xE6\x82\xEB\x82\xB5\x82\xA2\x82\xC5\x82\xB7\x82\xA9\x81H";  // 親との縁をきります\nよろしいですか？
// A format with one %s, to be filled with a Shift-JIS text; with FormChildLabel it says that no
// officer can become the child.
inline constexpr const char* NoKinCandidateText = "%s\x82\xC9\x82\xC8\x82\xEA\x82\xE9\x95\x90\x8F\xAB\x82\xAA\x82\xA2\x82\xDC\x82\xB9\x82\xF1";  // %sになれる武将がいません
// \x46 is the letter F, a hex digit, and so stays escaped for the same reason as the \x65 before
// it.
inline constexpr const char* ParentConfirmText = "\x82\xB1\x82\xCC\x90l\x82\xF0\x90\x65\x82\xC6\x94\x46\x82\xDF\x82\xDC\x82\xB7\x82\xA9\x81H";  // この人を親と認めますか？
inline constexpr const char* NoOtherChildText = "\x8Eq\x82\xC9\x82\xC8\x82\xEA\x82\xE9\x95\x90\x8F\xAB\x82\xAA\x91\xBC\x82\xC9\x82\xA2\x82\xDC\x82\xB9\x82\xF1\x0A\x8Eq\x82\xC6\x82\xCC\x89\x8F\x82\xF0\x82\xAB\x82\xE8\x82\xDC\x82\xB7\x82\xA9\x81H";  // 子になれる武将が他にいません\n子との縁をきりますか？
inline constexpr const char* ChildChangeText = "\x8Eq\x82\xF0\x95\xCF\x8DX\x82\xB7\x82\xE9";  // 子を変更する
inline constexpr const char* ChildCutText = "\x8Eq\x82\xC6\x89\x8F\x82\xF0\x82\xAB\x82\xE9";  // 子と縁をきる
inline constexpr const char* ChildChangeQuestion = "\x8Eq\x82\xCC\x90\xDD\x92\xE8\x82\xF0\x95\xCF\x8DX\x82\xB5\x82\xDC\x82\xB7\x82\xA9\x81H";  // 子の設定を変更しますか？
inline constexpr const char* KinCutQuestion = "\x8C\x8C\x89\x8F\x82\xF0\x82\xAB\x82\xE8\x82\xDC\x82\xB7\x82\xA9\x81H";  // 血縁をきりますか？
inline constexpr const char* ChildConfirmText = "\x94\x46\x82\xDF\x82\xDC\x82\xB7\x82\xA9\x81H";  // 認めますか？
// Also a format: its one %s stands where the name of the person to part from belongs.
inline constexpr const char* CutOneChildText = "%s\x82\xC6\x89\x8F\x82\xF0\x82\xAB\x82\xE8\x82\xDC\x82\xB7\x82\xA9\x81H";  // %sと縁をきりますか？
inline constexpr const char* CutWhichText = "\x92N\x82\xC6\x89\x8F\x82\xF0\x82\xAB\x82\xE8\x82\xDC\x82\xB7\x82\xA9\x81H";  // 誰と縁をきりますか？
inline constexpr const char* CutManyQuestion = "\x89\x8F\x82\xF0\x82\xAB\x82\xE8\x82\xDC\x82\xB7\x0A\x82\xE6\x82\xEB\x82\xB5\x82\xA2\x82\xC5\x82\xB7\x82\xA9\x81H";  // 縁をきります\nよろしいですか？
// The three officer types, as the form shows them.
inline constexpr const char* OfficerTypeLabels[3] = {
    " \x96\x9C\x94\x5C\x8C^ ",  //  万能型
    " \x92m\x97\xAA\x8C^ ",     //  知略型
    " \x8D\x8B\x8C\x86\x8C^ ",  //  豪傑型
};
// The rows of the abilities and the bonus points.
inline constexpr const char* AbilityRowLabels[5] = {
    " \x95\x90\x97\xCD ",                          //  武力
    " \x92m\x97\xCD ",                             //  知力
    "\x90\xAD\x8E\xA1\x97\xCD",                    // 政治力
    " \x96\xA3\x97\xCD ",                          //  魅力
    "\xCE\xDE\xB0\xC5\xBD\xCE\xDF\xB2\xDD\xC4",    // ﾎﾞｰﾅｽﾎﾟｲﾝﾄ
};
