/*
 * Keeps one process-wide set of services in a function-local static; `install` must fill it before
 * `installed` is called, or `qFatal` ends the program.
 */
#include "ManagerServices.h"

#include <optional>

#include <QtGlobal>

namespace {

std::optional<ManagerServices>& slot()
{
    static std::optional<ManagerServices> services;
    return services;
}

} // namespace

void ManagerServices::install(ManagerServices services)
{
    slot() = std::move(services);
}

ManagerServices& ManagerServices::installed()
{
    if (!slot()) {
        qFatal("Shared managers were used before their services were installed.");
    }
    return *slot();
}
