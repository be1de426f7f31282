#pragma once

namespace toolkit {

// How the program was asked to show its window when it was started.
enum class StartupShow { Normal, Maximized, MinimizedWithoutActivation };

// Reads the start-up show request from the platform. Only Windows has one;
// elsewhere the window is shown normally.
StartupShow ReadStartupShowRequest();

}  // namespace toolkit
