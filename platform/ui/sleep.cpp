#include "platform/ui/sleep.h"

#include <QThread>

namespace talvani {

void Sleep(unsigned milliseconds) {
    QThread::msleep(milliseconds);
}

}  // namespace talvani
