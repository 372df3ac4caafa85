#pragma once
// Reading a file that comes from outside: only a regular file, opened without
// blocking (a FIFO or a device never holds up the caller), and only up to a size.

#include <QByteArray>
#include <QString>

namespace utils {

enum class ELinkPolicy
{
    Follow, // a link to a regular file is read
    Refuse, // a link is not read, whatever it points at
};

// Reads the whole of `path` into `bytes`. False, with a reason in Chinese, when it is
// missing, not a regular file, a link under ELinkPolicy::Refuse, or larger than `maxBytes`.
// Built-in resources (":/...") are read as they are.
bool readBoundedFile(const QString& path, qint64 maxBytes, ELinkPolicy links, QByteArray* bytes,
                     QString* reason);

} // namespace utils
