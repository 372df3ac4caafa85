#pragma once
// The terminal's own frame on every dialog: a title strip in the theme's
// colours with the dialog's title and a close button, and a thin border, as
// the main window and the floating windows have. The window manager's frame
// would be drawn in its own colours, at its own scale, whatever the theme.
// Windows that draw their own frame (frameless ones) are left as they are.

#include <QObject>

class QDialog;
class QEvent;
class QToolButton;

namespace GK {

class CDialogFrame : public QObject
{
    Q_OBJECT
public:
    // Watches the application: each dialog gets its frame just before it is first shown.
    static void install();
    // Gives one dialog its frame now (once); the watcher calls it for every dialog.
    static void attach(QDialog* dialog);
    static bool hasFrame(const QDialog* dialog);
    // The frame's measures: the title strip across the top, and the border on the other sides.
    static int titleBarHeight();
    static int borderWidth();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CDialogFrame(QDialog* dialog);
    int titleHeight() const;
    void placeCloseButton();
    void paint();
    bool press(const QPoint& pos);

    QDialog* m_dialog;
    QToolButton* m_close;
};

} // namespace GK
