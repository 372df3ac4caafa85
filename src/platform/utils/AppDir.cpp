/*
 * Gives the application's folder, unless another was set in its place; that one is stored as an
 * absolute path, and setting an empty one cancels it.
 */
#include "platform/utils/AppDir.h"

#include <QCoreApplication>
#include <QDir>

namespace utils {

namespace {

QString& appDirOverride()
{
    static QString dir;
    return dir;
}

} // namespace

QString getAppDir()
{
    if (!appDirOverride().isEmpty())
        return appDirOverride();
    return QCoreApplication::applicationDirPath();
}

void setAppDir(const QString& dir)
{
    appDirOverride() = dir.isEmpty() ? QString() : QDir(dir).absolutePath();
}

} // namespace utils
