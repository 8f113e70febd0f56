// The officer registry of the start menu: up to 100 officers of the
// player's own, registered, changed and deleted in slots 293..392 and kept
// in the user-made officer file, which new games and the tournament mode
// read. A wizard of steps runs the menu, the name pads and the form.
//
// Declared here:
//   RegistryStep, RegistryStepTable, RegistryMenu, RunOfficerRegistry,
//   RunRegistryMenu, RunRegistrationForm, ChooseRegisteredOfficer,
//   LoadOfficerForEditing, DeleteRegisteredOfficers, kRegistryHelpContext
#pragma once

#include "ui/game_window.h"
#include "ui/text_button.h"

constexpr int kRegistryHelpContext = 550;

// A step of the wizard and the steps to add on success and on failure.
struct RegistryStep {
    int (*run)();
    int onSuccess;
    int onFailure;
};
extern const RegistryStep RegistryStepTable[6];

class RegistryMenu : public GameWindow {
public:
    ~RegistryMenu() override;
    void Start();
    int Close() override;
    int OnRightClick(PanelEvent& event) override;
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;

private:
    void Leave();
    void Save();
    TextButton menu_, save_, new_, change_, delete_;
};

void RunOfficerRegistry();
int RunRegistryMenu();
int RunRegistrationForm();
int ChooseRegisteredOfficer();
int LoadOfficerForEditing();
void DeleteRegisteredOfficers();
