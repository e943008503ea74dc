#include "platform/ui/handlers.h"

#include "platform/core/errors.h"
#include "platform/ui/errorreport.h"

#include <exception>

namespace talvani {

namespace {

bool handlersStopped = false;

}  // namespace

void SetHandlersStopped(bool stopped) {
    handlersStopped = stopped;
}

void RunHandler(const std::function<void()>& handler) {
    if (!handler || handlersStopped)
        return;
    try {
        handler();
    } catch (const Exception& e) {
        ShowErrorReport(e.Message());
    } catch (const std::bad_alloc&) {
        ShowErrorReport(QStringLiteral("Out of memory"));
    } catch (const std::exception& e) {
        ShowErrorReport(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowErrorReport(QStringLiteral("Unknown error"));
    }
}

}  // namespace talvani
