/*
 * Reads sheet text line by line: legend lines fill a local map, and a picture line makes the loop
 * consume that picture's rows at once, turning characters into colours through the map. A legend
 * character must therefore come before the first picture that uses it, and a later line for the
 * same character changes only the pictures after it. PastePicture works apart from this, on
 * pictures already in memory.
 */
#include "tools/pixel_art.h"

#include <sstream>

namespace {

// Lets text with CR LF line ends parse: the CR that getline leaves would otherwise count as an
// extra character in a picture row.
std::string TrimRight(std::string line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    return line;
}

}  // namespace

bool ParsePixelArt(const std::string& text, const std::string& sourceName, PictureSheet& sheet, std::string& error) {
    std::istringstream in(text);
    std::map<char, uint8_t> legend;
    std::string line;
    int lineNumber = 0;
    auto fail = [&](const std::string& why) {
        error = sourceName + ":" + std::to_string(lineNumber) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        line = TrimRight(line);
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "colour") {
            std::string symbol;
            int colour = -1;
            if (!(words >> symbol >> colour) || symbol.size() != 1 || colour < 0 || colour > 15)
                return fail("a legend line is: colour CHARACTER 0..15");
            legend[symbol[0]] = static_cast<uint8_t>(colour);
            continue;
        }
        if (word != "picture") return fail("expected 'colour' or 'picture': " + line);
        std::string name;
        int w = 0, h = 0;
        if (!(words >> name >> w >> h) || w <= 0 || h <= 0 || w > 1024 || h > 1024)
            return fail("a picture line is: picture NAME WIDTH HEIGHT");
        if (sheet.count(name)) return fail("picture " + name + " is given twice");
        Picture picture(w, h);
        for (int y = 0; y < h; ++y) {
            // Counted before the read, so that an early end is reported at the line where the
            // missing row should be.
            ++lineNumber;
            if (!std::getline(in, line)) return fail("picture " + name + " ends early");
            line = TrimRight(line);
            if (static_cast<int>(line.size()) != w)
                return fail("picture " + name + ": a row of " + std::to_string(line.size()) + " characters, not " +
                            std::to_string(w));
            for (int x = 0; x < w; ++x) {
                auto found = legend.find(line[static_cast<size_t>(x)]);
                if (found == legend.end()) return fail(std::string("no colour for '") + line[static_cast<size_t>(x)] + "'");
                picture.Set(x, y, found->second);
            }
        }
        // A picture enters the sheet only when all its rows are good, but pictures added before a
        // later error stay there.
        sheet.emplace(name, std::move(picture));
    }
    return true;
}

void PastePicture(Picture& dst, const Picture& src, int x, int y, int transparent) {
    for (int sy = 0; sy < src.height; ++sy)
        for (int sx = 0; sx < src.width; ++sx) {
            const uint8_t c = src.At(sx, sy);
            // A negative 'transparent' has to be tested first, since no colour may then be
            // skipped.
            if (transparent >= 0 && c == transparent) continue;
            dst.Set(x + sx, y + sy, c);
        }
}
