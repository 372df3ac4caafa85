// Test entry point: one QApplication per process, Qt warnings turned into
// failures (but for what the platform plug-ins say of themselves).

#include "support/Fixture.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
#ifndef CASEMENT_REAL_DISPLAY
    qputenv("QT_QPA_PLATFORM", "offscreen");
#else
    // ctest lists the tests before each run, also where no display is open.
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--gtest_list_tests") == 0)
            qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    casement::test::installMessageHandler();
    QApplication app(argc, argv);
    casement::test::prepareApplication();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    return casement::test::finish(result);
}
