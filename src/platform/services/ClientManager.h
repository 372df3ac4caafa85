#pragma once
// Managers of the companion client programs: where each program lives, whether
// it runs, how it starts, and which version is installed. The user's choices
// are kept in the user's settings.

#include "platform/utils/Export.h"
#include "platform/utils/Singleton.h"

#include <QString>

#include <string>

namespace TC {

// What the launchers ask of a client manager.
class IClientManager
{
public:
    virtual ~IClientManager() = default;
    virtual void startClient() = 0;
    virtual bool isRunning() = 0;
    // UTF-8; the kind 3 asks for the path of the program that the installer unpacks.
    virtual std::string getDefaultProgramPath(int kind) = 0;
    // Folder under the parent of the program directory that the archive is unpacked into.
    virtual QString getInstallDir() = 0;
    virtual void setProgramPath(const QString& path) = 0;
    virtual QString getProgramPath() = 0;
    virtual void setShowLoginWindow(bool show) = 0;
    virtual int isShowLoginWindow() = 0;
    virtual void setVersion(const QString& version) = 0;
    virtual QString getVersion() = 0;
};

// One client, named by its tag; the program is <install folder>/<tag>.
class CASEMENT_PLATFORM_EXPORT CClientManagerBase : public IClientManager
{
public:
    explicit CClientManagerBase(QString tag) : m_tag(std::move(tag)) {}
    void startClient() override;
    bool isRunning() override;
    std::string getDefaultProgramPath(int kind) override;
    QString getInstallDir() override { return m_tag; }
    void setProgramPath(const QString& path) override;
    QString getProgramPath() override;
    void setShowLoginWindow(bool show) override;
    int isShowLoginWindow() override;
    void setVersion(const QString& version) override;
    QString getVersion() override;

private:
    QString m_tag;
    qint64 m_pid = 0;
};

// The model-research client.
class CASEMENT_PLATFORM_EXPORT CMultiClientManager : public CClientManagerBase
{
public:
    CMultiClientManager() : CClientManagerBase(QStringLiteral("vroclient")) {}
    // Whether the strategy trading starts together with the trade client.
    static bool isStartStrategyWithTradeClient();
    static void setStartStrategyWithTradeClient(bool on);
};

// The management-terminal client.
class CMultiMeskClientManager : public CClientManagerBase
{
public:
    CMultiMeskClientManager() : CClientManagerBase(QStringLiteral("meskclient")) {}
};

} // namespace TC
