/*
 * Whole-or-nothing file transfers and bounded text copying. A count of zero or less succeeds even
 * without an open file, because it is tested before the handle; a short transfer counts as
 * failure.
 */
#include "data/record_io.h"

bool ReadFileExactly(FileObject& file, void* buffer, int n) {
    if (n <= 0) return true;
    if (file.handle < 0) return false;
    return ReadFileBytes(file.handle, buffer, n) == n;
}

bool WriteFileExactly(FileObject& file, const void* buffer, int n) {
    if (n <= 0) return true;
    if (file.handle < 0) return false;
    return WriteFileBytes(file.handle, buffer, n) == n;
}

int CopyFieldText(char* target, const uint8_t* field, int fieldSize) {
    int length = 0;
    while (length < fieldSize && field[length] != 0) {
        target[length] = static_cast<char>(field[length]);
        ++length;
    }
    target[length] = 0;
    return length;
}
