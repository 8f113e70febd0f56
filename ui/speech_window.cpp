#include "ui/speech_window.h"

void ShowOfficerRemarkAt(int, int, int, const char*) {}
void ShowOfficerRemark(int officer, const char* text) { ShowOfficerRemarkAt(0xFFFF, 0xFFFF, officer, text); }
void DrawSpeechBalloon(Canvas&, int, int, const char*) {}
void DrawItemPicture(Canvas&, int) {}
