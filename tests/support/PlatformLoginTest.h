// Fixture for the platform web-service road: the host fixture, a plain loopback HTTP peer with the
// platform service on it, Global pointed at it under the loopback switch, the network up (an SDK
// platform bridge), the debug dump on (so that redaction is exercised) and a log capture that fails
// the test when a line holds the test password, the channel token or the server token.
#pragma once

#include "bridge/SDKPlatform.h"
#include "bridge/VerifyMgr.h"
#include "core/Global.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "net/base/CJsonPrintObject.h"
#include "peers/HttpPeer.h"
#include "peers/PlatformPeer.h"
#include "support/HostTest.h"
#include "support/Pump.h"

#include <cjson/cJSON.h>

#include <memory>
#include <string>

class PlatformLoginTest : public HostTest {
protected:
    static constexpr const char* kPassword = "Pw_sEcReT_91";
    static constexpr const char* kChannelToken = "chan-token-77aa";

    void SetUp() override {
        HostTest::SetUp();
        VerifyMgr::resetForTests();
        ASSERT_TRUE(http.start());
        platform = std::make_unique<PlatformPeer>(http);
        platform->setGame("127.0.0.1", 4101, 4102);
        Global* global = ::global();
        global->setPlatform("127.0.0.1:" + std::to_string(http.port()));
        global->setLoopbackHttp(true);
        bridge = std::make_unique<SDKPlatformAndroid>();
        CJsonPrintObject::setDebugDump(true);
        capture = std::make_unique<engine::LogCapture>();
    }
    void TearDown() override {
        engine::HttpClient::destroyInstance();
        if (capture) {
            for (const auto& line : capture->lines()) {
                EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
                EXPECT_EQ(line.find(kChannelToken), std::string::npos) << line;
                EXPECT_EQ(line.find(PlatformPeer::kServerToken), std::string::npos) << line;
            }
        }
        capture.reset();
        CJsonPrintObject::setDebugDump(false);
        bridge.reset();
        VerifyMgr::resetForTests();
        http.stop();
        platform.reset();
        HostTest::TearDown();
    }
    // Frames until n calls of func reached the peer and the client delivered every reply.
    bool waitCalls(const std::string& func, int n) {
        return testsupport::pumpUntil([&] {
            return platform->callCount(func) >= n && engine::HttpClient::getInstance()->pending() == 0;
        });
    }
    bool settle() {
        return testsupport::pumpUntil([&] { return engine::HttpClient::getInstance()->pending() == 0; });
    }
    // A member of the last call's PARAM as text (numbers printed), "<none>" when absent.
    std::string lastParam(const char* key, bool* isNumber = nullptr) const {
        auto calls = platform->calls();
        if (calls.empty()) return "<none>";
        cJSON* root = cJSON_Parse(calls.back().param.c_str());
        cJSON* item = cJSON_GetObjectItemCaseSensitive(root, key);
        std::string out = "<none>";
        if (cJSON_IsString(item)) out = item->valuestring;
        if (cJSON_IsNumber(item)) out = std::to_string(item->valueint);
        if (isNumber) *isNumber = cJSON_IsNumber(item);
        cJSON_Delete(root);
        return out;
    }

    HttpPeer http{false};
    std::unique_ptr<PlatformPeer> platform;
    std::unique_ptr<SDKPlatformAndroid> bridge;
    std::unique_ptr<engine::LogCapture> capture;
};
