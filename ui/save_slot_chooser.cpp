#include "ui/save_slot_chooser.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <cstring>
#include <string>

#include "data/record_io.h"
#include "data/save_slot.h"
#include "ui/list_menu.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"

namespace {

SaveSlotHeader Descriptors[kSaveSlotCount];
char Labels[kSaveSlotCount][96];

// ０ .. ９ as full-width digits, larger numbers in plain digits.
void ScenarioText(int scenario, char* text, size_t size) {
    if (scenario <= 9) {
        std::snprintf(text, size, "\x82%c", 0x4F + scenario);
    } else {
        std::snprintf(text, size, "%d", scenario);
    }
}

void ReadDescriptors(const uint8_t* fileImage, int size) {
    for (int slot = 0; slot < kSaveSlotCount; ++slot) {
        Descriptors[slot] = SaveSlotHeader{};
        if (fileImage != nullptr && SaveSlotOffset(slot) + kSaveSlotSize <= size) {
            DecodeSaveSlotHeader(fileImage + SaveSlotOffset(slot), Descriptors[slot]);
        }
    }
}

bool IsUsed(int slot) { return Descriptors[slot].used == 1; }

}  // namespace

const char* FormatSaveSlotLabel(int row) {
    if (row < 0 || row >= kSaveSlotCount) return "";
    char* label = Labels[row];
    const SaveSlotHeader& d = Descriptors[row];
    if (!IsUsed(row)) {
        std::strcpy(label, "---");
        return label;
    }
    char scenario[8];
    ScenarioText(d.scenario, scenario, sizeof scenario);
    char ruler[sizeof d.rulerName + 1];
    CopyFieldText(ruler, d.rulerName, sizeof d.rulerName);
    const char* strings[5] = {scenario, ruler, "", "", ""};
    const uint32_t numbers[5] = {d.year, d.month, 0, 0, 0};
    std::snprintf(label, sizeof Labels[row], "%s",
                  FormatMessageWithArgs(13032, nullptr, nullptr, nullptr, strings, numbers, nullptr));
    // The strings lie in this frame: no later message may reach them.
    std::fill(std::begin(GetMessageArgs().strings), std::end(GetMessageArgs().strings), nullptr);
    return label;
}

const char* FormatLoadQuestion(int row) {
    static char question[256];
    // The label first: it is formatted through the message engine, whose
    // buffer the question's own text then takes.
    const std::string label = FormatSaveSlotLabel(row);
    std::snprintf(question, sizeof question, "\x81\x75%s\x81\x76\n%s", label.c_str(), FormatMessage(13036));
    return question;
}

int SaveSlotListWidth() {
    // As wide as the longest label a slot can have (a year of three digits,
    // month 12, scenario 11 and a name of four characters), so that a list
    // of empty slots is no narrow column.
    const char* strings[5] = {"11", "\x81\x40\x81\x40\x81\x40\x81\x40", "", "", ""};
    const uint32_t numbers[5] = {888, 12, 0, 0, 0};
    const char* widest = FormatMessageWithArgs(13032, nullptr, nullptr, nullptr, strings, numbers, nullptr);
    return 8 * static_cast<int>(std::strlen(widest));
}

int ChooseSaveSlot(const uint8_t* fileImage, int size, bool forSaving) {
    ReadDescriptors(fileImage, size);
    const int width = SaveSlotListWidth();
    for (;;) {
        int slot = ChooseFromList(0xFFFF, 0xFFFF, kSaveSlotCount, nullptr, FormatSaveSlotLabel, true,
                                  kSaveSlotCount, width);
        if (slot < 0 || slot >= kSaveSlotCount) return 0xFFFF;
        if (forSaving) {
            if (AskYesNo(FormatMessage(18098))) return slot;
            continue;
        }
        if (!IsUsed(slot)) {
            ShowTimedMessage(FormatMessage(13042), 7, 2, 0xFFFF);
            continue;
        }
        if (AskYesNo(FormatLoadQuestion(slot))) return slot;
    }
}
