/*
 * Watches input events on their way through the application and raises the main window's static
 * activity flag, without consuming any of them.
 */
#include "mainwindow/CMainWindowActivity.h"

#include "mainwindow/CMainWindow.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

namespace TC {

namespace {

class CActivityFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
            CMainWindow::s_nWindowActiveFlag = 1;
            break;
        default:
            break;
        }
        // The base filter returns false, so the event still reaches its receiver.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void installActivityFilter()
{
    // The guarded pointer turns null when the application deletes its child filter, so it never
    // dangles.
    static QPointer<CActivityFilter> filter;
    if (filter || !qApp)
        return;
    filter = new CActivityFilter(qApp);
    qApp->installEventFilter(filter);
}

} // namespace TC
