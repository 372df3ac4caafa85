#pragma once
// The sample companion clients shipped with the terminal. A profile that names a download as
// "sample:<tag>" is offered a package laid out in the user's data folder: a small program that
// says it started and stays a while, its zip archive and the package description, at a local
// file address, so that a launcher fetches, verifies, unpacks and starts it as it would a real one.

#include <QString>

namespace TC {

inline constexpr char kSampleAddressPrefix[] = "sample:";

// The file address (encoded) of the description of the sample package `tag` under `dataDir`, laid out
// there when it is not yet; empty when the tag is no plain name or the folder cannot be written.
QString samplePackageAddress(const QString& dataDir, const QString& tag);

} // namespace TC
