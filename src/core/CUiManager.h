#pragma once
// The one process-wide object through which the host drives the shell: it
// starts and stops the shell, owns the common refresh timer and fans its
// ticks out to every panel group, loads and saves the layouts of all groups,
// and is the meeting point of notifications that concern all groups at once.

#include "core/Export.h"
#include "platform/data/Records.h"
#include "platform/panels/AnalysisPanels.h"
#include "platform/panels/TradeDockableWidget.h"
#include "platform/services/Formula.h"
#include "platform/services/ShellInterfaces.h"
#include "platform/utils/Singleton.h"

#include <QMap>
#include <QObject>
#include <QPoint>
#include <QString>

#include <boost/signals2/connection.hpp>
#include <map>
#include <vector>

class QTimer;

namespace TC {

class CPanelGroupWindow;
class IMainWindowCalls;
class CPositionPanelGroup;
class CQuotePanelGroup;

class CASEMENT_EXPORT CUiManager : public QObject, public IUiManager, public utils::CSingletonT<CUiManager>
{
    Q_OBJECT
public:
    ~CUiManager() override;

    // Host calls.
    void init();
    void start();
    void stop();
    bool inited() const { return m_inited; }

    // IUiManager.
    void clearContent() override;
    void refreshAccounts() override;
    void loadAccountGroupSettings() override;
    void saveLayoutToConfig() override;
    void loadLayoutFromConfig() override;

    void closeDockWindows();
    void topDockWindows(bool top);
    void setDragEnabled(bool enabled);
    // The reaction to a lock or unlock of the dock layout: the stored drag flag and every group follow.
    void setLayoutLocked(bool locked);
    void showWindows(bool show);
    void ignoreCurAccounts();
    void raiseAllWindow();
    void minimizeAllWindow(bool hide);
    void raiseAllVisibleWindow();
    void moneyUnitChange();
    void emptyStringChange();
    void tradeVolumeSettingModify(int a, int b);
    void viewMessage(boost::shared_ptr<ttservice::CMessage> message);
    CPanelGroupWindow* mainWindow() const;
    void setWindowStick();
    void popWidgetWindow(QString key, QPoint pos, bool forceNew);
    void noticMainWindowClose();
    CPositionPanelGroup* getPositionGroup(int id);
    void removePositionGroup(int id);
    CQuotePanelGroup* quotePanelGroup() const { return quoteGroup; }
    virtual void connectSigleSlot(TC::ITradeDockableWidget* panel);
    void loginAllAccount();
    void resetTradeTypeSet();
    void handleGlobalShortCut(int groupId, int action, int param);

    // One refresh-flag test: due when now - last - interval >= -0.00001; a due flag fires.
    void testFlag(QFlags<ETimerUpdateFlag>& flags, ETimerUpdateFlag flag, double now, double interval);

Q_SIGNALS:
    void sigHandleGlobalShortCut(int groupId, int action, int param);

public Q_SLOTS:
    void slotBasketSettingChangedStr(QString text);
    void slotSingleCodeOption(int tradeType, int op, QString code);
    void slotHedgeExprOption(int tradeType, int op, QString expr);
    void slotFutureHedgeOption(ttservice::CFutureHedgeParamPair pair);
    void slotFutureHedgeOption(ttservice::CFutureHedgeParamPair pair, int count);
    void slotRunningOrders(int count);
    void slotViewAndShowMessage(int id);
    void slotTimeout();
    void slotAutoAcceptChanged(bool on);
    void slotAutoCancelChanged(bool on);
    void slotAutoDispatchChanged(bool on);
    void slotSetRemindTask(bool popDialog, QString category);
    void slotGetAllPanelGroupID(int requestId);
    void slotInitPositionView(int a, int b, QString text);
    void slotFormulaData(int, QString text, se::RPCGroupResultPtr result);
    void slotFormulaAllData(int id, QString text, void* data);
    void slotHandleGlobalShortCut(int groupId, int action, int param);
    void slotActivateWidget(int groupId, QString key);
    void slotUpdateTradeUi();
    void slotUpdateOptionalStatus(int tradeType, int op, QString code);
    // The analysis panels of the model terminals: the name of an instrument, filled
    // in place from the instrument records; linking instruments has no effect here.
    void slotGetStockName(QString code, CStockDetailPtr& detail);
    void slotLinkStock(qint32 a, QString code, qint32 b, QString name);
    void slotLinkMultiStock(QList<CStockDetailPtr> stocks, int a, int b);

private:
    // The main window, when it exists and is the terminal's own (not a plain group window).
    IMainWindowCalls* mainWindowCalls() const;
    CUiManager();
    friend class utils::CSingletonT<CUiManager>;

    void mergeConfigSetting();
    void loadCustomeLayout();
    void createStoredWindows();

    bool m_inited = false;
    QTimer* timer = nullptr;
    QMap<int, double> lastFired;
    CQuotePanelGroup* quoteGroup = nullptr;
    std::map<int, CPositionPanelGroup*> positionGroups;
    std::vector<boost::signals2::scoped_connection> m_bindings;
};

} // namespace TC
