// Two small list windows: a ruler's targets of one end condition (its
// target officers, cities and items, paged by twenty, the formations its
// ruler officer knows, or his fame), and an officer's battle record with
// his rank among all officers.
//
// Declared here:
//   TargetListWindow, TargetItems, ShowTargetList, TargetListSize,
//   BattleRecordWindow, ShowOfficerBattleRecord
#pragma once

#include <cstdint>

#include "baselib/geometry.h"
#include "data/item_table.h"
#include "screens/info_window.h"
#include "ui/picture_button.h"
#include "ui/text_button.h"

// The ruler's existing target items in item order, ended by 255.
extern uint32_t TargetItems[kItemCount + 1];

// The window's width and height for the kind.
Point TargetListSize(int kind);

class TargetListWindow : public InfoWindow {
public:
    ~TargetListWindow() override { TargetListWindow::Close(); }

    void Create(int ruler, int kind);
    int Close() override;
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;
    void DrawItemPage();
    // The page count less one.
    int LastPage() const;

    int ruler = 255;
    int listKind = 0;
    int page = 0;
    bool paged = false;
    TextButton closeButton;
    IconPictureButton previousButton, nextButton;
};

void ShowTargetList(int ruler, int kind);

class BattleRecordWindow : public InfoWindow {
public:
    static constexpr int kWidth = 304;
    static constexpr int kHeight = 144;
    ~BattleRecordWindow() override { BattleRecordWindow::Close(); }

    // False when no officer is in play to rank him among.
    bool Create(int officer);
    int Close() override;
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;

    int officer = 0xFFFF;
    // Sorties, wins, losses, captures, times captured, castles taken.
    int ranks[6] = {};
    TextButton closeButton;
};

void ShowOfficerBattleRecord(int officer);
