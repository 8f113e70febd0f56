// The standard pictures of the scroll parts: the four arrows, normal and
// pressed, and the size grip, each 16 x 16 in four planes (colour c shown at
// palette entry 16 + c). Windows give them to their bars and grips.
//
// Declared here:
//   ScrollArrowPictures, ArrowDirection, StandardArrowPictures, SizeGripPicture
#pragma once

#include <cstdint>

enum ArrowDirection : int { ArrowUp = 0, ArrowDown = 1, ArrowLeft = 2, ArrowRight = 3 };

struct ScrollArrowPictures {
    const uint8_t* normal;
    const uint8_t* pressed;
};
ScrollArrowPictures StandardArrowPictures(ArrowDirection direction);
const uint8_t* SizeGripPicture();
