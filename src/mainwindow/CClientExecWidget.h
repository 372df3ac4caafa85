#pragma once
// Launchers of the companion client programs on the main tool bar. A launcher
// starts its client, and installs it first when the program is missing: it
// fetches the package description, downloads the archive with a progress
// bar, checks its digest, unpacks it on a worker thread and starts the client.

#include "mainwindow/CServiceDialog.h"
#include "platform/widgets/BaseWidget.h"

#include <QPointer>
#include <QString>

#include <boost/shared_ptr.hpp>
#include <string>

class QCheckBox;
class QLineEdit;
class QProgressBar;

namespace GK {
class CHttpDownLoader;
class CPushButton;
} // namespace GK

namespace TC {

class CTextButton;
class IClientManager;
class CMultiClientSettingDialog;
class CStrategySettingDialog;

// What the launcher knows of one package description.
struct CPackageDescription
{
    QString md5;
    int forceUpdate = 0;
    QString version;
    QString archiveUrl;
};

class CBaseClientExecWidget : public GK::CBaseWidget
{
    Q_OBJECT
public:
    // An archive is taken from the network up to the unpacking's own limit, a package
    // description up to 64 KB; a transfer that would pass its cap is stopped and leaves nothing.
    static constexpr qint64 kMaxArchiveBytes = qint64(1) << 30;
    static constexpr qint64 kMaxDescriptionBytes = qint64(64) * 1024;

    // Button ids.
    enum
    {
        ID_MAIN_BUTTON = 0,
        ID_SETTING_BUTTON = 1,
    };

    explicit CBaseClientExecWidget(QWidget* parent);
    ~CBaseClientExecWidget() override;

    bool handleEvent(int type, int id, int param, QString text, void* data) override;
    // Width that the tool bar gives the launcher.
    int wantedWidth() const;
    QSize sizeHint() const override;

    virtual QString updateCfgUrl() = 0;
    virtual std::string clientTag() = 0;

    void checkCfgFile();
    bool parseConfigFile();
    void startProcess();
    void startDownload();
    void stopDownload();

    // What the launcher shows and holds, for the tool bar and for checks.
    bool isDownloading() const { return m_downloading; }
    bool isUnpacking() const { return m_unpacking; }
    bool isProgressVisible() const;
    QString mainButtonText() const;
    QString programDir() const { return m_programDir; }
    QString archivePath() const;
    QString descriptionPath() const;
    // The folder the client is installed into: beside the program folder, as its manager names it.
    QString installTarget() const;
    IClientManager* clientManager() const { return m_manager; }
    GK::CHttpDownLoader* archiveDownloader() const { return m_downloader; }
    QProgressBar* progressBar() const { return m_progress; }
    // Why the last click installed nothing, as its tip tells the user; empty when it did.
    QString whyText() const;
    // Worker threads still unpacking, of all launchers.
    static int runningUnpackings();

Q_SIGNALS:
    void sigResizeWidgetSize(QWidget* widget);
    void sigUnzipFinished();
    // An unpacking that did not end with every item in place.
    void sigUnzipFailed(QString reason);

public Q_SLOTS:
    void slotDownFinish();
    void slotDownProgress(qint64 received, qint64 total);
    void slotUnzipFinished();
    void slotCfgDownFinish();

protected:
    void setButtonText(const QString& text);
    // Binds the client manager; what an earlier install of its client left unfinished goes.
    void setClientManager(IClientManager* manager);
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct UnzipJob;
    void onMainButton();
    void openSettings();
    void unzipFile(bool onWorker);
    void onUnzipDone(const boost::shared_ptr<UnzipJob>& job);
    void cancelByUser();
    void backToIdle();
    void showProgress(bool show);
    void placeChildren();
    void tell(const QString& text);
    void showWhy(const QString& text);
    QString tag() const;
    QString archiveName() const;

    bool m_needUpdate = false;
    CTextButton* m_button;
    GK::CPushButton* m_gear;
    QProgressBar* m_progress;
    GK::CHttpDownLoader* m_downloader;
    GK::CHttpDownLoader* m_cfgDownloader = nullptr;
    CMultiClientSettingDialog* m_settings = nullptr;
    bool m_downloading = false;
    bool m_unpacking = false;
    QString m_archiveUrl;
    QString m_programDir;
    bool m_cfgDownloading = false;
    QString m_buttonText;
    QString m_why; // the reason the tip tells, as text
    IClientManager* m_manager = nullptr;
    CPackageDescription m_description;
    // One click fetches at most one archive, so that a package without the program is not fetched for ever.
    bool m_archiveFetched = false;
    boost::shared_ptr<UnzipJob> m_job;
};

// The model-research client.
class CClientExecWidget : public CBaseClientExecWidget
{
    Q_OBJECT
public:
    explicit CClientExecWidget(QWidget* parent);
    QString updateCfgUrl() override;
    std::string clientTag() override { return "vroclient"; }
};

// The management-terminal client.
class CMeskClientExecWidget : public CBaseClientExecWidget
{
    Q_OBJECT
public:
    explicit CMeskClientExecWidget(QWidget* parent);
    QString updateCfgUrl() override;
    std::string clientTag() override { return "meskclient"; }
};

class CMultiClientSettingDialog : public CServiceDialog
{
    Q_OBJECT
public:
    enum
    {
        ID_CHOOSE_PATH = 2,
        ID_DEFAULT_PATH = 3,
        ID_OK = 4,
        ID_CANCEL = 5,
    };

    explicit CMultiClientSettingDialog(QWidget* parent);
    void setClientManager(IClientManager* manager) { m_manager = manager; }
    void loadValues();
    bool handleEvent(int type, int id, int param, QString text, void* data) override;
    QLineEdit* pathEdit() const { return m_path; }
    QCheckBox* loginBox() const { return m_login; }

private:
    IClientManager* m_manager = nullptr;
    QLineEdit* m_path;
    QCheckBox* m_login;
};

// The strategy-trading entry: the mini quote window, or the strategy library's download page.
class CStrategyClientExecWidget : public GK::CBaseWidget
{
    Q_OBJECT
public:
    explicit CStrategyClientExecWidget(QWidget* parent);
    bool handleEvent(int type, int id, int param, QString text, void* data) override;
    QSize sizeHint() const override;

Q_SIGNALS:
    void sigResizeWidgetSize(QWidget* widget);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CTextButton* m_button;
    GK::CPushButton* m_gear;
    CStrategySettingDialog* m_settings = nullptr;
};

class CStrategySettingDialog : public CServiceDialog
{
    Q_OBJECT
public:
    enum
    {
        ID_OK = 4,
        ID_CANCEL = 5,
    };

    explicit CStrategySettingDialog(QWidget* parent);
    bool handleEvent(int type, int id, int param, QString text, void* data) override;
    QCheckBox* startBox() const { return m_start; }

private:
    QCheckBox* m_start;
};

} // namespace TC
