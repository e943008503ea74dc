#include "platform/core/errortext.h"

QString ErrorReportText(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}
