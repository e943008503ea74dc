#include <QApplication>
#include <gtest/gtest.h>

// Runs the suite inside one QApplication on Qt's offscreen platform; each
// test makes the application object it needs (tests/support).
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
