/*
 * Lists the interfaces that are up and not loopback, preferred one first, and takes the first with
 * an IPv4 or hardware address. Each search is separate, so the two results can come from different
 * interfaces.
 */
#include "platform/utils/LocalAddress.h"

#include <QNetworkInterface>

namespace utils {

namespace {

QList<QNetworkInterface> candidates(const std::string& preferred)
{
    QList<QNetworkInterface> found;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto flags = i.flags();
        if (!(flags & QNetworkInterface::IsUp) || (flags & QNetworkInterface::IsLoopBack))
            continue;
        // A match moves to the front but does not exclude the others, which remain as fallbacks.
        if (i.name().toStdString() == preferred)
            found.prepend(i);
        else
            found.append(i);
    }
    return found;
}

} // namespace

std::string getLocalIpTool(const std::string& preferred)
{
    for (const QNetworkInterface& i : candidates(preferred))
        for (const QNetworkAddressEntry& entry : i.addressEntries())
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                return entry.ip().toString().toStdString();
    // Callers get the loopback address, not an empty text, when nothing fits.
    return "127.0.0.1";
}

std::string getLocalMacTool(const std::string& preferred)
{
    for (const QNetworkInterface& i : candidates(preferred))
        if (!i.hardwareAddress().isEmpty())
            return i.hardwareAddress().toStdString();
    return std::string();
}

} // namespace utils
