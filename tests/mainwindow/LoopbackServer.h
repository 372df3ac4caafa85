#pragma once
// A small HTTP server on 127.0.0.1 for the launcher tests: it serves what a
// test puts under a path, answers errors, stalls or drops the connection on
// request, and counts the requests per path.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTcpServer>

namespace casement::test {

class LoopbackServer : public QTcpServer
{
public:
    enum class Mode
    {
        Serve,
        NotFound,
        Stall,   // headers and the first bytes, then silence
        Broken,  // headers and the first bytes, then the connection closes
        Endless, // headers without a length, then data for as long as the client takes it
    };

    LoopbackServer();
    void put(const QString& path, const QByteArray& body, Mode mode = Mode::Serve);
    QString url(const QString& path) const;
    int hits(const QString& path) const { return m_hits.value(path); }

private:
    void answer(class QTcpSocket* socket, const QString& path);
    QMap<QString, QByteArray> m_bodies;
    QMap<QString, Mode> m_modes;
    QMap<QString, int> m_hits;
};

// A zip archive made for a test: names, contents and unix modes of its items.
struct ZipItem
{
    QString name;
    QByteArray content;
    unsigned mode = 0100644; // S_IFREG | 0644; S_IFLNK makes a link to `content`
};
QByteArray makeZip(const QList<ZipItem>& items);

} // namespace casement::test
