// The base library's contact with its host: starting and stopping the
// library, the message pump and the base window procedure, the mouse
// buttons, ticks and delays, placing the window, and ending the process.
//
//   StartBaseLibrary, StopBaseLibrary, ExitProgram, OutOfMemoryHandler, OutOfMemoryCallback
//   PumpMessages, DiscardInput, BaseWindowProc, SetCloseCallback, SetActivateCallback
//   ButtonState, ReadMouse, ReadMouseNow, ForgetButtons, GetTick, Delay, GetWorkArea, PlaceWindow, FirstRemovableDrive
//   FlushFileWrites, QueryMachineOption, IsDiskReady, SetMousePosition, SetColourMask,
//   SetDeviceValue, SetDeviceOption
// The key queue is in baselib/keyqueue.h.
#pragma once

#include <cstdint>

#include "host/host.h"

// Starts the library (screens, drawing state, drive kinds, allocation
// failures); true when the screens are up.
bool StartBaseLibrary();
// Stops the library and ends the process with the exit code.
[[noreturn]] void StopBaseLibrary(int exitCode, int release);
// Ends the process: the first call does not return; a call made while one
// is under way returns 0 at once.
int ExitProgram(int exitCode);

// Called when an allocation fails: runs OutOfMemoryCallback when one is set
// and returns 1 (try again); without a callback it returns 0, and the
// allocation fails instead of being tried forever.
int OutOfMemoryHandler();
extern void (*OutOfMemoryCallback)();
// The first removable drive (A = 1), 0 when there is none.
extern int FirstRemovableDrive;

// Handles at most one window message; never blocks.
void PumpMessages();
// 1: empties the key queue; 2: drains the waiting messages, keeping only
// the state of the mouse buttons, and returns the buttons pressed since a
// read last looked for a press (bit 0 left, bit 1 right), which then count
// as seen.
int DiscardInput(int kind);
intptr_t BaseWindowProc(const host::Message& message);
void SetCloseCallback(void (*callback)());
void SetActivateCallback(void (*callback)(int active));

// Bit 0: left button down; bit 1: right button down.
extern int ButtonState;
// Pumps one message, then the pointer in the current screen (held within
// it: a held coordinate forgets the buttons) and ButtonState, with the
// buttons pressed since the last such read: a press whose release has come
// too reads as down once, then as up. For the reads that look for a press.
void ReadMouse(int& x, int& y, int& buttons);
// The same with the buttons as they are now (a press already released is
// up), for the reads of the pointer and of a button held.
void ReadMouseNow(int& x, int& y, int& buttons);
// No button down, and no press waiting to be seen.
void ForgetButtons();

// 20 ticks a second (milliseconds / 50), counted in 64 bits so that it
// never stops or wraps.
uint64_t GetTick();
// Waits n sixtieths of a second, pumping.
void Delay(int sixtieths);

// The work area's right and bottom edges, the bottom less a caption and a
// menu bar.
void GetWorkArea(int& width, int& height);
// Sizes and places the window around a client area of the current screen:
// flags bit 0 centres it in the work area; flag 0x8000 keeps it where it
// is but pulls it back inside the work area.
void PlaceWindow(int width, int height, int flags);

// Device calls that exist for their callers and do nothing.
void FlushFileWrites();
int QueryMachineOption(int n);
int IsDiskReady(int drive);
void SetMousePosition(int x, int y);
void SetColourMask(int mask);
void SetDeviceValue(int a, int b);
void SetDeviceOption(int n, int on);
