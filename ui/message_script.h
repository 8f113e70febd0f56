// The script side of the message texts: expressions, predicates, blocks,
// assignments, skips and script commands.
//
// Declared here:
//   EvalOperand, EvalExpression, EvalPredicate, RunBlockToken,
//   RunScriptCommand, RunAssignment, RunSkip
//
// The least form, until the script interpreter is in place: an expression
// is one operand, a predicate is 0, and blocks, assignments, skips and
// script commands do nothing.
#pragma once

#include <cstdint>

#include "ui/message_reader.h"

// An operand: 2 and an operand code, or a decimal literal; any other byte
// gives 0.
uint32_t EvalOperand(InsertText* text);
uint32_t EvalExpression(InsertText* text);
uint32_t EvalPredicate(int code);
// A block token other than the end token: 4 if, 6 open, 7 close, 8 else,
// 9 else-if.
void RunBlockToken(int n);
// What follows 1 'F', 1 'M' and 1 'S'.
void RunScriptCommand();
void RunAssignment();
void RunSkip();
