#pragma once
// Message boxes of the framework, in the theme, with Chinese buttons.

#include <QMessageBox>
#include <QString>

namespace GK {

class CMessageBox
{
public:
    // Asks a question; returns the pressed button (Cancel when closed without one).
    static QMessageBox::StandardButton question(int style, QWidget* parent, const QString& title,
                                                const QString& text, QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton, bool topmost);
    static void information(QWidget* parent, const QString& title, const QString& text);
    static void warning(QWidget* parent, const QString& title, const QString& text);
};

} // namespace GK
