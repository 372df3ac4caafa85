/*
 * Shows a modal question with up to three buttons and a text that counts down once a second. The
 * static getChooseResult() creates the dialog on the stack, runs it and returns the stored choice.
 * Button clicks and the end of the count both go through choose(), which records the result and
 * closes the dialog.
 */
#include "platform/dialogs/CountDownDialog.h"

#include "platform/widgets/UiResource.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace GK {

CReBootCountDownDialog::CReBootCountDownDialog(QWidget* parent, const QString& title, const QString& before,
                                               int seconds, const QString& after, const QString& first,
                                               const QString& second, const QString& third)
    : CCommonDialog(title, parent), m_text(new QLabel(this)), m_timer(new QTimer(this)), m_before(before),
      m_after(after), m_remaining(seconds)
{
    m_text->setFont(CUiResource::instance()->getFont("fnt_Lock_dlg_label"));
    m_text->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->addWidget(m_text);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    const std::pair<QString, int> buttons[] = {
        {first, RESULT_FIRST}, {second, RESULT_SECOND}, {third, RESULT_THIRD}};
    for (const auto& [text, result] : buttons) {
        // An empty text leaves its button out, while the others keep their result values.
        if (text.isEmpty())
            continue;
        auto* button = new QPushButton(text, this);
        button->setDefault(result == RESULT_FIRST);
        connect(button, &QPushButton::clicked, this, [this, result = result] { choose(result); });
        row->addWidget(button);
    }
    layout->addLayout(row);
    updateText();
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &CReBootCountDownDialog::tick);
    m_timer->start();
}

void CReBootCountDownDialog::tick()
{
    // Starting from 3, the text shows 3, 2 and 1, and the third tick ends the dialog with
    // RESULT_TIMEOUT. The callback hears 2 and 1, but neither the starting value nor 0. A start of
    // 0 or less ends at the first tick.
    if (--m_remaining <= 0) {
        m_timer->stop();
        choose(RESULT_TIMEOUT);
        return;
    }
    updateText();
    if (m_onCount)
        m_onCount(m_remaining);
}

void CReBootCountDownDialog::updateText()
{
    m_text->setText(m_before + QString::number(m_remaining) + m_after);
}

int CReBootCountDownDialog::getChooseResult(int style, QWidget* parent, const QString& title,
                                            const QString& before, int seconds, const QString& after,
                                            int countDownType, bool topmost, const QString& first,
                                            const QString& second, const QString& third, bool flag)
{
    return getChooseResult(style, parent, title, before, seconds, after, countDownType, topmost, first,
                           second, third, flag, nullptr);
}

// The style, the count-down type and the flag are accepted but have no effect here.
int CReBootCountDownDialog::getChooseResult(int, QWidget* parent, const QString& title, const QString& before,
                                            int seconds, const QString& after, int, bool topmost,
                                            const QString& first, const QString& second, const QString& third,
                                            bool, const std::function<void(int)>& onCount)
{
    CReBootCountDownDialog dialog(parent, title, before, seconds, after, first, second, third);
    dialog.m_onCount = onCount;
    if (topmost)
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog.exec();
    // exec() returns the same code for every button, so the answer is read from choice(). It stays
    // RESULT_SECOND when the window is closed without choose().
    return dialog.choice();
}

void CReBootCountDownDialog::choose(int result)
{
    m_choice = result;
    accept();
}

} // namespace GK
