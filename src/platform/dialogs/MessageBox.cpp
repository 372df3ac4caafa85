#include "platform/dialogs/MessageBox.h"

#include <QAbstractButton>

namespace GK {

namespace {

struct ButtonText
{
    QMessageBox::StandardButton button;
    const char* text;
};
const ButtonText kButtonTexts[] = {
    {QMessageBox::Ok, "确定"}, {QMessageBox::Cancel, "取消"}, {QMessageBox::Yes, "是"},
    {QMessageBox::No, "否"},   {QMessageBox::Close, "关闭"},  {QMessageBox::Retry, "重试"},
};

QMessageBox::StandardButton run(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                const QString& text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton, bool topmost)
{
    QMessageBox box(icon, title, text, buttons, parent);
    for (const ButtonText& b : kButtonTexts)
        if (QAbstractButton* button = box.button(b.button))
            button->setText(QString::fromUtf8(b.text));
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    if (topmost)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    const int answer = box.exec();
    return answer == 0 || !(buttons & QMessageBox::StandardButton(answer))
               ? QMessageBox::Cancel
               : QMessageBox::StandardButton(answer);
}

} // namespace

QMessageBox::StandardButton CMessageBox::question(int, QWidget* parent, const QString& title,
                                                  const QString& text, QMessageBox::StandardButtons buttons,
                                                  QMessageBox::StandardButton defaultButton, bool topmost)
{
    return run(QMessageBox::Question, parent, title, text, buttons, defaultButton, topmost);
}

void CMessageBox::information(QWidget* parent, const QString& title, const QString& text)
{
    run(QMessageBox::Information, parent, title, text, QMessageBox::Ok, QMessageBox::Ok, false);
}

void CMessageBox::warning(QWidget* parent, const QString& title, const QString& text)
{
    run(QMessageBox::Warning, parent, title, text, QMessageBox::Ok, QMessageBox::Ok, false);
}

} // namespace GK
