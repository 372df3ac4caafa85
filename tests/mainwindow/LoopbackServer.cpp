/*
 * Answers HTTP requests on the loopback interface from a table of paths held in memory, and packs
 * zip archives. Each connection gathers bytes in its own buffer until the headers end, then passes
 * the request path to answer(), which counts the hit and replies by the path's mode. put() fills
 * the table that answer() reads, so a path requested before it was put gets a 404. makeZip()
 * shares no state with the server.
 */
#include "LoopbackServer.h"

#include <QTcpSocket>
#include <QTemporaryFile>

#include <list>
#include <memory>
#include <zip.h>

namespace casement::test {

namespace {

// Stall and Broken announce the full length but send at most this much, so the body must be longer
// than 16 bytes to arrive cut short.
const int kFirstBytes = 16;
const int kEndlessChunk = 64 * 1024;

} // namespace

LoopbackServer::LoopbackServer()
{
    // Port 0 lets the system pick a free port; url() reads back the one chosen.
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = nextPendingConnection()) {
            // The request may arrive in pieces, so the buffer has to outlive a single readyRead.
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                buffer->append(socket->readAll());
                if (!buffer->contains("\r\n\r\n"))
                    return;
                // "GET /a.zip HTTP/1.1" splits into three words, of which word 1 is the path.
                const QList<QByteArray> words = buffer->left(buffer->indexOf("\r\n")).split(' ');
                buffer->clear();
                answer(socket, words.value(1).isEmpty() ? QString() : QString::fromLatin1(words.value(1)));
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

void LoopbackServer::put(const QString& path, const QByteArray& body, Mode mode)
{
    m_bodies[path] = body;
    m_modes[path] = mode;
}

QString LoopbackServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
}

void LoopbackServer::answer(QTcpSocket* socket, const QString& path)
{
    ++m_hits[path];
    const Mode mode = m_modes.value(path, Mode::NotFound);
    if (!m_bodies.contains(path) || mode == Mode::NotFound) {
        socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found");
        socket->disconnectFromHost();
        return;
    }
    if (mode == Mode::Endless) {
        socket->write(
            "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n");
        // Tops up only while less than one chunk waits, so a slow client does not make the send
        // buffer grow without end.
        const auto more = [socket] {
            if (socket->bytesToWrite() < kEndlessChunk)
                socket->write(QByteArray(kEndlessChunk, 'x'));
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
        return;
    }
    const QByteArray body = m_bodies.value(path);
    socket->write(
        "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\nContent-Length: " +
        QByteArray::number(body.size()) + "\r\n\r\n");
    if (mode == Mode::Serve) {
        socket->write(body);
        socket->disconnectFromHost();
        return;
    }
    socket->write(body.left(kFirstBytes));
    socket->flush();
    if (mode == Mode::Broken)
        socket->disconnectFromHost();
}

QByteArray makeZip(const QList<ZipItem>& items)
{
    QTemporaryFile file;
    file.open();
    const QByteArray path = QFile::encodeName(file.fileName());
    file.close();
    int error = 0;
    zip_t* archive = zip_open(path.constData(), ZIP_TRUNCATE | ZIP_CREATE, &error);
    std::list<QByteArray> contents; // libzip reads them when the archive closes
    for (const ZipItem& item : items) {
        // The source does not copy the bytes, and a list keeps its elements in place as it grows.
        const QByteArray* copy = &contents.emplace_back(item.content);
        zip_source_t* source = zip_source_buffer(archive, copy->constData(), zip_uint64_t(copy->size()), 0);
        const zip_int64_t index = zip_file_add(archive, item.name.toUtf8().constData(), source,
                                               ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        // Unix modes sit in the upper 16 bits: 0100644 becomes 0x81A40000.
        zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                         zip_uint32_t(item.mode) << 16);
    }
    zip_close(archive);
    QFile done(file.fileName());
    done.open(QIODevice::ReadOnly);
    return done.readAll();
}

} // namespace casement::test
