// The game's text from UTF-8 sources: Shift-JIS, with the rare characters
// of the period's names that the game's user glyphs draw (FONT, from
// assets/font/glyphs.txt) written as their user codes, Shift-JIS 0xEB9F +
// the glyph's number.
//
// Declared here:
//   kUserGlyphCharacters, Utf8ToGameText
#pragma once

#include <string>

// The characters of glyphs 0.. in order, and of glyph 88 (the river's).
inline constexpr char32_t kUserGlyphCharacters[] = U"禕琰瓚彧綝闓郃琮嵇韙邈祜褚蟬繇琦諶譙闞甯璉玠顗昺惲頊瑀璩頎顒暠勰珣琬玹璜瑋瓘瑗禔翥蔣詡譔閎雝韡顥颺騭琪琛嫚婕妤琇璟瑄珩";
inline constexpr int kRiverGlyph = 88;
inline constexpr char32_t kRiverGlyphCharacter = U'沅';

// Shift-JIS of the text, a user code for each character the user glyphs
// draw and Shift-JIS has not; false when a character has neither.
bool Utf8ToGameText(const std::string& utf8, std::string& sjis);
