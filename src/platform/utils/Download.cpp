/*
 * Fetches one file at a time into a QSaveFile, which takes the target's place only on commit.
 * startRequest() checks the address and the target, then network signals drive the rest:
 * onReadyRead() moves bytes to the file, and onFinished() picks the outcome, commits or discards,
 * and raises sigDownFinish. A stall, an exceeded cap or a failed write sets its flag and aborts
 * the reply, so these too end in onFinished(). stopDownLoad() and the destructor go through
 * release() instead, which raises no signal.
 */
#include "platform/utils/Download.h"

#include "platform/utils/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>

namespace GK {

namespace {

const int kDefaultStallMs = 30000;

} // namespace

CHttpDownLoader::CHttpDownLoader(QObject* parent) : QObject(parent)
{
    // Arriving data restarts this timer, so it measures silence and not the length of the whole
    // transfer.
    m_stall.setSingleShot(true);
    m_stall.setInterval(kDefaultStallMs);
    connect(&m_stall, &QTimer::timeout, this, &CHttpDownLoader::onStalled);
}

CHttpDownLoader::~CHttpDownLoader()
{
    release();
}

QString CHttpDownLoader::fileNameOf(const QString& address)
{
    // The last part of the path as sent, decoded on its own: an encoded "/" or "\\" stays inside it and is
    // refused.
    const QUrl url(address, QUrl::StrictMode);
    // With the path /pkg/a%2Fb.zip the last part is a%2Fb.zip, which decodes to a/b.zip and is
    // refused; decoding first would have yielded b.zip. A path ending in a slash gives an empty
    // name.
    const QByteArray path = url.path(QUrl::FullyEncoded).toLatin1();
    QString name = QString::fromUtf8(QByteArray::fromPercentEncoding(path.mid(path.lastIndexOf('/') + 1)));
    if (!url.isValid() || name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1Char(':')))
        return QString();
    return name;
}

bool CHttpDownLoader::startRequest(const QString& address, bool, bool)
{
    m_succeeded = false;
    m_status = 0;
    m_errorText.clear();
    m_error = ERROR_NONE;
    if (m_reply) {
        m_error = ERROR_BUSY;
        return false;
    }
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A web address with its host, or a file of this machine (the terminal's own sample packages).
    const bool web =
        (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
    const bool local = url.isLocalFile() && !url.toLocalFile().isEmpty();
    if (!url.isValid() || (!web && !local)) {
        m_error = ERROR_BAD_ADDRESS;
        return false;
    }
    const QString name = fileNameOf(address);
    if (name.isEmpty()) {
        m_error = ERROR_BAD_FILE_NAME;
        return false;
    }
    QDir().mkpath(m_dir);
    m_target = QDir(m_dir).filePath(name);
    if (QFileInfo(m_target).isSymLink()) {
        // The file is replaced, never written through a link that stands in its place.
        m_errorText = QStringLiteral("%1 is a link").arg(m_target);
        m_error = ERROR_OPEN_FILE;
        return false;
    }
    m_file = std::make_unique<QSaveFile>(m_target);
    if (!m_file->open(QIODevice::WriteOnly)) {
        m_errorText = m_file->errorString();
        m_file.reset();
        m_error = ERROR_OPEN_FILE;
        return false;
    }
    QNetworkRequest request(url);
    // Redirects are followed, but not from https to http; the file keeps the name from the address
    // first asked for.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    m_stalled = false;
    m_writeFailed = false;
    m_tooLarge = false;
    m_received = 0;
    // Made at the first request: a network manager starts the bearer monitoring and its
    // plug-ins, which a launcher that never downloads has no use for.
    if (!m_manager)
        m_manager = new QNetworkAccessManager(this);
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &CHttpDownLoader::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &CHttpDownLoader::onFinished);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        m_stall.start();
        // An unknown total is -1 and passes here; the count in onReadyRead() then enforces the
        // cap.
        if (m_maxBytes > 0 && total > m_maxBytes)
            return stopTooLarge();
        Q_EMIT sigDownProgress(received, total);
    });
    m_stall.start();
    return true;
}

void CHttpDownLoader::onReadyRead()
{
    m_stall.start();
    if (!m_reply || !m_file || !m_reply->isOpen())
        return;
    if (m_tooLarge)
        return;
    // Read no more than the cap allows: what is beyond it is never taken from the network.
    const qint64 room = m_maxBytes > 0 ? m_maxBytes - m_received + 1 : m_reply->bytesAvailable();
    // `room` is one byte more than the cap leaves, so that an excess shows: with a cap of 100 and
    // 90 received, up to 11 bytes are read, and the eleventh makes 101 and stops the transfer.
    const QByteArray bytes = m_reply->read(qMax<qint64>(room, 0));
    m_received += bytes.size();
    if (m_maxBytes > 0 && m_received > m_maxBytes)
        return stopTooLarge();
    if (!m_writeFailed && m_file->write(bytes) != bytes.size()) {
        m_writeFailed = true;
        m_reply->abort();
    }
}

void CHttpDownLoader::stopTooLarge()
{
    if (m_tooLarge || !m_reply)
        return;
    // Set before abort(), which raises finished: onFinished() reads the flag to tell this stop
    // from a network failure.
    m_tooLarge = true;
    m_reply->abort();
}

void CHttpDownLoader::onStalled()
{
    if (!m_reply)
        return;
    m_stalled = true;
    m_reply->abort();
}

void CHttpDownLoader::onFinished()
{
    if (!m_reply)
        return;
    m_stall.stop();
    // Takes what arrived after the last readyRead, before the file is committed.
    onReadyRead();
    m_status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError netError = m_reply->error();
    const QString netText = m_reply->errorString();
    // A status of 0 means none was given, as for a local file, and is no error by itself.
    const bool httpError = m_status != 0 && (m_status < 200 || m_status >= 300);
    // The loader's own aborts also show up as a network error, so their flags are tested first
    // below. commit() runs inside the third test, and only when no flag or error is set.
    const bool networkError = netError != QNetworkReply::NoError;
    // A failed write is told first; the file is kept only when nothing else failed.
    if (m_tooLarge)
        fail(ERROR_TOO_LARGE, QStringLiteral("more than %1 bytes").arg(m_maxBytes));
    else if (m_stalled)
        fail(ERROR_STALLED, QStringLiteral("no data"));
    else if (m_writeFailed || (!httpError && !networkError && !m_file->commit()))
        fail(ERROR_WRITE, m_file->errorString());
    else if (httpError)
        fail(ERROR_HTTP, QStringLiteral("HTTP %1").arg(m_status));
    else if (networkError)
        fail(ERROR_NETWORK, netText);
    else
        m_succeeded = true;
    // Cleared before the signal, so a slot may start the next request at once. The reply is still
    // emitting, hence deleteLater().
    m_file.reset();
    m_reply->deleteLater();
    m_reply = nullptr;
    Q_EMIT sigDownFinish();
}

void CHttpDownLoader::fail(EError error, const QString& text)
{
    m_error = error;
    m_errorText = text;
    if (m_file)
        m_file->cancelWriting();
    TLOG_ERROR("Download of %1% failed: %2%", m_target, text);
}

void CHttpDownLoader::stopDownLoad()
{
    release();
}

void CHttpDownLoader::release()
{
    m_stall.stop();
    if (m_reply) {
        QNetworkReply* reply = m_reply;
        // The member is cleared and the signals are cut before abort(), or its finished signal
        // would run onFinished() and raise sigDownFinish.
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    if (m_file) {
        m_file->cancelWriting();
        m_file.reset();
    }
}

} // namespace GK
