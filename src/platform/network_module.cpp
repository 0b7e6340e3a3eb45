#include "platform/network_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

#include <atomic>
#include <mutex>

#ifndef VENDARO_INSTALLED_NETWORK_MODULE
#define VENDARO_INSTALLED_NETWORK_MODULE "../lib/vendaro/vendaro_network.so"
#endif
#ifndef VENDARO_BUILT_NETWORK_MODULE
#define VENDARO_BUILT_NETWORK_MODULE ""
#endif

namespace platform::net {

namespace {

std::atomic<const Api*> g_api{nullptr};
QString g_error;

QString programDir() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

void load() {
    // The install's module first; the build's serves the programs run from the build tree.
    const QString installed =
        QDir::cleanPath(QDir(programDir()).absoluteFilePath(QStringLiteral(VENDARO_INSTALLED_NETWORK_MODULE)));
    const QString built = QStringLiteral(VENDARO_BUILT_NETWORK_MODULE);
    const QString path = QFileInfo::exists(installed) || built.isEmpty() ? installed : built;
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        g_error = QStringLiteral("The network module %1 could not be loaded: %2").arg(path, QString::fromLocal8Bit(dlerror()));
        return;
    }
    const auto entry = reinterpret_cast<EntryFunction>(dlsym(handle, kEntryName));
    const Api* api = entry ? entry() : nullptr;
    if (!api || api->version != kApiVersion) {
        g_error = QStringLiteral("The network module %1 is not this program's.").arg(path);
        return;
    }
    api->global_init(CURL_GLOBAL_DEFAULT);
    g_api.store(api); // the module stays loaded for the rest of the run
}

} // namespace

const Api* Network() {
    if (const Api* api = g_api.load(std::memory_order_acquire)) return api;
    static std::once_flag once;
    std::call_once(once, load);
    return g_api.load(std::memory_order_acquire);
}

QString LoadError() {
    Network();
    return g_error;
}

bool Loaded() { return g_api.load() != nullptr; }

} // namespace platform::net
