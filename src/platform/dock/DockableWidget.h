/*
 * Gives a panel the identity by which the dock registry finds it, together with state flags and
 * hooks that derived panels override. The constructor notes the panel with CDockWindowManager and
 * the destructor takes it out again. Group, trade type and id together form the key under which
 * the manager numbers copies and remembers the active one. Most hooks do nothing by default, so a
 * panel overrides just those it needs.
 */
#pragma once
// The dock system's view of a panel: the base of every business panel.

#include "platform/utils/Export.h"
#include "platform/widgets/BaseWidget.h"

#include <QSize>
#include <QString>

namespace GK {

class CASEMENT_PLATFORM_EXPORT IDockableWidget : public CBaseWidget
{
    Q_OBJECT
public:
    IDockableWidget(const QString& key, int widgetId, QWidget* parent = nullptr);
    ~IDockableWidget() override;

    virtual void setWindowFocusWidget() {}
    virtual void setParam(const QString& param) { m_param = param; }
    virtual QString param() const { return m_param; }
    // Marks the panel in use; release() gives it back.
    virtual void acquire() { m_acquired = true; }
    virtual void release() { m_acquired = false; }
    // Null means that the panel offers no copy, so a caller has to check the result.
    virtual IDockableWidget* getCopy() { return nullptr; }
    virtual void setTableShowSort(bool) {}
    virtual void setWidgetActive(bool active) { setActive(active, false); }
    virtual bool isSimpleHeaderTitle() const { return false; }
    virtual void handleReserveBtnActive() {}
    virtual bool handleShortcut(int) { return false; }
    virtual bool getActivable() const { return m_activable; }
    virtual void setActivable(bool on) { m_activable = on; }
    virtual int getPairID() const { return m_pairId; }
    virtual void setPairID(int id) { m_pairId = id; }
    virtual void handlePairEvent(int, const QString&) {}
    virtual void setCopiable(bool on) { m_copiable = on; }
    virtual void setMinSize(const QSize& size) { setMinimumSize(size); }
    virtual QSize getMinSize() const { return minimumSize(); }
    // The manager also calls this from this class's constructor and destructor, where an override
    // in a derived class is not reached. The panel is therefore noted and forgotten under
    // m_widgetId.
    virtual int widgetID() const { return m_widgetId; }
    virtual int getTradeType() const { return m_dockTradeType; }
    virtual bool isClosed() const { return m_closed; }
    virtual bool getOptActivable() const { return m_optActivable; }
    virtual void setOptActivable(bool on) { m_optActivable = on; }
    virtual void setActiveWidgetId(int) {}
    virtual bool isShowTitleMenu() const { return true; }
    virtual void setBtnToolVisible(bool) {}
    virtual bool hasControlShowToolBtn() const { return false; }

    // The panel key, or what setQsID set.
    QString id() const { return m_qsId; }
    // Changes what id() returns and with it the registry key, while panelKey() keeps the
    // constructor's key. A number already given stays under the old id until removeWidgetNo is
    // called with that id.
    void setQsID(const QString& id) { m_qsId = id; }
    QString panelKey() const { return m_key; }
    bool isPairEnable() const { return m_pairEnable; }
    bool copiable() const { return m_copiable; }
    int panelGroupID() const { return m_groupId; }
    // Stores the value only. As with setQsID, numbers registered under the former group are not
    // moved.
    void setPanelGroupID(int id) { m_groupId = id; }
    void setParentGroupID(int id) { m_parentGroupId = id; }
    int parentGroupID() const { return m_parentGroupId; }
    bool isAcquiredByDock() const { return m_acquired; }
    // The title of the panel's tab, without its copy number.
    QString title() const { return windowTitle(); }

protected:
    void setDockTradeType(int type) { m_dockTradeType = type; }

Q_SIGNALS:
    // The user asked to close the panel's tab.
    void sigCloseRequested();

private:
    QString m_key;
    QString m_qsId;
    QString m_param;
    int m_widgetId;
    int m_pairId = 0;
    // A panel not yet given a group has -1, and the manager uses that in its keys like any other
    // group.
    int m_groupId = -1;
    int m_parentGroupId = -1;
    int m_dockTradeType = 0;
    bool m_acquired = false;
    bool m_activable = true;
    bool m_optActivable = true;
    bool m_copiable = true;
    bool m_pairEnable = false;
    bool m_closed = false;
};

} // namespace GK
