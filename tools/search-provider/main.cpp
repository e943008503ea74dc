#include "contacts/contactcache.h"
#include "base/fileerror.h"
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
#include <cstdio>
#include <stdexcept>

using namespace talvani;

namespace {

const QString BusName = QStringLiteral(SEARCH_BUS_NAME);
const QString ObjectPath = QStringLiteral(SEARCH_OBJECT_PATH);

enum ExitStatus {
    Ended = 0,
    NotServed = 1,  // no session bus, the name taken, no display, or no result of that id
    WrongArguments = 2,
    DataUnusable = 3,
};

void Say(const std::string& message) {
    std::fputs(("talvani-search-provider: " + message + '\n').c_str(), stderr);
}

void PrintMessage(const std::string& message) {
    std::fputs((message + '\n').c_str(), stderr);
}

// Qt sees only the program's own name: the command line is the program's.
int QtArgumentCount = 1;

int ShowWindow(char** argv, SearchSource& source, const std::string& id) {
    const std::optional<ComingDates> dates = source.Current().DatesOf(id);
    if (!dates) {
        Say("no name day found for '" + PrintableText(id) + "'");
        return NotServed;
    }
    if (const std::string unreachable = UnreachableDisplay(); !unreachable.empty()) {
        Say(unreachable);
        return NotServed;
    }
    QApplication app(QtArgumentCount, argv);
    DatesWindow window(*dates);
    window.exec();
    return Ended;
}

int Serve(char** argv, SearchSource& source, int idleSeconds) {
    QCoreApplication app(QtArgumentCount, argv);
    RegisterSearchTypes();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        Say("cannot reach the session bus: " + bus.lastError().message().toStdString());
        return NotServed;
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
        return NotServed;
    }
    return app.exec() == 0 ? Ended : NotServed;
}

}  // namespace

int main(int argc, char* argv[]) {
    const ProviderCommand command = ParseProviderCommand(std::vector<std::string>(argv + 1, argv + argc));
    if (command.Help) {
        std::puts(Usage);
        return Ended;
    }
    if (!command.Error.empty()) {
        Say(PrintableText(command.Error));
        std::fputs((std::string(Usage) + '\n').c_str(), stderr);
        return WrongArguments;
    }
    if (!command.Show)
        RefreshContactCache(RunningInstallation(argv[0]).Contacts, ContactCachePath(), Say);
    try {
        SearchSource source({UserDataFolder(), InstalledDataFolder(argv[0])}, ContactCachePath(), PrintMessage,
                            LocalToday);
        return command.Show ? ShowWindow(argv, source, *command.Show) : Serve(argv, source, command.IdleSeconds);
    } catch (const FileError& error) {
        PrintMessage(error.what());
        return DataUnusable;
    } catch (const std::runtime_error& error) {
        Say(std::string("error: ") + error.what());
        return DataUnusable;
    }
}
