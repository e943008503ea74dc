#pragma once

#include <QString>

class QCoreApplication;

namespace talvani {

// Puts the windows' standard buttons into the user's language: Qt's own
// translations where it ships them for the language, and our catalogue's
// words for the buttons our windows show where it does not. Once, after
// the application object is made.
void InstallTranslations(QCoreApplication& application);

// One of our messages in the user's language, as Qt text; a Qt format
// (%1) in it is filled in with arg().
QString TrQ(const char* english);
QString TrQPlural(const char* singular, const char* plural, unsigned long count);

}  // namespace talvani
