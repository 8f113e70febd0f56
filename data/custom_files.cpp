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

// The texts are messages 13000 and 13078 of the message engine; until it is
// in place the box shows no text.
void ReportMissingCustomFile(int) { WorldShowMessage("", 0xFFFF, 0xFFFF); }
