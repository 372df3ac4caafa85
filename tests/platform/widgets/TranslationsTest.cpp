#include "platform/widgets/Translations.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>

#include <gtest/gtest.h>

// Qt's own texts, those of standard dialogs and buttons, come in Chinese like the terminal's.
TEST(Translations, QtsOwnTextsAreChinese)
{
    ASSERT_TRUE(GK::installQtTranslations(qApp));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("查找范围："));
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
}
