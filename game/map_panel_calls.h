// Opening and closing the resident map panel (the command panel) from the
// game flow's menus and checks.
//
// Declared here:
//   OpenResidentMapPanel, CloseResidentMapPanel
#pragma once

void OpenResidentMapPanel();
void CloseResidentMapPanel();
