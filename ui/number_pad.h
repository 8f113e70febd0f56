// The number pad: one resident window with a keypad picture, seventeen
// picture buttons, a slider and a five-digit display, through which the
// player enters a number between a minimum and a maximum.
//
// Declared here:
//   NumberPadWindow (Build, RemoveButtons, Start, DrawBar, DrawValue, Close,
//                    PaintContents, OnLeftClick, OnRightClick, OnKey, OnEvent,
//                    DestroyAndFree),
//   ResidentNumberPad, InputNumber, NumberPadFileSize, kNumberPadW, kNumberPadH
//
// The pad's pictures ("A:CALC.Q7") are read into GraphMem over the button
// pictures while the pad is open, and what they covered is put back when
// it closes: nothing that draws from GraphMem may run while the pad is
// open. Only clicks on the pad count; digits, Backspace, Enter and Esc work
// as its buttons do.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/game_window.h"
#include "ui/number_pad_rules.h"

class PictureButton;

constexpr int kNumberPadW = 192;
constexpr int kNumberPadH = 176;
constexpr uint32_t NumberPadFileSize = 28096;
// Where the pad's pictures lie in CALC (and so in GraphMem).
constexpr uint32_t kPadPictureOffset = 0;
constexpr uint32_t kPadKeyPicturesOffset = 16896;  // 513..527: normal, pressed, 320 bytes each
constexpr uint32_t kPadOkPicturesOffset = 26496;   // 257, 258: normal, pressed, 400 bytes each

class NumberPadWindow : public GameWindow {
public:
    NumberPadWindow() = default;
    ~NumberPadWindow() override;

    // The pad centred on the screen and its 17 buttons; made on the first
    // use when the start-up has not made them.
    void Build();
    void RemoveButtons();
    // Reads the pad's pictures, sets the limits and the start (0xFFFF: 0),
    // opens the pad and prints the maximum and the caption.
    void Start(uint32_t minimum, uint32_t maximum, const char* caption, uint32_t start, bool cancelAllowed);
    void DrawBar(int p);
    void DrawValue();

    int Close() override;
    void PaintContents() override;
    int OnLeftClick(PanelEvent& event) override;
    int OnRightClick(PanelEvent& event) override;
    int OnKey(PanelEvent& event) override;
    void OnEvent(PanelEvent& event) override;
    void DestroyAndFree(int flags) override;

    PictureButton* ok = nullptr;
    PictureButton* cancel = nullptr;
    PictureButton* digits[9] = {};
    PictureButton* others[6] = {};
    NumberPadState pad;

private:
    // Redraws what the last change touched and ends the loop on an answer.
    void Apply(PadOutcome outcome);
    std::vector<uint8_t> coveredPictures_;
};

NumberPadWindow& ResidentNumberPad();

// The number between minimum and maximum the player enters, starting from
// start (0xFFFF: 0); kNumberPadCancelled (0xFFFF) when cancelled; maximum
// at once when minimum >= maximum. The limits are held at 0xFFFE, so an
// entered number is never 0xFFFF.
uint32_t InputNumber(uint32_t minimum, uint32_t maximum, const char* caption, uint32_t start, bool cancelAllowed);
