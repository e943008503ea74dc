#include "platform/core/translations.h"

#include "base/translate.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <cstring>
#include <iterator>

namespace talvani {

namespace {

// The buttons our windows show, as Qt's platform themes word them (the
// GNOME theme with a mnemonic).
constexpr const char* ButtonTexts[] = {TrLater("OK"), TrLater("Close"), TrLater("&OK"), TrLater("&Close")};

// Answers Qt's lookups of those buttons from our catalogue; everything
// else, and a language our catalogue lacks, is left to Qt's own.
class CatalogueTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* /*context*/, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (sourceText == nullptr || std::none_of(std::begin(ButtonTexts), std::end(ButtonTexts),
                                                  [&](const char* text) { return std::strcmp(text, sourceText) == 0; }))
            return {};
        const char* translated = Tr(sourceText);
        return translated == sourceText ? QString() : QString::fromUtf8(translated);
    }

    bool isEmpty() const override { return false; }
};

}  // namespace

QString TrQ(const char* english) {
    return QString::fromUtf8(Tr(english));
}

QString TrQPlural(const char* singular, const char* plural, unsigned long count) {
    return QString::fromUtf8(TrPlural(singular, plural, count));
}

void InstallTranslations(QCoreApplication& application) {
    BindTranslations();
    auto* qt = new QTranslator(&application);
    if (qt->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    // Installed last, so asked first.
    QCoreApplication::installTranslator(new CatalogueTranslator(&application));
}

}  // namespace talvani
