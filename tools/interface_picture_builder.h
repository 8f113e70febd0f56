// The interface picture files BTNGRP, GRAPH and CALC: pictures placed at
// fixed offsets by a layout, each made of pixel-art pieces and labels drawn
// with the game's glyphs.
//
// The sources are pixel-art sheets (tools/pixel_art.h) and one layout file
// (its name ends in "layout.txt"), whose lines are
//
//   OFFSET NAME WIDTH HEIGHT PART...
//
// with the offset in the file's memory block (GraphMem for BTNGRP and GRAPH,
// which share one layout; each takes the lines of its own range), and parts
//   art=PIECE[@X,Y]        a picture of the sheets, pasted (colour 0 clear)
//   label=TEXT[@X,Y][:C]   text in colour C (default 8), centred unless placed
//   narrow=TEXT[@X,Y][:C]  the same with the glyphs squeezed to 13 pixels and
//                          1 apart, for two characters inside a 32-wide frame
//   mask                   the picture is stored as a one-bit mask
// Every picture the game draws from must be given at its size, none may
// overlap another, and all must lie inside the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/data_kinds.h"

bool BuildInterfacePictures(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
