#include "editors/data_editor.h"

int EditOfficerData(int) { return 0; }
