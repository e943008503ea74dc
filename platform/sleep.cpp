#include "sleep.h"

#include <QThread>

namespace {

std::function<void(unsigned)>& Replacement() {
    static std::function<void(unsigned)> sleep;
    return sleep;
}

}  // namespace

void Sleep(unsigned milliseconds) {
    if (Replacement())
        Replacement()(milliseconds);
    else
        QThread::msleep(milliseconds);
}

void SetSleepForTests(std::function<void(unsigned)> sleep) {
    Replacement() = std::move(sleep);
}
