#pragma once
// The window's first page until the application object takes over: the model as the
// family catalog lists it. It keeps the launch values for the application to come.
#include "shell/command_line.h"
#include "shell/gui_shell.h"

FrameUpdate create_start_page(LaunchValues launch);
