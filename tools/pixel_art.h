// Text pixel art: the small pictures of the data set are written as text,
// one character a pixel, so that a change to a picture reads as a diff.
//
// A sheet holds a legend and any number of pictures:
//
//   colour . 0        a character and the palette colour (0..15) it stands for
//   picture NAME W H  then H lines of W characters
//
// '#' at the start of a line begins a comment; blank lines are skipped
// outside pictures. Every character of a picture must be in the legend.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Pixels 0..15, rows top to bottom.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;

    Picture() = default;
    Picture(int w, int h, uint8_t fill = 0) : width(w), height(h), pixels(static_cast<size_t>(w * h), fill) {}
    uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
    void Set(int x, int y, uint8_t c) {
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<size_t>(y * width + x)] = c;
    }
};

using PictureSheet = std::map<std::string, Picture>;

// Adds the pictures of one sheet's text to 'sheet'; false, with the reason
// (and the line) in error, when the text is malformed or a name repeats.
bool ParsePixelArt(const std::string& text, const std::string& sourceName, PictureSheet& sheet, std::string& error);

// Copies src into dst at (x, y); pixels of colour 'transparent' (or none when
// it is negative) leave dst as it is. Pixels outside dst are dropped.
void PastePicture(Picture& dst, const Picture& src, int x, int y, int transparent = -1);
