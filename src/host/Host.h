#pragma once

namespace casement {

// The whole life of the program; returns its exit code.
int runHost(int argc, char** argv);

// What the application object holds for the terminal's whole life. The terminal ends through its
// own shutdown only (the exit question, a forced quit, a signal), never because the last window
// on screen closed: with no window shown it still runs, saves and can be brought back.
void setUpApplication();

// The theme the user chose last time is shown, and is the configuration's theme, which the
// theme menu ticks; a stored theme that no longer exists leaves the configured one.
void applyStoredTheme();

} // namespace casement
