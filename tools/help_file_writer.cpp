/*
 * Turns the text source of the help into its binary file. BuildHelpFile joins the sources,
 * ParseHelpSource checks them and gathers topics in Shift-JIS, and WriteHelpFile lays out a count,
 * a table of fixed records and then the strings they point to. The length and count limits are
 * checked only in the parser, so WriteHelpFile relies on its topics having passed through it.
 */
#include "tools/help_file_writer.h"

#include <set>
#include <sstream>

#include "tools/glyph_text.h"

namespace {

// Stores v low byte first, over bytes that must already exist.
void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

size_t Append(std::vector<uint8_t>& out, const std::string& text) {
    const size_t at = out.size();
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
    return at;
}

}  // namespace

std::vector<uint8_t> WriteHelpFile(const std::vector<HelpTopic>& topics) {
    // Two bytes of count, then 12 a topic: context, title offset and text offset, both counted
    // from the file's start. With one topic the title begins at byte 14.
    std::vector<uint8_t> out(2 + 12 * topics.size(), 0);
    out[0] = static_cast<uint8_t>(topics.size());
    out[1] = static_cast<uint8_t>(topics.size() >> 8);
    for (size_t i = 0; i < topics.size(); ++i) {
        Put32(out, 2 + 12 * i, topics[i].context);
        // Append runs before Put32 writes, so the record gets the place where the string landed.
        Put32(out, 2 + 12 * i + 4, static_cast<uint32_t>(Append(out, topics[i].title)));
        Put32(out, 2 + 12 * i + 8, static_cast<uint32_t>(Append(out, topics[i].text)));
    }
    return out;
}

bool ParseHelpSource(const std::string& text, std::vector<HelpTopic>& topics, std::string& error) {
    topics.clear();
    std::set<uint32_t> contexts;
    std::vector<int> lines;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string where = "line " + std::to_string(number) + ": ";
        // Skipped lines still count in 'number'. Since empty lines vanish here, a lone '.' stands
        // for one in the text.
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("topic ", 0) == 0) {
            std::istringstream words(line.substr(6));
            long long context = -1;
            std::string title;
            if (!(words >> context >> title) || context < 0 || context > 0xFFFFFF) {
                error = where + "a topic line is: topic CONTEXT TITLE";
                return false;
            }
            if (!contexts.insert(static_cast<uint32_t>(context)).second) {
                error = where + "context " + std::to_string(context) + " has a topic already";
                return false;
            }
            HelpTopic topic;
            topic.context = static_cast<uint32_t>(context);
            if (!ToSjis(title, topic.title) || topic.title.size() > static_cast<size_t>(kHelpTitleBytes)) {
                error = where + "the title is not Shift-JIS or longer than " + std::to_string(kHelpTitleBytes) + " bytes";
                return false;
            }
            topics.push_back(topic);
            // Grows in step with 'topics', so its last entry counts the current topic's lines.
            lines.push_back(0);
            continue;
        }
        if (topics.empty()) {
            error = where + "text before the first topic";
            return false;
        }
        std::string sjis;
        if (!ToSjis(line == "." ? "" : line, sjis) || sjis.size() > static_cast<size_t>(kHelpLineBytes)) {
            error = where + "the line is not Shift-JIS or longer than " + std::to_string(kHelpLineBytes) + " bytes";
            return false;
        }
        if (++lines.back() > kHelpTopicLines) {
            error = where + "a topic has more than " + std::to_string(kHelpTopicLines) + " lines";
            return false;
        }
        std::string& body = topics.back().text;
        // The line count matters when a topic opens with '.': the body is still empty at the
        // second line, yet needs its newline, so '.' and 'abc' give a newline and then abc.
        if (!body.empty() || lines.back() > 1) body += '\n';
        body += sjis;
    }
    if (topics.empty() || topics.size() > static_cast<size_t>(kMaxHelpTopics)) {
        error = "the help has no topics or more than " + std::to_string(kMaxHelpTopics);
        return false;
    }
    return true;
}

bool BuildHelpFile(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    std::string text;
    for (const auto& source : input.sources) text.append(source.begin(), source.end());
    std::vector<HelpTopic> topics;
    if (!ParseHelpSource(text, topics, error)) return false;
    file = WriteHelpFile(topics);
    return true;
}
