#pragma once
// Rich text from outside (a server, a service, a profile) shown as rich text: Qt's
// document loads the files that an <img>, a background or a style-sheet link names, on
// the GUI thread, so a FIFO or a device named there would hold the terminal up for good.

#include "platform/utils/Export.h"

#include <QString>

namespace GK {

// `html` as it stands when it names no resource but the program's own (":/", "qrc:");
// otherwise its text alone, escaped, with its spaces and line breaks kept, so that a
// label given it loads nothing.
CASEMENT_PLATFORM_EXPORT QString inertRichText(const QString& html);

// Outside text for a tool tip, which Qt reads as rich text when it looks like markup.
CASEMENT_PLATFORM_EXPORT QString plainToolTip(const QString& text);

} // namespace GK
