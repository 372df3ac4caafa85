#include "platform/dialogs/MessageBox.h"

#include <QAbstractButton>
#include <QPushButton>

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
    box.setTextFormat(Qt::PlainText);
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

int CMessageBox::information(int, QWidget* parent, const QString& title, const QString& text,
                             const QString& first, const QString& second, const QString& third, bool topmost)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QList<QAbstractButton*> buttons;
    for (const QString& label : {first, second, third})
        buttons << (label.isEmpty() ? nullptr : box.addButton(label, QMessageBox::AcceptRole));
    if (buttons.front())
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons.front()));
    if (topmost)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
    const int pressed = buttons.indexOf(box.clickedButton());
    return pressed < 0 || !box.clickedButton() ? 0 : pressed + 1;
}

} // namespace GK
