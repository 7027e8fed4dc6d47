#include "bridge/UpdateHost.h"

#include "bridge/SDKPlatform.h"
#include "core/base/SingletonRegistry.h"
#include "engine/JniHelper.h"

#include <mutex>

using engine::JniHelper;

namespace {
std::mutex g_mutex;
UpdateHost g_host;

void resetHost() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_host = UpdateHost();
}

template <typename T> void fill(std::function<T>& hook, const std::function<T>& from) {
    if (!hook) hook = from;
}

constexpr const char* kHelper = JniHelper::kHelperClassName;

std::optional<bool> staticFlag(const char* method) {
    bool found = false;
    const bool answer = JniHelper::callStaticBooleanMethod(kHelper, method, &found);
    if (!found) return std::nullopt;
    return answer;
}

std::optional<int> staticNumber(const char* method) {
    bool found = false;
    const int answer = JniHelper::callStaticIntMethod(kHelper, method, &found);
    if (!found) return std::nullopt;
    return answer;
}
} // namespace

UpdateHost UpdateHost::javaHost() {
    UpdateHost h;
    h.isFirstStartGame = [](const std::string& version) -> std::optional<bool> {
        bool found = false;
        const bool answer =
            JniHelper::callStaticBooleanMethodWithStrings(kHelper, "ndkIsFirstStartGame", {version}, &found);
        if (!found) return std::nullopt;
        return answer;
    };
    h.endFirstStartGame = [](const std::string& version) {
        return JniHelper::callStaticVoidMethod(kHelper, "ndkEndIsFirstTimeStartGame", {version});
    };
    h.appPackageName = [] { return JniHelper::callStaticStringMethod(kHelper, "getAppPackageName"); };
    h.isWifi = [] { return staticFlag("ndkIsWifi"); };
    h.openNetChoiceDialog = [](const std::string& question, const std::string& ok,
                               const std::string& cancel) {
        return JniHelper::callStaticVoidMethod(kHelper, "ndkOpenDlgToChooseNet", {question, ok, cancel});
    };
    h.isExistSDCard = [] { return staticFlag("ndkIsExistSDCard"); };
    h.availableSizeOnSDCard = [] { return staticNumber("ndkGetAvailableSizeOnSDCard"); };
    h.totalSizeOnSDCard = [] { return staticNumber("ndkGetTotalSizeOnSDCard"); };
    h.exitGame = [] {
        if (SDKPlatform::hasInstance()) SDKPlatform::instance()->appExitGame();
    };
    return h;
}

UpdateHost updateHost() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_host;
}

void installUpdateHost(const UpdateHost& host) {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_host = host;
    }
    SingletonRegistry::add(&resetHost);
}

void installJavaHost() {
    const UpdateHost java = UpdateHost::javaHost();
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        fill(g_host.isFirstStartGame, java.isFirstStartGame);
        fill(g_host.endFirstStartGame, java.endFirstStartGame);
        fill(g_host.appPackageName, java.appPackageName);
        fill(g_host.isWifi, java.isWifi);
        fill(g_host.openNetChoiceDialog, java.openNetChoiceDialog);
        fill(g_host.isExistSDCard, java.isExistSDCard);
        fill(g_host.availableSizeOnSDCard, java.availableSizeOnSDCard);
        fill(g_host.totalSizeOnSDCard, java.totalSizeOnSDCard);
        fill(g_host.exitGame, java.exitGame);
    }
    SingletonRegistry::add(&resetHost);
}
