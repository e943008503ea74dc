#include "tempdir.h"

namespace talvani {

QString TempDir::Path(const QString& name) const {
    return QString::fromStdString(folder_.Path(name.toStdString()));
}

QString TempDir::Write(const QString& name, const QByteArray& bytes) const {
    return QString::fromStdString(folder_.Write(name.toStdString(), std::string_view(bytes.data(), static_cast<size_t>(bytes.size()))));
}

}  // namespace talvani
