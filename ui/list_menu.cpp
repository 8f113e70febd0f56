#include "ui/list_menu.h"

int ChooseFromList(int, int, int, const char* const*, const char* (*)(int), bool, int, int) { return 0xFFFF; }
