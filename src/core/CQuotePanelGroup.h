/*
 * Links lists of panels with the set of open windows: loading fills both, the dock manager's
 * signals keep the window set current, and saving reads only that set.
 */
#pragma once
// The quote panel group: the floating quote-graph windows, fixed id 1000,
// outside the registry, without the refresh tick, trade types or linkage.

#include "core/Export.h"
#include "platform/dock/Dock.h"
#include "platform/panels/TradeDockableWidget.h"

#include <QMap>
#include <QObject>
#include <QSet>

#include <boost/enable_shared_from_this.hpp>

namespace TC {

class CASEMENT_EXPORT CQuotePanelGroup : public QObject,
                                         public boost::enable_shared_from_this<CQuotePanelGroup>
{
    Q_OBJECT
public:
    explicit CQuotePanelGroup(int groupId, QObject* parent = nullptr);
    ~CQuotePanelGroup() override;

    int groupID() const { return m_groupId; }
    void loadLayoutFromConfig();
    void saveLayoutToConfig();
    void closeWindows();
    void raiseAllWindow();
    GK::IDockableWidget* acquireWidget(const GK::CLayoutPage* page, ttservice::EVroTraderType tt);
    // Makes a panel when the key has none yet, otherwise returns the first stored one whose id()
    // matches; null for a key createWidget does not know.
    ITradeDockableWidget* getWidget(QString key);
    void showHistoryQuickPanel(ttservice::EVroTraderType tt);
    QSet<GK::IDockWindow*> windows() const { return m_windows; }

public Q_SLOTS:
    void slotAddWindow(GK::IDockWindow* window);
    void slotDelWindow(GK::IDockWindow* window);

protected:
    GK::IDockWindow* getDockPanelWindow(QString key);
    ITradeDockableWidget* createWidget(QString key, ttservice::EVroTraderType tt);

private:
    int m_groupId;
    // By trade type, then panel key; getWidget reads and fills the stock lists alone.
    QMap<ttservice::EVroTraderType, QMap<QString, QList<ITradeDockableWidget*>>> m_widgets;
    QSet<GK::IDockWindow*> m_windows;
};

} // namespace TC
