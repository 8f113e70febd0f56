/*
 * Loads the user-made officers and items from their files into the tables, closing each file
 * before its result is judged; a failed open or read is reported to the player and returns 0.
 */
#include "data/custom_files.h"

#include "data/world_hooks.h"

int LoadCustomOfficers() {
    FileObject file;
    if (!OpenDataFile(file, kCustomOfficerFileName, FileOpenRead)) {
        ReportMissingCustomFile(0);
        return 0;
    }
    bool read = ReadOfficerRecords(file, kFirstCustomOfficer, kCustomOfficerCount, false);
    CloseFile(file.handle);
    if (!read) {
        ReportMissingCustomFile(0);
        return 0;
    }
    // Only the officers the file holds: 393..400 keep their own status.
    for (int officer = kFirstCustomOfficer; officer < kFirstCustomOfficer + kCustomOfficerCount; ++officer) {
        SetOfficerStatus(officer, OfficerGeneral);
    }
    return 1;
}

int LoadCustomItems() {
    FileObject file;
    if (!OpenDataFile(file, kCustomItemFileName, FileOpenRead)) {
        ReportMissingCustomFile(1);
        return 0;
    }
    bool read = ReadItems(file, kBuiltinItemCount, kCustomItemCount);
    CloseFile(file.handle);
    if (!read) ReportMissingCustomFile(1);
    return read ? 1 : 0;
}

void ReportMissingCustomFile(int kind) {
    // Kind 0 picks the officer message, any other value the item one.
    WorldShowMessage(WorldMessageText(kind == 0 ? 13000 : 13078), 0xFFFF, 0xFFFF);
}
