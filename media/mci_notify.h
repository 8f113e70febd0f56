// The media notification of the CD-audio and wave-audio devices, handed on
// by the main window.
//   OnMciNotify
#pragma once

#include <cstdint>

void OnMciNotify(uintptr_t flags, intptr_t device);
