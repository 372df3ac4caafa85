#pragma once
// Lets the user choose which panels the navigation tree of a trade type shows:
// one check box per panel key the tree offered; the choice goes into the
// always-shown map of that trade type.

#include "platform/dialogs/CommonDialog.h"
#include "platform/dialogs/CommonDialogs.h"

#include <QMap>
#include <QVector>

#include <set>

namespace TC {

class CDockableConfigDialog : public GK::CCommonDialog
{
    Q_OBJECT
public:
    enum EButton
    {
        BUTTON_ALL = 0,
        BUTTON_INVERT = 1,
        BUTTON_OK = 2,
        BUTTON_CANCEL = 3,
        BUTTON_FRAME_CLOSE = 101,
    };

    CDockableConfigDialog(int tradeType, const std::set<QString>& keys, QWidget* parent);
    const QVector<GK::CCheckBox*>& checkBoxes() const { return m_checkBoxes; }
    bool handleEvent(int type, int id, int param, QString text, void* data) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildContent();
    int m_tradeType;
    QMap<QString, bool> m_checkStates;
    GK::CWidgetList* m_list = nullptr;
    QVector<GK::CCheckBox*> m_checkBoxes;
    int m_widest = 0;
};

} // namespace TC
