// The script side of the message texts: expressions over the parameter
// slots, comparisons and conditions, if/else blocks, assignments, skips,
// sub-messages and the predicates. The script commands are in
// ui/scene_commands.h.
//
// Declared here:
//   BlockToken, EvalOperand, EvalExpression, EvalComparison, EvalCondition,
//   EvalPredicate, ReadDecimalLiteral, ReadBlockToken, SkipToEndToken,
//   SkipBlock, RunIf, EndBlock, RunElse, RunElseIf, RunBlockControl,
//   RunAssignment, RunSkip, RenderSubMessage
//
// The codes, after the byte that introduces them:
//   2 code [field]   an operand (ui/message_reader.h); '%' or a digit, a
//                    decimal literal (one that begins with 0 is octal)
//   3 op operand     unsigned arithmetic + - * / % on the value so far, left
//                    to right; a division or remainder by 0 is skipped
//   4 op expression  unsigned comparison: ! < = > { (<=) } (>=)
//   6 op comparison  & and, | or; both sides are always evaluated
//   5 5 n            a block token: 4 if, 5 end, 6 open, 7 close, 8 else,
//                    9 else-if
// Every value is an unsigned 32-bit number.
#pragma once

#include <cstdint>

#include "ui/message_reader.h"

enum class BlockToken : char {
    None = 0,
    If = 'i',
    End = '$',
    Open = '{',
    Close = '}',
    Else = 'e',
    ElseIf = 'l',
};

uint32_t EvalOperand(InsertText* text);
uint32_t EvalExpression(InsertText* text);
uint32_t EvalComparison();
uint32_t EvalCondition();
// Predicate code 100..199 with its operands.
uint32_t EvalPredicate(int code);
// The literal whose first byte (a digit or '%') has been read.
uint32_t ReadDecimalLiteral(uint8_t first);

// The token at the reader; None (nothing consumed) when there is none. A
// close followed by an else reads as one else; an else followed by an if
// as an else-if, and by an open as an else.
BlockToken ReadBlockToken();
// Passes everything up to and including the next end token.
void SkipToEndToken();
// Passes the rest of the open block; with stopAtElse it stops at an else
// of this block (entering it) or an else-if.
void SkipBlock(bool stopAtElse);
void RunIf();
void EndBlock();
void RunElse();
void RunElseIf();
// The control code 5 at the reader.
void RunBlockControl();

// What follows 1 'M' and 1 'S'.
void RunAssignment();
void RunSkip();

// Renders message w from the start of the output buffer, inside the message
// being rendered, which goes on after it; the sub-message's text. Null when
// sub-messages nest deeper than MessageSubMessageDepth: the rendering then
// ends, and what would have shown the text shows nothing.
const char* RenderSubMessage(int w);
