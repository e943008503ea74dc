#include "tempdir.h"

#include <QFile>
#include <stdexcept>

namespace talvani {

TempDir::TempDir() {
    if (!dir_.isValid())
        throw std::runtime_error("cannot make a temporary directory");
}

QString TempDir::Path(const QString& name) const {
    return dir_.filePath(name);
}

QString TempDir::Write(const QString& name, const QByteArray& bytes) const {
    QFile file(Path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write a test file");
    return file.fileName();
}

}  // namespace talvani
