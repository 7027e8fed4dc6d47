/*
 * Resolves each deployment setting on first use and keeps it for the life of the process. Every
 * getter passes its own slot, environment variable name, built-in value and shape check to one
 * shared reader, so a new setting needs those four things.
 */
#include "bridge/DeploymentSettings.h"

#include "engine/Log.h"

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <mutex>

namespace {
// Today's values.
constexpr const char* kDefaultPaymentKey = "5f2c9a0e7b3d41c8a6e09f1b2d7c4e38";
constexpr const char* kDefaultWxAppId = "wx6a1c3e5f7b9d0e2f";
constexpr const char* kDefaultWxSiteUrl = "https://www.dornavi.com/velmo";

// True when from is at or past the end, so callers check the length themselves. The cast matters:
// isxdigit is undefined for negative char values.
bool hexDigits(const std::string& text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

struct Value {
    std::once_flag once;
    std::atomic<const std::string*> value{nullptr};
};

// The environment's value when it has the right shape, else the default; kept for the process.
const std::string& read(Value& slot, const char* envName, const char* fallback,
                        bool (*valid)(const std::string&)) {
    // Threads arriving during the first read wait here until the pointer is stored, so the load
    // below never sees null. Later changes to the environment have no effect.
    std::call_once(slot.once, [&] {
        const char* env = std::getenv(envName);
        std::string chosen = fallback;
        // A variable that is set but empty fails the shape check and is logged; an unset one falls
        // back silently.
        if (env && valid(env))
            chosen = env;
        else if (env)
            engine::log("DeploymentSettings: %s has the wrong form; the built-in value is used", envName);
        slot.value.store(new std::string(chosen)); // lives for the process
    });
    return *slot.value.load();
}

Value s_paymentKey;
Value s_wxAppId;
Value s_wxSite;

bool isHttpsUrl(const std::string& text) {
    // The prefix is 8 characters long, so at least one must follow it. The comparison is
    // case-sensitive, and the rest of the address is not examined.
    return text.rfind("https://", 0) == 0 && text.size() > 8;
}
} // namespace

bool DeploymentSettings::isPaymentKey(const std::string& text) {
    return text.size() == 32 && hexDigits(text, 0);
}

bool DeploymentSettings::isWxAppId(const std::string& text) {
    // The length test comes first so that indexes 0 and 1 exist; 2 letters plus 16 digits make 18.
    return text.size() == 18 && std::isalpha(static_cast<unsigned char>(text[0])) &&
           std::isalpha(static_cast<unsigned char>(text[1])) && hexDigits(text, 2);
}

// any thread
std::string DeploymentSettings::paymentKey() {
    return read(s_paymentKey, "VELMO_PAYMENT_KEY", kDefaultPaymentKey, &isPaymentKey);
}

// any thread
std::string DeploymentSettings::wxAppId() {
    return wxAppIdCString();
}

// any thread
const char* DeploymentSettings::wxAppIdCString() {
    return read(s_wxAppId, "VELMO_WX_APP_ID", kDefaultWxAppId, &isWxAppId).c_str();
}

// any thread
std::string DeploymentSettings::wxSiteUrl() {
    return read(s_wxSite, "VELMO_WX_SITE_URL", kDefaultWxSiteUrl, &isHttpsUrl);
}
