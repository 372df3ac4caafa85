#pragma once
// Small controls of the shell services: a text button and a check box that
// raise the framework's click event (type 5) with their id.

#include <QCheckBox>
#include <QPushButton>

namespace TC {

class CTextButton : public QPushButton
{
    Q_OBJECT
public:
    CTextButton(int id, const QString& text, QWidget* parent = nullptr);
    int buttonId() const { return m_id; }

private:
    int m_id;
};

class CIdCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    CIdCheckBox(int id, const QString& text, QWidget* parent = nullptr);
    int buttonId() const { return m_id; }

private:
    int m_id;
};

} // namespace TC
