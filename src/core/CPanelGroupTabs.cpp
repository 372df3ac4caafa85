// Floating windows: titles, the window stick, the floating order-entry window.

#include "core/CPanelGroup.h"

#include "mainwindow/CMainWindow.h"
#include "platform/panels/Panels.h"
#include "windows/CPanelGroupWindow.h"

namespace TC {

namespace {

struct TitleWord
{
    const char* key;
    const char* title;
};
const TitleWord kTitleWords[] = {
    {"opt", "下单"}, {"odr", "委托"}, {"pfcurpst", "持仓"}, {"dal", "成交"}, {"pfresstock", "券池"},
};

void setTopmost(GK::CDockWindow* window, bool top)
{
    window->setWindowFlags(top ? window->windowFlags() | Qt::WindowStaysOnTopHint
                               : window->windowFlags() & ~Qt::WindowStaysOnTopHint);
    window->show();
}

} // namespace

void CPanelGroup::getTitle(const QString& key, QString& title)
{
    for (const TitleWord& word : kTitleWords)
        if (key == QLatin1String(word.key))
            title = QString::fromUtf8(word.title);
}

void CPanelGroup::getWindowTitle(GK::IDockElement* element, QString& title)
{
    if (!element)
        return;
    const QList<GK::IDockableWidget*> panels = element->getDockableWidgets();
    if (panels.size() == 1 && panels.front())
        getTitle(panels.front()->id(), title);
}

void CPanelGroup::setWindowStick()
{
    for (GK::IDockWindow* window : QSet<GK::IDockWindow*>(m_windows))
        setWindowStick(window ? dynamic_cast<GK::CDockWindow*>(window->asWidget()) : nullptr);
}

void CPanelGroup::setWindowStick(GK::CDockWindow* window)
{
    if (!window || window->isMainWindow() || !window->dockPanel())
        return;
    const QMap<QString, bool> stick = getUserConfig()->windowStickMap();
    const bool topmost = window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    bool allUnstuck = true;
    bool madeTopmost = false;
    for (GK::IDockableWidget* panel : window->dockPanel()->getDockableWidgets()) {
        if (!panel)
            continue;
        auto it = stick.find(panel->id());
        if (it == stick.end()) {
            allUnstuck = false;
            continue;
        }
        if (!it.value())
            continue;
        allUnstuck = false;
        if (!topmost) {
            setTopmost(window, true);
            madeTopmost = true;
        }
        break;
    }
    if (allUnstuck && topmost)
        setTopmost(window, false);
    if (madeTopmost)
        if (auto* main = dynamic_cast<CMainWindow*>(mainWindow()))
            main->topNavigationWinodw();
}

GK::CDockWindow* CPanelGroup::getTopBatchWindow()
{
    for (GK::IDockWindow* window : m_windows) {
        if (!window || dynamic_cast<CPanelGroupWindow*>(window->asWidget()))
            continue;
        auto* dock = dynamic_cast<GK::CDockWindow*>(window->asWidget());
        if (!dock || !dock->dockPanel())
            continue;
        const QList<GK::IDockableWidget*> panels = dock->dockPanel()->getDockableWidgets();
        if (panels.size() == 1 && panels.front() && panels.front()->id() == "opt")
            return dock;
    }
    return nullptr;
}

} // namespace TC
