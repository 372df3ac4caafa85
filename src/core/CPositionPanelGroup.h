#pragma once
// A model-terminal group: the analysis panels of one model's result.

#include "platform/services/Formula.h"

#include <QObject>
#include <QString>

namespace TC {

class CPositionPanelGroup : public QObject
{
    Q_OBJECT
public:
    explicit CPositionPanelGroup(int id);
    int groupID() const { return m_id; }
    void closeWindows();
    void closeAllWindows();
    void showPositionView(int a, int b, const QString& text);
    void setFormulaData(const QString& text, se::RPCGroupResultPtr result);
    void setFormulaAllData(const QString& text, void* data);

private:
    int m_id;
};

} // namespace TC
