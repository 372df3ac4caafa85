#pragma once
// The terminal's top-level windows as the window manager sees them (xdotool):
// what a test can learn of the windows of another process.

#include <QMap>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

namespace casement::e2e {

// The real executable, and the titles its windows carry for the sample trader.
const QString kProgram = QStringLiteral(CASEMENT_BINARY_DIR "/bin/casement");
const QString kMainTitle = QStringLiteral("trader01 - Casement");
// Secondary windows (a floating dock window, a copy, the question at quit) carry the product title.
const QString kProductTitle = QStringLiteral("^Casement 交易终端$");
const QString kLockTitle = QStringLiteral("^系统锁定$");

inline QString commandOutput(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(5000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Ids of the visible windows whose name matches the pattern (a regular expression).
inline QStringList visibleWindows(const QString& namePattern)
{
    return commandOutput("xdotool", {"search", "--onlyvisible", "--name", namePattern})
        .split('\n', Qt::SkipEmptyParts);
}

// The first of them, empty when none is shown.
inline QString firstVisibleWindow(const QString& namePattern)
{
    return visibleWindows(namePattern).value(0);
}

inline QRect windowGeometry(const QString& id)
{
    QMap<QString, int> v;
    for (const QString& line :
         commandOutput("xdotool", {"getwindowgeometry", "--shell", id}).split('\n', Qt::SkipEmptyParts))
        v.insert(line.section('=', 0, 0), line.section('=', 1).toInt());
    return QRect(v.value("X"), v.value("Y"), v.value("WIDTH"), v.value("HEIGHT"));
}

} // namespace casement::e2e
