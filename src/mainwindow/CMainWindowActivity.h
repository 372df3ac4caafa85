#pragma once
// The application-wide activity filter: any key, click, wheel or pointer move
// in any window of the terminal marks the user as active for the idle lock.

namespace TC {

// Installs the filter on the application once; later calls do nothing.
void installActivityFilter();

} // namespace TC
