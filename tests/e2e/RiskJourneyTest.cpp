// The risk user's terminal with the real pointer and keyboard: the trade-risk
// notice comes up with its warnings (one of them arriving later), its
// confirmation acknowledges once, a panel opens from the panel menu (a
// risk-typed user has no navigation tree), and closing the main window quits
// through the orderly shutdown after the question.

#include "e2e/JourneySupport.h"
#include "windows/WindowEvents.h"

#include "mainwindow/CTradeRiskNoticeDialog.h"
#include "platform/services/TradeClient.h"
#include "platform/widgets/NavWidgets.h"
#include "windows/CMainToolBar.h"
#include "windows/CPanelGroupNavWidget.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace TC;
using namespace casement::journey;

namespace {

CTradeRiskNoticeDialog* notice()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<CTradeRiskNoticeDialog*>(w); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

QPushButton* buttonNamed(QWidget* parent, const QString& text)
{
    for (QPushButton* button : parent->findChildren<QPushButton*>())
        if (button->text() == text && button->isVisible())
            return button;
    return nullptr;
}

class RiskJourney : public Journey
{
protected:
    void SetUp() override
    {
        Journey::SetUp();
        // The later warning comes a second after the start rather than eight.
        loadEditedProfile("risk", [](QJsonObject& root) {
            QJsonObject records = root.value("records").toObject();
            QJsonArray warnings;
            for (QJsonValue v : records.value("riskWarnings").toArray()) {
                QJsonObject w = v.toObject();
                if (w.contains("arriveAfter"))
                    w.insert("arriveAfter", 1);
                warnings.append(w);
            }
            records.insert("riskWarnings", warnings);
            root.insert("records", records);
        });
    }
};

} // namespace

TEST_F(RiskJourney, NoticeAcknowledgedOncePanelOpenedAndAnOrderlyQuit)
{
    const size_t sentBefore = CTradeClient::instance()->operatedData().size();
    CMainWindow* main = startTerminal();
    ASSERT_TRUE(main);
    ASSERT_TRUE(waitFor([main] { return exposed(main); }));

    // The notice: the disclaimer and both warnings, the later one added while it shows.
    QPointer<CTradeRiskNoticeDialog> dialog;
    ASSERT_TRUE(waitFor([&] { return (dialog = notice()) && exposed(dialog); }, 10000));
    EXPECT_TRUE(dialog->disclaimerLabel()->text().contains("免责声明"));
    ASSERT_TRUE(waitFor([&] { return dialog->bodyLabel()->text().contains("000001"); }, 10000));
    EXPECT_TRUE(dialog->bodyLabel()->text().contains(QStringLiteral("600000")));
    screenshot("journey-risk-notice");

    // Confirmed by the pointer: one acknowledgement, and no second one afterwards.
    ASSERT_TRUE(click(buttonNamed(dialog, "确认")));
    ASSERT_TRUE(waitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !dialog || !dialog->isVisible();
    }));
    ASSERT_TRUE(waitFor([&] { return CTradeClient::instance()->operatedData().size() == sentBefore + 1; }));
    settle(500);
    EXPECT_EQ(CTradeClient::instance()->operatedData().size(), sentBefore + 1);
    EXPECT_EQ(notice(), nullptr);

    // No navigation tree for this user: panels come from the tool bar's panel menu.
    EXPECT_TRUE(!main->navWidget() || main->navWidget()->width() == 0);
    GK::CPushButton* view = buttonOf<GK::CPushButton>(main->toolBar(), CMainToolBar::BUTTON_VIEW);
    ASSERT_TRUE(click(view));
    ASSERT_TRUE(waitFor([main] { return main->panelMenu() && main->panelMenu()->isVisible(); }));
    QMenu* menu = main->panelMenu();
    QAction* closed = nullptr;
    QString key;
    for (QAction* action : menu->actions())
        if (auto* item = qobject_cast<GK::CParameterAction*>(action);
            item && item->isCheckable() && !item->isChecked() && action->isEnabled() && !closed) {
            closed = action;
            key = item->parameter();
        }
    ASSERT_TRUE(closed) << "the menu offers a panel that is not open";
    screenshot("journey-risk-panel-menu");
    ASSERT_TRUE(clickAt(menu->mapToGlobal(menu->actionGeometry(closed).center())));
    ASSERT_TRUE(waitFor([&] {
        ITradeDockableWidget* panel = mainGroup()->getFirstVisibleWidget(key);
        return panel && panel->isAcquired() && panel->isVisible();
    })) << key.toStdString();
    casement::journey::key("Escape");
    ASSERT_TRUE(waitFor([menu] { return !menu->isVisible(); }));
    screenshot("journey-risk-panel");

    // The close button of the main window asks; Return quits through the orderly shutdown.
    const QString state = QDir(dataDir()).filePath("users/risk01/state.json");
    QFile::remove(state);
    CReturnAnswerer answerer; // the question runs its own loop: it is answered from there
    QPointer<CMainWindow> guard = main;
    GK::CPushButton* close = nullptr;
    for (auto* button : main->findChildren<GK::CPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (button->buttonId() == BUTTON_CLOSE)
            close = button;
    ASSERT_TRUE(click(close));
    ASSERT_TRUE(waitFor([&] { return !guard || !guard->isVisible(); }, 10000));
    answerer.stop();
    const QStringList asked = answerer.asked();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.front().contains("退出")) << asked.front().toStdString();
    EXPECT_TRUE(QFile::exists(state)) << "the shutdown stores the user state";
    EXPECT_EQ(CTradeClient::instance()->operatedData().size(), sentBefore + 1);
}
