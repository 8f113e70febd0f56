// The automatic duel of two computer-played entrants: the same fighters
// and rules as the shown duel, decided on a small framed panel with the
// faces, names, war and half-scale bars, without the arena, the speech,
// the flight or a relief.
//
// Declared here:
//   AutoDuelCanvas, RunAutoDuel, OpenAutoDuelPanel, CloseAutoDuelPanel,
//   DrawAutoDuelPanel, DrainAutoBars, AutoDuelPhaseTable,
//   AutoDuelApproachPhase, AutoDuelExchangePhase, AutoDuelResultPhase
#pragma once

#include "duel/duel.h"
#include "ui/canvas.h"

extern Canvas AutoDuelCanvas;
extern const DuelPhaseHandler AutoDuelPhaseTable[6];

int RunAutoDuel(int a, int b);
void OpenAutoDuelPanel();
void CloseAutoDuelPanel();
void DrawAutoDuelPanel(int side);
void DrainAutoBars(int pixels0, int pixels1);
int AutoDuelApproachPhase();
int AutoDuelExchangePhase();
int AutoDuelResultPhase();
