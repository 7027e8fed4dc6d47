// WebView: the one in-game web page at a time. callWeb opens a page unless one is open; closeWeb asks
// the host to remove it; the host's close native destroys this object (the next use starts closed).
// Only http and https addresses with a host are opened; any other text is refused and logged.
// Main thread.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"

#include <string>

class WebViewCtrl;

class WebView : public Singleton<WebView> {
public:
    WebView();
    ~WebView();

    void callWeb(const std::string& url, int x, int y, int width, int height);
    void closeWeb();
    bool canOpen() const { return m_bCanOpen; }

    // http(s)://host[...]
    static bool isOpenableUrl(const std::string& url);

private:
    bool m_bCanOpen = true;
    engine::RefPtr<WebViewCtrl> m_pWebViewCtrl;
};
