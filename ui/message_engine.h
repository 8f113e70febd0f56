// The message engine: the game's numbered messages filled with officers,
// cities, rulers, strings, numbers and callbacks and rendered into text.
//
// Declared here:
//   MessageArgs, MessageCallback, MessageEngine, MessageGroup layout
//   constants, MessageArchive, GetMessageArgs, FormatMessageWithArgs,
//   FormatMessage, FormatMessageWithOfficers, FormatMessageWithLists,
//   FormatMessageWithOfficer, FormatMessageWithTwoOfficers, RunMessageScript,
//   RunMessageScriptWithOfficer, GetMessageResult, SetMessageOutput,
//   ResetMessageEngine, LocateMessage, LoadMessageGroupOf, RenderMessage,
//   SetSceneRunners, AskSceneQuestion, MessagePatternScope
//
// Message n is text n mod 1000 of group n div 1000 of the message file, a
// compressed archive of 56 groups. A group entry (MessageGroup) is a u16
// count, a u16 offset per text from the entry's start, then the texts, each
// ended by the end token 5 5 5. Group 0 stays decoded at the start of
// MessageMem; any other group is decoded on demand after it, replacing the
// one before. A message that does not exist renders as the empty text.
#pragma once

#include <cstddef>
#include <cstdint>

#include "media/compressed_archive.h"

// The message file, held in memory; the start-up opens it before it resets
// the engine.
extern CompressedArchive MessageArchive;

constexpr int MessageGroupCount = 56;
constexpr int MessageTextsPerGroup = 1000;
// Where the groups lie in MessageMem, and the most each may take.
constexpr uint32_t MessageGroupZeroOffset = 0;
constexpr uint32_t MessageGroupZeroRoom = 5534;
constexpr uint32_t MessageGroupOffset = 5534;
constexpr uint32_t MessageGroupRoom = 10850;
// The default output buffer and its limit of text bytes.
constexpr size_t MessageDefaultOutputSize = 256;
constexpr uint32_t MessageDefaultOutputLimit = 254;
// A text inserted by an operand is at most this long, its NUL included.
constexpr size_t MessageInsertSize = 20;
// Sub-messages nest at most this deep: a text that leads back to itself
// ends there.
constexpr int MessageSubMessageDepth = 8;

// A callback receives the operand's slot number in the low byte.
using MessageCallback = uint32_t (*)(uint32_t argument);

// The parameters of a message, kept between messages: a caller that passes
// no array for a kind leaves the previous caller's values.
struct MessageArgs {
    // Officers 0..19 (operand codes 1..19 address 0..18; 19 is the
    // engine's), then the ten result slots 20..29.
    uint32_t officers[30] = {};
    uint32_t cities[10] = {};   // 9 is also the engine's
    uint32_t rulers[10] = {};   // 9 is also the engine's
    const char* strings[5] = {};
    uint32_t numbers[5] = {};
    MessageCallback callbacks[5] = {};
};
constexpr int MessageResultSlot = 20;
constexpr int MessageEngineOfficerSlot = 19;
constexpr int MessageEngineCitySlot = 9;
constexpr int MessageEngineRulerSlot = 9;

MessageArgs& GetMessageArgs();

// The engine's state: the output, the reader and the call stack.
struct MessageEngine {
    char* output = nullptr;
    size_t outputSize = 0;   // the buffer's bytes, its NUL included
    uint32_t outputLimit = 0;
    uint32_t count = 0;      // text bytes written
    uint32_t readPosition = 0;  // a byte offset in MessageMem
    int currentGroup = 0;       // the group at MessageGroupOffset
    uint32_t groupZeroSize = 0;  // decoded bytes of each group in memory
    uint32_t currentGroupSize = 0;
    uint16_t callStack[128] = {};
    int callDepth = 0;
    int kanaMode = 0;  // 0 hiragana, 1 katakana
    bool rawKana = false;
    bool ended = false;
    int blockDepth = 0;
    bool lookAhead = false;
    uint32_t readBudget = 0;   // bytes the rendering may still read
    int subMessageDepth = 0;   // sub-messages being rendered inside a message
    bool nestedTooDeep = false;  // a sub-message passed the depth bound
    uint16_t rememberedMusic = 0xFFFF;  // the music scene a script will restore
    bool doublePercent = false;  // see MessagePatternScope
};
extern MessageEngine MessageState;

// Copies each given array whole into the parameters (a null array keeps the
// old contents), locates message n, empties the call stack and renders it;
// the output buffer.
const char* FormatMessageWithArgs(int n, const uint32_t* officers, const uint32_t* cities,
                                  const uint32_t* rulers, const char* const* strings,
                                  const uint32_t* numbers, const MessageCallback* callbacks);
const char* FormatMessage(int n);
// With officer arrays of 20 and city arrays of 10 entries.
const char* FormatMessageWithOfficers(int n, const uint32_t* officers);
const char* FormatMessageWithLists(int n, const uint32_t* officers, const uint32_t* cities);
// Officer slot 0 (and 1) set; the other officer slots keep what they held.
const char* FormatMessageWithOfficer(int n, int officer);
const char* FormatMessageWithTwoOfficers(int n, int a, int b);

// Renders message n (the officer in slot 0) and gives result slot 0.
uint32_t RunMessageScript(int n);
uint32_t RunMessageScriptWithOfficer(int n, int officer);
// Result slot i (0..9); 0 for any other.
uint32_t GetMessageResult(int i);

// Selects the output buffer of size bytes: the text stops two bytes before
// its end, so that a double-byte character begun at the limit and the NUL
// still fit, and never passes 0xFFFE bytes. Null selects the default buffer
// of 256 bytes (254 text bytes). Returns the buffer.
char* SetMessageOutput(char* buffer, size_t size);

// Decodes group 0, makes it current and selects the default output buffer.
void ResetMessageEngine();
// Points the reader at message n; false (the reader at an empty text) when
// the message does not exist.
bool LocateMessage(int n);
// Locates the first message of group g, for g below 56 (else nothing).
void LoadMessageGroupOf(int g);
// Renders from the read position into the output buffer.
void RenderMessage();
// What runs a script command (the windows, waits and music of a scene) and
// what asks a scene's yes-or-no question: the scene commands and the
// question box unless replaced; null puts each back. A reader with no screen
// and no player (the fuzz harness) gives its own: a command that only reads
// its number, a question that answers no.
void SetSceneRunners(void (*command)(), int (*ask)(const char* text));
// The scene's question through its runner: 1 for yes.
int AskSceneQuestion(const char* text);

// While one lives, every '%' of an inserted text is written as "%%", so that
// a message rendered to serve as a format has only its own conversions.
class MessagePatternScope {
public:
    MessagePatternScope();
    ~MessagePatternScope();
    MessagePatternScope(const MessagePatternScope&) = delete;
    MessagePatternScope& operator=(const MessagePatternScope&) = delete;

private:
    bool previous_;
};
