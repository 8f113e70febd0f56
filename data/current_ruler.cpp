/*
 * Defines two shared turn variables, both starting outside any turn.
 */
#include "data/current_ruler.h"

int CurrentRuler = 255;
int CurrentRulerOfficer = 0xFFFF;
