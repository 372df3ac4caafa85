#pragma once
// The function navigation at the left of a group window: the two-level tree
// of the functions that the user may use in one trade type, built from that
// type's navigation table. A click opens the function's panel in the
// window's group and hands it what the node stands for.

#include "core/Export.h"
#include "platform/data/TradeTypes.h"
#include "platform/widgets/BaseWidget.h"

#include <QMap>

#include <memory>
#include <set>

namespace GK {
class CTreeWidget;
class CMenu;
} // namespace GK

namespace TC {

class CPanelGroupWindow;
struct CNavBuild;
struct CNavStep;

class CASEMENT_EXPORT CPanelGroupNavWidget : public GK::CBaseWidget
{
    Q_OBJECT
public:
    static constexpr int TREE_ID = 100;
    static constexpr int LOCK_BUTTON_ID = 3000;

    CPanelGroupNavWidget(CPanelGroupWindow* window, QWidget* parent);
    ~CPanelGroupNavWidget() override;

    void setTradeType(ttservice::EVroTraderType type);
    ttservice::EVroTraderType tradeType() const { return m_tradeType; }
    void loadNavTree();
    QString param() const;
    void setParam(const QString& param);
    void saveTreeToMap();
    bool isLocked() const { return m_locked; }
    void setLockBtnChecked(bool locked);
    void resizeLayout();
    // The width the widget takes when shown: the last width the user gave it while it was
    // shown, at first its base width. The lock steps it by 10.
    int shownWidth() const { return m_width; }
    void setBaseWidth(int width) { m_width = width; }
    void clear() {}
    void createUi() {}

    // The tree as the last build left it; a hidden widget fills it when it is asked for.
    GK::CTreeWidget* tree();
    const std::set<QString>& offeredKeys() const { return m_offeredKeys; }
    QMap<int, bool> expandState() const { return m_expandState; }
    GK::CMenu* menu() const { return m_menu; }
    GK::CPushButton* lockButton() const { return m_lockButton; }

    bool handleEvent(int type, int id, int param, QString text, void* data) override;

protected:
    void showEvent(QShowEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void reloadUi();
    void resetStyleSheet();
    void themeChanged();

private:
    void onAlwaysShownSettings();
    void onNodeClicked(int node);
    void runStep(const CNavStep& step);
    void closePanels(const QStringList& keys);
    void fillTree();
    // The groups' expansion as the tree shows it, also while the tree waits to be filled.
    QMap<int, bool> shownExpandState() const;

    GK::CTreeWidget* m_tree = nullptr;
    GK::CMenu* m_menu = nullptr;
    CPanelGroupWindow* m_window;
    std::set<QString> m_offeredKeys;
    ttservice::EVroTraderType m_tradeType = ttservice::TRADER_TYPE_STOCK;
    bool m_locked = false;
    int m_width = 160;
    GK::CPushButton* m_lockButton = nullptr;
    QMap<int, bool> m_expandState;
    // The last build. A hidden widget keeps it and fills the tree when it is shown or looked
    // at: a trade-type switch builds the navigation each time, and filling a tree nobody
    // sees was most of that work. Until then the groups' expansion is kept here, changed as
    // the tree would be.
    std::unique_ptr<CNavBuild> m_build;
    QMap<int, bool> m_groupExpanded;
    bool m_treeWaiting = false;
};

} // namespace TC
