#pragma once
// The application, made once the window and its toolkit context exist.
#include "shell/command_line.h"
#include "shell/gui_shell.h"

// Installs the fonts and the theme, starts the warm-up, builds the App and carries out
// --ask or --open; gives the per-frame update the shell drives.
FrameUpdate create_app(const LaunchValues& launch);
