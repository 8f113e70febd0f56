// The command submenu bar: a one-row window of picture buttons, one per
// command of a group, that a group button of the command panel opens. A
// press on a button closes the bar and ends the player's wait with the
// command code 256 + 16 x group + item; a group without a submenu gives its
// item 0 at once. The bar remembers where the player last dragged it.
//
// Declared here:
//   CommandSubmenu, ResidentCommandSubmenu, OpenCommandGroup, SubmenuPosition,
//   SubmenuButtonCounts, SubmenuHelpContexts, SubmenuPictures, CommandGroup,
//   kCommandGroupCount, kCommandCodeBase
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "baselib/geometry.h"
#include "ui/game_window.h"
#include "ui/picture_button.h"

// The 13 command groups in the order of the command panel's group buttons.
enum CommandGroup : int {
    CommandMove = 0,
    CommandWar = 1,
    CommandPersonnel = 2,
    CommandAppointment = 3,
    CommandInformation = 4,
    CommandSystem = 5,
    CommandRest = 6,
    CommandDiplomacy = 7,
    CommandMilitary = 8,
    CommandSchemes = 9,
    CommandSearch = 10,
    CommandTrade = 11,
    CommandDomestic = 12,
};
constexpr int kCommandGroupCount = 13;
// The panel hands on this plus group x 16 + item.
constexpr int kCommandCodeBase = 256;

extern Point SubmenuPosition;
extern int SubmenuButtonCounts[kCommandGroupCount];
extern const int32_t SubmenuHelpContexts[kCommandGroupCount];
// The icons of each group's buttons; null for the groups without a bar.
extern const uint32_t* const SubmenuPictures[kCommandGroupCount];

class CommandSubmenu : public GameWindow {
public:
    static constexpr int kMaxButtons = 6;
    ~CommandSubmenu() override;
    void Open(int count, int firstCode, Point* position, const uint32_t* icons, int closeOnOutside);
    int OnLeftClick(PanelEvent& event) override;
    int OnRightClick(PanelEvent& event) override;
    int Close() override;
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;
    int Group() const { return (firstCode - kCommandCodeBase) / 16; }

    int buttonCount = 0;
    int firstCode = 0;
    Point* remembered = nullptr;
    int closeOnOutside = 0;
    std::vector<std::unique_ptr<IconPictureButton>> buttons;
    bool pushedHelp = false;

private:
    using GameWindow::Open;
};

extern CommandSubmenu ResidentCommandSubmenu;

// Opens the bar of a group 0..12, or hands on the group's item 0 when it
// has none.
void OpenCommandGroup(int group);
