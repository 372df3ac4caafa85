#pragma once
// The quote graph area of a group window: a caption naming the sector or
// model it was switched to, and a dock area of quote graphs (which draw the
// profile's sample series). Opening a sample model hands its result to the
// model terminal through the three formula signals.

#include "platform/dock/Dock.h"
#include "platform/services/Formula.h"
#include "platform/utils/Export.h"
#include "platform/widgets/BaseWidget.h"

#include <QPointer>
#include <QSet>

class QLabel;

namespace TC {

class CDataCenterDialog;
class CIndexMainPanel;

class CASEMENT_PLATFORM_EXPORT CQuoteGraphMainPanel : public GK::CBaseWidget
{
    Q_OBJECT
public:
    // Results of the sample models go to model-terminal ids from here up, clear
    // of the panel groups' ids and of the quote group's 1000.
    static constexpr int kFirstModelGroupId = 2000;

    CQuoteGraphMainPanel(int dockGroupId, int parentGroupId, QWidget* parent = nullptr);

    GK::CDockPanel* dockPanel() const { return m_dockPanel; }
    // Without a stored tree: one quote graph.
    void createDefault();
    // Lets go of the graphs' tree before a layout is applied: the group's load gives the area the
    // stored one. A tree that someone else holds (`held`) is only taken out, not deleted.
    void clearAllWindow(const GK::IDockElement* held = nullptr);
    void setParentGroupID(int id);
    int parentGroupID() const { return m_parentGroupId; }

    void updateIndex(const QString& name, int a, int b, int c = 0, int d = 0);
    void switchToSector(const QString& name);
    void switchToPositionSector(const QString& name, bool checked, const QSet<QString>& sectors);
    QString caption() const;
    // After the graphs' tree was set anew: the caption names what the first graph shows.
    void captionFromGraphs();
    // The quote graph panel the user last worked with; null when none is left.
    static CQuoteGraphMainPanel* getFocusMainPanel();
    // Opens the data centre, made on first use; null until then.
    void showDataCenterDialog();
    CDataCenterDialog* dataCenterDialog() const;

Q_SIGNALS:
    void sigFormulaData(int group, QString reference, se::RPCGroupResultPtr result);
    void sigFormulaAllData(int group, QString reference, void* data);
    void sigInitPositionView(int a, int b, QString reference);

private:
    QList<CIndexMainPanel*> graphs() const;
    void openSampleModel(const QString& name);
    void setCaption(const QString& text);
    GK::CDockPanel* m_dockPanel;
    QLabel* m_caption;
    QPointer<CDataCenterDialog> m_dataCenter;
    int m_dockGroupId;
    int m_parentGroupId;
};

} // namespace TC
