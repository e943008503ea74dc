#pragma once

class QCoreApplication;

namespace talvani {

// Puts the windows' standard buttons into the user's language: Qt's own
// translations where it ships them for the language, and our catalogue's
// words for the buttons our windows show where it does not. Once, after
// the application object is made.
void InstallTranslations(QCoreApplication& application);

}  // namespace talvani
