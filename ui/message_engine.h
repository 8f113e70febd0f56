// The message engine: the game's numbered messages filled with officers,
// cities, rulers and numbers and rendered into text.
//
// Declared here:
//   MessageCallback, FormatMessageWithArgs, FormatMessage,
//   FormatMessageWithOfficer
//
// The least form, until the message archive and its interpreter are in
// place: every message renders as the empty text.
#pragma once

#include <cstdint>

using MessageCallback = uint32_t (*)();

// The text of message n with its parameters: 20 officers, 10 cities, 10
// rulers, 5 strings, 5 numbers and 5 callbacks; a null array keeps what the
// last message was given.
const char* FormatMessageWithArgs(int n, const uint32_t* officers, const uint32_t* cities, const uint32_t* rulers,
                                  const char* const* strings, const uint32_t* numbers,
                                  const MessageCallback* callbacks);

// The text of message n, with no parameters.
const char* FormatMessage(int n);
// The text of message n with officer slot 0 set.
const char* FormatMessageWithOfficer(int n, int officer);
