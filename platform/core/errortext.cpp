#include "platform/core/errortext.h"

namespace talvani {

QString ErrorReportText(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

}  // namespace talvani
