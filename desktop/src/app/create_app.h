#pragma once
// The application, made once the window and its toolkit context exist.
#include "shell/command_line.h"
#include "shell/gui_shell.h"

#include "ui/font_set.h"

// Applies the theme and builds the App with the fonts the shell installed; --ask and --open
// are carried out once the first frame is on screen. Gives the per-frame update the shell
// drives.
FrameUpdate create_app(const LaunchValues& launch, const ui::FontSet& fonts);
