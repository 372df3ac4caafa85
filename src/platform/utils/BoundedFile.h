#pragma once
// The terminal's one way to its files. Reading: only a regular file, opened without
// blocking (a FIFO or a device never holds up the caller), and only up to a size.
// Below the data folder nothing is taken from a link, at any level: each folder on the
// way is opened without following links, and a link or special file that stands where
// the terminal keeps a file or a folder is set aside with a notice, never read or
// written through. The data folder itself may be a link: the user chose it.

#include "platform/utils/Export.h"

#include <QByteArray>
#include <QString>

namespace utils {

enum class ELinkPolicy
{
    Follow, // a link to a regular file is read: a file the user named, outside the terminal's keeping
    Refuse, // a link is not read, whatever it points at; below the data folder, at no level
};

// The folder below which no link is followed; empty: none.
void setDataFolder(const QString& dir);
QString dataFolder();
bool isBelowDataFolder(const QString& path);

// The open folder that holds `path` (-1 with a reason when it cannot be reached), reached as
// above below the data folder; `create` makes missing folders and sets aside what stands in
// their way. `leaf` is the file's own name in it.
int openParentFolder(const QString& path, bool create, QByteArray* leaf, QString* reason);

// Reads the whole of `path` into `bytes`. False, with a reason in Chinese, when it is
// missing, not a regular file, a link under ELinkPolicy::Refuse, or larger than `maxBytes`.
// `tightenMode`, when not 0, is set on the open file (not by name) once it is read.
// Built-in resources (":/...") are read as they are.
bool readBoundedFile(const QString& path, qint64 maxBytes, ELinkPolicy links, QByteArray* bytes,
                     QString* reason, unsigned tightenMode = 0);

// Something stands at `path`, a dangling link included.
bool entryExists(const QString& path);
// Something stands at `path` that is neither a plain file nor a folder: a link, a FIFO, a device.
bool isOddEntry(const QString& path);
// Renames the entry itself (a link is moved, never followed) to "<path>.damaged-<time>";
// the new name, or empty when it could not be moved.
QString setAside(const QString& path);

// Makes sure the folders of `path` below the data folder are folders (made when missing, a
// link or special file in the way set aside) and, with `leafToo`, that no link or special file
// stands at `path` itself: for a file that a library opens by name, or that is then reached
// by name. False with the reason otherwise.
bool prepareDataFile(const QString& path, QString* reason = nullptr, bool leafToo = true);

// Removes what an interrupted replace left in `folder` and its folders below, down to
// `depth` levels: scratch files of the terminal's own naming ("<name>.new-<hex>"). Links are
// neither followed nor removed. The number removed.
CASEMENT_PLATFORM_EXPORT int sweepScratchFiles(const QString& folder, int depth);

} // namespace utils
