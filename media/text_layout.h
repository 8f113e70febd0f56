// Laying out the texts of message windows: Shift-JIS word wrapping with the
// closing punctuation kept at the end of a line, and the measure of a text
// block.
//
//   WrapSjisText, MeasureText, kGameCode, kConsoleEscape
#pragma once

#include <cstddef>
#include <cstdint>

// The game text device's code byte (0x1A 'W' waits, 0x1A 'A' n dims) and
// the console's escape (ESC C n and the like).
constexpr uint8_t kGameCode = 0x1A;
constexpr uint8_t kConsoleEscape = 0x1B;

// Copies text into out (outSize bytes, always NUL-ended when outSize > 0),
// inserting line feeds so that no line holds more than 'width' half-width
// columns; a double-byte character counts 2. The control sequences of the
// text devices are left out. A character wider than the width takes a line
// of its own, so every width makes progress. Returns the number of lines (1
// for an empty text); the output stops, between whole characters, when out
// is full.
int WrapSjisText(const char* text, char* out, size_t outSize, int width);
// Counts the lines (LF, CR, or CR LF ends a line; a last line without one
// counts) and returns the length in bytes of the longest. 0x1A and the byte
// after it, and ESC with the two after it, are not counted.
int MeasureText(int& lines, const char* text);
