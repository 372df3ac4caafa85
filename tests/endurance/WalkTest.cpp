// A seeded random walk over what a user and the services do to a running
// shell: trade-type switches, navigation clicks, tabs dragged out, back in,
// split and closed, templates, window copies, themes, the terminal lock, the
// refresh tick and account changes raised on the trade service's thread.
// After every step the shell's workspace check compares the groups' panel
// tables with the dock trees that show or keep their panels.
//
// CASEMENT_WALK_SEED and CASEMENT_WALK_STEPS choose the walk; a failure names
// the seed, the step and the steps before it, and CASEMENT_WALK_TRACE prints
// every step on the way. The seed fixes the walk's choices; the shell's own
// order of windows in a set follows their addresses, so a rerun may part from
// the first run after a few hundred steps.

#include "core/CPanelGroup.h"
#include "core/CUiManager.h"
#include "core/CoreFixture.h"
#include "core/WorkspaceCheck.h"
#include "mainwindow/CMainWindow.h"
#include "platform/dialogs/CommonDialogs.h"
#include "platform/dialogs/LockDialog.h"
#include "platform/dock/Dock.h"
#include "platform/dock/DockDrag.h"
#include "platform/services/TradeClient.h"
#include "platform/utils/Clock.h"
#include "platform/widgets/NavWidgets.h"
#include "windows/CPanelGroupNavWidget.h"
#include "windows/CPanelGroupWindow.h"
#include "windows/CTradeTypeTabWidget.h"
#include "windows/WindowEvents.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTabBar>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <thread>

using namespace TC;
using casement::test::CasementTest;

namespace {

// Drives a running shell through randomly drawn user and service actions and stops at the first
// step after which the workspace check or the warning log reports something. The test starts the
// manager and logs the accounts in, then a walk object repeats one cycle: draw a weighted action,
// run it, settle the event loop, verify. The draws come from one generator, so their order and
// number are part of what a seed means. Modal dialogs opened inside an action are answered by a
// helper on a timer. The actions look up windows and dock holders afresh from the live shell and
// keep no pointers to them between steps.
const char* const kSeedVariable = "CASEMENT_WALK_SEED";
const char* const kStepsVariable = "CASEMENT_WALK_STEPS";
// Set, it prints every step: what a failed walk did before it failed.
const char* const kTraceVariable = "CASEMENT_WALK_TRACE";
constexpr quint64 kDefaultSeed = 20261229;
constexpr int kDefaultSteps = 300;
constexpr int kMaxCopies = 2;
// Where a window is moved to be dropped on: away from the windows and the floating ones.
constexpr QPoint kStage(-20000, -20000);
// A failure lists the steps that led to it.
constexpr int kRecentSteps = 15;
// A long walk says how far it has come.
constexpr int kProgressEvery = 2500;
const QString kPassword = QStringLiteral("casement-sample");
// The layout dialog's choice that applies a template to every trade type.
constexpr int kApplyToAllTypes = 0;

// An unset variable reads as an empty string, which does not parse, so unset, empty and malformed
// values such as "12a" all give the fallback. "0" does parse and is returned as it is; as a step
// count it leaves only the check at the start.
quint64 envNumber(const char* name, quint64 fallback)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// Gives text such as "3#17", the panel's id and then its widget id. Steps call it before they move
// or close the panel, because the pointer may no longer be good afterwards.
QString describe(const GK::IDockableWidget* panel)
{
    return QStringLiteral("%1#%2").arg(panel->id()).arg(panel->widgetID());
}

// --- Answers to what the steps open ----------------------------------------------------------

// Answers every modal dialog as a hurried user does: yes to a question, a name for a template,
// away with anything else. The lock dialog is left to the walk.
class Answerer
{
public:
    // The timer keeps firing inside the nested event loop of a modal dialog, which is how a dialog
    // gets its answer while the action that opened it is still waiting for it.
    Answerer()
    {
        m_timer.setInterval(2);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start();
    }
    void setTemplateName(const QString& name) { m_name = name; }

private:
    void look()
    {
        // An open popup, such as a menu, is closed before the dialogs are looked at; one popup
        // goes per timer tick.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || qobject_cast<GK::CLockDialog*>(modal) || modal->property("walkAnswered").toBool())
            return;
        // The mark is set when the answer is queued, not when it is given. The timer looks again
        // after 2 ms, and without the mark it would queue a second answer for a dialog that is
        // still open.
        modal->setProperty("walkAnswered", true);
        // Answered from the event loop: an answer may open a dialog of its own, which this
        // timer must be free to answer in turn.
        QPointer<QWidget> target(modal);
        // The dialog may be closed and deleted between this line and the queued call, so the
        // guarded pointer is tested before it is used.
        QTimer::singleShot(0, [this, target] {
            if (target)
                answer(target);
        });
    }
    // The order of the tests matters: a message box is also a QDialog, so the special cases must
    // come before the general one, which would just reject it.
    void answer(QWidget* modal)
    {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // Yes wins, then the default button, then the first button there is; a box without
            // buttons is rejected. A box with only OK is therefore answered with OK.
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            QAbstractButton* any = yes ? yes : box->defaultButton();
            if (!any && !box->buttons().isEmpty())
                any = box->buttons().first();
            if (any)
                any->click();
            else
                box->reject();
            return;
        }
        if (auto* input = qobject_cast<GK::CSimpleInputDialog*>(modal)) {
            input->edit()->setText(m_name);
            // A name the dialog does not accept must still end in a closed dialog: it is already
            // marked as answered, so the timer would not come back to it.
            if (!input->tryAccept())
                input->reject();
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
    QTimer m_timer;
    QString m_name = QStringLiteral("模板");
};

// --- The walk ----------------------------------------------------------------------------------

class Walk
{
public:
    // The seed is kept beside the generator because the messages need it and a generator does not
    // give its seed back.
    Walk(quint64 seed) : m_seed(seed), m_random(seed) {}

    // Runs `steps` steps; false (with the failure recorded) at the first disagreement.
    bool run(int steps)
    {
        // The state after start-up is checked as step 0, so that trouble already there is not
        // blamed on the first action.
        settle();
        if (!verify(QStringLiteral("start")))
            return false;
        // The counter is a field because verify() and unlock() name the step in their failures.
        for (m_step = 1; m_step <= steps; ++m_step) {
            const QString action = act();
            // Added before the check, so a failing step is itself the last in the list. With 15
            // kept, a failure at step 20 lists steps 6 to 20.
            m_recent << QStringLiteral("%1 %2").arg(m_step).arg(action);
            if (m_recent.size() > kRecentSteps)
                m_recent.removeFirst();
            if (m_trace)
                std::fprintf(stderr, "%d %s\n", m_step, qPrintable(action));
            // The check must see the shell at rest: posted work and pending deletions of the step
            // would otherwise look like a disagreement.
            settle();
            if (!verify(action))
                return false;
            if (m_step % kProgressEvery == 0)
                std::fprintf(stderr, "walk of seed %llu: step %d, %d widgets, %d panels in the tables\n",
                             (unsigned long long)m_seed, m_step, int(QApplication::allWidgets().size()),
                             tablePanels());
        }
        return true;
    }
    QMap<QString, int> counts() const { return m_counts; }

private:
    using Action = std::function<QString()>;

    // Gives 0 to n - 1. For n of 0 or less it gives 0 without drawing, so an empty choice does not
    // advance the generator. The standard leaves the distributions' method open, so another
    // standard library may make a different walk from the same seed.
    int pick(int n) { return n <= 0 ? 0 : int(std::uniform_int_distribution<int>(0, n - 1)(m_random)); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }
    // The list must not be empty: pick(0) gives 0, and at(0) is then out of range. Callers test
    // for that first or know the list has an entry.
    template <typename T> T pickOf(const QList<T>& list) { return list.at(pick(list.size())); }

    // Draws one action by weight, runs it and returns its name with what it reports, for the trace
    // and the failure text.
    QString act()
    {
        struct Weighted
        {
            const char* name;
            int weight;
            Action run;
        };
        // While the terminal is locked, only unlocking and what the services do by themselves are
        // drawn. Adding, removing, reordering or reweighting an entry changes which action a roll
        // selects, so a seed noted earlier no longer replays its walk.
        const QList<Weighted> actions = m_locked
                                            ? QList<Weighted>{
                                                  {"unlock", 3, [this] { return unlock(); }},
                                                  {"account", 3, [this] { return accountChange(); }},
                                                  {"tick", 3, [this] { return tick(); }},
                                              }
                                            : QList<Weighted>{
                                                  {"switch", 12, [this] { return switchType(); }},
                                                  {"navigate", 12, [this] { return clickNode(); }},
                                                  {"float", 10, [this] { return floatPanel(); }},
                                                  {"dock", 12, [this] { return dockPanel(); }},
                                                  {"close-tab", 7, [this] { return closeTab(); }},
                                                  {"close-float", 4, [this] { return closeFloating(); }},
                                                  {"panel-menu", 5, [this] { return panelMenu(); }},
                                                  {"template", 4, [this] { return useTemplate(); }},
                                                  {"copy", 2, [this] { return copyWindow(); }},
                                                  {"close-copy", 2, [this] { return closeCopy(); }},
                                                  {"theme", 2, [this] { return theme(); }},
                                                  {"lock", 2, [this] { return lock(); }},
                                                  {"layout-lock", 2, [this] { return layoutLock(); }},
                                                  {"account", 8, [this] { return accountChange(); }},
                                                  {"tick", 6, [this] { return tick(); }},
                                              };
        int total = 0;
        for (const Weighted& a : actions)
            total += a.weight;
        // The open list weighs 90 in all. A roll of 30 loses 12 for "switch" and 12 for
        // "navigate", and the 6 left is below the 10 of "float", which runs. In the locked list
        // the three entries are equally likely.
        int roll = pick(total);
        for (const Weighted& a : actions) {
            if (roll < a.weight) {
                // Counted before it runs, so an action that finds nothing to do, such as "no
                // copy", counts too.
                ++m_counts[a.name];
                return QString::fromLatin1(a.name) + ": " + a.run();
            }
            roll -= a.weight;
        }
        return QString();
    }

    // Posted work done, deletions carried out, the services' threads heard.
    void settle()
    {
        // Several rounds, because work done in one may post more for the next. The deletions need
        // their own call: processEvents() does not carry out deleteLater() requests, and the test
        // runs outside any event loop that would.
        for (int i = 0; i < 3; ++i) {
            CTradeClient::instance()->drain();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The workspace check between steps, and every warning raised inside the step (a save that
    // the layout check refused sees a state the check between steps may no longer find).
    bool verify(const QString& action)
    {
        // Takes only the warnings not yet reported: with 4 seen and 6 in the list, mid(4) gives
        // the last two and the count becomes 6. The count must advance before the workspace
        // problems are appended, or these would be taken for warnings and later ones skipped. It
        // relies on the list only growing.
        QStringList problems = casement::test::unexpectedWarnings().mid(m_warningsSeen);
        m_warningsSeen += problems.size();
        problems << checkWorkspace();
        if (problems.isEmpty())
            return true;
        // The command for a rerun uses the failing step as the number of steps, so a failure at
        // step 137 is repeated by a walk of 137 steps that ends there.
        ADD_FAILURE() << "step " << m_step << " of seed " << m_seed << " (" << action.toStdString()
                      << "): " << problems.join("; ").toStdString() << "\nthe steps before:\n  "
                      << m_recent.join("\n  ").toStdString() << "\n(run again with " << kSeedVariable << "="
                      << m_seed << " " << kStepsVariable << "=" << m_step << ")";
        return false;
    }

    static int tablePanels()
    {
        int count = 0;
        for (const auto& [id, group] : CPanelGroup::allGroups())
            if (group)
                count += casement::test::panelCount(group);
        return count;
    }

    // The group windows, main window first, copies by group id.
    QList<CPanelGroupWindow*> groupWindows() const
    {
        // Groups that are null or have no main window are left out, so callers need not test the
        // pointers in the list.
        QList<CPanelGroupWindow*> list;
        for (const auto& [id, group] : CPanelGroup::allGroups())
            if (group)
                if (CPanelGroupWindow* window = group->mainWindow())
                    list << window;
        return list;
    }
    // Floating windows of every group, in an order that the same walk repeats.
    QList<GK::CDockWindow*> floatingWindows() const
    {
        // The key is group id, then lowest widget id, both padded with zeros: group 3 with lowest
        // widget 17 gives "0003/0000000017". Without the padding the text order would put 10
        // before 9. Sorting is needed because pickOf() chooses by index, and the set's own order
        // can differ between runs.
        QList<QPair<QString, GK::CDockWindow*>> keyed;
        for (const auto& [id, group] : CPanelGroup::allGroups()) {
            if (!group)
                continue;
            // Only windows that are a CDockWindow count as floating; the others the group lists
            // are dropped by the cast.
            for (GK::IDockWindow* window : group->windows())
                if (auto* floating = dynamic_cast<GK::CDockWindow*>(window->asWidget()))
                    keyed << qMakePair(
                        QStringLiteral("%1/%2").arg(id, 4, 10, QChar('0')).arg(order(floating)), floating);
        }
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        QList<GK::CDockWindow*> list;
        for (const auto& k : keyed)
            list << k.second;
        return list;
    }
    static QString order(const GK::IDockWindow* window)
    {
        // A window without panels keeps INT_MAX, which has ten digits and so fits the padded
        // width, and sorts after the others of its group.
        int lowest = INT_MAX;
        if (window->dockPanel())
            for (GK::IDockableWidget* panel : window->dockPanel()->getDockableWidgets())
                lowest = std::min(lowest, panel->widgetID());
        return QStringLiteral("%1").arg(lowest, 10, 10, QChar('0'));
    }
    // Accepts a null window and one without a dock panel; both give an empty list.
    QList<GK::CDockWidget*> holdersOf(const GK::IDockWindow* window) const
    {
        return window && window->dockPanel() ? window->dockPanel()->getAllDockWidget()
                                             : QList<GK::CDockWidget*>();
    }
    QList<GK::CDockWidget*> allHolders() const
    {
        QList<GK::CDockWidget*> list;
        for (CPanelGroupWindow* w : groupWindows())
            list << holdersOf(w);
        for (GK::CDockWindow* w : floatingWindows())
            list << holdersOf(w);
        return list;
    }

    // A point inside `holder`: its tab row, the middle of its body, or near one of its edges.
    QPoint pointIn(GK::CDockWidget* holder)
    {
        // The body begins one row below the tab row. For a holder of 400 by 300 with a tab row 24
        // high at its top, the body starts at 24 and is 276 high: the left point is (40, 162), the
        // right (360, 162), the upper (200, 51), the lower (200, 273) and the middle (200, 162).
        // The lower bounds of 1 keep the arithmetic usable for a holder with no room.
        const int top = holder->tabBar()->geometry().bottom() + 1;
        const int h = qMax(1, holder->height() - top), w = qMax(1, holder->width());
        switch (pick(6)) {
        case 0:
            return holder->tabBar()->mapToGlobal(QPoint(pick(qMax(1, holder->tabBar()->width())), 2));
        case 1:
            return holder->mapToGlobal(QPoint(w / 10, top + h / 2));
        case 2:
            return holder->mapToGlobal(QPoint(w - w / 10, top + h / 2));
        case 3:
            return holder->mapToGlobal(QPoint(w / 2, top + h / 10));
        case 4:
            return holder->mapToGlobal(QPoint(w / 2, top + h - h / 10));
        default:
            return holder->mapToGlobal(QPoint(w / 2, top + h / 2));
        }
    }

    // Uses the dock's own drag calls in place of mouse events. False means that the drag could not
    // begin or that the drop was refused; callers report both as "(refused)" and the walk goes on,
    // since a refusal is a valid outcome.
    bool drag(GK::CDockWidget* source, int index, const QPoint& to)
    {
        if (!GK::CDockDrag::begin(source, index))
            return false;
        GK::CDockDrag::moveTo(to);
        return GK::CDockDrag::drop(to);
    }

    QString switchType()
    {
        // Picked without a test for an empty list: the test asserts that there is a main window
        // before the walk starts, and closeCopy() leaves that window out.
        CPanelGroupWindow* window = pickOf(groupWindows());
        if (!window->tabRow())
            return "no tab row";
        const QVector<ttservice::EVroTraderType> types = window->tabRow()->getTraderTypes();
        if (types.isEmpty())
            return "no trade types";
        const ttservice::EVroTraderType type = types.at(pick(types.size()));
        // The same change can arrive as a click on a tab or as a request to switch; either is sent
        // half the time.
        window->handleEvent(chance(0.5) ? int(ID_EVENT_TAB_CLICKED) : int(ID_EVENT_SWITCH_TRADE_TYPE), 0,
                            type, {}, nullptr);
        return QStringLiteral("group %1 to %2").arg(window->groupID()).arg(int(type), 0, 16);
    }

    QString clickNode()
    {
        CPanelGroupWindow* window = pickOf(groupWindows());
        CPanelGroupNavWidget* nav = window->navWidget();
        if (!nav)
            return "no navigation";
        // In some steps the navigation is first set to a trade type that may differ from the one
        // the window shows, so that a node is also clicked across types.
        if (chance(0.3) && window->tabRow()) {
            const QVector<ttservice::EVroTraderType> types = window->tabRow()->getTraderTypes();
            if (!types.isEmpty())
                nav->setTradeType(types.at(pick(types.size())));
        }
        // Read after the possible change of type, so that the click goes to a node the tree holds
        // now.
        const QList<int> nodes = nav->tree()->nodeIds();
        if (nodes.isEmpty())
            return "no nodes";
        const int node = pickOf(nodes);
        nav->handleEvent(GK::ID_EVENT_TREE_ITEM_CLICKED, CPanelGroupNavWidget::TREE_ID, node, {}, nullptr);
        return QStringLiteral("group %1 node %2 of %3")
            .arg(window->groupID())
            .arg(node)
            .arg(int(nav->tradeType()), 0, 16);
    }

    QString floatPanel()
    {
        QList<GK::CDockWidget*> holders;
        for (CPanelGroupWindow* w : groupWindows())
            holders << holdersOf(w);
        // Mostly a panel leaves a group window; one time in five the floating windows' panels are
        // candidates too, so a panel already floating can be dragged out again.
        if (holders.isEmpty() || chance(0.2))
            holders = allHolders();
        if (holders.isEmpty())
            return "nothing docked";
        GK::CDockWidget* holder = pickOf(holders);
        const int index = pick(holder->count());
        const QString what = describe(holder->widgetAt(index));
        // Far beyond every window: out into a floating window.
        ++m_floats;
        // Spreads the drop points over a grid of 20 columns and 20 rows, with a small random shift
        // in x, so that new floating windows do not pile up on one spot. The 45th attempt falls in
        // column 5 and row 2: x from 12500 to 12599, y 6400. Refused attempts use up a place as
        // well.
        const QPoint away(5000 + (m_floats % 20) * 1500 + pick(100), 4000 + (m_floats / 20 % 20) * 1200);
        const bool moved = drag(holder, index, away);
        return QStringLiteral("%1 out%2").arg(what, moved ? "" : " (refused)");
    }

    QString dockPanel()
    {
        const QList<GK::CDockWidget*> holders = allHolders();
        if (holders.isEmpty())
            return "nothing docked";
        // Mostly from a floating window back into a group window; else anywhere to anywhere.
        QList<GK::CDockWidget*> sources;
        for (GK::CDockWindow* w : floatingWindows())
            sources << holdersOf(w);
        if (sources.isEmpty() || chance(0.3))
            sources = holders;
        // The source may also be the target chosen below, since its own holder is in the list;
        // that tries a drop back onto the same tabs or a split of them.
        GK::CDockWidget* source = pickOf(sources);
        // Mostly a holder of the same group; now and then one of another, which must refuse.
        QList<GK::CDockWidget*> targets;
        for (GK::CDockWidget* holder : holders)
            if (holder->panelGroupID() == source->panelGroupID())
                targets << holder;
        if (targets.isEmpty() || chance(0.15))
            targets = holders;
        GK::CDockWidget* target = pickOf(targets);
        const int index = pick(source->count());
        const QString what = describe(source->widgetAt(index));
        // The user first moves the target's window where no other window covers it.
        QPointer<QWidget> top = target->window();
        const QPoint home = top->pos();
        top->move(kStage);
        top->raise();
        // Must follow the move: the point is in screen coordinates, and one taken earlier would
        // lie where the window used to be.
        const QPoint to = pointIn(target);
        const bool moved = drag(source, index, to);
        if (top)
            top->move(home);
        return QStringLiteral("%1 onto a holder of group %2%3")
            .arg(what)
            .arg(target->panelGroupID())
            .arg(moved ? "" : " (refused)");
    }

    QString closeTab()
    {
        const QList<GK::CDockWidget*> holders = allHolders();
        if (holders.isEmpty())
            return "nothing docked";
        GK::CDockWidget* holder = pickOf(holders);
        GK::IDockableWidget* panel = holder->widgetAt(pick(holder->count()));
        const QString what = describe(panel);
        const bool closed = holder->closeDockableWidget(panel);
        return what + (closed ? "" : " (refused)");
    }

    QString closeFloating()
    {
        const QList<GK::CDockWindow*> windows = floatingWindows();
        if (windows.isEmpty())
            return "no floating window";
        GK::CDockWindow* window = pickOf(windows);
        const QString what = order(window);
        // The text was taken first, as it is read from the panels inside the window. What the
        // close leaves to be deleted is dealt with in settle().
        window->close();
        return what;
    }

    QString panelMenu()
    {
        CPanelGroupWindow* window = pickOf(groupWindows());
        // Built anew so that the entries fit the window's present state. Separators and entries
        // that open a submenu are passed over below, as triggering them would do nothing useful.
        window->buildPanelMenu();
        QList<QAction*> items;
        for (QAction* action : window->panelMenu()->actions())
            if (!action->isSeparator() && !action->menu())
                items << action;
        if (items.isEmpty())
            return "empty menu";
        QAction* item = pickOf(items);
        // Read before the trigger, since the entry may not outlive what it sets off.
        const QString text = item->text();
        item->trigger();
        return QStringLiteral("group %1 '%2'").arg(window->groupID()).arg(text);
    }

    QString useTemplate()
    {
        CPanelGroupWindow* window = pickOf(groupWindows());
        // Saves in 40 % of the calls; of the other 60 %, 15 % apply to all types, which is 9 %
        // overall, and the remaining 51 % go through the layout menu.
        if (chance(0.4)) {
            // With only three names, saves soon meet a name already in use. The name must reach
            // the answerer before the slot runs, because the dialog is answered while the slot is
            // still at work.
            const QString name = QStringLiteral("模板%1").arg(pick(3));
            m_answerer.setTemplateName(name);
            window->slot_onSaveLayoutTriggered(true);
            return QStringLiteral("group %1 saved as %2").arg(window->groupID()).arg(name);
        }
        if (chance(0.15)) {
            // The layout dialog's other way: the template for every trade type at once.
            const QStringList names = getUserConfig()->getTypedTemplates(window->tradeType());
            if (names.isEmpty())
                return "no template to apply to all";
            const QString name = names.at(pick(names.size()));
            window->slot_onDoUseLayoutTriggered(true, kApplyToAllTypes, name);
            return QStringLiteral("group %1 applied '%2' to all types").arg(window->groupID()).arg(name);
        }
        window->buildLayoutMenu();
        QList<QAction*> items;
        const QList<QAction*> all = window->layoutMenu()->actions();
        // The first entries save and manage; "默认布局" and the templates follow.
        for (int i = 2; i < all.size(); ++i)
            if (!all[i]->isSeparator() && !all[i]->menu())
                items << all[i];
        if (items.isEmpty())
            return "no template";
        QAction* item = pickOf(items);
        const QString text = item->text();
        item->trigger();
        return QStringLiteral("group %1 applied '%2'").arg(window->groupID()).arg(text);
    }

    QString copyWindow()
    {
        // The list includes the main window, so the limit of 2 allows three windows: with two open
        // a copy is still made, with three it is not.
        if (groupWindows().size() > kMaxCopies)
            return "enough copies";
        CPanelGroupWindow* source = pickOf(groupWindows());
        source->handleEvent(ID_EVENT_COPY_WINDOW, 0, 0, {}, nullptr);
        return QStringLiteral("group %1").arg(source->groupID());
    }

    QString closeCopy()
    {
        QList<CPanelGroupWindow*> copies = groupWindows();
        // The main window must survive the walk, as the other steps pick a group window without
        // testing for one.
        copies.removeAll(CUiManager::instance()->mainWindow());
        if (copies.isEmpty())
            return "no copy";
        CPanelGroupWindow* copy = pickOf(copies);
        const int id = copy->groupID();
        copy->close();
        return QStringLiteral("group %1").arg(id);
    }

    QString theme()
    {
        const int theme = 5 + pick(3);
        if (auto* main = dynamic_cast<CMainWindow*>(CUiManager::instance()->mainWindow()))
            main->handleEvent(ID_EVENT_SET_THEME, theme, 0, {}, nullptr);
        return QString::number(theme);
    }

    QString lock()
    {
        auto* main = dynamic_cast<CMainWindow*>(CUiManager::instance()->mainWindow());
        if (!main)
            return "no main window";
        main->handleEvent(ID_EVENT_LOCK_TERMINAL, 0, 0, {}, nullptr);
        // Read back from the window, not assumed: if the lock did not take hold, the walk must
        // keep drawing from the full list.
        m_locked = main->isLocked();
        return m_locked ? "locked" : "not locked";
    }

    QString unlock()
    {
        auto* main = dynamic_cast<CMainWindow*>(CUiManager::instance()->mainWindow());
        if (!main || !main->lockDialog()) {
            // Without this a lock that has ended some other way would keep the walk on the locked
            // list for good.
            m_locked = false;
            return "nothing to unlock";
        }
        const bool wrong = chance(0.3);
        main->lockDialog()->tryUnlock(wrong ? QStringLiteral("wrong") : kPassword);
        m_locked = main->isLocked();
        // The terminal should stay locked exactly when the password was wrong, so the two flags
        // must be equal. A mismatch fails the test but does not end the walk, which stops only
        // when verify() finds something.
        if (wrong != m_locked)
            ADD_FAILURE() << "step " << m_step << " of seed " << m_seed << ": the "
                          << (wrong ? "wrong" : "right") << " password left the terminal "
                          << (m_locked ? "locked" : "unlocked");
        return wrong ? "wrong password" : "unlocked";
    }

    QString layoutLock()
    {
        auto* main = dynamic_cast<CMainWindow*>(CUiManager::instance()->mainWindow());
        if (!main)
            return "no main window";
        // This is the state asked for, not the one found: if dragging is enabled now, the event
        // carries 1 to lock the layout, otherwise 0 to unlock it.
        const bool locked = getUserConfig()->dragEnabled();
        main->handleEvent(ID_EVENT_LOCK_LAYOUT, 0, locked ? 1 : 0, {}, nullptr);
        return locked ? "locked" : "unlocked";
    }

    // Changes and log-ins reported by the trade service on its own thread, and changes from a
    // thread of nobody's.
    QString accountChange()
    {
        const auto accounts = getUserConfig()->getAccountDatas();
        if (accounts.isEmpty())
            return "no accounts";
        // One to three changes in one step, with no settling in between; the same account may be
        // drawn more than once.
        const int n = 1 + pick(3);
        QStringList keys;
        for (int i = 0; i < n; ++i) {
            const auto& account = accounts.at(pick(accounts.size()));
            // An account entry may be null, and the null info is then passed on as a change, so
            // that listeners meet one too.
            ttservice::CAccountInfoPtr info = account ? account->toInfo() : ttservice::CAccountInfoPtr();
            keys << (info ? QString::fromStdString(info->getKey()) : QStringLiteral("null"));
            const int how = pick(10);
            // Six in ten are plain changes and two in ten log-ins. A log-in needs an account, so a
            // roll of 7 with a null info falls through to the last branch.
            if (how < 6) {
                CTradeClient::instance()->notifyAccountChanged(info);
            } else if (how < 8 && info) {
                // Logged in again: the status comes back from the service's thread.
                CTradeClient::loginAccount(info);
            } else {
                std::thread other([info] { CTradeClient::instance()->accountChanged(info); });
                // Joined at once, so that the changes of this step are raised in the order drawn,
                // and because destroying a thread that is still joinable ends the program.
                other.join();
            }
        }
        return keys.join(",");
    }

    QString tick()
    {
        // Moves the clock by 0.25 to 2.0 and never back: a draw of 3 takes 4000.0 to 4001.0.
        // Quarters are exact in a double, so no rounding error builds up. The clock is set before
        // the slot runs, so that the refresh sees the new time.
        m_clock += 0.25 * (1 + pick(8));
        utils::CClock::set(m_clock);
        CUiManager::instance()->slotTimeout();
        return QString::number(m_clock);
    }

    quint64 m_seed;
    std::mt19937_64 m_random;
    int m_step = 0;
    int m_warningsSeen = 0;
    bool m_locked = false;
    QStringList m_recent;
    const bool m_trace = qEnvironmentVariableIsSet(kTraceVariable);
    int m_floats = 0;
    double m_clock = 4000.0;
    // Works from the walk's construction to its end; dialogs opened during start-up or tear-down
    // get no answer from it.
    Answerer m_answerer;
    QMap<QString, int> m_counts;
};

class Endurance : public CasementTest
{
protected:
    void TearDown() override
    {
        // The shell is stopped before the fixture's own tear-down. This also runs when the
        // assertion on the main window has ended the test early.
        CUiManager::instance()->stop();
        CasementTest::TearDown();
    }
};

} // namespace

TEST_F(Endurance, ARandomWalkKeepsTablesAndTreesInAgreement)
{
    const quint64 seed = envNumber(kSeedVariable, kDefaultSeed);
    const int steps = int(envNumber(kStepsVariable, kDefaultSteps));
    CUiManager::instance()->init();
    casement::test::loginAll();
    ASSERT_TRUE(CUiManager::instance()->mainWindow());
    QElapsedTimer timer;
    // Started after start-up and log-in, so the time printed is that of the walk alone.
    timer.start();
    Walk walk(seed);
    const bool whole = walk.run(steps);
    QStringList counts;
    // Kept in a variable because counts() returns a copy: begin() and end() taken from two calls
    // would belong to different maps.
    const QMap<QString, int> done = walk.counts();
    for (auto it = done.begin(); it != done.end(); ++it)
        counts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    std::fprintf(stderr, "walk of seed %llu: %s after %d steps in %lld ms (%s)\n", (unsigned long long)seed,
                 whole ? "whole" : "stopped", steps, timer.elapsed(), qPrintable(counts.join(", ")));
    EXPECT_TRUE(whole);
}
