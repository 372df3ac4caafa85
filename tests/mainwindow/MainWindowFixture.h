#pragma once
// A running shell with its main window, and a way to answer the modal dialogs
// it opens: the answer runs from a timer as soon as the dialog is up.

#include "core/CUiManager.h"
#include "core/CoreFixture.h"
#include "mainwindow/CMainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>

namespace casement::test {

// Answers the next modal dialog with `answer` (given the dialog); records its text.
class ModalAnswer
{
public:
    explicit ModalAnswer(std::function<void(QWidget*)> answer) : m_answer(std::move(answer))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // A dialog is answered once; a new one may reuse a freed one's address.
            if (!modal || modal->property("casementAnswered").toBool())
                return;
            modal->setProperty("casementAnswered", true);
            ++m_count;
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                m_texts << box->text();
            m_answer(modal);
        });
        m_timer.start();
    }
    int count() const { return m_count; }
    QStringList texts() const { return m_texts; }

private:
    std::function<void(QWidget*)> m_answer;
    QTimer m_timer;
    int m_count = 0;
    QStringList m_texts;
};

// Presses the button of a dialog whose text is `text`.
inline std::function<void(QWidget*)> press(const QString& text)
{
    return [text](QWidget* dialog) {
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            if (button->text() == text) {
                button->click();
                return;
            }
        ADD_FAILURE() << "no button " << text.toStdString();
    };
}

class MainWindowTest : public CasementTest
{
protected:
    void TearDown() override
    {
        TC::CUiManager::instance()->stop();
        CasementTest::TearDown();
    }
    TC::CMainWindow* start()
    {
        TC::CUiManager::instance()->init();
        loginAll();
        auto* main = dynamic_cast<TC::CMainWindow*>(TC::CUiManager::instance()->mainWindow());
        EXPECT_TRUE(main);
        return main;
    }
};

} // namespace casement::test
