// PopUpViewManager: the process-wide manager of open panels: shows a panel under a view id, remembers
// the callback its return road runs, and closes it again.
//
// So far without the frame around the panel (the panel itself is centred and added to Global's popup
// layer, or to the running scene without one),
// the back stack, the close-callback records and the city hub; those join this same class. openCcbiFile
// reads a layout file from the layout folder with the engine's layout reader (engine/LayoutReader.h);
// its class name, loader and owner are not used yet, since the reader binds no members so far. Main
// thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Callback.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "ui/BaseView.h"

#include <map>
#include <string>

class PopUpViewManager : public Singleton<PopUpViewManager> {
public:
    static constexpr int kGoldNotEnoughViewId = 1;

    // The layout file's root, auto-released and not added anywhere; null when it cannot be read.
    engine::Node* openCcbiFile(const char* file, const char* className, engine::Object* loader,
                               engine::Object* owner);

    // Shows the panel under viewId (nothing when viewId is the one shown last): plays effect 24, keeps
    // openCallback (run on the panel by runCallBack, the frame's return road), records viewId in the
    // panel's record, centres the panel in the window and adds it to the popup layer or running scene.
    void PopUpView(BaseView* view, const std::string& title, unsigned int viewId,
                   engine::SEL_CallFunc openCallback, int returnViewId = 0, int returnArg1 = 0, int style = 0,
                   engine::Object* target = nullptr, bool showToolBar = true, int titleColor = 45,
                   bool touchOutClose = false, bool hideReturn = false);
    // Closes the panel of viewId unless its showTip vetoes: "CLOSE_PANEL" on the event bus, the panel's
    // close(), out of the scene, its open callback forgotten. Unknown ids only reset the last shown id.
    void removeViewById(long viewId, bool restoreToolBar, bool clearCache, bool dropCloseCallback);
    // Runs the open callback of viewId on its panel (the frame's return button).
    void runCallBack(long viewId);
    // Closes every panel (each panel's close() runs) without "CLOSE_PANEL" and forgets them.
    void removeAllView();
    // The gold-shortage prompt (view 1, titled "tipTitle").
    void showGoldNotEnough();

    BaseView* getPanelById(long viewId) const;
    const std::string& getTitleById(long viewId) const;
    int getStyleById(long viewId) const;
    unsigned int getViewCount() const { return static_cast<unsigned int>(m_views.size()); }
    int getIsShowView() const { return m_isShowView; }

private:
    struct Shown {
        engine::RefPtr<BaseView> panel;
        std::string title;
        int style = 0;
        engine::SEL_CallFunc openCallback = nullptr;
    };
    std::map<long, Shown> m_views;
    int m_isShowView = 0;
};
