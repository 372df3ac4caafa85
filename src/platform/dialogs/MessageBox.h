#pragma once
// Message boxes of the framework, in the theme, with Chinese buttons.

#include "platform/utils/Export.h"

#include <QMessageBox>
#include <QString>

namespace GK {

class CASEMENT_PLATFORM_EXPORT CMessageBox
{
public:
    // Asks a question; returns the pressed button (Cancel when closed without one).
    static QMessageBox::StandardButton question(int style, QWidget* parent, const QString& title,
                                                const QString& text, QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton, bool topmost);
    static void information(QWidget* parent, const QString& title, const QString& text);
    static void warning(QWidget* parent, const QString& title, const QString& text);
    // Information with buttons of the caller's texts (an empty text shows no button); returns
    // 1, 2 or 3 for the button pressed, 0 when closed without one.
    static int information(int style, QWidget* parent, const QString& title, const QString& text,
                           const QString& first, const QString& second, const QString& third, bool topmost);
};

} // namespace GK
