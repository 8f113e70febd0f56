// Files: the thin layer over the operating system's files.
//
// Declared here:
//   FileObject (handle, GetSize), FileOpenMode (FileOpenRead, FileOpenWrite,
//   FileOpenReadWrite, FileOpenCreate, FileOpenIgnoredBit),
//   OpenDataFile, DataFilePath, IsDataFileMissing, OpenExistingFile,
//   CreateOrTruncateFile, CloseFile, ReadFileBytes, WriteFileBytes, SeekFile
//
// Data files are named with a drive prefix ("A:MESSAGE.Q7"); the prefix is
// dropped and the rest opened in the current folder, so the data, the saved
// games and the swap file all live where the program runs. Our tools write
// the data files in upper case; a name that differs from the one asked for
// only in the case of its letters is found as well. There is no buffering:
// every read, write and seek goes to the handle.
#pragma once

#include <cstdint>
#include <string>

// One open file; a handle of -1 means not open. Callers set it to -1 before
// opening and close it with CloseFile.
struct FileObject {
    int handle = -1;

    // The file's length; the position is left where it was. -1 when the file
    // is not open.
    int GetSize() const;
};

// The modes of OpenDataFile. The bit FileOpenIgnoredBit is ignored, so 4 to
// 7 act as 0 to 3.
enum FileOpenMode : int {
    FileOpenRead = 0,       // an existing file, for reading
    FileOpenWrite = 1,      // an existing file, for writing
    FileOpenReadWrite = 2,  // an existing file, for reading and writing
    FileOpenCreate = 3,     // created for reading and writing; an existing file is emptied
    FileOpenIgnoredBit = 4,
};

// Opens the file named after its two-character drive prefix (at most 259
// bytes) in the current folder. 1 when it is open; 0 on failure, with the
// handle -1.
int OpenDataFile(FileObject& file, const char* name, int mode);

// The path OpenDataFile would open for the name: the part after the drive
// prefix, or the existing file whose name differs from it only in case.
// Empty when the name is too short or too long. Kept files are replaced
// whole at this path (host::ReplaceFileSafely).
std::string DataFilePath(const char* name);
// True only when no file of the name exists in any case of its letters; a
// file that is there but cannot be opened is not missing.
bool IsDataFileMissing(const char* name);

// access 0 read, 1 write, 2 read and write; the handle or -1.
int OpenExistingFile(const char* name, int access);
// Creates the file for reading and writing, or empties it when it exists;
// the handle or -1.
int CreateOrTruncateFile(const char* name);
void CloseFile(int handle);

// Reads up to n bytes; the number read, short only at the end of the file or
// on failure.
int ReadFileBytes(int handle, void* buffer, int n);
// Writes n bytes; the number written, short only on failure.
int WriteFileBytes(int handle, const void* buffer, int n);

enum SeekMethod : int { SeekFromStart = 0, SeekFromCurrent = 1, SeekFromEnd = 2 };
// The new position, or -1 on failure.
int SeekFile(int handle, int distance, int method);
