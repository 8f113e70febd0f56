// The look every drawn button shares, as free functions for the buttons and
// for code that draws button-like rows without controls: the bevelled box
// filled with a colour or a two-colour pattern, the centred label, the
// button pictures and their greyed copies; and what the buttons' clicks
// share.
//
// Declared here:
//   DrawLabelBox, DrawBevelBox, DrawCentredLabel, DrawButtonPicture,
//   ButtonColour, FillButtonBox, FillCheckerboard, DrawButtonBevel, GreyButtonPicture, IsButtonCovered,
//   LatchingClick, TakeAccessKey, kGreyMasks
//
// They draw with the current drawing origin and clip: the caller has
// selected a canvas or a panel.
#pragma once

#include <cstdint>

class PushButton;
struct PanelEvent;

// Colour words: the low byte is the colour in the normal state; a nonzero
// high byte the colour while pressed. A box colour with bit 7 set is a
// two-colour checkerboard pattern, number c & 15.
int ButtonColour(int colourWord, int pressed);
// Fills x1, y1 .. x2, y2 (inclusive) as a button's box and outlines it in
// black.
void FillButtonBox(int x1, int y1, int x2, int y2, int colourWord, int pressed);
// Fills x1, y1 .. x2, y2 with a checkerboard whose first row starts with the
// first colour and the second with the second.
void FillCheckerboard(int x1, int y1, int x2, int y2, int first, int second);
// The lines inside a box's outline: white along the top and left and black
// along the bottom and right when raised, black top and left when pressed.
void DrawButtonBevel(int x1, int y1, int x2, int y2, int pressed);
// The box with white lines inside its top and left edges and black ones
// inside its bottom and right when raised; black top and left when pressed.
void DrawBevelBox(int x1, int y1, int x2, int y2, int colourWord, int pressed);
// The text (8 pixels a byte) centred in the box, moved one pixel right and
// down when pressed, transparent, through the base text console; nothing
// when it is null, empty or wider than w.
void DrawCentredLabel(int x, int y, int w, int h, const char* text, int pressed, int colourWord);
void DrawLabelBox(int x, int y, int w, int h, const char* text, int boxColourWord, int pressed, int labelColourWord);
// A 4-plane picture, its width rounded up to 8; colour 0 leaves the screen
// alone when transparent.
void DrawButtonPicture(int x, int y, int w, int h, const uint8_t* picture, bool transparent);

// Greying keeps alternate pixels of alternate rows; the others turn grey.
constexpr uint8_t kGreyMasks[2] = {0xAA, 0x55};
// Greys a w x h 4-plane picture in place: the pixels under the mask's 0
// bits become colour 8. With cutToWidth the pixels beyond the picture's own
// width in its last 8-pixel group keep colour 0, so that a transparent
// picture stays transparent there.
void GreyButtonPicture(uint8_t* picture, int w, int h, bool cutToWidth);

// Whether another open panel covers the button at the event's point.
bool IsButtonCovered(const PushButton& button, const PanelEvent& event);
// The click of a button that stays on: nothing (0) when the click is off
// the button or the button is on already, disabled, hidden or covered.
// Otherwise, while the left button is held, the on bit follows the pointer;
// released on the button, it stays on and the id goes into the event (1).
int LatchingClick(PushButton& button, PanelEvent& event, int enabled);
// A key event for the button's access key (0 none) acts as a click released
// on it: the event becomes a left click with the button's id (1). A toggle
// turns on and is redrawn; an on toggle, a disabled or a hidden button
// takes no key (0).
int TakeAccessKey(PushButton& button, PanelEvent& event, int accessKey, int enabled, bool latching);
