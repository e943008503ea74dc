#include "platform/core/errors.h"

#include <cerrno>
#include <utility>

namespace talvani {

Exception::Exception(QString message)
    : message_(std::move(message)), utf8_(message_.toUtf8()) {}

EInOutError::EInOutError(int errorCode, QString message)
    : Exception(std::move(message)), errorCode_(errorCode) {}

namespace {

int ClassicCode(int err) {
    switch (err) {
    case ENOENT: return 2;
    case ENOTDIR: case ENAMETOOLONG: case ELOOP: case EINVAL: return 3;
    case EMFILE: case ENFILE: return 4;
    case EACCES: case EPERM: case EISDIR: return 5;
    case ENOSPC: return 101;
    default: return 0;
    }
}

QString ClassicText(int code) {
    switch (code) {
    case 2: return QStringLiteral("File not found");
    case 3: return QStringLiteral("Invalid filename");
    case 4: return QStringLiteral("Too many open files");
    case 5: return QStringLiteral("File access denied");
    case 100: return QStringLiteral("Read beyond end of file");
    case 101: return QStringLiteral("Disk full");
    case 106: return QStringLiteral("Invalid numeric input");
    default: return QStringLiteral("I/O error %1").arg(code);
    }
}

}  // namespace

EInOutError EInOutError::FromErrno(int err) {
    const int code = ClassicCode(err);
    // An error without a classic counterpart keeps the system's own number.
    if (code == 0)
        return {err, QStringLiteral("I/O error %1").arg(err)};
    return {code, ClassicText(code)};
}

EConvertError EConvertError::NotAnInteger(const QString& text) {
    EConvertError error(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return error;
}

}  // namespace talvani
