/*
 * Works out the most a message can render to and holds it against the limits of the place it is
 * shown in. Measure walks the encoded bytes with a running total; a conditional block splits the
 * walk into paths that each go on to the end of the text, and called messages are measured
 * recursively and merged in. Worst folds the finished paths into one measure, which
 * CheckMessageLimits compares with a MessageShape. ParseRequiredMessages reads those shapes from
 * the required list.
 */
#include "tools/message_limits.h"

#include <algorithm>
#include <sstream>

namespace {

// Holds for every shape: CheckMessageLimits takes the smaller of this and the shape's own bytes.
constexpr int EngineOutputLimit = 254;

// The longest text each insert can write: officer names of 8 bytes, their
// readings of 10, city names of 4, numbers of 7 digits and item names of 12.
int InsertLength(MessageInsert kind) {
    switch (kind) {
    case MessageInsert::OfficerName: return 8;
    case MessageInsert::Reading: return 10;
    case MessageInsert::CityName: return 4;
    case MessageInsert::Number: return 7;
    case MessageInsert::String: return 12;
    }
    return 0;
}

// The first byte of a two-byte Shift-JIS character. The single-byte katakana lie in the gap
// between the two ranges, and Measure counts them separately.
bool IsLead(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Widens the line being written, which is the last one. There is one to widen because a
// MessageMeasure starts with a line of 0 columns.
void Add(MessageMeasure& m, int bytes, int columns) {
    m.bytes += bytes;
    m.lineColumns.back() += columns;
}

// The most bytes, lines and columns of any of the paths.
MessageMeasure Worst(const std::vector<MessageMeasure>& paths) {
    MessageMeasure worst;
    for (const MessageMeasure& p : paths) {
        worst.bytes = std::max(worst.bytes, p.bytes);
        if (p.lineColumns.size() > worst.lineColumns.size()) worst.lineColumns.resize(p.lineColumns.size(), 0);
        // Each line takes its own maximum, so the result may match no single path: lines of 10 and
        // 30 columns against one line of 20 give 20 and 30.
        for (size_t i = 0; i < p.lineColumns.size(); ++i)
            worst.lineColumns[i] = std::max(worst.lineColumns[i], p.lineColumns[i]);
    }
    return worst;
}

// A block token is the three bytes 5 5 n. The bound comes first, so any offset may be asked for.
bool TokenAt(const std::vector<uint8_t>& b, size_t i, uint8_t n) {
    return i + 2 < b.size() && b[i] == 5 && b[i + 1] == 5 && b[i + 2] == n;
}

// The end of the body opened just before 'from' (by a block token 6): the
// offset of its closing token 7, or npos when it does not close.
size_t BodyEnd(const std::vector<uint8_t>& b, size_t from) {
    int open = 1;
    for (size_t i = from; i + 2 < b.size(); ++i) {
        if (b[i] != 5 || b[i + 1] != 5) continue;
        // An inner block raises the count to 2, so its own 7 only brings it back to 1 and the next
        // 7 is the one returned.
        if (b[i + 2] == 6) ++open;
        if (b[i + 2] == 7 && --open == 0) return i;
        // Together with the loop's step this passes the whole token, so its last byte is not read
        // as the start of another.
        i += 2;
    }
    return std::string::npos;
}

// Too many paths through the blocks are measured as one text.
constexpr size_t kMostPaths = 64;

// Declared ahead because Measure and MeasureBlock call each other. m is the measure so far, by
// value so that branches cannot disturb one another; bytes i up to end are walked, and each
// finished path is appended to paths.
void Measure(const MessageCode& code, const std::map<int, MessageCode>& all, MessageMeasure m, size_t i, size_t end,
             int depth, std::vector<MessageMeasure>& paths);

// A block {if} CONDITION {open} THEN {close} [{else} {open} ELSE {close}] at
// i: each branch is a path of its own (the condition is no text), each
// going on to what follows the block. False when the tokens are not such a
// block.
bool MeasureBlock(const MessageCode& code, const std::map<int, MessageCode>& all, const MessageMeasure& m, size_t i,
                  size_t end, int depth, std::vector<MessageMeasure>& paths) {
    const std::vector<uint8_t>& b = code.bytes;
    size_t condition = i + 3;
    while (condition < end && !TokenAt(b, condition, 6)) ++condition;
    if (condition >= end) return false;
    const size_t thenStart = condition + 3, thenEnd = BodyEnd(b, thenStart);
    // A block that closes outside the range being measured is not split.
    if (thenEnd == std::string::npos || thenEnd >= end) return false;
    size_t after = thenEnd + 3, elseStart = 0, elseEnd = 0;
    // An else is recognised by token 8 and then token 6 directly after the closing 7, the order in
    // which the script encoder writes {else}.
    const bool hasElse = TokenAt(b, after, 8) && TokenAt(b, after + 3, 6);
    if (hasElse) {
        elseStart = after + 6;
        elseEnd = BodyEnd(b, elseStart);
        if (elseEnd == std::string::npos || elseEnd >= end) return false;
        after = elseEnd + 3;
    }
    // The branches are measured up to the block's end first, then each is carried through the rest
    // of the text with its own totals. Two blocks in a row, both with an else, give 2 x 2 = 4
    // paths.
    std::vector<MessageMeasure> branches;
    Measure(code, all, m, thenStart, thenEnd, depth, branches);
    // Without an else, skipping the block is the second path, and it leaves m unchanged.
    if (hasElse) Measure(code, all, m, elseStart, elseEnd, depth, branches);
    else branches.push_back(m);
    for (const MessageMeasure& branch : branches) {
        if (paths.size() >= kMostPaths) return false;
        Measure(code, all, branch, after, end, depth, paths);
    }
    return true;
}

void Measure(const MessageCode& code, const std::map<int, MessageCode>& all, MessageMeasure m, size_t i, size_t end,
             int depth, std::vector<MessageMeasure>& paths) {
    const std::vector<uint8_t>& b = code.bytes;
    auto insertAt = [&](size_t at) -> const MessageCode::Insert* {
        for (const MessageCode::Insert& insert : code.inserts) {
            if (insert.at == at) return &insert;
        }
        return nullptr;
    };
    auto silentAt = [&](size_t at) -> size_t {
        for (const auto& [start, length] : code.silent) {
            if (start == at) return length;
        }
        return 0;
    };
    while (i < end) {
        const uint8_t c = b[i];
        if (TokenAt(b, i, 4)) {
            const size_t before = paths.size();
            // The text behind the block has already been measured there, once for each branch, so
            // going on would count it again. On false the paths it added are dropped and the block
            // is walked as flat text, both branches adding to the same total.
            if (MeasureBlock(code, all, m, i, end, depth, paths)) return;
            paths.resize(before);
        }
        // Silent ranges add nothing, and they are tested before the byte codes so that their
        // contents are not counted as text.
        if (const size_t length = silentAt(i)) {
            i += length;
        } else if (c == 2) {
            const MessageCode::Insert* insert = insertAt(i);
            if (insert) {
                // The one number serves for bytes and for columns: an officer name counts as 8 of
                // each.
                Add(m, InsertLength(insert->kind), InsertLength(insert->kind));
                i += insert->length;
            } else {
                i += 2;
            }
        } else if (c == 1 && i + 1 < b.size()) {
            const uint8_t letter = b[i + 1];
            i += 2;
            if ((letter == 'C' || letter == 'J') && i + 1 < b.size()) {
                // The target is stored low byte first: 0xE8 0x03 is message 1000.
                const int target = b[i] | b[i + 1] << 8;
                i += 2;
                const auto callee = all.find(target);
                // At depth 8 a further call adds nothing, which bounds the recursion; a target
                // without a text adds nothing either.
                if (callee != all.end() && depth < 8) {
                    // The called text's longest path goes into this one.
                    std::vector<MessageMeasure> called;
                    MessageMeasure start;
                    Measure(callee->second, all, start, 0, callee->second.bytes.size(), depth + 1, called);
                    const MessageMeasure worst = Worst(called);
                    m.bytes += worst.bytes;
                    // The called text's first line continues the current one and its other lines
                    // follow. With 10 columns so far and a callee of 5 and 20, the lines become 15
                    // and 20, and the caller goes on at the end of the second.
                    m.lineColumns.back() += worst.lineColumns.front();
                    m.lineColumns.insert(m.lineColumns.end(), worst.lineColumns.begin() + 1, worst.lineColumns.end());
                }
            } else if (letter == 'F') {
                ++i;
            }
            while (i < b.size() && b[i] >= '0' && b[i] <= '9') ++i;
        } else if (c == 5) {
            i += 3;
        } else if (c == 10) {
            m.bytes += 1;
            // A newline at the very end still opens a line of 0 columns, and that line counts
            // towards the shape's limit.
            m.lineColumns.push_back(0);
            ++i;
        } else if (c == 0x1A || c == 0x1B) {
            const uint8_t letter = i + 1 < b.size() ? b[i + 1] : 0;
            // These sequences take room in the output buffer but no width on the line.
            if (letter == 'W') Add(m, 2, 0);
            if (letter == 'C') Add(m, 3, 0);  // and its colour digit
            i += letter == 'C' ? 3 : 2;
        } else if (c == 8 || c == 9) {
            Add(m, 1, 1);
            ++i;
        } else if (c < 0x20) {
            ++i;
        } else if (c >= 0xA6 && c <= 0xDF) {
            Add(m, 2, 2);
            // 0xDE and 0xDF are the Shift-JIS voicing marks and are counted into the character
            // before them: 0xB6 0xDE adds 2 bytes, not 4.
            i += (i + 1 < b.size() && (b[i + 1] == 0xDE || b[i + 1] == 0xDF)) ? 2 : 1;
        } else if (IsLead(c)) {
            Add(m, 2, 2);
            i += 2;
        } else {
            Add(m, 1, 1);
            ++i;
        }
    }
    paths.push_back(m);
}

// The conversion letters of the text's own '%' conversions, skipping the
// inserts; false when a '%' starts no conversion.
bool Conversions(const MessageCode& code, std::string& letters) {
    const std::vector<uint8_t>& b = code.bytes;
    for (size_t i = 0; i < b.size(); ++i) {
        bool inInsert = false;
        for (const MessageCode::Insert& insert : code.inserts) {
            if (i >= insert.at && i < insert.at + insert.length) inInsert = true;
        }
        for (const auto& [start, length] : code.silent) {
            if (i >= start && i < start + length) inInsert = true;
        }
        if (inInsert) continue;
        if (IsLead(b[i])) {
            // The second byte may itself lie in the lead range. Read as a lead, it would swallow
            // the byte after it, which could be a '%'.
            ++i;
            continue;
        }
        if (b[i] != '%') continue;
        size_t j = i + 1;
        if (j < b.size() && b[j] == '%') {
            i = j;
            continue;
        }
        while (j < b.size() && std::string("-+0 #=").find(static_cast<char>(b[j])) != std::string::npos) ++j;
        while (j < b.size() && ((b[j] >= '0' && b[j] <= '9') || b[j] == '*' || b[j] == '.')) ++j;
        if (j < b.size() && std::string("FNhl").find(static_cast<char>(b[j])) != std::string::npos) ++j;
        // By now flags, width and a size letter are passed: in "%-5ld" these are '-', '5' and 'l',
        // and 'd' is the letter kept. A '%' at the end of the text fails here.
        if (j >= b.size() || std::string("cdiuoxXs").find(static_cast<char>(b[j])) == std::string::npos) return false;
        letters += static_cast<char>(b[j]);
        i = j;
    }
    return true;
}

bool ParseShape(std::istringstream& words, MessageShape& shape, std::string& error) {
    std::string kind;
    words >> kind;
    if (kind == "box") {
        shape = {};
    } else if (kind == "balloon") {
        shape = {MessageShape::Balloon, 3, 31, EngineOutputLimit, ""};
    } else if (kind == "duel") {
        shape = {MessageShape::Duel, 3, 32, EngineOutputLimit, ""};
    } else if (kind == "label") {
        int n = 0;
        if (!(words >> n) || n <= 0 || n > EngineOutputLimit) {
            error = "label takes its most bytes";
            return false;
        }
        // The one number limits both columns and bytes: label 12 allows a single line of 12.
        shape = {MessageShape::Label, 1, n, n, ""};
    } else if (kind == "text") {
        int lines = 0, columns = 0;
        if (!(words >> lines >> columns) || lines <= 0 || columns <= 0) {
            error = "text takes its lines and columns";
            return false;
        }
        shape = {MessageShape::Text, lines, columns, EngineOutputLimit, ""};
    } else if (kind == "long") {
        // With 2^20 lines and columns, the byte limit is the one that decides.
        shape = {MessageShape::Long, 1 << 20, 1 << 20, EngineOutputLimit, ""};
    } else {
        error = "unknown shape: " + kind;
        return false;
    }
    std::string word;
    // Only format= may follow the shape's arguments; if it is repeated, the last one holds.
    while (words >> word) {
        if (word.rfind("format=", 0) != 0) {
            error = "unknown word: " + word;
            return false;
        }
        shape.format = word.substr(7);
    }
    return true;
}

}  // namespace

bool ParseRequiredMessages(const std::string& text, RequiredMessages& list, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string range;
        if (!(words >> range) || range[0] == '[') continue;
        const std::string where = "required list line " + std::to_string(number) + ": ";
        const size_t dash = range.find('-');
        int first = 0, last = 0;
        // stoi throws on text without a number and on one too large for int, and both get the same
        // message. "-5" is split at its first character, so its empty first half fails here.
        try {
            first = std::stoi(range.substr(0, dash));
            last = dash == std::string::npos ? first : std::stoi(range.substr(dash + 1));
        } catch (...) {
            error = where + "a line starts with a number or a range";
            return false;
        }
        // 55999 is the last number of 56 groups of 1000.
        if (first < 0 || last < first || last > 55999) {
            error = where + "bad range " + range;
            return false;
        }
        MessageShape shape;
        if (!ParseShape(words, shape, error)) {
            error = where + error;
            return false;
        }
        for (int n = first; n <= last; ++n) {
            // Each number of a range gets its own entry, so overlaps are refused too: 100-110
            // after a line for 105 fails at 105.
            if (!list.shapes.emplace(n, shape).second) {
                error = where + "message " + std::to_string(n) + " is listed twice";
                return false;
            }
        }
    }
    return true;
}

MessageMeasure MeasureMessage(const MessageCode& code, const std::map<int, MessageCode>& all) {
    std::vector<MessageMeasure> paths;
    Measure(code, all, MessageMeasure{}, 0, code.bytes.size(), 0, paths);
    return Worst(paths);
}

// Bytes, lines, columns and conversions are checked in that order, and the first limit broken is
// reported. The reason does not name the message; the caller puts the number in front.
bool CheckMessageLimits(const MessageCode& code, const MessageShape& shape, const std::map<int, MessageCode>& all,
                        std::string& error) {
    const MessageMeasure m = MeasureMessage(code, all);
    if (m.bytes > std::min(shape.bytes, EngineOutputLimit)) {
        error = "renders to as many as " + std::to_string(m.bytes) + " bytes, more than " +
                std::to_string(std::min(shape.bytes, EngineOutputLimit));
        return false;
    }
    if (static_cast<int>(m.lineColumns.size()) > shape.lines) {
        error = "has " + std::to_string(m.lineColumns.size()) + " lines, more than " + std::to_string(shape.lines);
        return false;
    }
    for (size_t i = 0; i < m.lineColumns.size(); ++i) {
        if (m.lineColumns[i] > shape.columns) {
            error = "line " + std::to_string(i + 1) + " is as wide as " + std::to_string(m.lineColumns[i]) +
                    " columns, more than " + std::to_string(shape.columns);
            return false;
        }
    }
    std::string letters;
    if (!Conversions(code, letters)) {
        error = "holds a '%' that starts no conversion";
        return false;
    }
    // Number and order must both match: "ds" does not satisfy "sd", and an empty format refuses
    // any conversion.
    if (letters != shape.format) {
        error = "has the conversions \"" + letters + "\" where \"" + shape.format + "\" are wanted";
        return false;
    }
    return true;
}
