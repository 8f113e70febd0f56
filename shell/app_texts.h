// The shell's own texts, as Shift-JIS bytes.
#pragma once

// 『オスカヴェル ミルダン』 for Windows95 (also the window class name)
inline constexpr const char* AppTitle =
    "\x81w\x83I\x83X\x83J\x83\x94\x83" "F\x83\x8B \x83~\x83\x8B\x83_\x83\x93\x81x for Windows95";
// 256色ディスプレイドライバを使用してください。
inline constexpr const char* NeedPaletteDisplayText =
    "256\x90" "F\x83" "f\x83" "B\x83X\x83v\x83\x8C\x83" "C\x83h\x83\x89\x83" "C\x83o\x82\xF0\x8Eg\x97p"
    "\x82\xB5\x82\xC4\x82\xAD\x82\xBE\x82\xB3\x82\xA2\x81" "B";
// 640x480 以上の表示能力が必要です。
inline constexpr const char* NeedLargerDisplayText =
    "640x480 \x88\xC8\x8F\xE3\x82\xCC\x95\x5C\x8E\xA6\x94\x5C\x97\xCD\x82\xAA\x95K\x97v\x82\xC5\x82\xB7\x81" "B";
// 『オスカヴェル ミルダン』 for Windows95 を終了します。
inline constexpr const char* QuitQuestionText =
    "\x81w\x83I\x83X\x83J\x83\x94\x83" "F\x83\x8B \x83~\x83\x8B\x83_\x83\x93\x81x for Windows95 "
    "\x82\xF0\x8FI\x97\xB9\x82\xB5\x82\xDC\x82\xB7\x81" "B";
// 『オスカヴェル ミルダン』 for Windows95 の終了
inline constexpr const char* QuitCaption =
    "\x81w\x83I\x83X\x83J\x83\x94\x83" "F\x83\x8B \x83~\x83\x8B\x83_\x83\x93\x81x for Windows95 \x82\xCC\x8FI\x97\xB9";
// 『オスカヴェル ミルダン』 for Windows95のバージョン情報
inline constexpr const char* AboutCaption =
    "\x81w\x83I\x83X\x83J\x83\x94\x83" "F\x83\x8B \x83~\x83\x8B\x83_\x83\x93\x81x for Windows95"
    "\x82\xCC\x83o\x81[\x83W\x83\x87\x83\x93\x8F\xEE\x95\xF1";
// Ｖｅｒｓｉｏｎ  １．０
inline constexpr const char* AboutVersionText =
    "\x82u\x82\x85\x82\x92\x82\x93\x82\x89\x82\x8F\x82\x8E  \x82P\x81" "D\x82O";
// Linux 版 (the edition)
inline constexpr const char* AboutEditionText = "Linux \x94\xC5";
inline constexpr const char* HelpFile = "Q7MDW95.HLP";
