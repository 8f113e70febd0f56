// What the officer registry keeps while it runs: the counts and flags of
// its menu, the working records of the officer being edited, the name and
// reading shared with the name pad, the form's values and the kin lists.
// One set, in static storage, for the whole run of the program.
//
// Declared here:
//   RegistryAction, RegistryState, Registry, NameEntryBuffer, NameEntry,
//   OfficerType, RegistrationValues, FormValues, KinLists, Kin,
//   RegistryServices, GetRegistryServices, kFirstRegistrySlot,
//   kLastRegistrySlot, kRegistrySlots, kNoSlot, kRegistryAbilities
#pragma once

#include <cstdint>

#include "data/officer_table.h"

constexpr int kFirstRegistrySlot = 293;
constexpr int kRegistrySlots = 100;
constexpr int kLastRegistrySlot = kFirstRegistrySlot + kRegistrySlots - 1;
constexpr int kNoSlot = 0xFFFF;
// War, intelligence, politics, charm, and the bonus points.
constexpr int kRegistryAbilities = 5;

enum RegistryAction : int { RegistryNew = 0, RegistryChange = 1, RegistryDelete = 2 };

struct RegistryState {
    int count = 0;
    int action = RegistryNew;
    int loaded = 0;
    int modified = 0;
    int editedSlot = kFirstRegistrySlot;
    int newOfficer = 0;
    OfficerState work{};
    OfficerProfile workProfile{};
    // Slots deleted since the last save, whose tournament records are
    // cleared once the officer file is written.
    bool deletedSinceSave[kRegistrySlots] = {};
};
RegistryState& Registry();

// The name (Shift-JIS codes, first byte high, 0 empty) and the reading
// (half-width kana, space-padded) that the name pad edits; the committed
// copies are what a cancel goes back to.
struct NameEntryBuffer {
    uint16_t name[6] = {};
    uint16_t committedName[6] = {};
    uint8_t reading[10] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    uint8_t committedReading[10] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
};
NameEntryBuffer& NameEntry();

enum OfficerType : int { TypeAllRound = 0, TypeStrategist = 1, TypeWarrior = 2 };

struct RegistrationValues {
    int age = 0;
    int female = 0;
    int abilities[kRegistryAbilities] = {};
    int rolled[kRegistryAbilities] = {};
    int allowances[4] = {};
    int face = 0;
    int type = TypeAllRound;
    int regenerate = 0;
    // The form's own: the lucky streak of the re-rolls.
    int streak = 0;
    int streakCount = 0;
};
RegistrationValues& FormValues();

struct KinLists {
    int parentSlot = kNoSlot;
    int children[5] = {kNoSlot, kNoSlot, kNoSlot, kNoSlot, kNoSlot};
    int dropped[5] = {kNoSlot, kNoSlot, kNoSlot, kNoSlot, kNoSlot};
    int chosenCount = 0;
    int formerParent = kNoSlot;
    // The form's marks and the kin group it remembers (0 none).
    int parentChanged = 0;
    int childrenChanged = 0;
    int rememberedKin = 0;
};
KinLists& Kin();

// What the registry needs of the game's flow above it, registered there:
// the tactic plan of a registered officer (growth type, six planned
// tactics, those his experience already reaches).
struct RegistryServices {
    void (*planTactics)(int officer, int war, int intelligence) = nullptr;
};
RegistryServices& GetRegistryServices();

// The working name's four characters as a Shift-JIS text (a static buffer).
const char* WorkingNameText();
// A registered officer's age in the registry's year 184.
int RegistryAge(int officer);

// Waits for the open window's result and clears it for the next wait.
int TakeDialogResult();
