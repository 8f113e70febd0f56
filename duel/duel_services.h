// What the duel needs of the layers that call it: the battle's unit
// staminas and its choice of a relief officer, the tournament's entrants'
// hit points, and the screens to bring back after the duel. Each caller
// registers its part; without one a duel does the least (staminas of 0,
// no relief, nothing restored).
//
// Declared here:
//   DuelServices, GetDuelServices
#pragma once

struct DuelServices {
    // The battle: an officer's unit stamina 0..100 (0 without a unit).
    int (*getUnitStamina)(int officer) = nullptr;
    void (*setUnitStamina)(int officer, int stamina) = nullptr;
    // An officer of the opponent's side to take his place, 0xFFFF for none.
    int (*findDuelRelief)(int challenger, int opponent) = nullptr;
    // The battle map, its graphics, status bar and palette again.
    void (*restoreBattleScreen)() = nullptr;
    // The tournament: an entrant's hit points.
    int (*getEntrantHitPoints)(int officer) = nullptr;
    void (*setEntrantHitPoints)(int officer, int points) = nullptr;
    // The interface pictures the sprite loads overwrote.
    void (*loadButtonGraphics)() = nullptr;
    // The strategic map after a duel of the month's event.
    void (*restoreMapScreen)() = nullptr;
};

DuelServices& GetDuelServices();
