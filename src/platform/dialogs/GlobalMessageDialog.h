#pragma once
// Message pop-ups in the corner above the main window's bottom-right: each
// shows a title and a text and closes on its own after a while or on a click.
// At most a configured number are shown at once; the oldest makes room.

#include "platform/utils/Export.h"

#include <QFrame>
#include <QPoint>
#include <QPointer>

namespace GK {

class CASEMENT_PLATFORM_EXPORT CGlobalMessageDialog : public QFrame
{
    Q_OBJECT
public:
    // Shows one pop-up. `setting` and `count` come with the message: `setting` is the
    // message setting's show time in seconds (0: `kShowMSec`), after which the pop-up
    // closes itself unless the pointer rests on it.
    static CGlobalMessageDialog* showSingleMessage(const QString& title, const QString& text, int setting,
                                                   int count, bool autoClose, const QString& broker,
                                                   QObject* uiManager, QWidget* mainWindow);
    static void closeMessage();
    static void setRightBottom(const QPoint& point);
    static void setGlobalMessageNumber(int number);
    static QList<CGlobalMessageDialog*> shownMessages();

    QString title() const { return m_title; }
    QString text() const { return m_text; }
    int setting() const { return m_setting; }

    static constexpr int kShowMSec = 8000;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    CGlobalMessageDialog(const QString& title, const QString& text, int setting, bool autoClose,
                         QWidget* owner);
    static void placeAll();
    QString m_title;
    QString m_text;
    int m_setting;
};

} // namespace GK
