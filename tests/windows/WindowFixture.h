#pragma once
// A group window of its own group, laid out from the defaults, for the window tests.

#include "core/CPanelGroup.h"
#include "core/CoreFixture.h"
#include "windows/CPanelGroupWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace casement::test {

inline TC::CPanelGroupWindow* openGroupWindow(int id, TC::ETOOLBARTYPE bar = TC::TOOLBAR_TYPE_GROUP)
{
    // As at start: a stored group has the layout of its trade type before its windows load.
    if (!TC::getUserConfig()->layoutSettings().contains(id))
        TC::getUserConfig()->loadLayoutFromDefault(id, ttservice::TRADER_TYPE_STOCK);
    auto* window = new TC::CPanelGroupWindow(id, nullptr, bar);
    TC::CPanelGroup* group = TC::CPanelGroup::getGroup(id);
    group->addWindow(window);
    group->loadAllWindows();
    group->loadLayoutFromConfig();
    window->resize(1280, 800);
    window->show();
    QCoreApplication::processEvents();
    return window;
}

// Answers the next modal dialog (a message box) with `button` once it shows.
inline void answerNextBox(QMessageBox::StandardButton button)
{
    QTimer::singleShot(0, [button] {
        waitFor([] { return QApplication::activeModalWidget() != nullptr; }, 3000);
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(button)->click();
    });
}

} // namespace casement::test
