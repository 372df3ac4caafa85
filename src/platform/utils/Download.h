#pragma once
// Download of one file (HTTP(S), or a local file address) into a folder, under the file name of its
// address. The file appears only once the whole body has arrived with a
// success status; a failed, stalled or stopped transfer leaves nothing behind.
// Certificates are checked by the network stack and never ignored.

#include "platform/utils/Export.h"

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>

class QNetworkAccessManager;

class QSaveFile;

namespace GK {

class CASEMENT_PLATFORM_EXPORT CHttpDownLoader : public QObject
{
    Q_OBJECT
public:
    enum EError
    {
        ERROR_NONE = 0,
        ERROR_BAD_ADDRESS = 1,   // neither an http or https address with a host nor a local file
        ERROR_BAD_FILE_NAME = 2, // the address names no plain file
        ERROR_OPEN_FILE = 3,     // the folder cannot take the file
        ERROR_BUSY = 4,          // a request runs already
        ERROR_NETWORK = 5,       // connection, certificate or transfer failure
        ERROR_HTTP = 6,          // the server answered with an error status
        ERROR_STALLED = 7,       // no data for longer than the stall time
        ERROR_WRITE = 8,         // the file could not be written
        ERROR_TOO_LARGE = 9,     // more than the cap was announced or arrived
    };

    explicit CHttpDownLoader(QObject* parent = nullptr);
    ~CHttpDownLoader() override;

    // The folder that receives the file.
    void setFilePath(const QString& dir) { m_dir = dir; }
    // Starts fetching `address`; false (see getErrorCode) when it could not start.
    // The two flags are kept for callers: an existing file is always replaced, never resumed.
    bool startRequest(const QString& address, bool overwrite, bool resume);
    // Abandons the running request without raising sigDownFinish.
    void stopDownLoad();
    bool isRunning() const { return m_reply != nullptr; }

    // Result of the last request once sigDownFinish was raised.
    bool succeeded() const { return m_succeeded; }
    int getErrorCode() const { return m_error; }
    QString errorString() const { return m_errorText; }
    // The file the last request writes to.
    QString filePath() const { return m_target; }

    // The most a file may hold (0: no cap): a transfer that announces or sends more is stopped,
    // and nothing of it is kept.
    void setMaxBytes(qint64 bytes) { m_maxBytes = bytes; }

    // How long a transfer may go without data before it is given up (ms).
    void setStallTimeout(int ms) { m_stall.setInterval(ms); }

    // The plain file name that `address` names, empty when it names none.
    static QString fileNameOf(const QString& address);

Q_SIGNALS:
    void sigDownFinish();
    void sigDownProgress(qint64 received, qint64 total);

private:
    void onReadyRead();
    void onFinished();
    void onStalled();
    void stopTooLarge();
    void fail(EError error, const QString& text);
    void release();

    QNetworkAccessManager* m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QSaveFile> m_file;
    QTimer m_stall;
    QString m_dir;
    QString m_target;
    qint64 m_maxBytes = 0;
    qint64 m_received = 0;
    bool m_tooLarge = false;
    QString m_errorText;
    int m_error = ERROR_NONE;
    int m_status = 0;
    bool m_succeeded = false;
    bool m_stalled = false;
    bool m_writeFailed = false;
};

} // namespace GK
