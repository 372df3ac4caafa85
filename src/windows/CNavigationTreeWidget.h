#pragma once
// The data trees beside the quote graph: sectors, models, external and
// extended data in tabs. Double-clicks and check marks become UI events that
// travel up to the group window, which switches the quote graph; the widget
// keeps which position sectors are checked, all under one root.

#include "platform/widgets/BaseWidget.h"

#include <QRect>

class QTabWidget;
class QTreeWidgetItem;

namespace TC {

class CFormulaTreePanel;
class CIndexTree;
class CSectorTree;
class CSectorTreePanel;
class CExtendDataListTree;
class CExtendDataTreePanel;
class CWindDataTree;
class CWindDataTreePanel;
struct CFormulaCatalogDetail;
struct CWindDataInfo;

class CNavigationTreeWidget : public GK::CBaseWidget
{
    Q_OBJECT
public:
    CNavigationTreeWidget(int ignored, QWidget* parent = nullptr);

    // The data trees' part of a window's navigation parameter: nothing is stored.
    QString param() const { return QString(); }

    void updateSector(int action, const QString& name, const QString& value);
    void addExtendData(const QString& group, const QString& name);
    void addSector(const QString& name, const QString& sectorId);
    void exportFormula(const QString& name);
    void resetPositionSectors();
    int positionSectorKind(const QString& name) const;
    virtual void reCreateExtendData();

    QTabWidget* tabControl() const { return m_tabs; }
    CSectorTree* sectorTree() const { return m_sectorTree; }
    CIndexTree* indexTree() const { return m_indexTree; }
    CExtendDataListTree* extendDataTree() const { return m_extendTree; }
    QString checkedRoot() const { return m_checkedRoot; }

Q_SIGNALS:
    void sigWidgetResize(QRect rect);

public Q_SLOTS:
    void slotSectorTreeItemDoubleClicked(QTreeWidgetItem* item, int column);
    void slotTreeItemClick(QTreeWidgetItem* item, int column);
    void slotExternalItemDoubleClicked(QTreeWidgetItem* item, int column);
    void slotOpenFormula(QString name, CFormulaCatalogDetail* detail);
    void slotOpenWindFormula(QString name, CWindDataInfo* info);
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void slotAddToBasket(QString sectorName);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void checkPositionSector(QTreeWidgetItem* item, Qt::CheckState state, int column, bool flag);
    bool conciseStyle() const;
    // Adds a tab with the concise style's text information; its index.
    int addTextTab(QWidget* page, const QString& text);

    QTabWidget* m_tabs = nullptr;
    CFormulaTreePanel* m_formulaPanel = nullptr;
    CIndexTree* m_indexTree = nullptr;
    CSectorTree* m_sectorTree = nullptr;
    CSectorTreePanel* m_sectorPanel = nullptr;
    CExtendDataListTree* m_extendTree = nullptr;
    CExtendDataTreePanel* m_extendPanel = nullptr;
    CWindDataTree* m_windTree = nullptr;
    CWindDataTreePanel* m_windPanel = nullptr;
    QString m_checkedRoot;
};

} // namespace TC
