#pragma once
// The index side's own configuration: the stored layouts of the model
// terminals, by group id. They are written to the user's folder
// ("index-layouts.json") and not read back.

#include "platform/services/LayoutRecords.h"
#include "platform/utils/Export.h"

#include <QMap>

namespace TC {

class CASEMENT_PLATFORM_EXPORT CUserConfigManager
{
public:
    QMap<int, CPanelGroupLayoutSetting>& layoutSettings() { return m_layouts; }
    // Writes the records atomically; false (and `error` says why) when the file cannot be written.
    bool saveSettings(QString* error = nullptr) const;
    QString settingsFile() const;

private:
    QMap<int, CPanelGroupLayoutSetting> m_layouts;
};

} // namespace TC
