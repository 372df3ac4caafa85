#pragma once
// A collapsible side panel with a title strip: folded (a narrow strip),
// docked (pinned into its list) or floating over its neighbour. A change the
// user makes is reported upward as UI event 179 with the new status.

#include "platform/utils/Export.h"
#include "platform/widgets/BaseWidget.h"

class QLabel;

namespace GK {

class CASEMENT_PLATFORM_EXPORT CExpandWidget : public CBaseWidget
{
    Q_OBJECT
public:
    enum EStatus
    {
        STATUS_FOLDED = 0,
        STATUS_DOCKED = 1,
        STATUS_FLOATING = 2,
    };
    // Button ids of the title strip.
    static constexpr int BUTTON_PIN = 301;
    static constexpr int BUTTON_FOLD = 302;
    static constexpr int kFoldedWidth = 24;

    explicit CExpandWidget(const QString& title, QWidget* parent = nullptr);

    void setCentreWidget(QWidget* widget);
    int status() const { return m_status; }
    // Shows the status; reports nothing (only the user's changes are reported).
    void setStatus(int status);

    bool handleEvent(int type, int id, int param, QString text, void* data) override;

protected:
    // A floating panel lies over its neighbours: it folds away once the pointer leaves it.
    void leaveEvent(QEvent* event) override;

private:
    void changeByUser(int status);
    QLabel* m_title;
    CPushButton* m_pin;
    CPushButton* m_fold;
    QWidget* m_centre = nullptr;
    int m_status = STATUS_FLOATING;
    int m_openWidth = 300;
};

} // namespace GK
