#include "platform/ui/sleep.h"

#include <QThread>

void Sleep(unsigned milliseconds) {
    QThread::msleep(milliseconds);
}
