// The troop allocation: the officer table of a city's officers with the
// city's reserve on top, in which the player moves soldiers between the
// reserve and each officer (the number pad for one officer, or all back to
// the reserve, or every officer filled up to his maximum). Training and
// morale follow the soldiers as weighted averages.
//
// Declared here:
//   TroopAllocationWindow, TroopListState, ResetTroopListState, RunTroopAllocation,
//   kTakeAllId, kFillAllId, kInteractiveAllocation
#pragma once

#include <cstdint>

#include "screens/officer_table.h"
#include "ui/picture_button.h"

// The dialog's own list state, filled afresh on every call: a quarter of
// the screen in from its corner, half its size, enlarged.
extern ListState TroopListState;
void ResetTroopListState();

constexpr int kTakeAllId = 100;
constexpr int kFillAllId = 101;
// The mode of Allocate for a click on an officer: the number pad.
constexpr int kInteractiveAllocation = 0;

class TroopAllocationWindow : public OfficerTableWindow {
public:
    ~TroopAllocationWindow() override;
    void Create(uint32_t* officers, uint32_t reserveSoldiers, uint32_t reserveTraining, uint32_t reserveMorale,
                bool mayCancel, ListState* state);
    void AfterRebuild() override;
    int Open() override;
    int Close() override;
    int OnRightClick(PanelEvent& event) override;
    // Esc and Enter keep the rules of cancel and OK; a row marked by the
    // keys opens the pad as a click on it would.
    int OnKey(PanelEvent& event) override;
    void OnEvent(PanelEvent& event) override;
    void DestroyAndFree(int flags) override;

    void DrawReserve();
    bool MayLeave() const { return !changed; }
    // Mode kTakeAllId: all his soldiers back to the reserve; kFillAllId: up
    // to his maximum from the reserve; kInteractiveAllocation: the pad.
    void Allocate(uint32_t row, int mode);

    IconPictureButton* takeAllButton = nullptr;
    IconPictureButton* fillAllButton = nullptr;
    uint32_t reserve = 0;
    uint32_t training = 0;
    uint32_t morale = 0;
    bool changed = false;

private:
    void PressOk();
    void PressCancel();
    // A row reported by the table (a click or a key on an officer) is not
    // the end of the dialog: its officer's pad opens.
    void TakeReportedRow();
};

// The city's reserve against the listed officers (0xFFFF-ended); 1 when
// left with OK (the reserve, its training and morale stored back into the
// city), 0 when left without, which only a dialog where nothing moved and
// cancelling was allowed can be.
int RunTroopAllocation(uint32_t* officers, int city, bool mayCancel);
