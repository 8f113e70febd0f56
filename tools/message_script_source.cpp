/*
 * Translates the script escapes of a message, such as conditions, assignments and commands, into
 * byte codes appended to the message's bytes. Escape splits an escape into words and hands them to
 * a recursive descent parser in State, which writes codes as it reads and notes offsets whose
 * surroundings are not known yet. Finish tests those offsets once the message is complete, so it
 * must be called last and with the same bytes. ScriptPathCheck is told of blocks, commands and
 * jumps along the way. One encoder serves one message, since its state is never reset.
 */
#include "tools/message_script_source.h"

#include <cctype>
#include <cstdlib>

#include "tools/script_path_check.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The operands of a command: a message word, a value, or a scene window
// slot (a number 0..3).
enum class Arg { Text, Value, Slot };

// name is the word after the brace, k the byte written after 1 'F', and args the operands in
// written order. {say 3005 1} becomes 1 'F' 27, then 0xBD 0x0B for the message and "%1" for the
// slot.
struct CommandForm {
    const char* name;
    uint8_t k;
    std::vector<Arg> args;
};
const CommandForm Commands[] = {
    {"music", 1, {Arg::Value}},
    {"restoremusic", 2, {}},
    {"pause", 4, {Arg::Value}},
    {"notice", 5, {Arg::Text}},
    {"message", 6, {Arg::Text}},
    {"remarkat", 22, {Arg::Text, Arg::Value, Arg::Value, Arg::Value}},
    {"remark", 23, {Arg::Text, Arg::Value}},
    {"clearballoon", 24, {Arg::Slot}},
    {"speech", 25, {Arg::Slot, Arg::Value}},
    {"speechat", 26, {Arg::Slot, Arg::Value, Arg::Value, Arg::Value}},
    {"say", 27, {Arg::Text, Arg::Slot}},
    {"closewindow", 28, {Arg::Slot}},
    {"setflag", 29, {Arg::Value}},
    {"still", 30, {Arg::Value}},
    {"closestill", 31, {}},
    {"noticeat", 32, {Arg::Text, Arg::Value}},
    {"item", 33, {Arg::Value}},
    {"closeitem", 34, {}},
};

// The operand kinds of the predicates: an officer, city or ruler slot in
// the short form, a value, or a message word.
enum class Param { Officer, City, Ruler, Value, Text };
// code follows a byte 2, and the operands come after it without brackets or commas, so the
// parameter list is what tells where a predicate ends.
struct PredicateForm {
    const char* name;
    uint8_t code;
    std::vector<Param> params;
};
const PredicateForm Predicates[] = {
    {"chance", 100, {Param::Value}},
    {"random", 101, {Param::Value}},
    {"compatibility", 102, {Param::Officer, Param::Officer}},
    {"parentchild", 103, {Param::Officer, Param::Officer}},
    {"siblings", 104, {Param::Officer, Param::Officer}},
    {"kin", 105, {Param::Officer, Param::Officer}},
    {"troops", 106, {Param::Officer}},
    {"mainenemy", 107, {Param::Officer, Param::Officer}},
    {"hostility", 108, {Param::Officer, Param::Officer}},
    {"allied", 109, {Param::Officer, Param::Officer}},
    {"attackers", 110, {}},
    {"defenders", 111, {}},
    {"person", 112, {Param::Value}},
    {"ask", 113, {Param::Text}},
    {"ownroute", 114, {Param::City, Param::City}},
    {"player", 115, {Param::Ruler}},
    {"flag", 116, {Param::Value}},
    {"holds", 117, {Param::Officer, Param::Value}},
    {"monthdraw", 118, {Param::Value}},
    {"devoted", 119, {Param::Officer}},
    {"adjacent", 120, {Param::City, Param::City}},
};

// Splits an escape's text into words, numbers and operators.
std::vector<std::string> Tokens(const std::string& text, std::string& error) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isspace(c)) {
            ++i;
        } else if (std::isalnum(c) || c == '.') {
            // A dot belongs to the word, so "officer3.attr5" stays one piece and Operand splits
            // it.
            size_t j = i;
            while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '.')) ++j;
            out.push_back(text.substr(i, j - i));
            i = j;
        } else if (i + 1 < text.size() && (text.compare(i, 2, "<=") == 0 || text.compare(i, 2, ">=") == 0 ||
                                           text.compare(i, 2, "!=") == 0 || text.compare(i, 2, "==") == 0)) {
            // Two-character operators are tried before single ones; otherwise "<=" would come out
            // as "<" and "=". A lone '!' is no operator and ends in the error below.
            out.push_back(text.substr(i, 2));
            i += 2;
        } else if (std::string("+-*/%<>=&|(),").find(static_cast<char>(c)) != std::string::npos) {
            out.push_back(std::string(1, static_cast<char>(c)));
            ++i;
        } else {
            error = std::string("unknown character '") + static_cast<char>(c) + "' in a script";
            return {};
        }
    }
    return out;
}

bool IsNumber(const std::string& word) {
    // Five digits at most keep the later conversions far from overflow. A sign is not accepted,
    // because '-' is a word of its own.
    if (word.empty() || word.size() > 5) return false;
    for (char c : word) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// The slot number after a prefix, at most max.
bool Slot(const std::string& word, const std::string& prefix, int max, int& slot) {
    if (word.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string rest = word.substr(prefix.size());
    // Each slot has one spelling: "officer5" is accepted, "officer05" and a bare "officer" are
    // not. A field must be cut off first, since "5.city" is no number.
    if (!IsNumber(rest) || (rest.size() > 1 && rest[0] == '0')) return false;
    slot = std::atoi(rest.c_str());
    return slot <= max;
}

}  // namespace

struct MessageScriptEncoder::State {
    ScriptPathCheck paths;
    // Must stay in ascending order, because Finish walks it with a single cursor; tokens are
    // therefore noted in the order they are written.
    std::vector<size_t> tokens;         // where each block token starts
    std::vector<size_t> controlAfter;   // a byte below 32 must follow
    std::vector<size_t> noDigitAfter;   // no digit may follow
    bool structured = false, raw = false;
    bool endsInValue = false;  // the last operand was a predicate ending in a value
    std::vector<int> subMessages;  // the texts of commands and questions

    // The parse of one escape.
    std::vector<std::string> words;
    // Position in words. Escape sets these four afresh each time, and out and error point at the
    // caller's objects, so they hold only during that call.
    size_t at = 0;
    Bytes* out = nullptr;
    std::string* error = nullptr;

    // Returns false so that a parse method can report and leave in one statement.
    bool Fail(const std::string& why) {
        *error = why;
        return false;
    }
    bool More() const { return at < words.size(); }
    // Past the end this gives an empty string. Tokens produces no empty words, so Take and the
    // operator tests simply fail there.
    const std::string& Peek() const {
        static const std::string none;
        return More() ? words[at] : none;
    }
    bool Take(const std::string& word) {
        if (Peek() != word) return false;
        ++at;
        return true;
    }
    void Put(std::initializer_list<uint8_t> bytes) { out->insert(out->end(), bytes); }
    void Token(uint8_t n) {
        // The offset is noted before the bytes are written, so it is that of the token's first
        // byte.
        tokens.push_back(out->size());
        Put({5, 5, n});
    }

    bool Number(const std::string& word, long& value) {
        if (!IsNumber(word)) return Fail("\"" + word + "\" is no number of 0..99999");
        if (word.size() > 1 && word[0] == '0') return Fail("the number " + word + " begins with 0 and would be read as octal");
        value = std::atol(word.c_str());
        return true;
    }
    // A literal: '%' and up to four digits, or five digits alone (after '%'
    // a fifth digit would be read again).
    bool Literal(const std::string& word, long* literal) {
        long value = 0;
        if (!Number(word, value)) return false;
        if (word.size() <= 4) out->push_back('%');
        out->insert(out->end(), word.begin(), word.end());
        // Digits of the next operand would run into this number: 7 followed by 12345 gives "%7"
        // and "12345", which Finish refuses. A following number of up to four digits brings its
        // own '%' and is fine.
        noDigitAfter.push_back(out->size());
        if (literal) *literal = value;
        return true;
    }
    bool MessageWord() {
        long value = 0;
        // Fail replaces the reason Number gave with one that names the wanted range.
        if (!More() || !Number(words[at], value) || value > 55999) return Fail("a message number (0..55999) is expected");
        ++at;
        // Low byte first; the range check above guarantees that the number fits 16 bits.
        Put({static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>(value >> 8)});
        subMessages.push_back(static_cast<int>(value));
        return true;
    }
    // An entity's number: its field is not read when a control byte follows.
    void Entity(std::initializer_list<uint8_t> bytes) {
        Put(bytes);
        controlAfter.push_back(out->size());
    }
    bool Field(uint8_t operand, const std::string& field, bool officer, bool city) {
        if (field.compare(0, 4, "attr") == 0) {
            int k = 0;
            // attrK is written as 100 + K. 33 and 34 are refused because 133 and 134 are the codes
            // of the fields city and ruler, which give an entity and so need the check on the byte
            // after them.
            if (!Slot(field, "attr", 99, k) || k == 33 || k == 34) return Fail("unknown field ." + field);
            Put({2, operand, static_cast<uint8_t>(100 + k)});
            return true;
        }
        // Entity returns nothing, hence the comma that makes the expression true.
        if (officer && field == "city") return Entity({2, operand, 133}), true;
        if (officer && field == "ruler") return Entity({2, operand, 134}), true;
        if (city && field == "ruler") return Entity({2, operand, 202}), true;
        return Fail("unknown field ." + field);
    }
    bool Predicate(const PredicateForm& form) {
        if (!Take("(")) return Fail(std::string(form.name) + " takes its operands in brackets");
        Put({2, form.code});
        for (size_t i = 0; i < form.params.size(); ++i) {
            if (i > 0 && !Take(",")) return Fail(std::string(form.name) + " takes " + std::to_string(form.params.size()) + " operands");
            const Param p = form.params[i];
            int slot = 0;
            const std::string word = Peek();
            if (p == Param::Value) {
                if (!Expression()) return false;
            } else if (p == Param::Text) {
                if (!MessageWord()) return false;
            } else if (p == Param::Officer && Slot(word, "officer", 18, slot)) {
                ++at;
                Put({2, static_cast<uint8_t>(1 + slot)});
            } else if (p == Param::City && Slot(word, "city", 9, slot)) {
                ++at;
                Put({2, static_cast<uint8_t>(20 + slot)});
            } else if (p == Param::Ruler && Slot(word, "ruler", 9, slot)) {
                ++at;
                Put({2, static_cast<uint8_t>(30 + slot)});
            } else {
                return Fail(std::string(form.name) + ": \"" + word + "\" is no operand of its kind");
            }
        }
        if (!Take(")")) return Fail(std::string(form.name) + " takes " + std::to_string(form.params.size()) + " operands");
        // Set after all operands, since parsing a nested predicate changes it too. No closing
        // bracket is written, so "chance(50) + 1" would give the same bytes as "chance(50 + 1)";
        // Expression uses this flag to refuse the first.
        endsInValue = !form.params.empty() && form.params.back() == Param::Value;
        return true;
    }
    bool Operand(long* literal = nullptr) {
        if (!More()) return Fail("an operand is missing");
        endsInValue = false;
        const std::string word = words[at++];
        // -1 stands for anything but a plain number. Literal replaces it with the value.
        if (literal) *literal = -1;
        if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0]))) return Literal(word, literal);
        for (const PredicateForm& form : Predicates) {
            if (word == form.name) return Predicate(form);
        }
        static const struct { const char* name; uint8_t code; } Calendar[] = {
            {"scenario", 200}, {"year", 201}, {"season", 202}, {"month", 203}};
        for (const auto& c : Calendar) {
            if (word == c.name) return Put({2, c.code}), true;
        }
        const size_t dot = word.find('.');
        const std::string name = word.substr(0, dot);
        const std::string field = dot == std::string::npos ? "" : word.substr(dot + 1);
        int slot = 0;
        // Slots share one byte range without overlap: officers 0..18 are 1..19, cities 20..29,
        // rulers 30..39, callbacks 50..54 and results 60..69. {let} uses the same codes for its
        // targets, so a change must be made in both places.
        if (Slot(name, "officer", 18, slot)) {
            const uint8_t code = static_cast<uint8_t>(1 + slot);
            return field.empty() ? (Entity({2, code}), true) : Field(code, field, true, false);
        }
        if (Slot(name, "city", 9, slot)) {
            const uint8_t code = static_cast<uint8_t>(20 + slot);
            return field.empty() ? (Entity({2, code}), true) : Field(code, field, false, true);
        }
        if (Slot(name, "ruler", 9, slot)) {
            const uint8_t code = static_cast<uint8_t>(30 + slot);
            if (field.empty()) return Entity({2, code}), true;
            static const struct { const char* name; uint8_t code; bool entity; } Fields[] = {
                {"gold", 100, false}, {"food", 101, false}, {"officer", 102, true},
                {"fame", 103, false}, {"cities", 104, false}, {"adviser", 105, true}};
            for (const auto& f : Fields) {
                if (field != f.name) continue;
                // officer and adviser name an officer again and need a control byte after them;
                // the other fields are plain values.
                if (f.entity) return Entity({2, code, f.code}), true;
                return Put({2, code, f.code}), true;
            }
            return Fail("unknown field ." + field);
        }
        if (field.empty() && Slot(name, "result", 9, slot)) return Put({2, static_cast<uint8_t>(60 + slot)}), true;
        if (field.empty() && Slot(name, "callback", 4, slot)) return Put({2, static_cast<uint8_t>(50 + slot)}), true;
        return Fail("\"" + word + "\" is no operand");
    }
    // Operands and operators are written in the order read, without precedence, and brackets
    // cannot group them. literal keeps its value only for a single number, so a slot written as
    // 1+1 is refused by Command.
    bool Expression(long* literal = nullptr) {
        if (!Operand(literal)) return false;
        while (More() && std::string("+-*/%").find(Peek()) != std::string::npos && Peek().size() == 1) {
            // The predicate's own value would read the arithmetic on.
            if (endsInValue) return Fail("arithmetic after a predicate that ends in a value is read into that value; write the predicate last");
            Put({3, static_cast<uint8_t>(words[at++][0])});
            if (literal) *literal = -1;
            if (!Operand()) return false;
        }
        return true;
    }
    bool Comparison() {
        if (!Expression()) return false;
        static const struct { const char* op; uint8_t code; } Ops[] = {
            {"=", '='}, {"==", '='}, {"!=", '!'}, {"<", '<'}, {">", '>'}, {"<=", '{'}, {">=", '}'}};
        for (const auto& op : Ops) {
            if (Take(op.op)) {
                // Each operator becomes one byte, which is why "<=" and ">=" are written as '{'
                // and '}'.
                Put({4, op.code});
                return Expression();
            }
        }
        // A value without an operator is a condition by itself. A second operator is not taken: in
        // "1 < year < 5" the last "<" remains and Done reports it.
        return true;
    }
    bool Condition() {
        if (!Comparison()) return false;
        while (Peek() == "&" || Peek() == "|") {
            // & and | are written in the order they appear, with no rank between them.
            Put({6, static_cast<uint8_t>(words[at++][0])});
            if (!Comparison()) return false;
        }
        return true;
    }
    bool Done() { return More() ? Fail("\"" + Peek() + "\" is left over") : true; }

    bool Command(const CommandForm& form) {
        Put({1, 'F', form.k});
        int slot = -1;
        for (Arg arg : form.args) {
            if (arg == Arg::Text) {
                if (!MessageWord()) return false;
            } else {
                long literal = -1;
                if (!Expression(&literal)) return false;
                if (arg == Arg::Slot) {
                    // The slot must be known while encoding, because the path check is given its
                    // number; a computed value has none.
                    if (literal < 0 || literal > 3) return Fail(std::string("{") + form.name + "}: a scene window slot is a number 0..3");
                    slot = static_cast<int>(literal);
                }
            }
        }
        // Words left over are reported before the path check sees the command. slot is -1 for a
        // command without a window slot.
        return Done() && paths.Command(form.k, slot, *error);
    }
};

MessageScriptEncoder::MessageScriptEncoder() : state_(std::make_unique<State>()) {}
// Defined here, where State is complete, because the smart pointer needs the full type to delete
// it.
MessageScriptEncoder::~MessageScriptEncoder() = default;

void MessageScriptEncoder::NoteRawToken(size_t at) {
    state_->tokens.push_back(at);
    // Finish refuses a message that has both bare tokens and structured blocks.
    state_->raw = true;
}

void MessageScriptEncoder::NoteJump() { state_->paths.Jump(); }

// handled false means the escape is not a script one, and error is left alone. With handled true,
// the result tells success; after a failure, codes already written stay in bytes.
bool MessageScriptEncoder::Escape(const std::string& inner, Bytes& bytes, bool& handled, std::string& error) {
    State& s = *state_;
    const size_t space = inner.find(' ');
    const std::string head = inner.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : inner.substr(space + 1);
    // {if} without a condition is not taken as a block, and neither is {else} with anything after
    // it.
    const bool block = (head == "if" && !rest.empty()) || inner == "else" || inner == "endif";
    const CommandForm* command = nullptr;
    for (const CommandForm& form : Commands) {
        if (head == form.name) command = &form;
    }
    handled = block || command || head == "result" || head == "skip" || head == "let";
    if (!handled) return false;
    s.out = &bytes;
    s.error = &error;
    s.words = Tokens(rest, error);
    s.at = 0;
    // A non-empty error is read as a failure of Tokens, so error must be empty on entry.
    if (!error.empty()) return false;
    if (block) s.structured = true;
    if (inner == "else") {
        if (!s.paths.Else(error)) return false;
        // Closes the first branch, marks the else and opens the second. {if
        // flag(3)}A{else}B{endif} becomes token 4, 2 116 "%3", token 6, A, tokens 7 8 6, B, token
        // 7.
        s.Token(7);
        s.Token(8);
        s.Token(6);
        return true;
    }
    if (inner == "endif") {
        s.Token(7);
        return s.paths.EndIf(error);
    }
    if (head == "if") {
        s.Token(4);
        if (!s.Condition() || !s.Done()) return false;
        // Opens the branch only after the whole condition is written; the first token 6 after
        // token 4 is what marks the condition's end.
        s.Token(6);
        return s.paths.If(error);
    }
    if (head == "result" || head == "skip") {
        s.Put({1, static_cast<uint8_t>(head == "result" ? 'R' : 'S')});
        if (!s.Expression() || !s.Done()) return false;
        if (head == "result") return s.paths.Result(error);
        s.paths.MarkScript();
        return true;
    }
    if (head == "let") {
        int slot = 0;
        // The target is a bare slot: a field such as officer3.attr5 is refused by Slot.
        const std::string target = s.Peek();
        uint8_t code = 0;
        if (Slot(target, "officer", 18, slot)) code = static_cast<uint8_t>(1 + slot);
        else if (Slot(target, "city", 9, slot)) code = static_cast<uint8_t>(20 + slot);
        else if (Slot(target, "ruler", 9, slot)) code = static_cast<uint8_t>(30 + slot);
        else if (Slot(target, "result", 9, slot)) code = static_cast<uint8_t>(60 + slot);
        else return s.Fail("{let} sets an officer, city, ruler or result slot");
        ++s.at;
        if (!s.Take("=")) return s.Fail("{let " + target + " = VALUE}");
        // {let result2 = year + 1} gives 1 'M' 2 62, then 2 201, 3 '+' and "%1".
        s.Put({1, 'M', 2, code});
        if (!s.Expression() || !s.Done()) return false;
        s.paths.MarkScript();
        return true;
    }
    return s.Command(*command);
}

const std::vector<int>& MessageScriptEncoder::SubMessages() const { return state_->subMessages; }

bool MessageScriptEncoder::Finish(const Bytes& bytes, std::string& error) {
    State& s = *state_;
    if (s.raw && s.structured) {
        error = "a message writes its blocks either with {if CONDITION}, {else} and {endif} or with the bare tokens";
        return false;
    }
    if (s.raw) {
        s.paths.Jump();  // bare tokens: the paths are the writer's own
    } else if (!s.paths.Finish(error)) {
        return false;
    }
    for (size_t at : s.controlAfter) {
        // An offset at the very end of bytes has nothing after it and passes.
        if (at < bytes.size() && bytes[at] >= 32) {
            error = "an officer, city or ruler value must be followed by a code, not by text or a number";
            return false;
        }
    }
    for (size_t at : s.noDigitAfter) {
        if (at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9') {
            error = "a number is followed by a digit and would be read with it";
            return false;
        }
    }
    // When a block is skipped, every byte that is not a token is passed one
    // at a time: no two bytes 5 may stand together outside a token.
    size_t next = 0;
    // The message's own end token closes the bytes.
    for (size_t i = 0; i + 4 <= bytes.size(); ++i) {
        while (next < s.tokens.size() && s.tokens[next] < i) ++next;
        // A noted token is stepped over whole, so its own two bytes 5 are not reported.
        if (next < s.tokens.size() && s.tokens[next] == i) {
            i += 2;
            continue;
        }
        // Message numbers can cause this: {message 1285} writes its number as 5 5. So can a code
        // that ends in 5 right before a token, as the pair would be found one byte early.
        if (bytes[i] == 5 && bytes[i + 1] == 5) {
            error = "the codes hold two bytes 5 that a skipped block would take for a block token";
            return false;
        }
    }
    return true;
}
