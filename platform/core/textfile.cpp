#include "platform/core/textfile.h"

#include <QFile>
#include <cerrno>

namespace talvani {

TextFile::TextFile(const QString& fileName, size_t keepBytes, size_t bufferSize)
    : TextFile(QFile::encodeName(fileName), keepBytes, bufferSize) {}

// The reader is made in the try block, which cppcheck does not follow.
// cppcheck-suppress uninitMemberVar
TextFile::TextFile(const QByteArray& path, size_t keepBytes, size_t bufferSize) try
    : reader_(path.toStdString(), keepBytes, bufferSize) {
} catch (const NameDayFileError& e) {
    throw InOutErrorOf(e);
}

EInOutError TextFile::InOutErrorOf(const NameDayFileError& error) {
    // Anything but a regular file is access denied, as a directory is.
    const int err = error.SystemError();
    return EInOutError::FromErrno(err == 0 || err == EISDIR ? EACCES : err);
}

}  // namespace talvani
