#pragma once

#include "platform/ui/application.h"

#include <QByteArray>
#include <QStringList>
#include <memory>
#include <vector>

namespace talvani {

// A fresh application object for one test, started with its own command
// line, on the one QApplication of the test program. While it lives it is
// `Application`; its main window goes with it.
class TestApplication {
public:
    explicit TestApplication(const QStringList& args);
    TApplication* operator->() const { return app_.get(); }

private:
    std::vector<QByteArray> bytes_;
    std::vector<char*> argv_;
    std::unique_ptr<TApplication> app_;
};

}  // namespace talvani
