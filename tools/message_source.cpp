/*
 * Encodes one message of the source form into the byte codes of a message text. Plain stretches go
 * through the Shift-JIS conversion, while the inside of each brace pair goes to an Encoder, which
 * offers it first to the script encoder and then tries the inserts and direct codes itself. Both
 * append to the same byte vector in text order, so the offsets recorded for inserts, silent codes
 * and block tokens stay valid. The end token must be in place before the closing script check,
 * since that check reads the whole message.
 */
#include "tools/message_source.h"

#include <cctype>
#include <cstdlib>

#include "tools/user_glyph_text.h"
#include "tools/message_script_source.h"

namespace {

using Bytes = std::vector<uint8_t>;

// These are field codes, read after an operand. The same values directly after the leading 2 mean
// the scenario and the year, so position decides the meaning.
constexpr uint8_t FieldName = 200, FieldReading = 201;

// A decimal number of the whole word, at most max; false otherwise.
bool ReadNumber(const std::string& word, long max, long& value) {
    // Refusing the empty word keeps a bare "officer" from counting as slot 0, and six digits at
    // most keep strtol far from overflow.
    if (word.empty() || word.size() > 6) return false;
    for (char c : word) {
        if (c < '0' || c > '9') return false;
    }
    // value is overwritten even when the range test then fails, so callers may use it only after
    // true.
    value = std::strtol(word.c_str(), nullptr, 10);
    return value <= max;
}

// The slot number after a prefix such as "officer", at most max.
bool SlotOf(const std::string& name, const std::string& prefix, long max, long& slot) {
    // "officer12" leaves "12" for ReadNumber, while "officers" leaves "s" and fails. A name
    // shorter than the prefix already fails the comparison, so substr is not reached with a bad
    // position.
    return name.compare(0, prefix.size(), prefix) == 0 && ReadNumber(name.substr(prefix.size()), max, slot);
}

// Serves a single message: script_ gathers state from one escape to the next, and code_ is a
// reference that must outlive the encoder. Call Escape in text order, then Finish once.
class Encoder {
public:
    explicit Encoder(MessageCode& code) : code_(code) {}

    bool Escape(const std::string& inner, std::string& error) {
        bool handled = false;
        // Taken before the script encoder appends, so the silent entry covers exactly the codes of
        // this escape.
        const size_t start = code_.bytes.size();
        if (script_.Escape(inner, code_.bytes, handled, error)) {
            code_.silent.emplace_back(start, code_.bytes.size() - start);
            return true;
        }
        // The script encoder knew this escape, refused it and gave its reason; going on would
        // replace that reason with "unknown escape".
        if (handled) return false;
        // "officer3.attr 12" splits into name "officer3", field "attr" and arg "12". Without a
        // space or a dot, the arg or the field stays empty.
        const size_t space = inner.find(' ');
        const std::string head = inner.substr(0, space);
        const std::string arg = space == std::string::npos ? "" : inner.substr(space + 1);
        const size_t dot = head.find('.');
        const std::string name = head.substr(0, dot);
        const std::string field = dot == std::string::npos ? "" : head.substr(dot + 1);
        long slot = 0, value = 0;
        // Each kind has its own operand range: officers 1..19, cities 20..29, rulers 30..39.
        // Raising a maximum here would run into the next range.
        if (SlotOf(name, "officer", 18, slot)) return Officer(static_cast<uint8_t>(1 + slot), field, arg, error);
        if (SlotOf(name, "city", 9, slot)) return City(static_cast<uint8_t>(20 + slot), field, arg, error);
        if (SlotOf(name, "ruler", 9, slot)) return Ruler(static_cast<uint8_t>(30 + slot), field, error);
        // Only officers, cities and rulers have fields, so a dot in any other name is an error.
        if (!field.empty()) return Fail(error, inner);
        if (SlotOf(name, "number", 4, slot) && arg.empty()) return Insert({2, static_cast<uint8_t>(40 + slot)}, MessageInsert::Number);
        if (SlotOf(name, "string", 4, slot) && arg.empty()) return Insert({2, static_cast<uint8_t>(45 + slot)}, MessageInsert::String);
        if (SlotOf(name, "callback", 4, slot) && arg.empty()) return Insert({2, static_cast<uint8_t>(50 + slot)}, MessageInsert::Number);
        if (SlotOf(name, "result", 9, slot) && arg.empty()) return Insert({2, static_cast<uint8_t>(60 + slot)}, MessageInsert::Number);
        static const struct { const char* name; Bytes bytes; } Plain[] = {
            {"scenario", {2, 200}}, {"year", {2, 201}}, {"season", {2, 202}}, {"month", {2, 203}},
        };
        for (const auto& p : Plain) {
            if (name == p.name && arg.empty()) return Insert(p.bytes, MessageInsert::Number);
        }
        static const struct { const char* name; Bytes bytes; } Codes[] = {
            {"br", {10}},          {"wait", {0x1A, 'W'}}, {"katakana", {0x1A, 'K'}}, {"hiragana", {0x1A, 'H'}},
            {"rawkana", {0x1A, 'k'}}, {"if", {5, 5, 4}},  {"end", {5, 5, 5}},        {"open", {5, 5, 6}},
            {"close", {5, 5, 7}},  {"elseif", {5, 5, 9}},
        };
        for (const auto& c : Codes) {
            if (name == c.name && arg.empty()) {
                // The first byte 5 tells the block tokens from the other codes of this table. The
                // offset is noted before Append so that it points at the token's first byte.
                if (c.bytes[0] == 5) script_.NoteRawToken(code_.bytes.size());
                Append(c.bytes);
                return true;
            }
        }
        if (name == "colour" && arg.size() == 1 && std::isxdigit(static_cast<unsigned char>(arg[0]))) {
            Append({0x1B, 'C', static_cast<uint8_t>(std::toupper(static_cast<unsigned char>(arg[0])))});
            return true;
        }
        if ((name == "call" || name == "jump") && ReadNumber(arg, 55999, value)) {
            // The number goes low byte first: {call 1000} gives 1, 'C', 0xE8, 0x03. The limit
            // 55999 fits in two bytes.
            Append({1, static_cast<uint8_t>(name == "call" ? 'C' : 'J'), static_cast<uint8_t>(value & 0xFF),
                    static_cast<uint8_t>(value >> 8)});
            code_.calls.push_back(static_cast<int>(value));
            // Only a jump ends the script path.
            if (name == "jump") script_.NoteJump();
            return true;
        }
        if ((name == "command" || name == "byte") && ReadNumber(arg, 255, value)) {
            if (name == "command") Append({1, 'F'});
            code_.bytes.push_back(static_cast<uint8_t>(value));
            return true;
        }
        return Fail(error, inner);
    }

private:
    // Returns false so that callers can pass the result straight on.
    bool Fail(std::string& error, const std::string& inner) {
        error = "unknown escape {" + inner + "}";
        return false;
    }
    void Append(const Bytes& bytes) { code_.bytes.insert(code_.bytes.end(), bytes.begin(), bytes.end()); }
    bool Insert(const Bytes& bytes, MessageInsert kind) {
        // Must come before Append, because the insert's offset is the current end of the bytes.
        code_.inserts.push_back({code_.bytes.size(), bytes.size(), kind});
        Append(bytes);
        return true;
    }
    // An attribute field K (0..99, not the two that lead to other entities).
    bool Attribute(uint8_t operand, const std::string& arg, std::string& error, const std::string& inner) {
        long k = 0;
        // Attribute 12 becomes field code 112, and the limit 99 keeps the codes below FieldName.
        // 33 and 34 would give 133 and 134, which Officer follows with a further field.
        if (!ReadNumber(arg, 99, k) || k == 33 || k == 34) return Fail(error, inner);
        return Insert({2, operand, static_cast<uint8_t>(100 + k)}, MessageInsert::Number);
    }
    bool Officer(uint8_t operand, const std::string& field, const std::string& arg, std::string& error) {
        const std::string inner = "officer." + field;
        if (field == "attr") return Attribute(operand, arg, error, inner);
        if (!arg.empty()) return Fail(error, inner + " " + arg);
        if (field.empty()) return Insert({2, operand, FieldName}, MessageInsert::OfficerName);
        if (field == "reading") return Insert({2, operand, FieldReading}, MessageInsert::Reading);
        if (field == "city") return Insert({2, operand, 133, FieldName}, MessageInsert::CityName);
        // The fields form a chain: 134 leads from the officer to his ruler, 102 to the ruler's
        // officer, and FieldName to the name. {officer2.ruler} gives 2, 3, 134, 102, 200.
        if (field == "ruler") return Insert({2, operand, 134, 102, FieldName}, MessageInsert::OfficerName);
        return Fail(error, inner);
    }
    bool City(uint8_t operand, const std::string& field, const std::string& arg, std::string& error) {
        const std::string inner = "city." + field;
        if (field == "attr") return Attribute(operand, arg, error, inner);
        if (!arg.empty()) return Fail(error, inner + " " + arg);
        if (field.empty()) return Insert({2, operand, FieldName}, MessageInsert::CityName);
        // From a city the step to the ruler is 202 instead of 134; the rest of the chain is the
        // same.
        if (field == "ruler") return Insert({2, operand, 202, 102, FieldName}, MessageInsert::OfficerName);
        return Fail(error, inner);
    }
    bool Ruler(uint8_t operand, const std::string& field, std::string& error) {
        if (field.empty()) return Insert({2, operand, 102, FieldName}, MessageInsert::OfficerName);
        if (field == "adviser") return Insert({2, operand, 105, FieldName}, MessageInsert::OfficerName);
        static const struct { const char* name; uint8_t code; } Values[] = {
            {"gold", 100}, {"food", 101}, {"fame", 103}, {"cities", 104}};
        for (const auto& v : Values) {
            if (field == v.name) return Insert({2, operand, v.code}, MessageInsert::Number);
        }
        return Fail(error, "ruler." + field);
    }

public:
    bool Finish(std::string& error) {
        const std::vector<int>& texts = script_.SubMessages();
        // Messages rendered by commands and questions join the direct calls and jumps, so calls
        // lists them together. A second Finish would add them twice.
        code_.calls.insert(code_.calls.end(), texts.begin(), texts.end());
        return script_.Finish(code_.bytes, error);
    }

private:
    MessageCode& code_;
    MessageScriptEncoder script_;
};

}  // namespace

// code is reset first and filled as the text is read, so after false it holds only a partial
// message.
bool EncodeMessageText(const std::string& utf8, MessageCode& code, std::string& error) {
    code = {};
    Encoder encoder(code);
    size_t i = 0;
    while (i < utf8.size()) {
        const size_t brace = utf8.find('{', i);
        const std::string plain = utf8.substr(i, brace == std::string::npos ? std::string::npos : brace - i);
        if (!plain.empty()) {
            std::string sjis;
            if (!Utf8ToGameText(plain, sjis)) {
                error = "a character has no Shift-JIS form in \"" + plain + "\"";
                return false;
            }
            code.bytes.insert(code.bytes.end(), sjis.begin(), sjis.end());
        }
        if (brace == std::string::npos) break;
        // The nearest closing brace ends the escape, so escapes do not nest. A closing brace
        // outside an escape is plain text.
        const size_t close = utf8.find('}', brace);
        if (close == std::string::npos) {
            error = "an escape is not closed";
            return false;
        }
        if (!encoder.Escape(utf8.substr(brace + 1, close - brace - 1), error)) return false;
        i = close + 1;
    }
    code.bytes.insert(code.bytes.end(), {5, 5, 5});
    return encoder.Finish(error);
}

bool ParseMessageLine(const std::string& line, int& number, std::string& text, std::string& error) {
    std::string body = line;
    // Lines from files with CRLF endings keep the '\r' when split at '\n'. It is dropped before
    // the blank test so that such an empty line is still skipped.
    if (!body.empty() && body.back() == '\r') body.pop_back();
    if (body.empty() || body[0] == '#') return false;
    const size_t space = body.find(' ');
    long value = 0;
    // A line that starts with a space yields an empty word here and is reported as an error.
    if (!ReadNumber(body.substr(0, space), 55999, value)) {
        error = "a line must start with a message number (0..55999)";
        return false;
    }
    number = static_cast<int>(value);
    // Only the first space separates; further spaces belong to the text.
    text = space == std::string::npos ? "" : body.substr(space + 1);
    return true;
}
