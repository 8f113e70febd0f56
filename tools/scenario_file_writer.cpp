/*
 * Packs world images into the bytes of the scenario archive and of the user-made officer and item
 * files. A caller makes one record per scenario with BuildScenarioRecord and hands them in
 * scenario order to BuildScenarioFile. The two custom writers stand apart and copy only the
 * user-made rows into buffers of fixed size.
 */
#include "tools/scenario_file_writer.h"

#include <limits>

#include "data/custom_files.h"
#include "data/record_io.h"
#include "data/scenario_file.h"
#include "tools/indexed_archive_writer.h"

bool BuildScenarioRecord(const WorldImage& w, std::vector<uint8_t>& record, std::string& error) {
    const int n = w.calendar.scenarioOfficerCount;
    // Tested first, because the layout and the packing below take n officers from the table.
    if (n > kOfficerCount) {
        error = "the scenario names " + std::to_string(n) + " officers; the table holds " +
                std::to_string(kOfficerCount);
        return false;
    }
    if (ScenarioRecSize(n) > std::numeric_limits<uint16_t>::max()) {
        error = "the scenario record passes an archive entry";
        return false;
    }
    record.assign(static_cast<size_t>(ScenarioRecSize(n)), 0);
    PackWorld(w, ScenarioLayout(n), record.data());
    return true;
}

bool BuildScenarioFile(const std::vector<std::vector<uint8_t>>& records, std::vector<uint8_t>& file,
                       std::string& error) {
    IndexedArchiveWriter archive;
    for (size_t i = 0; i < records.size(); ++i) {
        if (!archive.AddEntry(records[i])) {
            error = "scenario " + std::to_string(i + 1) + " does not fit in an archive entry";
            return false;
        }
    }
    file = archive.Build();
    return true;
}

std::vector<uint8_t> BuildCustomOfficerFile(const WorldImage& w, bool keepStatus) {
    std::vector<uint8_t> file(kCustomOfficerFileSize, 0);
    OfficerState states[kCustomOfficerCount];
    for (int i = 0; i < kCustomOfficerCount; ++i) {
        // Works on a copy, since the world is read-only here and the status may change.
        states[i] = w.officerStates[kFirstCustomOfficer - 1 + i];
        if (!keepStatus) {
            // Only the kind is replaced; lifespan, flags, tactic steps and allegiance stay as they
            // were.
            states[i].status = static_cast<uint16_t>((states[i].status & ~StatusKindMask) | OfficerDead);
        }
    }
    uint8_t* at = file.data();
    // The call gives the bytes written, so the profiles follow the states without a gap.
    at += PackRecordRun(at, states, kCustomOfficerCount, kOfficerStateSize, EncodeOfficerState);
    PackRecordRun(at, &w.officerProfiles[kFirstCustomOfficer - 1], kCustomOfficerCount, kOfficerProfileSize,
                  EncodeOfficerProfile);
    return file;
}

std::vector<uint8_t> BuildCustomItemFile(const WorldImage& w) {
    std::vector<uint8_t> file(kCustomItemFileSize, 0);
    uint8_t* at = file.data();
    at += PackRecordRun(at, &w.items[kBuiltinItemCount], kCustomItemCount, kItemRecSize, EncodeItemRec);
    PackRecordRun(at, &w.itemDefs[kBuiltinItemCount], kCustomItemCount, kItemDefRecSize, EncodeItemDefRec);
    return file;
}
