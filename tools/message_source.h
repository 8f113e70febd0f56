// The source form of the message texts: one message a line, its number and
// its UTF-8 text with the codes written as escapes in braces, encoded to the
// bytes of a message text.
//
// Declared here:
//   MessageInsert, MessageCode, EncodeMessageText, ParseMessageLine
//
// Escapes: {officerN} (N 0..18) the officer's name, {officerN.reading},
// {officerN.city} his city's name, {officerN.ruler} his lord's name,
// {officerN.attr K} attribute K; {cityN} (N 0..9) the name, {cityN.ruler}
// its lord's name, {cityN.attr K}; {rulerN} (N 0..9) the ruler officer's
// name, {rulerN.adviser}, {rulerN.gold}, {rulerN.food} (in hundreds),
// {rulerN.fame}, {rulerN.cities}; {numberN}, {stringN}, {callbackN} (N 0..4),
// {resultN} (N 0..9); {scenario}, {year}, {season}, {month}; {br} a line
// break, {wait} a wait of one unit, {colour H} the text colour (hex digit),
// {katakana}, {hiragana}, {rawkana}; the bare block tokens {if}, {end},
// {open}, {close}, {elseif}; {call N}, {jump N}, {command K}; {byte N} any
// single byte; and the script escapes of tools/message_script_source.h
// ({if CONDITION} ... {else} ... {endif}, {result VALUE}, {let ...}, the
// commands by name). Every text ends with the end token.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// What an insert may write at most, for the limits.
enum class MessageInsert { OfficerName, Reading, CityName, Number, String };

// One encoded message: its bytes (the end token included) and, for the
// limits, where each insert sits.
struct MessageCode {
    std::vector<uint8_t> bytes;
    struct Insert {
        size_t at;  // the byte offset of the insert's 2
        size_t length;
        MessageInsert kind;
    };
    std::vector<Insert> inserts;
    // Messages called, jumped to or rendered inside this one (the texts of
    // its commands and questions).
    std::vector<int> calls;
    // Script codes, which write no text: their offsets and lengths.
    std::vector<std::pair<size_t, size_t>> silent;
};

// Encodes the UTF-8 text; false with the reason when an escape is unknown
// or a character has no Shift-JIS form.
bool EncodeMessageText(const std::string& utf8, MessageCode& code, std::string& error);

// A line "NUMBER TEXT"; blank lines and lines starting with '#' give false
// with no error.
bool ParseMessageLine(const std::string& line, int& number, std::string& text, std::string& error);
