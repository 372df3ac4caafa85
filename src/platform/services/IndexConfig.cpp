/*
 * Turns the stored model-terminal layouts into one JSON object and replaces the file in the user's
 * folder with it.
 */
#include "platform/services/IndexConfig.h"

#include "platform/services/Environment.h"
#include "platform/services/UserConfig.h"
#include "platform/utils/Log.h"
#include "platform/utils/ReplaceFile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

namespace TC {

QString CUserConfigManager::settingsFile() const
{
    // The user name is asked for on each call, so the path follows the current user.
    return QDir(getUserDir(getUserConfig()->getUserNameQs())).filePath("index-layouts.json");
}

bool CUserConfigManager::saveSettings(QString* error) const
{
    QJsonObject root;
    // JSON keys are strings, so group 7 is stored under "7".
    for (auto it = m_layouts.begin(); it != m_layouts.end(); ++it)
        root.insert(QString::number(it.key()), it.value().toJson());
    const QString path = settingsFile();
    QString why;
    if (!utils::replaceFile(path, QJsonDocument(root).toJson(), &why)) {
        // The caller may pass no `error`; the log gets the reason either way.
        if (error)
            *error = why;
        TLOG_ERROR("Index settings: %1% could not be written: %2%", path, why);
        return false;
    }
    TLOG_INFO("Index settings: %1% model-terminal layout(s) written.", m_layouts.size());
    return true;
}

} // namespace TC
