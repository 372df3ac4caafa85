#pragma once
// Replacing the whole content of a file in one step, for the files the terminal
// keeps its state in: whenever the machine stops, the file holds either what it
// held before or the whole of what was written, never a part or nothing.

#include <QByteArray>
#include <QString>

namespace utils {

// The mode of a file that is replaced stays; a new one gets 0666 less the umask.
constexpr unsigned kKeepMode = 0;

// Writes `bytes` to a scratch file beside `path` ("<name>.new-<hex>"), has its data written to
// the disk and waits for that, then renames it over `path`. With a `mode`, the file has that
// mode from its creation on (a secret is never readable by others, not even for a moment).
// Below the data folder no link is followed at any level and a link or special file at `path`
// is set aside with a notice (see BoundedFile.h); elsewhere a link is written through: the file
// it points at is replaced. False with a reason when any step fails; `path` is then as it was
// and the scratch file is gone.
//
// It does not wait for the file system to commit its journal (as fsync does): such a commit
// also waits for every other program's pending writes, which on a busy disk takes seconds, and
// the rename is committed after the data in any case. A machine that stops within the journal's
// commit interval (a few seconds) may therefore come back with the previous content.
bool replaceFile(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                 unsigned mode = kKeepMode);

} // namespace utils
