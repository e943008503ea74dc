#include "testapplication.h"

#include <QCoreApplication>
#include <QFile>

namespace talvani {

TestApplication::TestApplication(const QStringList& args) {
    bytes_.push_back(QFile::encodeName(QCoreApplication::applicationFilePath()));
    for (const QString& arg : args)
        bytes_.push_back(QFile::encodeName(arg));
    for (QByteArray& b : bytes_)
        argv_.push_back(b.data());
    argv_.push_back(nullptr);
    app_ = std::make_unique<TApplication>(static_cast<int>(bytes_.size()), argv_.data());
    app_->SetTitle(QStringLiteral("Talvani"));
}

}  // namespace talvani
