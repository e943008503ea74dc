#include "application.h"

#include <gtest/gtest.h>

// Runs the suite inside one application object on Qt's offscreen platform,
// with the error report recorded rather than shown.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    Application->SetTitle(QStringLiteral("Talvani"));
    return RUN_ALL_TESTS();
}
