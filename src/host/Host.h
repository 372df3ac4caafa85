#pragma once

namespace casement {

// The whole life of the program; returns its exit code.
int runHost(int argc, char** argv);

// The theme the user chose last time is shown, and is the configuration's theme, which the
// theme menu ticks; a stored theme that no longer exists leaves the configured one.
void applyStoredTheme();

} // namespace casement
