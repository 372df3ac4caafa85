// A trader's day with the real executable, driven only from outside as a user
// would: a panel opened from the navigation tree comes up floating and is
// dragged into the dock area, the trade type is switched and switched back,
// the window is copied, the terminal is locked and unlocked, and the orderly
// shutdown keeps it all: started again, both windows come back where they were
// with their panels.
//
// The terminal is a closed box here, so the test waits on what a user could
// see: windows that appear and go (xdotool), the look of a screen region, and
// the lines the terminal writes to its log.

#include "e2e/Pointer.h"
#include "e2e/WindowSearch.h"
#include "support/Fixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSet>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <gtest/gtest.h>

using casement::e2e::clickAt;
using casement::e2e::kLockTitle;
using casement::e2e::kMainTitle;
using casement::e2e::kProductTitle;
using casement::e2e::kProgram;
using casement::e2e::pointerAt;
using casement::e2e::xdo;
using casement::test::waitFor;

namespace {

const QString kPassword = QStringLiteral("casement-sample");

// Where things are in the main window laid out at 1300 by 780, from its top-left corner.
const QPoint kNavButton(33, 348);
const QPoint kStockTab(33, 408);
const QPoint kFutureTab(33, 460);
const QPoint kKeyMonitorNode(121, 515); // "重点监控证券" in the stock tree
const QPoint kSettingsButton(383, 25);
const QPoint kDockDrop(1210, 440); // the orders holder, clear of the floating window
const QPoint kFloatingTab(56, 53); // the first tab of a floating dock window
const QPoint kTabMark(6, 0);       // x of the checked mark at the left edge of a tab

using casement::e2e::commandOutput;
using casement::e2e::visibleWindows;
using casement::e2e::windowGeometry;

// The colour of one screen pixel, as "#RRGGBB".
QString pixel(const QPoint& p)
{
    const QString text =
        commandOutput("import", {"-window", "root", "-crop",
                                 QStringLiteral("1x1+%1+%2").arg(p.x()).arg(p.y()), "-depth", "8", "txt:-"});
    return text.split('\n', Qt::SkipEmptyParts).value(1).section(' ', 2, 2, QString::SectionSkipEmpty);
}

// Clicks until `done` holds, for clicks that change nothing when repeated (a tab): the first
// click after a drop can reach a window that is still settling.
bool clickUntil(const QPoint& p, const std::function<bool()>& done)
{
    for (int i = 0; i < 3; ++i)
        if (clickAt(p) && waitFor(done, 5000))
            return true;
    return false;
}

// A digest of what a screen region shows.
QByteArray region(const QRect& r)
{
    QProcess p;
    p.start("import", {"-window", "root", "-crop",
                       QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()),
                       "-depth", "8", "rgb:-"});
    p.waitForFinished(5000);
    return QCryptographicHash::hash(p.readAllStandardOutput(), QCryptographicHash::Md5);
}

// Waits until the region shows something else than `before`, and then holds still.
bool regionChanged(const QRect& r, const QByteArray& before)
{
    QByteArray last;
    return waitFor(
        [&] {
            const QByteArray now = region(r);
            const bool settled = now != before && now == last;
            last = now;
            return settled;
        },
        10000);
}

int logCount(const QString& dataDir, const QString& text)
{
    QFile log(QDir(dataDir).filePath("logs/casement.log"));
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromUtf8(log.readAll()).count(text);
}

// Presses on a tab, moves in steps with the button held, and lets go over the target.
bool drag(const QPoint& from, const QPoint& to)
{
    if (!pointerAt(from) || !xdo({"mousedown", "1"}))
        return false;
    const int steps = 10;
    for (int i = 1; i <= steps; ++i)
        pointerAt(from + (to - from) * i / steps);
    return xdo({"mouseup", "1"});
}

QSet<QString> windowsOf(qint64 pid)
{
    const QStringList ids =
        commandOutput("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid), ""})
            .split('\n', Qt::SkipEmptyParts);
    return QSet<QString>(ids.begin(), ids.end());
}

// The settings menu of the main window, and its item `index` (from 1) chosen by the keys once the menu is up.
bool settingsItem(qint64 pid, const QPoint& origin, int index)
{
    const QSet<QString> before = windowsOf(pid);
    if (!clickAt(origin + kSettingsButton) ||
        !waitFor([&] { return !(windowsOf(pid) - before).isEmpty(); }, 5000))
        return false;
    QStringList keys = {"key", "--delay", "60"};
    for (int i = 0; i < index; ++i)
        keys << "Down";
    keys << "Return";
    return xdo(keys);
}

QJsonObject readState(const QString& dataDir)
{
    QFile file(QDir(dataDir).filePath("users/trader01/state.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The panel keys of a stored dock tree, in tree order.
void collectPanels(const QJsonObject& tree, QStringList& keys)
{
    for (const QJsonValue& page : tree.value("pages").toArray())
        keys << page.toObject().value("panel").toString();
    for (const QJsonValue& child : tree.value("children").toArray())
        collectPanels(child.toObject(), keys);
}

// The panels of the stock layout of a group's main window record.
QStringList storedStockPanels(const QJsonObject& state, const QString& groupId)
{
    QStringList keys;
    const QJsonObject record = state.value("layouts").toObject().value(groupId).toObject();
    for (const QJsonValue& window :
         record.value("typed").toObject().value("1").toObject().value("windows").toArray())
        if (window.toObject().value("main").toBool())
            collectPanels(window.toObject().value("tree").toObject(), keys);
    return keys;
}

class Terminal
{
public:
    explicit Terminal(const QString& dataDir)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(kProgram, {"--profile", "trader", "--data-dir", dataDir});
    }
    ~Terminal()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    QProcess& process() { return m_process; }

private:
    QProcess m_process;
};

} // namespace

TEST(TraderJourney, PanelDockedTypeSwitchedWindowCopiedLockedAndAllKeptOverARestart)
{
    QTemporaryDir dir;
    auto first = std::make_unique<Terminal>(dir.path());
    ASSERT_TRUE(first->process().waitForStarted(5000));
    QString main;
    ASSERT_TRUE(waitFor([&] { return !(main = visibleWindows(kMainTitle).value(0)).isEmpty(); }, 20000));
    ASSERT_TRUE(xdo({"windowsize", "--sync", main, "1300", "780"}));
    ASSERT_TRUE(xdo({"windowmove", "--sync", main, "40", "40"}));
    ASSERT_TRUE(waitFor([&] { return windowGeometry(main) == QRect(40, 40, 1300, 780); }, 5000));
    const QPoint origin(40, 40);
    // The stock tab is checked: its mark differs from the futures tab's.
    auto markOf = [&](const QPoint& tab) { return pixel(origin + QPoint(kTabMark.x(), tab.y())); };
    QString checked, unchecked;
    ASSERT_TRUE(waitFor(
        [&] {
            checked = markOf(kStockTab);
            unchecked = markOf(kFutureTab);
            return !checked.isEmpty() && checked != unchecked;
        },
        10000));

    // The navigation opens from the tab row's button; its node opens the panel in a floating window.
    const QRect navArea(origin.x() + 60, origin.y() + 330, 160, 300);
    const QByteArray closedNav = region(navArea);
    ASSERT_TRUE(clickAt(origin + kNavButton));
    ASSERT_TRUE(regionChanged(navArea, closedNav));
    ASSERT_TRUE(clickAt(origin + kKeyMonitorNode));
    QString floating;
    ASSERT_TRUE(waitFor(
        [&] {
            for (const QString& id : visibleWindows(kProductTitle))
                if (windowGeometry(id).size() == QSize(900, 600))
                    floating = id;
            return !floating.isEmpty();
        },
        10000));

    // Dragged by its tab into the main window's dock area, the floating window goes away.
    const QRect floatRect = windowGeometry(floating);
    const QRect dockArea(floatRect.right() + 2, origin.y() + 330, origin.x() + 1290 - floatRect.right(), 400);
    const QByteArray undocked = region(dockArea);
    ASSERT_TRUE(drag(floatRect.topLeft() + kFloatingTab, origin + kDockDrop));
    ASSERT_TRUE(waitFor([&] { return !visibleWindows(kProductTitle).contains(floating); }, 10000));
    // The main window shows the panel in its dock area, and has settled, before the next click.
    ASSERT_TRUE(regionChanged(dockArea, undocked));

    // Futures and back to stock: the tab marks follow, and the futures layout is loaded once.
    const bool switched = clickUntil(origin + kFutureTab, [&] {
        return logCount(dir.path(), "Panel group 0 for tradetype 2 loadAllWindows") == 1 &&
               markOf(kFutureTab) == checked;
    });
    if (!switched)
        QProcess::execute("import", {"-window", "root", QDir::temp().filePath("trader-journey-futures.png")});
    ASSERT_TRUE(switched) << "futures layouts loaded: "
                          << logCount(dir.path(), "Panel group 0 for tradetype 2 loadAllWindows")
                          << ", marks: " << markOf(kFutureTab).toStdString() << " "
                          << markOf(kStockTab).toStdString() << " (checked " << checked.toStdString() << ")";
    ASSERT_TRUE(clickUntil(origin + kStockTab,
                           [&] { return markOf(kStockTab) == checked && markOf(kFutureTab) == unchecked; }));

    // The copy, from the settings menu's first item: a window of its own group, on the stock layout.
    ASSERT_TRUE(settingsItem(first->process().processId(), origin, 1));
    QString copy;
    ASSERT_TRUE(waitFor(
        [&] {
            copy = visibleWindows(kProductTitle).value(0);
            return !copy.isEmpty() &&
                   logCount(dir.path(), "Panel group 1 for tradetype 1 loadAllWindows") == 1;
        },
        10000));
    ASSERT_TRUE(xdo({"windowsize", "--sync", copy, "1000", "640"}));
    ASSERT_TRUE(xdo({"windowmove", "--sync", copy, "300", "200"}));
    ASSERT_TRUE(waitFor([&] { return windowGeometry(copy) == QRect(300, 200, 1000, 640); }, 5000));

    // Locked from the settings menu's fourth item; the sample password brings the terminal back.
    ASSERT_TRUE(xdo({"windowactivate", "--sync", main}));
    ASSERT_TRUE(settingsItem(first->process().processId(), origin, 4));
    QString lock;
    ASSERT_TRUE(waitFor([&] { return !(lock = visibleWindows(kLockTitle).value(0)).isEmpty(); }, 10000));
    EXPECT_TRUE(visibleWindows(kMainTitle).isEmpty()) << "the main window is hidden while locked";
    ASSERT_TRUE(xdo({"windowactivate", "--sync", lock}));
    ASSERT_TRUE(xdo({"type", "--delay", "30", kPassword}));
    ASSERT_TRUE(xdo({"key", "Return"}));
    ASSERT_TRUE(waitFor([&] { return logCount(dir.path(), "terminal unlocked.") == 1; }, 10000));
    ASSERT_TRUE(waitFor(
        [&] {
            return visibleWindows(kMainTitle).contains(main) && visibleWindows(kProductTitle).contains(copy);
        },
        10000));
    const QRect mainAt = windowGeometry(main);
    const QRect copyAt = windowGeometry(copy);
    EXPECT_EQ(mainAt, QRect(40, 40, 1300, 780));
    EXPECT_EQ(copyAt, QRect(300, 200, 1000, 640));

    // The orderly shutdown: closing asks, Return answers yes.
    ASSERT_TRUE(xdo({"windowactivate", "--sync", main}));
    ASSERT_TRUE(xdo({"key", "alt+F4"}));
    ASSERT_TRUE(waitFor([&] { return visibleWindows(kProductTitle).size() == 2; }, 10000)) << "the question";
    ASSERT_TRUE(xdo({"key", "Return"}));
    ASSERT_TRUE(first->process().waitForFinished(15000));
    EXPECT_EQ(first->process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first->process().exitCode(), 0);
    EXPECT_EQ(logCount(dir.path(), "QUIT : login lock released."), 1) << "the shutdown ran to its end";

    const QJsonObject saved = readState(dir.path());
    EXPECT_TRUE(storedStockPanels(saved, "0").contains("stkkeymonitor")) << "the docked panel is kept";
    EXPECT_EQ(saved.value("layouts").toObject().value("0").toObject().value("tradeType").toInt(), 1);
    EXPECT_TRUE(
        saved.value("layouts").toObject().value("0").toObject().value("typed").toObject().contains("2"));
    ASSERT_TRUE(saved.value("layouts").toObject().contains("1")) << "the copy's group is kept at quit";
    EXPECT_TRUE(storedStockPanels(saved, "1").contains("stkkeymonitor"))
        << "the copy has the source's panels";
    first.reset();

    // Started again: both windows come back where they were.
    Terminal second(dir.path());
    ASSERT_TRUE(second.process().waitForStarted(5000));
    ASSERT_TRUE(waitFor([&] { return !(main = visibleWindows(kMainTitle).value(0)).isEmpty(); }, 20000));
    ASSERT_TRUE(waitFor([&] { return !(copy = visibleWindows(kProductTitle).value(0)).isEmpty(); }, 20000));
    EXPECT_TRUE(waitFor([&] { return windowGeometry(main) == mainAt; }, 5000)) << "main window";
    EXPECT_TRUE(waitFor([&] { return windowGeometry(copy) == copyAt; }, 5000)) << "copy";
    ::kill(pid_t(second.process().processId()), SIGTERM);
    ASSERT_TRUE(second.process().waitForFinished(15000));
    EXPECT_EQ(second.process().exitCode(), 0);
    const QJsonObject again = readState(dir.path());
    EXPECT_EQ(storedStockPanels(again, "0"), storedStockPanels(saved, "0"));
    EXPECT_EQ(storedStockPanels(again, "1"), storedStockPanels(saved, "1"));
}
