// Texts and bytes: Shift-JIS helpers, bounded copies, number conversions and
// the byte movers.
//
// Declared here:
//   IsSjisLeadByte, SjisToJis, TextLength, FitTextLength, CopyText, AppendText,
//   ParseInt, IntToText, UnsignedToText, kIntTextSize, MoveBytes, SwapBytes, FillBytes,
//   MeasureTextBlock, MeasureTextSkipping
//
// Texts are NUL-terminated byte strings in Shift-JIS: a lead byte (0x81..0x9F,
// 0xE0..0xFC) and the byte after it make one double-byte character, two
// half-width columns on screen. Every copy into a buffer is told the buffer's
// size and never splits such a character.
#pragma once

#include <cstddef>
#include <cstdint>

// True for 0x81..0x9F and 0xE0..0xFC.
bool IsSjisLeadByte(uint8_t b);
// The JIS X 0208 code of a two-byte Shift-JIS code (lead byte high).
uint16_t SjisToJis(uint16_t code);

// The byte length; 0 for a null pointer.
int TextLength(const char* text);
// How many bytes of the text, at most 'limit', can be taken without cutting
// a double-byte character in two.
int FitTextLength(const char* text, int limit);

// Copies the source with its NUL into a destination of 'capacity' bytes;
// what does not fit is left out, whole characters at a time. Returns the
// destination.
char* CopyText(char* destination, size_t capacity, const char* source);
template <size_t N>
char* CopyText(char (&destination)[N], const char* source) {
    return CopyText(destination, N, source);
}
// Copies the source after the text already in the destination, as CopyText.
char* AppendText(char* destination, size_t capacity, const char* source);
template <size_t N>
char* AppendText(char (&destination)[N], const char* source) {
    return AppendText(destination, N, source);
}

// A leading '+' or '-' means decimal with that sign; otherwise "0x" or "0X"
// means hexadecimal, a leading 0 octal, anything else decimal. Every byte up
// to the NUL is taken as a digit unchecked (byte - '0' up to '9', byte - 55
// up to 'F', else byte - 87). The value wraps at 32 bits.
int ParseInt(const char* text);

// Bytes enough for any int in any radix, with the sign and the NUL.
constexpr size_t kIntTextSize = 34;
// Writes the value in the radix (2..36) with the digits 0-9 then a-z into a
// buffer of kIntTextSize bytes. A negative value gets '-' and its magnitude
// in radix 10 only; other radixes write it as unsigned. A radix outside
// 2..36 writes the empty text. Returns the buffer.
char* IntToText(int value, char* buffer, int radix);
// The same for an unsigned value, in any radix.
char* UnsignedToText(uint32_t value, char* buffer, int radix);

// Copies n bytes; the areas may overlap. The source comes first.
void MoveBytes(const void* source, void* destination, size_t n);
// Exchanges n bytes between two areas.
void SwapBytes(void* a, void* b, size_t n);
// Sets n bytes to value.
void FillBytes(void* destination, size_t n, uint8_t value);

// Counts the lines of a text (CR, LF and CR LF end a line; a last line
// without an end counts) and returns the length of the longest in bytes. An
// ESC byte and the two bytes after it count for nothing.
int MeasureTextBlock(int& lineCount, const char* text);
// The same, where a further code byte (non-zero) and the one byte after it
// count for nothing as well.
int MeasureTextSkipping(int& lineCount, const char* text, uint8_t pairCode);
