/*
 * Turns an argument list into an Options value in one pass, then, for a relaunch only, fills the
 * gaps from an environment list. Both lists are parameters, so the result depends on nothing else
 * in the process. Parsing stops at the first argument it cannot take and leaves earlier ones set,
 * so the result counts only after a true return. When an option is repeated, the last one wins.
 */
#include "host/Options.h"

namespace casement {

namespace {

// Matching the name together with '=' keeps a longer variable name with the same beginning from
// being taken for it. A missing variable gives a null string, which the caller treats like an
// empty one.
QString environmentValue(const QStringList& environment, const char* name)
{
    const QString prefix = QString::fromLatin1(name) + '=';
    for (const QString& entry : environment)
        if (entry.startsWith(prefix))
            return entry.mid(prefix.size());
    return QString();
}

// "reboot|trader01" or "gmreboot|trader01".
bool parseRelaunch(const QString& argument, Options* options, QString* error)
{
    // Only the first bar splits: "gmreboot|trader01" gives bar 8, kind "gmreboot" and user
    // "trader01", and a further bar would belong to the user.
    const int bar = argument.indexOf('|');
    const QString kind = argument.left(bar);
    const QString user = argument.mid(bar + 1);
    if (bar < 0 || (kind != "reboot" && kind != "gmreboot") || user.isEmpty()) {
        *error = QStringLiteral("unexpected argument \"%1\"").arg(argument);
        return false;
    }
    options->relaunch = true;
    options->gmRelaunch = kind == "gmreboot";
    options->relaunchUser = user;
    return true;
}

} // namespace

bool parseOptions(const QStringList& arguments, const QStringList& environment, Options* options,
                  QString* error)
{
    // Needed because the profile has a default: its value alone cannot tell whether "trader" was
    // typed.
    bool profileGiven = false;
    bool dataDirGiven = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        QString value;
        // True means that the argument is this option, not that a value was found; a missing value
        // returns true with an empty string, which the caller refuses. For "--data-dir /x" the
        // index moves on to "/x" and the loop skips it, while arg still refers to the option
        // itself.
        auto takeValue = [&](const QString& name) {
            if (arg.startsWith(name + '=')) {
                value = arg.mid(name.size() + 1);
                return true;
            }
            if (arg != name)
                return false;
            if (i + 1 >= arguments.size()) {
                *error = QStringLiteral("option %1 needs a value").arg(name);
                value.clear();
                return true;
            }
            value = arguments[++i];
            return true;
        };
        // Help does not end the loop, so a bad argument after it still fails the parse.
        if (arg == "--help" || arg == "-h") {
            options->help = true;
        } else if (arg == "--version") {
            options->version = true;
        } else if (takeValue("--profile") || takeValue("--data-dir")) {
            if (value.isEmpty()) {
                // For "--profile=" no error is set yet, so it is made here, with the name cut at
                // the '='.
                if (error->isEmpty())
                    *error = QStringLiteral("option %1 needs a value").arg(arg.section('=', 0, 0));
                return false;
            }
            const bool profile = arg.startsWith("--profile");
            (profile ? options->profile : options->dataDir) = value;
            (profile ? profileGiven : dataDirGiven) = true;
        } else if (arg.startsWith('-')) {
            *error = QStringLiteral("unknown option %1").arg(arg);
            return false;
        } else if (!parseRelaunch(arg, options, error)) {
            return false;
        }
    }
    // The command line wins over the environment, and that over the defaults. A normal start
    // ignores these variables even when they are set.
    if (options->relaunch) {
        // A relaunch keeps what the first process was started with.
        const QString profile = environmentValue(environment, kProfileEnv);
        const QString dataDir = environmentValue(environment, kDataDirEnv);
        if (!profileGiven && !profile.isEmpty())
            options->profile = profile;
        if (!dataDirGiven && !dataDir.isEmpty())
            options->dataDir = dataDir;
    }
    return true;
}

QString usageText()
{
    return QStringLiteral("Usage: casement [--profile NAME|FILE] [--data-dir DIR]\n"
                          "\n"
                          "  --profile NAME|FILE  the logged-in user: a built-in profile (trader, risk,\n"
                          "                       revolving) or a profile file; default trader\n"
                          "  --data-dir DIR       where layouts, settings and logs are kept;\n"
                          "                       default the user's standard data folder\n"
                          "  --help               this text\n"
                          "  --version            the program's version\n");
}

} // namespace casement
