// The two error boxes of the program, used for fatal start-up problems:
// task-modal, owned by the main window, with the error caption.
//   ShowErrorBox, AskRetryBox, ErrorBoxCaption
#pragma once

// 『オスカヴェル ミルダン』 for Windows95 実行エラー (Shift-JIS)
extern const char* const ErrorBoxCaption;

// Shows an error box (OK, exclamation); the text is formatted into 128
// bytes, a longer text is cut. Returns the box's result.
int ShowErrorBox(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same with Retry and Cancel: 1 for Retry, else 0.
int AskRetryBox(const char* format, ...) __attribute__((format(printf, 1, 2)));
