#pragma once
// The base of the framework's dialogs: an event widget with a title, laid out
// by its subclass.

#include "platform/utils/Export.h"
#include "platform/widgets/EventWidget.h"

#include <QDialog>

class QVBoxLayout;

namespace GK {

// A dialog in the theme with a title. A subclass either lays out its own
// widgets, or hands one inner widget to setInnerWidget().
class CASEMENT_PLATFORM_EXPORT CCommonDialog : public CEventWidgetT<QDialog>
{
    Q_OBJECT
public:
    explicit CCommonDialog(QWidget* parent = nullptr);
    explicit CCommonDialog(const QString& title, QWidget* parent = nullptr);
    void setInnerWidget(QWidget* widget);
    // The height the frame takes around the inner widget.
    int frameHeight() const;
    // The terminal's frame: its title strip's height and its border's width. A dialog that places
    // its widgets itself takes the frame at once, and places them inside it.
    static int titleBarHeight();
    static int frameWidth();
    void takeFrame();

private:
    QVBoxLayout* m_innerLayout = nullptr;
    QWidget* m_inner = nullptr;
};

// Centres `dialog` on the screen that holds `anchor` (or the primary screen).
CASEMENT_PLATFORM_EXPORT void widgetCenterScreen(QWidget* anchor, QWidget* dialog);

} // namespace GK
