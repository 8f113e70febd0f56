// The calls the data layer makes up into the screens and the game flow.
//
// Declared here:
//   WorldHooks, GetWorldHooks
//
// The rules on the tables sometimes must repaint a city's flag, run a
// ruler's death, pick a new end-condition target, show a message box, ask
// for a saved-games slot or end the game; those live in higher layers, which
// register them here when they start. Every hook is empty by default, so
// the rules run alone in the data tests.
#pragma once

#include <cstdint>

struct WorldHooks {
    // Repaints the flag of a city whose owner changed (the strategic map).
    void (*updateCityFlag)(int city) = nullptr;
    // A ruler officer has died: find a successor or end the ruler.
    void (*rulerOfficerDied)(int officer) = nullptr;
    // An officer has died: every ruler that had him among its end-condition
    // target officers gets another.
    void (*targetOfficerDied)(int officer) = nullptr;
    // A ruler has fallen: a person's ruler whose yearly goal names it marks
    // that goal void.
    void (*yearlyGoalRulerGone)(int player, int fallen) = nullptr;
    // An officer of a person's ruler has learned a tactic: the timed notice.
    void (*tacticLearned)(int officer, int skill) = nullptr;
    // Tears the game down and ends it with the code.
    void (*quitGame)(int code) = nullptr;

    // The toolkit's message box: text with a confirm button; sound is a
    // sound effect (0xFFFF none), y the top line (0xFFFF centred).
    void (*showMessage)(const char* text, int sound, int y) = nullptr;
    // The toolkit's announcement of a failure.
    void (*announceFailure)(const char* text) = nullptr;
    // The message engine: the text of numbered message n with officer slot
    // 0 set (0xFFFF for none).
    const char* (*formatMessage)(int n, int officer) = nullptr;

    // The slot chooser of the saved games: offers the ten slots of the file
    // image (size bytes, the descriptors at their places; a slot the image
    // does not hold whole counts as empty) for saving or loading. The slot
    // 0..9, or 0xFFFF when the player cancelled.
    int (*chooseSaveSlot)(const uint8_t* fileImage, int size, bool forSaving) = nullptr;
    // The progress window of the conversion of base-edition saves: 0 opens
    // it, 10..100 show the percentage done, -1 closes it.
    void (*conversionProgress)(int percent) = nullptr;
    // Re-reads the strategic-map pictures once a scenario has brought its
    // own cities.
    void (*reloadMainMapGraphics)() = nullptr;
    // The person's choice of a city's governor among the officers (an
    // officer list ended by 0xFFFF, which the choice may reorder): the
    // chosen officer, or 0xFFFF when nobody was chosen.
    int (*chooseGovernor)(int city, uint32_t* officers) = nullptr;
};

WorldHooks& GetWorldHooks();

// The hooked calls, each doing nothing (or giving the empty text) while its
// hook is not registered.
void WorldShowMessage(const char* text, int sound, int y);
void WorldAnnounceFailure(const char* text);
const char* WorldMessageText(int n, int officer = 0xFFFF);
