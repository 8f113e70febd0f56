// The name pad: the whole-screen window in which a name is spelt with the
// mouse (or typed), character by character: an officer's name of four
// full-width characters found by their reading group, his reading of ten
// half-width kana, or an item's name of six full-width characters. It works
// on the shared NameEntryBuffer (editors/registry_state.h).
//
// Declared here:
//   NamePadMode, ReadingGroupTable, ReadingGroup, PadKanaTable, NamePad,
//   EnterOfficerName, EnterOfficerReading, EnterItemName, NextSjisCode,
//   ReadingGroupCount, kReadingGroups, kPadCodes, kPadCells, kNoGroup,
//   GameScreenOrigin
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ui/game_window.h"
#include "ui/picture_button.h"
#include "ui/text_button.h"

enum NamePadMode : int { PadOfficerName = 0, PadOfficerReading = 1, PadItemName = 2 };

constexpr int kReadingGroups = 50;
constexpr int kPadCodes = 6760;
constexpr int kPadCells = 130;
constexpr int kNoGroup = 0xFFFF;
constexpr int kHiraganaGroup = 38;

// A reading group: its button label and its run of consecutive codes.
struct ReadingGroup {
    const char* label;
    uint16_t first;
    uint16_t count;
};
extern const std::array<ReadingGroup, kReadingGroups> ReadingGroupTable;
// The sixty half-width kana of the reading pad, in grid order.
extern const uint8_t PadKanaTable[60];

// The code after c in Shift-JIS order (0x7E -> 0x80, 0xFC -> the next lead
// byte's 0x40, 0x9FFC -> 0xE040).
uint16_t NextSjisCode(uint16_t code);
int ReadingGroupCount(int group);

// The top-left corner of the 640 x 400 game screen on the screen.
Point GameScreenOrigin();

class NamePad : public GameWindow {
public:
    ~NamePad() override;
    void Start(int mode);
    int Close() override;
    int OnRightClick(PanelEvent& event) override;
    int OnKey(PanelEvent& event) override;
    void OnEvent(PanelEvent& event) override;
    void OnTick(PanelEvent& event) override;
    void PaintContents() override;

    // What a click on grid cell i does (column + 10 x row).
    void TakeCell(int cell);
    void TakeCode(uint16_t code);
    void DeleteLast();
    void StepPage(int step);
    void SelectGroup(int group);
    void Confirm();
    void Cancel();
    int Cursor() const;
    int PageCount() const;

    int mode = PadOfficerName;
    int maximum = 4;
    int group = kHiraganaGroup;
    int page = 0;
    int hovered = 0xFFFF;
    int hoverDrawn = 0xFFFF;
    bool hoverEnabled = false;
    // All the codes, group after group, and where each group begins.
    std::vector<uint16_t> codes;
    int groupStart[kReadingGroups + 1] = {};

private:
    void DrawGrid();
    // A full-width character from its code, thickened; codes outside the
    // character set (and 0) as the full-width space.
    void DrawCode(int x, int y, uint16_t code, int colour);
    void DrawGroupButtons(int pressedGroup);
    void DrawText();
    void DrawHover(int cell, int colour);
    int CellAtPointer() const;
    int GroupAtPointer() const;
    void RunGroupPress();

    // The interface pictures hold no icon for deleting: a labelled button.
    TextButton delete_;
    IconPictureButton previous_, next_;
    PictureButton ok_, cancel_;
    uint8_t leadByte_ = 0;
};

// The pad in mode 0, 1 or 2: 1 confirmed, 0 cancelled.
int EnterOfficerName();
int EnterOfficerReading();
int EnterItemName();
