/*
 * Holds the panels and windows that show one model's results and takes in new results for them.
 * The UI manager finds the group by the id it parses from a formula reference, makes it on first
 * request, and passes on the index panels' signals through showPositionView, setFormulaData and
 * setFormulaAllData. On removal it erases the map entry first, then calls closeWindows and
 * deleteLater, so a request for the same id in between makes a new group.
 */
#pragma once
// A model-terminal group: the analysis panels of one model's result, in dock
// windows of their own. Not a panel group of the registry: no trade type, no
// accounts, no linkage rules, no refresh tick. The UI manager owns it by id.

#include "platform/dock/Dock.h"
#include "platform/panels/AnalysisPanels.h"
#include "platform/services/Formula.h"
#include "platform/services/LayoutRecords.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

#include <boost/enable_shared_from_this.hpp>

namespace TC {

class CPositionPanelGroupWindow;

class CPositionPanelGroup : public QObject, public boost::enable_shared_from_this<CPositionPanelGroup>
{
    Q_OBJECT
public:
    explicit CPositionPanelGroup(int id);
    ~CPositionPanelGroup() override;

    int groupID() const { return m_id; }

    virtual GK::IDockableWidget* createWidget(QString key);
    GK::IDockableWidget* acquireWidget(QString key);
    GK::IDockableWidget* acquireWidget(const GK::CLayoutPage* page);
    GK::IDockableWidget* getAcquiredWidget(QString key);
    GK::IDockableWidget* getWidget(QString key);
    IIndexDockableWidget* activateWidget(QString key);
    GK::IDockElement* createDefaultLayout();
    CPositionPanelGroupWindow* mainWindow() const;

    void showPositionView(int windowGroupId, int klinePeriod, const QString& reference);
    void setFormulaData(const QString& reference, se::RPCGroupResultPtr result);
    // The manager picks the group for this call by the id in the signal, not by parsing the
    // reference as it does for setFormulaData.
    void setFormulaAllData(const QString& reference, void* data);
    void setStartShowDate(const QString& reference, int date);
    void setProduct(const QString& product);
    QString product() const { return m_product; }
    // Stores the value and nothing else: panels already made are not told.
    void setKlinePeriod(int seconds) { m_klinePeriod = seconds; }
    int klinePeriod() const { return m_klinePeriod; }
    void setAllowListVisible(bool visible) { m_allowListVisible = visible; }
    QString modelName() const { return m_modelName; }

    CPanelGroupLayoutSetting saveLayout();
    void loadLayout(const CPanelGroupLayoutSetting& setting, int groupId = -1);
    void loadLayoutFromConfig(const CPanelGroupLayoutSetting& setting);
    void releaseAll();

    void closeWindows();
    void closeAllWindows();
    void raiseAllWindow();
    void hideWindows();
    void setVisible(bool visible);
    void setDragEnabled(bool enabled);
    // Hands out a copy, so a caller's loop is not disturbed when windows are added or removed
    // meanwhile.
    QSet<GK::IDockWindow*> windows() const { return m_windows; }
    GK::IDockWindow* findWindow(GK::IDockableWidget* panel);
    GK::IDockWindow* popWidgetWindow(QString key);

    // Every panel made for a key, in creation order.
    QList<GK::IDockableWidget*> panels(const QString& key) const { return m_panels.value(key); }

public Q_SLOTS:
    void slotRecoverLayout(GK::IDockableWidget* panel);
    void slotSetTableBackgroundColor(int row, int column, QString colour);
    void slotAddWindow(GK::IDockWindow* window);
    void slotDelWindow(GK::IDockWindow* window);

private:
    void wirePanel(GK::IDockableWidget* panel);
    GK::IDockableWidget* prepareAcquired(GK::IDockableWidget* panel, const QString& param);
    void closeWindowsOf(bool keepGroup);
    template <typename Panel> Panel* firstPanel(const QString& key) const;

    // A key can hold several panels. panels() reads with value(), so an unknown key yields an
    // empty list and adds no entry.
    QMap<QString, QList<GK::IDockableWidget*>> m_panels;
    bool m_allowListVisible = false;
    // In seconds, as in the setter: 86400 = 24 × 3600, one day.
    int m_klinePeriod = 86400;
    QString m_product;
    QSet<GK::IDockWindow*> m_windows;
    QString m_modelName;
    ComposeFormulaResultRef m_reference;
    se::RPCGroupResultPtr m_lastResult;
    int m_id;
};

} // namespace TC
