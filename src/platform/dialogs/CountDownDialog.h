#pragma once
// A question that answers itself: it counts down between two texts and, when
// the count reaches 0, ends as if the first button was pressed.

#include "platform/dialogs/CommonDialog.h"
#include "platform/utils/Export.h"

#include <functional>

class QLabel;
class QTimer;

namespace GK {

class CASEMENT_PLATFORM_EXPORT CReBootCountDownDialog : public CCommonDialog
{
    Q_OBJECT
public:
    // Results of getChooseResult.
    enum EResult
    {
        RESULT_TIMEOUT = 0, // the count ran out
        RESULT_FIRST = 1,   // first button ("立即初始化")
        RESULT_SECOND = 2,  // second button ("取消重新初始化"), or the dialog closed
        RESULT_THIRD = 4,   // third button, when it has a text
    };

    CReBootCountDownDialog(QWidget* parent, const QString& title, const QString& before, int seconds,
                           const QString& after, const QString& first, const QString& second,
                           const QString& third);

    // Runs the dialog modally and returns one of EResult.
    static int getChooseResult(int style, QWidget* parent, const QString& title, const QString& before,
                               int seconds, const QString& after, int countDownType, bool topmost,
                               const QString& first, const QString& second, const QString& third, bool flag);
    // The same, and `onCount` hears every second left as the count goes down.
    static int getChooseResult(int style, QWidget* parent, const QString& title, const QString& before,
                               int seconds, const QString& after, int countDownType, bool topmost,
                               const QString& first, const QString& second, const QString& third, bool flag,
                               const std::function<void(int)>& onCount);

    // Closing the window counts as declining: only the count or the first button restart.
    int choice() const { return m_choice; }
    // One step of the count (the timer's tick).
    void tick();

private:
    void updateText();
    void choose(int result);
    std::function<void(int)> m_onCount;
    QLabel* m_text;
    QTimer* m_timer;
    QString m_before;
    QString m_after;
    int m_remaining;
    int m_choice = RESULT_SECOND;
};

} // namespace GK
