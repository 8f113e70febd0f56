#include "data/custom_files.h"

#include "data/item_table.h"
#include "data/world_hooks.h"

int LoadCustomItems() {
    FileObject file;
    if (!OpenDataFile(file, "A:NIDATA.Q7", FileOpenRead)) {
        ReportMissingCustomFile(1);
        return 0;
    }
    bool read = ReadItems(file, kBuiltinItemCount, kItemCount - kBuiltinItemCount);
    CloseFile(file.handle);
    if (!read) ReportMissingCustomFile(1);
    return read ? 1 : 0;
}

// Kind 0 is the officer file (message 13000), 1 the item file (13078).
void ReportMissingCustomFile(int kind) {
    WorldShowMessage(WorldMessageText(kind == 0 ? 13000 : 13078), 0xFFFF, 0xFFFF);
}
