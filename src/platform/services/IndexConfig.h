#pragma once
// The index side's own configuration: the stored layouts of the model
// terminals, by group id. They are kept for the session and not read back.

#include "platform/services/LayoutRecords.h"

#include <QMap>

namespace TC {

class CUserConfigManager
{
public:
    QMap<int, CPanelGroupLayoutSetting>& layoutSettings() { return m_layouts; }

private:
    QMap<int, CPanelGroupLayoutSetting> m_layouts;
};

} // namespace TC
