#include "bridge/WebView.h"

#include "bridge/WebViewCtrl.h"
#include "engine/Log.h"

#include <algorithm>
#include <cctype>

using namespace engine;

WebView::WebView() = default;

WebView::~WebView() {
    m_bCanOpen = true;
    m_pWebViewCtrl = nullptr;
    log("WebView===析构释放");
}

bool WebView::isOpenableUrl(const std::string& url) {
    std::string lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    std::size_t start = 0;
    if (lower.rfind("https://", 0) == 0)
        start = 8;
    else if (lower.rfind("http://", 0) == 0)
        start = 7;
    else
        return false;
    const std::size_t end = url.find_first_of("/?#", start);
    std::string host = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const std::size_t at = host.rfind('@');
    if (at != std::string::npos) host = host.substr(at + 1);
    if (host.empty() || host[0] == ':') return false;
    for (unsigned char c : host)
        if (std::isspace(c) || std::iscntrl(c)) return false;
    return true;
}

void WebView::callWeb(const std::string& url, int x, int y, int width, int height) {
    if (!m_bCanOpen) return;
    if (!isOpenableUrl(url)) {
        log("WebView::callWeb refused an address that is not http(s) with a host");
        return;
    }
    WebViewCtrl* ctrl = WebViewCtrl::create();
    if (!ctrl) return;
    m_bCanOpen = false;
    m_pWebViewCtrl = ctrl;
    ctrl->callWeb(url, x, y, width, height);
    log("WebView::callWeb url=%s, x=%d, y=%d, width=%d, height=%d", url.c_str(), x, y, width, height);
}

void WebView::closeWeb() {
    if (!m_pWebViewCtrl) return;
    m_bCanOpen = true;
    RefPtr<WebViewCtrl> ctrl = std::move(m_pWebViewCtrl);
    m_pWebViewCtrl = nullptr;
    ctrl->closeWeb();
    log("closeWeb===释放");
}
