#pragma once
// The host's command line: casement [--profile NAME|FILE] [--data-dir DIR] [--help] [--version]
// plus the relaunch argument "reboot|USER" or "gmreboot|USER" of the automatic restart,
// whose profile and data folder travel in the environment.

#include <QString>
#include <QStringList>

namespace casement {

struct Options
{
    QString profile = QStringLiteral("trader");
    QString dataDir; // empty: the user's standard data folder
    bool help = false;
    bool version = false;
    bool relaunch = false;   // started by the automatic restart
    bool gmRelaunch = false; // the restart came through the GmSSL road
    QString relaunchUser;
};

// The environment variables that carry the profile and data folder to a relaunched process.
inline constexpr const char* kProfileEnv = "CASEMENT_PROFILE";
inline constexpr const char* kDataDirEnv = "CASEMENT_DATA_DIR";
// "debug" writes the standard logger's debug lines too (the steps of the shutdown among them).
inline constexpr const char* kLogLevelEnv = "CASEMENT_LOG_LEVEL";

// Parses the arguments after the program name. On failure returns false and sets
// `error` to one line naming the cause.
bool parseOptions(const QStringList& arguments, const QStringList& environment, Options* options,
                  QString* error);

QString usageText();

} // namespace casement
