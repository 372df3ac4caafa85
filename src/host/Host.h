#pragma once

namespace casement {

// The whole life of the program; returns its exit code.
int runHost(int argc, char** argv);

} // namespace casement
