#pragma once
// The model-terminal window: a frameless window with its own title bar, a
// collapsible navigation panel holding the technical node tree, and the dock
// area with the analysis panels of its model-terminal group. Closing it
// stores the group's layout and ends the model terminal.

#include "platform/dock/Dock.h"
#include "platform/widgets/BaseWidget.h"

class QLabel;

namespace GK {
class CExpandWidget;
}

namespace TC {

class CPositionPanelGroupWindow : public GK::CCustomWindow, public GK::IDockWindow
{
    Q_OBJECT
public:
    static constexpr int BUTTON_PIN = 204;
    static constexpr int kNavWidth = 300;
    static constexpr int kSpacerWidth = 24;
    static constexpr int kTitleBarHeight = 30;

    CPositionPanelGroupWindow(int groupId, GK::IDockElement* root);
    ~CPositionPanelGroupWindow() override;

    GK::CDockPanel* dockPanel() const override { return m_dockPanel; }
    QWidget* asWidget() override { return this; }

    QString navParam() const;
    void setNavParam(const QString& text);
    void placeNavWidget(int status);
    bool handleEvent(int type, int id, int param, QString text, void* data) override;

    void setModelName(const QString& name) { m_modelName = name; }
    QString modelName() const { return m_modelName; }
    void setSubTitle(const QString& text);
    QString subTitle() const { return m_subTitle; }
    void setTitle(const QString& title);
    QString title() const;
    void clearSaveOnClose() { m_saveOnClose = false; }
    bool saveOnClose() const { return m_saveOnClose; }
    void setRootElement(GK::IDockElement* root);
    bool activateNodePanel(int node);

    GK::CExpandWidget* navPanel() const { return m_navPanel; }
    GK::CDragWidgetList* dragList() const { return m_dragList; }
    GK::CPushButton* pinButton() const { return m_pinButton; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resetLayout(QSize size) override;

private:
    void buildTitleBar();
    QWidget* newSpacer();
    void openNodePanel(int node);

    GK::CDragWidgetList* m_dragList = nullptr;
    GK::CExpandWidget* m_navPanel = nullptr;
    GK::CPushButton* m_minButton = nullptr;
    GK::CPushButton* m_maxButton = nullptr;
    GK::CPushButton* m_exitButton = nullptr;
    QLabel* m_titleLabel = nullptr;
    GK::CPushButton* m_pinButton = nullptr;
    QString m_modelName;
    QString m_subTitle;
    bool m_saveOnClose = true;
    bool m_pinned = true;
    GK::CDockPanel* m_dockPanel = nullptr;
};

} // namespace TC
