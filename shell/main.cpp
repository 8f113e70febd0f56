// The program: the host reads the options and starts its backend, then the
// game begins at WinMain.
#include "host/host.h"
#include "shell/main_window.h"

int main(int argc, char** argv) { return host::Main(argc, argv, WinMain); }
