#pragma once
// The terminal as the benchmark drives it: its data folder (profile and user
// state holding the workspace), the terminal library started inside the
// benchmark's own process as the host starts it, trade-type switches made as
// a click on a trade-type tab makes them, and the bare baseline beside it.

#include <QList>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QVector>

class QStackedWidget;
class QWidget;

namespace TC {
class CPanelGroupWindow;
}

namespace bench {

constexpr int kTypeStock = 0x1;
constexpr int kTypeFuture = 0x2;
// Panels cached in trade types that are not shown, for the tick figure.
constexpr int kHiddenPanels = 1000;
// The trade types visited only to fill that cache.
QVector<int> hiddenTradeTypes();

// Writes the benchmark's profile (the sample trader, with the workspace's
// records) and user state (the workspace as the layout of stocks and futures,
// large layouts for the hidden trade types) into `dir`. Returns the profile
// file; empty, with the reason, on failure.
QString prepareDataFolder(const QString& dir, QString* error);
// A fresh copy of a prepared folder, so that no run sees another's logs or locks.
bool copyDataFolder(const QString& from, const QString& to);

// The terminal library started in this process.
class InProcessTerminal
{
public:
    bool start(const QString& profile, const QString& dataDir, QString* error);
    TC::CPanelGroupWindow* window() const { return m_window; }
    // Switches the main window to `type` as a click on its trade-type tab does.
    void clickTradeType(int type);
    // Panels of the group kept in trade types other than the one shown.
    int panelsInHiddenTradeTypes() const;

private:
    TC::CPanelGroupWindow* m_window = nullptr;
};

// The tables in front in a dock area or page: one per tab holder. Empty, with
// the reason, when the view is not the workspace (four holders of three
// tables of twenty rows and eight columns).
QList<QWidget*> frontTables(QWidget* area, QString* problem);
// The dock area of the terminal's main window.
QWidget* dockArea(TC::CPanelGroupWindow* window);

// The baseline of a switch: a bare QStackedWidget of two pages, stocks and
// futures, each the workspace's panels (the terminal's own table panels) in
// splitters and tabs, at the size of the terminal's dock area.
class BareSwap
{
public:
    explicit BareSwap(const QSize& size);
    ~BareSwap();
    BareSwap(const BareSwap&) = delete;
    BareSwap& operator=(const BareSwap&) = delete;
    void show(int page);
    QWidget* page(int index) const;
    // Whether the baseline and the terminal's window are both wholly on the screen, apart.
    bool besideTerminal(const QWidget* terminal) const;

private:
    QWidget* m_window;
    QStackedWidget* m_stack;
};

// Counts the paints of chosen widgets, so that a measurement can wait until a
// new view has reached the screen. Watching costs an event filter per widget
// and is the same for the terminal and its baseline.
class PaintWatch : public QObject
{
public:
    void expect(const QList<QWidget*>& widgets);
    // Processes events until every expected widget has painted; false on timeout.
    bool waitPainted(int timeoutMSec = 5000);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<QObject*> m_watched;
    QSet<QObject*> m_waiting;
};

// Processes events for a while, so that timers started by a show have run.
void settle(int milliseconds);

} // namespace bench
