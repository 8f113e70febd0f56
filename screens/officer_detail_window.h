// The officer detail window: everything about one officer (face, reading
// and name, standing, force, abilities, soldiers, loyalty, post, vigour,
// tactics, formations, fame and experience bars), with buttons for his
// items, his biography and his battle record. Mode 0 is plain information;
// modes 1-4 decide over a captured officer (recruit, release, execute);
// modes 5 and 6 show a unit in a field battle (6: an enemy's, whose tactics
// stay hidden).
//
// Declared here:
//   OfficerDetailMode, OfficerDetailWindow, ShowOfficerDetail
#pragma once

#include <memory>
#include <vector>

#include "screens/info_window.h"
#include "ui/picture_button.h"
#include "ui/text_button.h"

enum OfficerDetailMode : int {
    OfficerDetailInfo = 0,
    OfficerDetailCaptive = 1,         // recruit, release, execute
    OfficerDetailCaptiveNoRecruit = 2, // release, execute
    OfficerDetailCaptiveExecute = 3,   // execute only
    OfficerDetailCaptiveNoRelease = 4, // recruit, execute
    OfficerDetailOwnUnit = 5,
    OfficerDetailEnemyUnit = 6,
};

class OfficerDetailWindow : public InfoWindow {
public:
    // Closed first, so that no child outlives the window in the panel tree.
    ~OfficerDetailWindow() override { OfficerDetailWindow::Close(); }
    static constexpr int kWidth = 264;
    static constexpr int kHeight = 300;
    static constexpr int kDecisionHeight = 348;

    // Places, creates and opens the window; in modes 1-4 the caller's wait
    // gives 0 (recruit), 1 (release) or 2 (execute) and may be repeated.
    void Create(int officer, int mode);
    int Close() override;
    int OnLeftClick(PanelEvent& event) override;
    int OnRightClick(PanelEvent& event) override;
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;

    bool IsDecisionMode() const { return mode >= 1 && mode <= 4; }
    bool IsBattleMode() const { return mode >= 5; }

    int officer = 0xFFFF;
    int mode = OfficerDetailInfo;
    bool hasCloseButton = false;
    IconPictureButton recordButton, itemsButton, biographyButton;
    TextButton closeButton;
    bool itemsMade = false, biographyMade = false;
    std::vector<std::unique_ptr<TextButton>> decisions;

private:
    void DrawTactics();
    void DrawFormations();
    void DrawBar(int y, int value, int divisor);
    void ShowItems();
};

// Mode 0 for an officer; nothing for 0xFFFF. Returns when it closes.
void ShowOfficerDetail(int officer);
