// The message engine's reader, output and operands, as the script
// interpreter works on them.
//
// Declared here:
//   InsertText, ReadMessageByte, StepBackMessage, ReadMessageWord,
//   PushMessageWord, PopMessageWord, WriteMessageByte, WriteInsertedText,
//   ReturnFromMessage, ClassifyOperand, OperandKind, ReadOperand,
//   ReadOfficerArg, ReadCityArg, ReadRulerArg, IsReaderPastText
//
// The reader never leaves the group it reads in: a byte past a group's
// decoded bytes reads as 5, so a damaged text ends at an end token.
#pragma once

#include <cstdint>

#include "ui/message_engine.h"

// The text an operand gives (a name, a number's digits, a copied string),
// at most 19 bytes, cut at a whole character.
struct InsertText {
    char text[MessageInsertSize] = {};
    bool written = false;
    void Set(const char* source);
};

uint8_t ReadMessageByte();
// Whether the reader has passed the bytes of its group (it reads only end
// tokens there) or the rendering has run out of its budget.
bool IsReaderPastText();
void StepBackMessage(uint32_t n);
// A little-endian word.
uint16_t ReadMessageWord();
// The call stack: pushes beyond its 128 words are ignored; an empty stack
// pops 0.
void PushMessageWord(uint16_t word);
uint16_t PopMessageWord();

// Writes one byte of text; at the output limit the rendering ends.
void WriteMessageByte(uint8_t b);
// Writes an inserted text, whole characters at a time, up to the limit.
void WriteInsertedText(const char* text);

// The end token: back to the caller's message, or the end of the outermost.
void ReturnFromMessage();

enum class OperandKind { None, Officer, City, Ruler, Number, String, Callback, Result, Predicate, Calendar };
OperandKind ClassifyOperand(uint8_t code);
// The value of the operand with that code, its field bytes read; a text
// goes to text when there is one.
uint32_t ReadOperand(uint8_t code, InsertText* text);
// The short forms of the predicates: the byte 2 is skipped and the slot's
// value taken without a field byte.
uint32_t ReadOfficerArg();
uint32_t ReadCityArg();
uint32_t ReadRulerArg();
