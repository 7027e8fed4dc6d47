// One in-game web page at a time, shown by the host's start activity; only http(s) addresses with a host.
#include "bridge/WebView.h"
#include "bridge/WebViewCtrl.h"
#include "engine/Log.h"
#include "support/HostTest.h"

#include <gtest/gtest.h>

namespace {
class WebViewTest : public HostTest {
protected:
    WebView* web() { return Singleton<WebView>::instance(); }
};
} // namespace

TEST_F(WebViewTest, OnlyTheFirstOfTwoPagesShows) {
    web()->callWeb("https://a.example/x", 0, 0, 1280, 720);
    web()->callWeb("https://b.example/y", 0, 0, 1280, 720);
    EXPECT_EQ(vm().callsTo("displayWebView").size(), 1u);
    EXPECT_EQ(vm().callsTo("displayWebView")[0].args, (std::vector<std::string>{"0", "0", "1280", "720"}));
    const auto shown = host().webView();
    EXPECT_TRUE(shown.shown);
    EXPECT_EQ(shown.url, "https://a.example/x");
    EXPECT_EQ(shown.width, 1280);
}

TEST_F(WebViewTest, CloseWithoutAPageDoesNothingThenANewPageOpens) {
    web()->closeWeb();
    EXPECT_TRUE(vm().callsTo("removeWebView").empty());
    web()->callWeb("http://a.example", 0, 0, 10, 10);
    web()->closeWeb();
    EXPECT_EQ(host().webView().removed, 1);
    EXPECT_TRUE(web()->canOpen());
    web()->callWeb("http://b.example", 0, 0, 10, 10);
    EXPECT_EQ(host().webView().url, "http://b.example");
}

TEST_F(WebViewTest, OnlyHttpAndHttpsWithAHostOpen) {
    struct Case {
        const char* url;
        bool opens;
    };
    for (const Case& c :
         {Case{"https://example.com", true}, Case{"HTTP://example.com/p?q=1", true},
          Case{"https://user@example.com:8443/", true}, Case{"https://", false}, Case{"https:///path", false},
          Case{"http://:80/", false}, Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false},
          Case{"intent://x", false}, Case{"", false}, Case{"example.com", false},
          Case{"https://exa mple.com", false}}) {
        EXPECT_EQ(WebView::isOpenableUrl(c.url), c.opens) << c.url;
        web()->closeWeb();
        vm().clearCalls();
        web()->callWeb(c.url, 0, 0, 1, 1);
        EXPECT_EQ(vm().callsTo("displayWebView").size(), c.opens ? 1u : 0u) << c.url;
        EXPECT_EQ(web()->canOpen(), !c.opens) << c.url;
    }
}

TEST_F(WebViewTest, MissingHostMethodsAreLoggedAndThePageStillCountsAsOpen) {
    vm().removeMethod(host().startActivityPath(), "displayWebView");
    vm().removeMethod(host().startActivityPath(), "updateURL");
    engine::LogCapture capture;
    web()->callWeb("https://a.example", 0, 0, 1, 1);
    EXPECT_TRUE(capture.contains("jni:displayWebView 函数不存在"));
    EXPECT_TRUE(capture.contains("jni:updateURL 函数不存在"));
    EXPECT_FALSE(web()->canOpen());
}

TEST_F(WebViewTest, TheControllerNamesTheStartActivity) {
    config().sdk["JniPkgName"] = "a.b.c";
    config().sdk["StartActivityName"] = "Main";
    startHost();
    WebViewCtrl* ctrl = WebViewCtrl::create();
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(ctrl->getJNIPakageName(), "a/b/c/Main");
}
