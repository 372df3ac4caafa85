#pragma once
// Text conversion. File names and texts are UTF-8 throughout; GBK is decoded
// only where a file's content is GBK.

#include <QByteArray>
#include <QString>

namespace utils {

QString fromGbk(const QByteArray& bytes);
QByteArray toGbk(const QString& text);
// Reads a whole file whose content is GBK; empty when it cannot be read.
QString readGbkFile(const QString& path, bool* ok = nullptr);

} // namespace utils
