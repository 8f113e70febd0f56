// The fixed places of the interface pictures that the game reads from
// GraphMem (BTNGRP at 0, GRAPH after it) and from the number pad's file CALC:
// every offset the program draws from, with the picture's size and form.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class PictureForm { Planar4, Mask };

struct RequiredPicture {
    uint32_t offset;  // in GraphMem, or in CALC
    int width, height;
    PictureForm form;
};

struct InterfaceFile {
    const char* name;
    uint32_t base;  // where the file lies in its memory block
    uint32_t size;
    uint32_t layoutEnd;  // where the files that share its layout end
    std::vector<RequiredPicture> pictures;
};

// BTNGRP.Q7, GRAPH.Q7 and CALC.Q7, or null for another name.
const InterfaceFile* FindInterfaceFile(const std::string& name);

// Bytes the picture takes: 4-plane pictures w rounded up to 8 by h / 2, masks
// w / 8 by h.
size_t RequiredPictureBytes(int width, int height, PictureForm form);
