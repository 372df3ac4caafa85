#pragma once
// The figures taken inside a process that runs the terminal library: each
// phase is a child process of the benchmark with a fresh terminal, and writes
// its raw measurements as JSON to `out`. Both return the process's exit code.

#include <QString>

namespace bench {

constexpr int kSwitches = 2000;
constexpr int kDriftWindow = 100;

// Switches between stocks and futures, each beside a bare swap of the same panels; counts the
// main window's own paints meanwhile.
int runSwitchPhase(const QString& profile, const QString& dataDir, const QString& out);
// Clicks on the tool bar's buttons until what they open has painted: first the settings
// dialog (the first opening of the terminal), then `kMenuClicks` rounds of the layout, panel
// and settings menus, then `kMenuClicks` more openings of the settings dialog.
int runClicksPhase(const QString& profile, const QString& dataDir, const QString& out);

constexpr int kMenuClicks = 15;
// Refresh ticks, with no panel in hidden trade types or (`hidden`) with the hidden panels cached.
// Serves blocks of ticks on request: reads "block" on its standard input and answers with the
// median milliseconds of a tick in that block, until it reads "end". The benchmark runs one
// terminal of each kind on the same processor and asks them in turn, so that both states see
// the same load on the machine.
int runTickPhase(const QString& profile, const QString& dataDir, bool hidden);
// The idle terminal's own refresh ticks on the real clock for `kLapseSeconds`: how many fired
// and how many of them carried no quarter-second flag to the panels in front.
int runLapsePhase(const QString& profile, const QString& dataDir, const QString& out);

constexpr int kLapseSeconds = 40;

} // namespace bench
