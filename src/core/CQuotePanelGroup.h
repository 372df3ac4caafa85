#pragma once
// The quote panel group: the panels of the quote graph area, fixed id 1000,
// outside the registry and without the refresh tick.

#include "core/Export.h"

#include <QObject>

namespace TC {

class CASEMENT_EXPORT CQuotePanelGroup : public QObject
{
    Q_OBJECT
public:
    explicit CQuotePanelGroup(int groupId);
    int groupID() const { return m_groupId; }
    void loadLayoutFromConfig();
    void saveLayoutToConfig();
    void closeWindows();
    void raiseAllWindow();

private:
    int m_groupId;
};

} // namespace TC
