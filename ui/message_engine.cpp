/*
 * Interprets byte-coded texts from MessageMem and writes plain text into an output buffer.
 * LocateMessage decodes a group if needed and sets the read position; RenderMessage then pulls
 * bytes through ReadMessageByte and hands control codes, kana and double-byte characters to their
 * handlers until the ended flag is set. A call inside a text saves its place on a word stack,
 * which ReturnFromMessage unwinds. Reader, output and arguments are single globals, so a new
 * rendering into the same buffer overwrites the last one. ResetMessageEngine has to run first,
 * since it decodes group 0.
 */
#include "ui/message_engine.h"

#include <algorithm>
#include <span>

#include "baselib/named_blocks.h"
#include "baselib/text.h"
#include "ui/message_kana.h"
#include "ui/message_reader.h"
#include "ui/message_script.h"
#include "ui/message_box.h"
#include "ui/scene_commands.h"

CompressedArchive MessageArchive;
MessageEngine MessageState;

namespace {

MessageArgs Args;
char DefaultOutput[MessageDefaultOutputSize];
void (*ScriptCommandRunner)() = RunScriptCommand;
int (*SceneQuestionRunner)(const char*) = AskYesNo;

// A rendering reads at most this many bytes: a text that calls or jumps to
// itself for ever ends there.
constexpr uint32_t RenderReadBudget = 1u << 20;

MessageEngine& E = MessageState;

uint8_t* Memory(uint32_t offset) { return BlockPointer(MessageMem, offset); }

uint16_t MemoryWord(uint32_t offset) {
    const uint8_t* p = Memory(offset);
    return p ? static_cast<uint16_t>(p[0] | p[1] << 8) : 0;
}

// Decodes group g into its room; a group that is missing, damaged or larger
// than its room is refused and left empty.
uint32_t DecodeGroup(int g, uint32_t offset, uint32_t room) {
    uint8_t* target = Memory(offset);
    // The whole room must lie inside the block, however small the entry is, because ReadEntry is
    // handed a span of the full room.
    if (!target || static_cast<uint32_t>(MessageMem.size) < offset + room) return 0;
    const uint32_t size = MessageArchive.EntrySize(static_cast<uint32_t>(g));
    if (size == 0 || size > room) return 0;
    return MessageArchive.ReadEntry(static_cast<uint32_t>(g), std::span<uint8_t>(target, room));
}

void LoadCurrentGroup(int g) {
    // The number is recorded even if decoding fails. The size is then 0, so FindText refuses its
    // texts, and the group is not tried again until another has been current.
    E.currentGroup = g;
    E.currentGroupSize = DecodeGroup(g, MessageGroupOffset, MessageGroupRoom);
}

// The read position of text k of the group at base with size bytes, or
// false when the group has no such text.
bool FindText(uint32_t base, uint32_t size, uint32_t k, uint32_t& position) {
    // The offset word itself must lie inside the group: for k = 3 it takes bytes 8 and 9, so size
    // must be at least 10.
    if (size < 2 || k >= MemoryWord(base) || 2 + 2 * k + 2 > size) return false;
    position = base + MemoryWord(base + 2 + 2 * k);
    return true;
}

// The end of the group the position lies in.
uint32_t RegionEnd(uint32_t position) {
    // The position decides, not currentGroup, because a text of group 0 can be read while another
    // group is current.
    if (position < MessageGroupOffset) return MessageGroupZeroOffset + E.groupZeroSize;
    return MessageGroupOffset + E.currentGroupSize;
}

// An empty text: the reader past the rooms of both groups, where it reads
// only end tokens (the end of group 0 may be the start of the other group).
void LocateEmpty() { E.readPosition = MessageGroupOffset + MessageGroupRoom; }

void CopyArray(uint32_t* target, const uint32_t* source, size_t n) {
    if (source) std::copy(source, source + n, target);
}

// Bytes that belong together (a Shift-JIS pair, a code and its letter):
// all of them or, when they do not fit, none, and the rendering ends.
void WriteTogether(std::initializer_list<uint8_t> bytes) {
    // Only the start is held to the limit; the end is held to the buffer. In the default buffer a
    // pair begun at count 253 ends at 255 and leaves the last byte for the NUL, while three bytes
    // begun there are refused.
    if (E.count >= E.outputLimit || E.count + bytes.size() > E.outputSize - 1) {
        E.ended = true;
        return;
    }
    for (const uint8_t b : bytes) E.output[E.count++] = static_cast<char>(b);
    if (E.count >= E.outputLimit) E.ended = true;
}

void WritePair(uint8_t lead, uint8_t trail) { WriteTogether({lead, trail}); }

bool IsHexDigit(uint8_t b) { return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'F') || (b >= 'a' && b <= 'f'); }

void RunCommandLetter() {
    switch (ReadMessageByte()) {
    case 'C': {
        // The word is read before the position is saved, so the caller resumes behind it. Both
        // pushes come before LocateMessage, which may change the current group. The two rooms
        // total 16384 bytes, so a position within them fits in 16 bits.
        const uint16_t w = ReadMessageWord();
        PushMessageWord(static_cast<uint16_t>(E.readPosition));
        PushMessageWord(static_cast<uint16_t>(E.currentGroup));
        if (!LocateMessage(w)) E.ended = true;
        break;
    }
    case 'J':
        // A jump saves nothing, so the end of the new text returns to whoever called the old one.
        if (!LocateMessage(ReadMessageWord())) E.ended = true;
        break;
    case 'F': ScriptCommandRunner(); break;
    case 'M': RunAssignment(); break;
    case 'R':
        // The expression follows the letter in the text, so it is evaluated before the return
        // moves the reader away.
        Args.officers[MessageResultSlot] = EvalExpression(nullptr);
        ReturnFromMessage();
        break;
    case 'S': RunSkip(); break;
    default: break;
    }
}

void RunInsert() {
    // Puts the code 2 back, so that EvalExpression starts reading at the operand's code. If it
    // sets no text, its value is shown as an unsigned decimal number.
    StepBackMessage(1);
    InsertText text;
    const uint32_t value = EvalExpression(&text);
    if (!text.written) {
        char digits[kIntTextSize];
        text.Set(UnsignedToText(value, digits, 10));
    }
    WriteInsertedText(text.text);
}

// 0x1A or ESC and a letter.
void RunModeLetter(uint8_t escape) {
    const uint8_t letter = ReadMessageByte();
    switch (letter) {
    case 'C': {
        // The colour's digit goes with its code: a code cut from its digit
        // would take the first byte of the next text shown.
        const uint8_t digit = ReadMessageByte();
        if (IsHexDigit(digit)) {
            WriteTogether({escape, letter, digit});
        } else {
            // The byte was no digit, so it is put back and rendered as ordinary text.
            StepBackMessage(1);
            WritePair(escape, letter);
        }
        break;
    }
    case 'W': WritePair(escape, letter); break;
    case 'H':
        E.kanaMode = 0;
        E.rawKana = false;
        break;
    // K leaves rawKana alone: after k, kana bytes stay raw until H clears it.
    case 'K': E.kanaMode = 1; break;
    case 'k':
        E.kanaMode = 1;
        E.rawKana = true;
        break;
    default: break;
    }
}

void RunControlCode(uint8_t b) {
    // Each control code, a line break (10) included, falls back to hiragana before it acts, so K
    // has to come again after it. The raw setting survives.
    E.kanaMode = 0;
    switch (b) {
    case 1: RunCommandLetter(); break;
    case 2: RunInsert(); break;
    case 5:
        StepBackMessage(1);
        RunBlockControl();
        break;
    case 8:
    case 9:
    case 10: WriteMessageByte(b); break;
    case 0x1A:
    case 0x1B: RunModeLetter(b); break;
    default: break;
    }
}

void RunKana(uint8_t b) {
    if (E.rawKana) {
        WriteMessageByte(b);
        return;
    }
    const uint8_t next = ReadMessageByte();
    // The next byte is read in case it is a voicing mark, and put back unless it was merged. In
    // katakana mode 0xB6 0xDE becomes the one pair 0x83 0x4B; 0xB6 before another byte becomes
    // 0x83 0x4A.
    const KanaCode code = WidenKana(b, next, E.kanaMode == 1);
    if (!code.usedMark) StepBackMessage(1);
    WritePair(code.lead, code.trail);
}

}  // namespace

MessageArgs& GetMessageArgs() { return Args; }

void InsertText::Set(const char* source) {
    // A null source counts as an empty text and still sets written, so RunInsert inserts nothing
    // rather than a number.
    CopyText(text, sizeof text, source ? source : "");
    written = true;
}

uint8_t ReadMessageByte() {
    if (E.readBudget == 0) {
        E.ended = true;
        return 5;
    }
    // Stepping back does not refund the budget, so a byte read twice costs two and no loop in a
    // text can run for ever.
    --E.readBudget;
    // Past the group's bytes the reader still moves on, so that stepping
    // back returns to the same place, but it reads only end tokens.
    const uint32_t position = E.readPosition++;
    if (position >= RegionEnd(position)) return 5;
    const uint8_t* p = Memory(position);
    return p ? *p : 5;
}

// True when the next read can only give 5, which lets a loop over the text stop.
bool IsReaderPastText() { return E.readBudget == 0 || E.readPosition >= RegionEnd(E.readPosition); }

// Clamped at 0, as the unsigned position would otherwise wrap round.
void StepBackMessage(uint32_t n) { E.readPosition -= std::min(n, E.readPosition); }

uint16_t ReadMessageWord() {
    // Read in a statement of its own, because the order of two reads within one expression is not
    // fixed. Bytes 0xE8 0x03 give 1000, which LocateMessage takes as text 0 of group 1.
    const uint8_t low = ReadMessageByte();
    return static_cast<uint16_t>(low | ReadMessageByte() << 8);
}

void PushMessageWord(uint16_t word) {
    // A word that finds the stack full is dropped, and popping an empty stack gives 0, so neither
    // leaves the array.
    if (E.callDepth < static_cast<int>(std::size(E.callStack))) E.callStack[E.callDepth++] = word;
}

uint16_t PopMessageWord() { return E.callDepth > 0 ? E.callStack[--E.callDepth] : 0; }

void WriteMessageByte(uint8_t b) {
    if (E.count >= E.outputLimit || E.count + 1 > E.outputSize - 1) {
        E.ended = true;
        return;
    }
    E.output[E.count++] = static_cast<char>(b);
    // Ends as soon as the limit is reached, so the rest of the text is not read and its commands
    // do not run.
    if (E.count >= E.outputLimit) E.ended = true;
}

void WriteInsertedText(const char* text) {
    // These bytes go straight to the output: control codes in an inserted text are not obeyed and
    // its kana are not widened. A lead byte just before the NUL is written alone.
    for (size_t i = 0; text[i] && !E.ended; ++i) {
        const uint8_t b = static_cast<uint8_t>(text[i]);
        if (IsSjisLeadByte(b) && text[i + 1]) {
            WritePair(b, static_cast<uint8_t>(text[++i]));
        } else {
            WriteMessageByte(b);
            if (b == '%' && E.doublePercent) WriteMessageByte(b);
        }
    }
}

void ReturnFromMessage() {
    // The group was pushed last, so it comes off first. 0xFFFF is the mark RenderMessage pushed,
    // with no position belonging to it.
    const uint16_t g = PopMessageWord();
    if (g == 0xFFFF) {
        E.ended = true;
        return;
    }
    if (g != 0 && g != E.currentGroup && g < MessageGroupCount) {
        // The called text may have replaced the caller's group: if group 3 calls message 5012,
        // group 5 now fills the room, and the saved position means nothing until group 3 is
        // decoded again.
        LoadCurrentGroup(g);
    } else if (g >= MessageGroupCount) {
        E.ended = true;
        return;
    }
    E.currentGroup = g;
    E.readPosition = PopMessageWord();
}

char* SetMessageOutput(char* buffer, size_t size) {
    if (!buffer || size == 0) {
        E.output = DefaultOutput;
        E.outputSize = sizeof DefaultOutput;
        E.outputLimit = MessageDefaultOutputLimit;
    } else {
        E.output = buffer;
        E.outputSize = size;
        // A buffer of 100 bytes gets a limit of 98; one of 1 or 2 bytes gets 0 and holds just the
        // NUL.
        E.outputLimit = static_cast<uint32_t>(std::min<size_t>(0xFFFE, size >= 2 ? size - 2 : 0));
    }
    return E.output;
}

void SetSceneRunners(void (*command)(), int (*ask)(const char* text)) {
    ScriptCommandRunner = command != nullptr ? command : RunScriptCommand;
    SceneQuestionRunner = ask != nullptr ? ask : AskYesNo;
}

int AskSceneQuestion(const char* text) { return SceneQuestionRunner(text); }

void ResetMessageEngine() {
    E.groupZeroSize = DecodeGroup(0, MessageGroupZeroOffset, MessageGroupZeroRoom);
    E.currentGroup = 0;
    // With no group counted as loaded, the first message outside group 0 forces a decode. The
    // message arguments are not cleared.
    E.currentGroupSize = 0;
    E.callDepth = 0;
    SetMessageOutput(nullptr, 0);
}

bool LocateMessage(int n) {
    // Caught before the division, since -1 / 1000 is 0 and would pass for group 0.
    if (n < 0) {
        LocateEmpty();
        return false;
    }
    const int g = n / MessageTextsPerGroup;
    const uint32_t k = static_cast<uint32_t>(n % MessageTextsPerGroup);
    bool found = false;
    if (g == 0) {
        found = FindText(MessageGroupZeroOffset, E.groupZeroSize, k, E.readPosition);
    } else if (g < MessageGroupCount) {
        if (g != E.currentGroup) LoadCurrentGroup(g);
        found = FindText(MessageGroupOffset, E.currentGroupSize, k, E.readPosition);
    }
    if (!found) LocateEmpty();
    return found;
}

void LoadMessageGroupOf(int g) {
    // Locating is done for the decoding it causes, but it also moves the read position.
    if (g >= 0 && g < MessageGroupCount) LocateMessage(g * MessageTextsPerGroup);
}

void RenderMessage() {
    if (!E.output) SetMessageOutput(nullptr, 0);
    E.count = 0;
    E.kanaMode = 0;
    E.rawKana = false;
    E.ended = false;
    E.blockDepth = 0;
    // A sub-message reads from the budget of the message it is part of.
    if (E.subMessageDepth == 0) {
        E.readBudget = RenderReadBudget;
        E.nestedTooDeep = false;
    }
    // Goes on top of whatever the stack holds, so the return that finds it ends this rendering and
    // leaves the words below untouched.
    PushMessageWord(0xFFFF);
    while (!E.ended) {
        const uint8_t b = ReadMessageByte();
        if (b < 0x20) {
            RunControlCode(b);
        } else if (b >= 0xA6 && b <= 0xDF) {
            RunKana(b);
        } else if (IsSjisLeadByte(b)) {
            // A lead byte without a trail byte (a damaged text) is dropped.
            const uint8_t trail = ReadMessageByte();
            if (trail >= 0x40) {
                WritePair(b, trail);
            } else {
                // Put back because it may be a control code, which still has to be obeyed.
                StepBackMessage(1);
            }
        } else {
            WriteMessageByte(b);
        }
    }
    E.output[std::min<size_t>(E.count, E.outputSize - 1)] = 0;
}

const char* FormatMessageWithArgs(int n, const uint32_t* officers, const uint32_t* cities,
                                  const uint32_t* rulers, const char* const* strings,
                                  const uint32_t* numbers, const MessageCallback* callbacks) {
    // Copies slots 0 to 19 and not the result slots, so earlier results outlast a new set of
    // officers.
    CopyArray(Args.officers, officers, 20);
    CopyArray(Args.cities, cities, 10);
    CopyArray(Args.rulers, rulers, 10);
    // Copies the pointers, not the characters: the strings must stay alive as long as any later
    // message may use them.
    if (strings) std::copy(strings, strings + 5, Args.strings);
    CopyArray(Args.numbers, numbers, 5);
    if (callbacks) std::copy(callbacks, callbacks + 5, Args.callbacks);
    if (!E.output) SetMessageOutput(nullptr, 0);
    // The result can be ignored, because a failed search leaves the reader where it finds only end
    // tokens.
    LocateMessage(n);
    E.callDepth = 0;
    RenderMessage();
    return E.output;
}

const char* FormatMessage(int n) { return FormatMessageWithArgs(n, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }

const char* FormatMessageWithOfficers(int n, const uint32_t* officers) {
    return FormatMessageWithArgs(n, officers, nullptr, nullptr, nullptr, nullptr, nullptr);
}

const char* FormatMessageWithLists(int n, const uint32_t* officers, const uint32_t* cities) {
    return FormatMessageWithArgs(n, officers, cities, nullptr, nullptr, nullptr, nullptr);
}

const char* FormatMessageWithOfficer(int n, int officer) {
    // Set directly, and kept because FormatMessage passes null for each array.
    Args.officers[0] = static_cast<uint32_t>(officer);
    return FormatMessage(n);
}

const char* FormatMessageWithTwoOfficers(int n, int a, int b) {
    Args.officers[0] = static_cast<uint32_t>(a);
    Args.officers[1] = static_cast<uint32_t>(b);
    return FormatMessage(n);
}

uint32_t RunMessageScript(int n) {
    // The result slot is not cleared first, so a script that sets no result gives back the earlier
    // value.
    FormatMessage(n);
    return GetMessageResult(0);
}

uint32_t RunMessageScriptWithOfficer(int n, int officer) {
    FormatMessageWithOfficer(n, officer);
    return GetMessageResult(0);
}

uint32_t GetMessageResult(int i) { return i >= 0 && i < 10 ? Args.officers[MessageResultSlot + i] : 0; }

// The old setting is kept and restored, so scopes can nest and an inner one does not end the
// doubling for the outer.
MessagePatternScope::MessagePatternScope() : previous_(E.doublePercent) { E.doublePercent = true; }
MessagePatternScope::~MessagePatternScope() { E.doublePercent = previous_; }
