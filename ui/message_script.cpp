#include "ui/message_script.h"

#include <cstring>

#include "baselib/text.h"

namespace {

bool IsDigit(uint8_t b) { return b >= '0' && b <= '9'; }

// The digits of a literal: the first byte when it is a digit, and up to
// five more. A literal that begins with 0 is octal.
uint32_t ReadDecimalLiteral(uint8_t first) {
    char digits[8] = {};
    int n = 0;
    if (IsDigit(first)) digits[n++] = static_cast<char>(first);
    int more = 0;
    for (; more < 5; ++more) {
        const uint8_t b = ReadMessageByte();
        if (!IsDigit(b)) break;
        digits[n++] = static_cast<char>(b);
    }
    StepBackMessage(1);
    return static_cast<uint32_t>(ParseInt(digits));
}

}  // namespace

uint32_t EvalOperand(InsertText* text) {
    const uint8_t b = ReadMessageByte();
    if (b == 2) return ReadOperand(ReadMessageByte(), text);
    if (b == '%' || IsDigit(b)) return ReadDecimalLiteral(b);
    return 0;
}

uint32_t EvalExpression(InsertText* text) { return EvalOperand(text); }

uint32_t EvalPredicate(int) { return 0; }

void RunBlockToken(int) {}
void RunScriptCommand() {}
void RunAssignment() {}
void RunSkip() {}
