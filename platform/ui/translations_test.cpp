#include "platform/core/translations.h"
#include "scopedenv.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <clocale>
#include <gtest/gtest.h>
#include <libintl.h>
#include <optional>
#include <string>

namespace talvani {

namespace {

struct ButtonCase {
    const char* Name;
    std::optional<std::string> Language;  // LANGUAGE, which gettext heeds under C.UTF-8
    QString Ok;
    QString Close;
};

class Buttons : public testing::TestWithParam<ButtonCase> {};

// Qt ships no Greek for its standard buttons: our catalogue's words stand
// in for the ones our windows show, and the rest of the time Qt's stay.
TEST_P(Buttons, InTheLanguageOfTheMessages) {
    const ButtonCase& c = GetParam();
    const ScopedEnv language("LANGUAGE", c.Language);
    InstallTranslations(*QCoreApplication::instance());
    // The catalogue compiled into the build, as the programs beside it find it.
    bindtextdomain("talvani", TALVANI_BUILD_LOCALE);
    const QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Close);
    EXPECT_EQ(box.button(QDialogButtonBox::Ok)->text(), c.Ok);
    EXPECT_EQ(box.button(QDialogButtonBox::Close)->text(), c.Close);
    std::setlocale(LC_MESSAGES, "C");
}

INSTANTIATE_TEST_SUITE_P(Translations, Buttons,
                         testing::Values(ButtonCase{"Greek", "el", QStringLiteral("Εντάξει"), QStringLiteral("Κλείσιμο")},
                                         ButtonCase{"English", std::nullopt, QStringLiteral("OK"),
                                                    QStringLiteral("Close")}),
                         [](const testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.Name); });

}  // namespace

}  // namespace talvani
