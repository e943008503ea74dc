#include "contacts/contactcache.h"
#include "base/commandline.h"
#include "base/exitstatus.h"
#include "base/installation.h"
#include "names/namedata.h"
#include "base/userfolders.h"
#include "base/printable.h"
#include "platform/ui/displayplatform.h"
#include "search/contactsrefresh.h"
#include "tools/search-provider/datesnotice.h"
#include "tools/search-provider/dateswindow.h"
#include "tools/search-provider/gnomesearchadaptor.h"
#include "tools/search-provider/krunneradaptor.h"
#include "tools/search-provider/krunnertypes.h"
#include "tools/search-provider/providercommand.h"
#include "tools/search-provider/searchprovider.h"
#include "search/searchsource.h"
#include "base/today.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>

using namespace talvani;

namespace {

const QString BusName = QStringLiteral(SEARCH_BUS_NAME);
const QString ObjectPath = QStringLiteral(SEARCH_OBJECT_PATH);

// Qt sees only the program's own name: the command line is the program's.
int QtArgumentCount = 1;

int ShowWindow(char** argv, SearchSource& source, const std::string& id) {
    const std::optional<ComingDates> dates = source.Current().DatesOf(id);
    if (!dates) {
        Say("no name day found for '" + PrintableText(id) + "'");
        return ExitInPart;
    }
    if (const std::string unreachable = UnreachableDisplay(); !unreachable.empty()) {
        Say(unreachable);
        return ExitInPart;
    }
    QApplication app(QtArgumentCount, argv);
    DatesWindow window(*dates);
    window.exec();
    return ExitDone;
}

int Serve(char** argv, SearchSource& source, int idleSeconds) {
    QCoreApplication app(QtArgumentCount, argv);
    RegisterSearchTypes();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        Say("cannot reach the session bus: " + bus.lastError().message().toStdString());
        return ExitInPart;
    }
    DatesNotice notice(bus, QCoreApplication::applicationFilePath());
    SearchProvider provider(source, notice, std::chrono::seconds(idleSeconds));
    new GnomeSearchAdaptor(&provider);
    new KRunnerAdaptor(&provider);
    QObject::connect(&provider, &SearchProvider::Idle, &app, &QCoreApplication::quit);
    if (!bus.registerObject(ObjectPath, &provider, QDBusConnection::ExportAdaptors) ||
        !bus.registerService(BusName)) {
        Say("cannot take the name " + BusName.toStdString() + " on the session bus: " +
            bus.lastError().message().toStdString());
        return ExitInPart;
    }
    return app.exec() == 0 ? ExitDone : ExitInPart;
}

}  // namespace

int main(int argc, char* argv[]) {
    return RunProgram("talvani-search-provider", [&] {
        const ProviderCommand command = ParseProviderCommand(std::vector<std::string>(argv + 1, argv + argc));
        if (const std::optional<int> status = AnswerCommonCommand(command, ProviderUsage))
            return *status;
        if (!command.Show)
            RefreshContactCache(RunningInstallation(argv[0]).Contacts, ContactCachePath(), SayLine);
        SearchSource source({UserDataFolder(), InstalledDataFolder(argv[0])}, ContactCachePath(), SayLine, LocalToday);
        return command.Show ? ShowWindow(argv, source, *command.Show) : Serve(argv, source, command.IdleSeconds);
    });
}
