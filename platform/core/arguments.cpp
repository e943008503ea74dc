#include "platform/core/arguments.h"

#include <QFile>

namespace talvani {

QString ArgumentText(const char* argument) {
    return QFile::decodeName(argument);
}

}  // namespace talvani
