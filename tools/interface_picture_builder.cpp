/*
 * Builds one interface picture file from pixel art and layout text. The art is gathered in a sheet
 * by name, then each layout line is painted into a picture of its own, which is kept if its offset
 * falls in the wanted file. The kept pictures are compared with the list the file's shape
 * requires, sorted by offset and copied into place. The glyph font must be open before the layout
 * lines are parsed, since their labels are drawn at once.
 */
#include "tools/interface_picture_builder.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "tools/glyph_text.h"
#include "tools/interface_picture_layout.h"
#include "tools/picture_preview.h"
#include "tools/planar_writer.h"

namespace {

// The offset is in the layout's own numbering, which runs across several files; the file's base is
// taken off only when the bytes are copied.
struct LaidPicture {
    uint32_t offset = 0;
    std::string name;
    Picture picture;
    bool mask = false;
};

// "@X,Y" and ":C" suffixes of a part's value.
void SplitPlacement(std::string& value, int& x, int& y, bool& placed, int& colour) {
    // The colour is cut off first because it stands last: "Go@12,4:9" gives colour 9, then x 12, y
    // 4 and the value "Go". A colon counts only when nothing but digits follows it, so other
    // colons stay in a label's text.
    const size_t colon = value.rfind(':');
    if (colon != std::string::npos && colon + 1 < value.size() &&
        value.find_first_not_of("0123456789", colon + 1) == std::string::npos) {
        colour = std::stoi(value.substr(colon + 1));
        value.resize(colon);
    }
    const size_t at = value.rfind('@');
    // An @ with no comma after it stays part of the value. Coordinates that are not numbers make
    // stoi throw, which the caller turns into an error.
    if (at != std::string::npos) {
        const std::string where = value.substr(at + 1);
        const size_t comma = where.find(',');
        if (comma != std::string::npos) {
            x = std::stoi(where.substr(0, comma));
            y = std::stoi(where.substr(comma + 1));
            placed = true;
            value.resize(at);
        }
    }
}

// Paints the parts in the order of the line, so a later one covers an earlier one. On failure the
// picture may be half painted and must not be used.
bool ParseLayoutLine(const std::string& line, const PictureSheet& sheet, LaidPicture& laid, std::string& error) {
    std::istringstream words(line);
    long long offset = -1;
    int w = 0, h = 0;
    if (!(words >> offset >> laid.name >> w >> h) || offset < 0 || w <= 0 || h <= 0 || w > 640 || h > 480) {
        error = "a layout line is: OFFSET NAME WIDTH HEIGHT PART...";
        return false;
    }
    laid.offset = static_cast<uint32_t>(offset);
    laid.picture = Picture(w, h);
    std::string part;
    // Parts are split at white space, so a label cannot hold an ordinary space.
    while (words >> part) {
        if (part == "mask") {
            laid.mask = true;
            continue;
        }
        const size_t equals = part.find('=');
        if (equals == std::string::npos) {
            error = "unknown part " + part;
            return false;
        }
        const std::string key = part.substr(0, equals);
        std::string value = part.substr(equals + 1);
        int x = 0, y = 0, colour = 8;
        bool placed = false;
        try {
            SplitPlacement(value, x, y, placed, colour);
        } catch (const std::exception&) {
            error = "bad placement in " + part;
            return false;
        }
        if (key == "art") {
            const auto found = sheet.find(value);
            if (found == sheet.end()) {
                error = "no picture called " + value;
                return false;
            }
            PastePicture(laid.picture, found->second, x, y, placed ? 0 : -1);
        } else if (key == "label" || key == "narrow") {
            std::string sjis;
            if (!ToSjis(value, sjis)) {
                error = "the label " + value + " has a character outside Shift-JIS";
                return false;
            }
            const bool narrow = key == "narrow";
            const int width = narrow ? NarrowGlyphTextWidth(sjis) : GlyphTextWidth(sjis);
            if (!placed) {
                // Without a placement the label is centred, its glyphs being 16 high: a text 32
                // wide in a 40 x 24 picture starts at (4, 4). One that is too wide or too high is
                // caught by the check below.
                x = (w - width) / 2;
                y = (h - 16) / 2;
            }
            if (x < 0 || y < 0 || x + width > w || y + 16 > h) {
                error = "the label " + value + " does not fit " + laid.name;
                return false;
            }
            // The mask keeps the colour within the sixteen of four planes; 17 would draw as 1.
            if (narrow)
                DrawNarrowGlyphText(laid.picture, sjis, x, y, colour & 15);
            else
                DrawGlyphText(laid.picture, sjis, x, y, colour & 15);
        } else {
            error = "unknown part " + key;
            return false;
        }
    }
    return true;
}

}  // namespace

bool BuildInterfacePictures(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    const InterfaceFile* shape = FindInterfaceFile(input.outputName);
    if (!shape) {
        error = "no interface picture file is called " + input.outputName;
        return false;
    }
    PictureSheet sheet;
    std::string layoutText;
    for (size_t i = 0; i < input.sources.size(); ++i) {
        const std::string text(input.sources[i].begin(), input.sources[i].end());
        const std::string name = input.sourcePaths[i].filename().string();
        // Layout texts are joined, with a line break between them so that the last line of one
        // cannot run into the next. All sources are read before any layout line is parsed, so
        // their order does not decide whether a picture is found.
        if (name.size() >= 10 && name.compare(name.size() - 10, 10, "layout.txt") == 0)
            layoutText += text + "\n";
        else if (!ParsePixelArt(text, name, sheet, error))
            return false;
    }
    if (!OpenToolGlyphs()) {
        error = "the glyph font cannot be opened for the labels";
        return false;
    }
    std::vector<LaidPicture> laid;
    std::istringstream lines(layoutText);
    std::string line;
    while (std::getline(lines, line)) {
        // The comment is cut before parsing, so a # inside a label would end the line as well.
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        LaidPicture picture;
        if (!ParseLayoutLine(line, sheet, picture, error)) {
            error = "layout: " + error + " (" + line + ")";
            return false;
        }
        // An offset past the whole layout is an error, but one that belongs to another file is
        // merely dropped below. Its line has been parsed in full by then, so a mistake in it stops
        // this file's build too.
        if (picture.offset >= shape->layoutEnd) {
            error = "layout: " + picture.name + " at " + std::to_string(picture.offset) + " lies past every file";
            return false;
        }
        if (picture.offset >= shape->base && picture.offset < shape->base + shape->size)
            laid.push_back(std::move(picture));
    }
    // Every picture the game draws from, exactly at its size and form.
    for (const RequiredPicture& need : shape->pictures) {
        const auto found = std::find_if(laid.begin(), laid.end(), [&](const LaidPicture& p) { return p.offset == need.offset; });
        if (found == laid.end() || found->picture.width != need.width || found->picture.height != need.height ||
            found->mask != (need.form == PictureForm::Mask)) {
            error = input.outputName + ": offset " + std::to_string(need.offset) + " needs a " + std::to_string(need.width) +
                    " x " + std::to_string(need.height) + (need.form == PictureForm::Mask ? " mask" : " picture");
            return false;
        }
    }
    // The overlap check below looks only at the end of the picture before, so it needs ascending
    // offsets. Two pictures at the same offset fail there as well.
    std::sort(laid.begin(), laid.end(), [](const LaidPicture& a, const LaidPicture& b) { return a.offset < b.offset; });
    // Bytes that no picture covers stay zero.
    file.assign(shape->size, 0);
    uint32_t end = shape->base;
    for (const LaidPicture& p : laid) {
        // A mask takes one bit a pixel and a picture four: 16 x 16 pixels are 32 bytes or 128.
        const std::vector<uint8_t> bytes = p.mask ? ToMask(p.picture) : ToPlanar(p.picture, 4);
        if (p.offset < end) {
            error = input.outputName + ": " + p.name + " at " + std::to_string(p.offset) + " overlaps the picture before it";
            return false;
        }
        if (p.offset + bytes.size() > shape->base + shape->size) {
            error = input.outputName + ": " + p.name + " runs past the end of the file";
            return false;
        }
        // With a base of 1000, a picture at offset 1200 goes to byte 200 of the file.
        std::copy(bytes.begin(), bytes.end(), file.begin() + (p.offset - shape->base));
        end = p.offset + static_cast<uint32_t>(bytes.size());
    }
    std::vector<Picture> shown;
    for (const LaidPicture& p : laid) {
        Picture s = p.picture;
        // Only the preview's copy is recoloured, to make the mask's set and unset pixels easy to
        // tell apart; the file already has its bytes.
        if (p.mask)
            for (uint8_t& c : s.pixels) c = c ? 15 : 8;
        shown.push_back(s);
    }
    std::vector<const Picture*> all;
    for (const Picture& p : shown) all.push_back(&p);
    const std::string stem = input.outputName.substr(0, input.outputName.find('.'));
    // A file with no pictures gets no preview and still succeeds.
    if (!all.empty() && !WritePreviewFlow(input.previewFolder / (stem + ".png"), all, 600, 2)) {
        error = "cannot write the preview of " + input.outputName;
        return false;
    }
    return true;
}
