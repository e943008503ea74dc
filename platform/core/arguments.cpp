#include "platform/core/arguments.h"

#include <QFile>

QString ArgumentText(const char* argument) {
    return QFile::decodeName(argument);
}
