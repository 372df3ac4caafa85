#pragma once
// The real pointer and keyboard (xdotool) and screenshots of the whole screen:
// what every real-window test drives a window with, its own or another
// process's.

#include "platform/dock/DockDrag.h"
#include "support/Fixture.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QPoint>
#include <QProcess>
#include <QScreen>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <functional>

namespace casement::e2e {

inline bool xdo(const QStringList& args)
{
    return QProcess::execute("xdotool", args) == 0;
}

// Lets the event loop run for a while: for what has no condition to wait on.
inline void settle(int ms = 100)
{
    casement::test::waitFor([] { return false; }, ms);
}

inline bool pointerAt(const QPoint& p)
{
    // A synchronous move to where the pointer already is would wait for a motion that never comes.
    if (QCursor::pos() == p)
        return true;
    if (!xdo({"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())}))
        return false;
    const bool there =
        casement::test::waitFor([p] { return (QCursor::pos() - p).manhattanLength() <= 1; }, 3000);
    QCoreApplication::processEvents();
    return there;
}

inline bool clickAt(const QPoint& p)
{
    return pointerAt(p) && xdo({"click", "1"});
}

inline bool rightClickAt(const QPoint& p)
{
    return pointerAt(p) && xdo({"click", "3"});
}

inline bool doubleClickAt(const QPoint& p)
{
    return pointerAt(p) && xdo({"click", "--repeat", "2", "--delay", "60", "1"});
}

inline bool key(const QString& keys)
{
    return xdo({"key", "--clearmodifiers", keys});
}

// The whole screen as /tmp/e2e-<name>.png, for a person to look at; the path is printed.
inline void screenshot(const QString& name)
{
    settle(300); // what changed last is painted first
    const QString path = QStringLiteral("/tmp/e2e-%1.png").arg(name);
    // Without the image tools, the screen as this process's connection to it has it.
    if (QProcess::execute("import", {"-window", "root", path}) != 0 && QGuiApplication::primaryScreen())
        QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    std::printf("screenshot: %s\n", qPrintable(path));
}

// Presses on `from`, moves in steps to `to` with the button held, and releases once the
// dock drag follows the pointer there; true when `landed` holds afterwards. With a name,
// the screen is shot while the button is still held (the drop preview shows then).
inline bool dragTab(const QPoint& from, const QPoint& to, const std::function<bool()>& landed,
                    const QString& shotWhileHeld = {})
{
    using casement::test::waitFor;
    if (!pointerAt(from) || !xdo({"mousedown", "1"}))
        return false;
    const int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        if (!pointerAt(from + (to - from) * i / steps))
            break;
        if (i == 1 && !waitFor([] { return GK::CDockDrag::isActive(); }, 3000))
            break;
    }
    const bool following =
        waitFor([to] { return GK::CDockDrag::isActive() && GK::CDockDrag::lastPosition() == to; }, 3000);
    if (!shotWhileHeld.isEmpty())
        screenshot(shotWhileHeld);
    xdo({"mouseup", "1"});
    return following && waitFor(landed, 5000);
}

} // namespace casement::e2e
