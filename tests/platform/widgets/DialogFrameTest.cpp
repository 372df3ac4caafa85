#include "platform/widgets/DialogFrame.h"
#include "platform/widgets/UiResource.h"
#include "support/Fixture.h"

#include <QDialog>
#include <QMessageBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using GK::CDialogFrame;

// Every dialog wears the terminal's frame when it is first shown: no window-manager frame, a
// title strip above its content, and a close button that cancels it. A size the dialog chose for
// its content stays the content's; a window that draws its own frame is left alone.
TEST(DialogFrame, DialogsGetTheTerminalsFrameAndKeepTheirContentSize)
{
    ASSERT_TRUE(GK::CUiResource::instance()->setTheme("new"));
    CDialogFrame::install();
    const int title = GK::CUiResource::instance()->getSize("siz_window_title_height");

    QDialog fixed;
    fixed.setWindowTitle(QStringLiteral("系统设置"));
    fixed.setFixedSize(400, 300);
    fixed.show();
    EXPECT_TRUE(CDialogFrame::hasFrame(&fixed));
    EXPECT_TRUE(fixed.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(fixed.contentsRect().size(), QSize(400, 300));
    EXPECT_EQ(fixed.contentsRect().top(), title);

    QToolButton* close = nullptr;
    for (QToolButton* button : fixed.findChildren<QToolButton*>())
        if (button->toolTip() == QStringLiteral("关闭"))
            close = button;
    ASSERT_TRUE(close);
    EXPECT_LT(close->geometry().bottom(), title);
    EXPECT_GT(close->geometry().left(), fixed.width() / 2);
    close->click();
    EXPECT_FALSE(fixed.isVisible());
    EXPECT_EQ(fixed.result(), QDialog::Rejected);

    QMessageBox box(QMessageBox::Question, QStringLiteral("提示"), QStringLiteral("确定吗？"));
    box.show();
    EXPECT_TRUE(CDialogFrame::hasFrame(&box));
    box.close();

    QDialog own(nullptr, Qt::FramelessWindowHint);
    own.show();
    EXPECT_FALSE(CDialogFrame::hasFrame(&own));
    EXPECT_EQ(own.contentsRect(), own.rect());
}
