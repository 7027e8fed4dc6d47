// WebViewCtrl: asks the host's start activity to show a web view at a rectangle, load a URL in it and
// remove it. Never added to a scene. A missing method is logged and skipped. Main thread.
#pragma once

#include "engine/Create.h"
#include "ui/BaseView.h"

#include <jni.h>

#include <string>

class WebViewCtrl : public BaseView {
public:
    static WebViewCtrl* create() { return engine::create<WebViewCtrl>(&WebViewCtrl::init); }
    bool init() override;
    void returnPreView() override {}

    void callWeb(const std::string& url, int x, int y, int width, int height);
    void closeWeb();
    void updateURL(const std::string& url);
    void webViewDidFinishLoad() {}
    void onBackbuttonClick() {}

    const std::string& getJNIPakageName() const { return m_strJNIPakageName; }

private:
    // Calls an instance method of the activity; false when the activity or the method is missing.
    bool callActivity(const char* method, const char* signature, const jvalue* args);
    std::string m_strJNIPakageName;
};
