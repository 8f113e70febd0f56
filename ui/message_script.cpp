/*
 * Evaluates the expressions and conditions embedded in message texts and steers the reader through
 * their blocks, assignments and skips. Evaluation is layered: a condition is built from
 * comparisons, a comparison from expressions, an expression from operands. Each layer reads one
 * byte too far to see whether it goes on, then puts that byte back for the layer above. Control
 * flow works by moving the reader: text that is not to run is passed token by token. All of it
 * shares the engine's state, so a sub-message must save the caller's place and block depth and
 * restore them afterwards.
 */
#include "ui/message_script.h"

#include "baselib/text.h"

namespace {

MessageEngine& E = MessageState;

bool IsDigit(uint8_t b) { return b >= '0' && b <= '9'; }

// Results wrap as unsigned numbers: 3 - 5 gives 4294967294, which a later comparison treats as
// very large. An unknown operator leaves the value so far unchanged.
uint32_t Apply(uint8_t op, uint32_t a, uint32_t b) {
    switch (op) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    case '/': return b == 0 ? a : a / b;
    case '%': return b == 0 ? a : a % b;
    default: return a;
    }
}

uint32_t Compare(uint8_t op, uint32_t a, uint32_t b) {
    switch (op) {
    case '!': return a != b;
    case '<': return a < b;
    case '=': return a == b;
    case '>': return a > b;
    case '{': return a <= b;
    case '}': return a >= b;
    default: return 0;
    }
}

BlockToken TokenOf(uint8_t n) {
    switch (n) {
    case 4: return BlockToken::If;
    case 5: return BlockToken::End;
    case 6: return BlockToken::Open;
    case 7: return BlockToken::Close;
    case 8: return BlockToken::Else;
    case 9: return BlockToken::ElseIf;
    default: return BlockToken::None;
    }
}

// The next token, passing one byte at a time over what is not one.
BlockToken NextToken() {
    for (;;) {
        const BlockToken t = ReadBlockToken();
        // Past the end of the text, or once the rendering has ended, a missing token is reported
        // as an end, so that loops waiting for one stop.
        if (t != BlockToken::None || IsReaderPastText() || E.ended) return t == BlockToken::None ? BlockToken::End : t;
        ReadMessageByte();
    }
}

}  // namespace

uint32_t ReadDecimalLiteral(uint8_t first) {
    // At most six digits are stored, the first and five more, which leaves room for the
    // terminating 0 that ParseInt needs.
    char digits[8] = {};
    int n = 0;
    if (IsDigit(first)) digits[n++] = static_cast<char>(first);
    for (int more = 0; more < 5; ++more) {
        const uint8_t b = ReadMessageByte();
        if (!IsDigit(b)) break;
        digits[n++] = static_cast<char>(b);
    }
    // The byte after the digits is read again; after five more digits it is
    // the last of them.
    StepBackMessage(1);
    return static_cast<uint32_t>(ParseInt(digits));
}

uint32_t EvalOperand(InsertText* text) {
    const uint8_t b = ReadMessageByte();
    if (b == 2) return ReadOperand(ReadMessageByte(), text);
    if (b == '%' || IsDigit(b)) return ReadDecimalLiteral(b);
    // A byte that starts no operand is consumed all the same and counts as 0.
    return 0;
}

uint32_t EvalExpression(InsertText* text) {
    uint32_t value = EvalOperand(text);
    // There is no precedence: 2 + 3 * 4 is worked out as 5 * 4 and gives 20. Only the first
    // operand may fill the text; the later ones get nullptr.
    while (!E.ended && ReadMessageByte() == 3) {
        const uint8_t op = ReadMessageByte();
        value = Apply(op, value, EvalOperand(nullptr));
    }
    StepBackMessage(1);
    return value;
}

uint32_t EvalComparison() {
    const uint32_t a = EvalExpression(nullptr);
    // Without a comparison the value itself is the truth value, reduced to 0 or 1.
    if (ReadMessageByte() != 4) {
        StepBackMessage(1);
        return a != 0;
    }
    const uint8_t op = ReadMessageByte();
    return Compare(op, a, EvalExpression(nullptr));
}

uint32_t EvalCondition() {
    uint32_t r = EvalComparison();
    // And and or rank equally and apply from left to right: 1 | 0 & 0 is (1 | 0) & 0, which is 0.
    while (!E.ended && ReadMessageByte() == 6) {
        const uint8_t op = ReadMessageByte();
        // No short cut: a question on the right is asked whatever the left.
        const uint32_t c = EvalComparison();
        if (op == '&') r = r && c;
        if (op == '|') r = r || c;
    }
    StepBackMessage(1);
    return r;
}

// Each failed match steps back by exactly the bytes read so far, so a None leaves the reader where
// it was.
BlockToken ReadBlockToken() {
    if (ReadMessageByte() != 5) {
        StepBackMessage(1);
        return BlockToken::None;
    }
    if (ReadMessageByte() != 5) {
        StepBackMessage(2);
        return BlockToken::None;
    }
    const BlockToken token = TokenOf(ReadMessageByte());
    switch (token) {
    case BlockToken::None: StepBackMessage(3); return BlockToken::None;
    case BlockToken::Close: {
        // During a look-ahead a close is returned at once. Otherwise a run of closes would recurse
        // through all of them, and stepping back 3 bytes would no longer undo what was read.
        if (E.lookAhead) return token;
        E.lookAhead = true;
        const BlockToken next = ReadBlockToken();
        E.lookAhead = false;
        if (next == BlockToken::Else) return BlockToken::Else;
        if (next != BlockToken::None) StepBackMessage(3);
        return token;
    }
    case BlockToken::Else: {
        const BlockToken next = ReadBlockToken();
        if (next == BlockToken::If) return BlockToken::ElseIf;
        if (next != BlockToken::Open && next != BlockToken::None) StepBackMessage(3);
        return BlockToken::Else;
    }
    default: return token;
    }
}

void SkipToEndToken() {
    while (!E.ended && NextToken() != BlockToken::End) {
    }
}

void SkipBlock(bool stopAtElse) {
    // Counts the open blocks, beginning with the one whose open token the caller has already
    // passed.
    int n = 1;
    while (n > 0 && !E.ended && !IsReaderPastText()) {
        switch (NextToken()) {
        case BlockToken::Else:
            // A nested close, else and open arrive as one Else token: one block ends and another
            // begins, so n stays the same. Only at n == 1 does the else belong to the block being
            // skipped.
            if (n == 1 && stopAtElse) {
                // The else block is about to run, and its close will lower the depth again through
                // EndBlock.
                ++E.blockDepth;
                return;
            }
            break;
        case BlockToken::ElseIf:
            if (n == 1 && stopAtElse) return;
            break;
        case BlockToken::If: {
            // An if without braces spans to the end of its segment.
            const BlockToken next = NextToken();
            if (next == BlockToken::Open) {
                ++n;
            } else {
                if (next != BlockToken::End) SkipToEndToken();
                SkipToEndToken();
            }
            break;
        }
        case BlockToken::Close: --n; break;
        default: break;
        }
    }
}

void RunIf() {
    if (EvalCondition()) {
        // Passes the open token; without one nothing is consumed and the text runs on from here.
        ReadBlockToken();
        ++E.blockDepth;
        return;
    }
    // The token tried next may be the end token itself. Without going back to this place,
    // SkipToEndToken would miss it and pass the following segment as well.
    const uint32_t at = E.readPosition;
    if (ReadBlockToken() == BlockToken::Open) {
        SkipBlock(true);
    } else {
        E.readPosition = at;
        SkipToEndToken();
    }
}

void EndBlock() {
    // A close with no open block leaves the depth at 0.
    if (E.blockDepth > 0) --E.blockDepth;
}

// Running text arrives at an else only after the branch before it has run, so the else block is
// passed over.
void RunElse() {
    if (E.blockDepth > 0) SkipBlock(false);
}

void RunElseIf() { RunElse(); }

void RunBlockControl() {
    switch (ReadBlockToken()) {
    case BlockToken::End: ReturnFromMessage(); break;
    case BlockToken::Else: RunElse(); break;
    case BlockToken::If: RunIf(); break;
    case BlockToken::ElseIf: RunElseIf(); break;
    case BlockToken::Open: break;
    case BlockToken::Close: EndBlock(); break;
    // None consumes nothing, so the reader would stay at the same byte; the rendering is ended
    // instead.
    case BlockToken::None: E.ended = true; break;
    }
}

void RunAssignment() {
    if (ReadMessageByte() != 2) {
        StepBackMessage(1);
        return;
    }
    const uint8_t code = ReadMessageByte();
    // The value is evaluated before the target's kind is looked at, so its bytes are consumed even
    // if the target can't be assigned. Code 21 sets cities[1].
    const uint32_t value = EvalExpression(nullptr);
    MessageArgs& args = GetMessageArgs();
    switch (ClassifyOperand(code)) {
    case OperandKind::Officer: args.officers[code - 1] = value; break;
    case OperandKind::City: args.cities[code - 20] = value; break;
    case OperandKind::Ruler: args.rulers[code - 30] = value; break;
    case OperandKind::Result: args.officers[MessageResultSlot + code - 60] = value; break;
    default: break;
    }
}

void RunSkip() {
    // The count is evaluated once. A value of 2 passes two end tokens and goes on with the third
    // segment; a very large one stops at the end of the text.
    for (uint32_t n = EvalExpression(nullptr); n > 0 && !E.ended && !IsReaderPastText(); --n) SkipToEndToken();
}

const char* RenderSubMessage(int w) {
    if (E.subMessageDepth >= MessageSubMessageDepth) {
        // A text that leads back to itself: the whole rendering ends.
        E.nestedTooDeep = true;
        E.ended = true;
        return nullptr;
    }
    const bool wasEnded = E.ended;
    // These two words are the caller's place, which ReturnFromMessage takes back below.
    PushMessageWord(static_cast<uint16_t>(E.readPosition));
    PushMessageWord(static_cast<uint16_t>(E.currentGroup));
    // Taken after the pushes, so that restoring it leaves the caller's two words on top of the
    // stack.
    const int depth = E.callDepth;
    const int blockDepth = E.blockDepth;
    const char* text = E.output;
    LocateMessage(w);
    ++E.subMessageDepth;
    RenderMessage();
    --E.subMessageDepth;
    E.blockDepth = blockDepth;
    // A sub-message cut short by the output limit leaves its own marks on
    // the stack; they are dropped before the caller's place is taken back.
    E.callDepth = depth;
    // The sub-message's own ending must not end the caller, but a used-up read budget or nesting
    // that went too deep still does.
    E.ended = wasEnded || E.readBudget == 0 || E.nestedTooDeep;
    ReturnFromMessage();
    // The caller's text goes on after the sub-message's terminating 0; a
    // script that writes nothing of its own goes on even when the
    // sub-message filled the buffer.
    if (E.count < E.outputLimit) ++E.count;
    return E.nestedTooDeep ? nullptr : text;
}
