// PopUpViewManager: the process-wide manager of open panels. It wraps a panel in a frame (StyleCommon)
// of a chosen style, centres the frame, adds it to Global's popup layer (or the running scene without
// one), tracks it by view id and closes it again, running the close record kept for that id. It also
// loads layout files with the 960 x 640 fix-up and says where a centred panel starts.
//
// Rules:
// - Showing the id shown last does nothing. Showing an id whose frame is still open but not on top
//   first closes that frame through removeViewById; when its panel vetoes, the new one is not shown.
// - A frame whose style cannot be built is neither added nor registered, and its id leaves the back
//   stack again, so no empty frame swallows every touch.
// - The open callback runs only from the return button (runCallBack); removeViewById erases it unrun
//   and runs the close record; removeAllView runs none and dispatches no "CLOSE_PANEL".
// - A few ids are shared by several panel classes (170, 172, 280, 102, 160, 161): the manager treats
//   them like any other id; callers check the class of what getPanelById gives.
// The city hub and the guide are reached through their ports (core/CityPort.h, core/GuidePort.h). Main thread
// only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/NodeLoader.h"
#include "engine/Object.h"
#include "ui/BaseView.h"
#include "ui/MessagePrompt.h"
#include "ui/PanelCatalog.h"
#include "ui/ViewCallBackInfo.h"

#include <map>
#include <string>
#include <vector>

class StyleCommon;
namespace engine {
class LayoutMemberAssigner;
} // namespace engine

// How a panel is shown: its title, the open callback (the return button's), its return target, the
// caller's frame style and the frame's switches.
struct PopUpOptions {
    std::string title;
    engine::SEL_CallFunc openCallback = nullptr;
    // A return road that is no call on the panel (PanelArgs::returnAction); before openCallback.
    void (*returnAction)() = nullptr;
    int returnViewId = 0;
    int returnArg1 = 0;
    int style = 0;
    engine::Object* target = nullptr;
    bool showToolBar = true;
    int titleColor = 45;
    bool touchOutClose = false;
    bool hideReturn = false;
};

class PopUpViewManager : public Singleton<PopUpViewManager> {
public:
    static constexpr int kFunctionTipTag = -12345;

    PopUpViewManager();
    virtual ~PopUpViewManager();

    virtual bool getShowFunTip() const { return m_showFunTip; }
    virtual void setShowFunTip(bool show) { m_showFunTip = show; }

    // --- layout files ----------------------------------------------------------------------------------
    // The layout's root, auto-released and not added anywhere; null (logged) when it cannot be read. A
    // loader is registered under className first. The file is read from directory, or from the layout
    // folder without one; a 960 x 640 root takes the style sheet's global scale.
    engine::Node* openCcbiFile(const char* file, const char* className, engine::NodeLoader* loader,
                               const char* directory);
    // From the layout folder with owner taking the member bindings (through assigner when the owner binds
    // none itself), the window (or size) as the parent size; a 960 x 640 root is stretched to the window.
    engine::Node* openCCBIFile(const char* file, engine::Object* owner,
                               engine::LayoutMemberAssigner* assigner = nullptr);
    engine::Node* openCCBIFile(const char* file, const engine::Size& size, engine::Object* owner,
                               engine::LayoutMemberAssigner* assigner = nullptr);
    // Where the frame content of a panel of this size starts when centred in the window.
    engine::Point getTargetRelativeViewOffset(const engine::Size& size) const;

    // --- showing ---------------------------------------------------------------------------------------
    // Opens the catalog's panel of viewId (PanelCatalog) with args; false (logged) when the id has no
    // row or its panel cannot be made.
    bool open(int viewId, const PanelArgs& args);
    bool open(int viewId);
    // Frames the panel of viewId's row (args.panel names a shared one) without running the row's own
    // road: the road itself calls it once it has what the panel needs (a reply, a tab, a title), and so
    // does an opener that has done the road's work. False (logged) as open.
    bool frame(int viewId, const PanelArgs& args);
    // Lays the panel of viewId's unframed row (PanelEntry::layer; args.panel names a shared one) on the
    // pop-up layer, unframed and untracked, under the row's tag (args.tag) at its z, and hands it back
    // for the opener to finish; null (logged) when there is no layer, no such row, a panel kept under
    // the tag, or it cannot be made. open() on such a row lays it too.
    engine::Node* lay(int viewId, const PanelArgs& args = {});
    template <class T> T* lay(int viewId, const PanelArgs& args = {}) {
        return dynamic_cast<T*>(lay(viewId, args));
    }
    void PopUpView(BaseView* view, unsigned int viewId, const PopUpOptions& options);
    void PopUpFullScreen(BaseView* view, unsigned int viewId, int style, bool showToolBar, bool hideReturn);
    void PopUpBattleView(BaseView* view, const std::string& title, unsigned int viewId, int returnViewId,
                         engine::Object* target, engine::SEL_CallFunc openCallback);

    // --- closing ---------------------------------------------------------------------------------------
    // Closes the frame of viewId unless its panel vetoes (showTip non-zero): "CLOSE_PANEL", the frame's
    // closeView, the open callback erased, the close record run (and dropped when asked). An unknown id
    // only resets the last shown id.
    void removeViewById(long viewId, bool restoreToolBar, bool clearCache, bool dropCloseCallback);
    // The usual close of a panel by its id: the tool bar left as it is, the cache cleared, the close
    // record run and dropped (removeViewById(viewId, false, true, true)).
    void close(long viewId) { removeViewById(viewId, false, true, true); }
    // Empties the back stack, removes the view and refreshes the task guide for its panels.
    void closeView(long viewId, bool restoreToolBar, bool clearCache);
    // Drops the top of the back stack and removes the view.
    void closeCurView(long viewId, bool restoreToolBar, bool clearCache);
    void PanelcloseCallBack(long viewId);
    // The return button without a custom callback: the open callback on the panel, else its return road,
    // else back along the stack. A frame without a panel is skipped.
    void runCallBack(long viewId);
    // Closes every frame; no close record runs, no "CLOSE_PANEL".
    void removeAllView();

    // --- look-ups --------------------------------------------------------------------------------------
    StyleCommon* getViewById(long viewId) const;
    BaseView* getPanelById(long viewId) const;
    XCustomButton* getSystemCloseBtn(long viewId) const;
    void setCloseBtnEntouchByViewId(long viewId, bool enabled);
    unsigned int getViewCount() const { return static_cast<unsigned int>(m_frames.size()); }
    // The ids of the open frames, ascending.
    std::vector<long> getViewIds() const;
    int getIsShowView() const { return m_isShowView; }
    // The title and the caller's style a shown id was opened with ("" and -1 when not shown).
    const std::string& getTitleById(long viewId) const;
    int getStyleById(long viewId) const;

    // --- callbacks -------------------------------------------------------------------------------------
    void addCloseViewCallBack(long viewId, engine::Object* object, engine::SEL_CallFuncO function,
                              engine::Object* data);
    void removeCloseViewCallBack(long viewId);
    void removeAllCloseCallBack();
    ViewCallBackInfo* getCloseViewCallBack(long viewId) const;
    bool hasOpenCallBack(long viewId) const {
        return m_openCallbacks.count(viewId) != 0 || m_returnActions.count(viewId) != 0;
    }
    void setBackFun(long viewId, engine::Object* object, engine::SEL_CallFuncO function,
                    engine::Object* data);

    // --- standard prompts (MessagePrompt in the tip dialog frame, titled "tipTitle"); one that cannot be
    // built is not shown. Only showTitleBtnMessage closes on a touch outside. ------------------------
    // Gold shortage, view 1.
    void showGoldNotEnough();
    // Prompt of promptType (1, 2 or 3) for value, view 2.
    void showGoodsNotEnough(int16_t promptType, int value, engine::Object* target, engine::SEL_CallFunc first,
                            engine::SEL_CallFunc second, engine::SEL_CallFunc third);
    // No free worker, view 50.
    void showWorkerNotEnough(engine::Object* target, engine::SEL_CallFunc first, engine::SEL_CallFunc second);
    // Hire a worker, view 53.
    void showBuyWorderPanel();
    // Confirm paying value (102 gold, 103 copper) for text, view 54.
    void showPayGoldMsg(int value, engine::Object* target, engine::SEL_CallFunc first,
                        engine::SEL_CallFunc second, const std::string& text,
                        MessagePrompt::message promptType);
    // The plain message with OK and cancel, view 55.
    void showMessagePrompt(const std::string& text, engine::Object* target, engine::SEL_CallFunc first,
                           engine::SEL_CallFunc second, int value);
    // The message with two titled buttons (either title may be null), view 4.
    void showTitleBtnMessage(const char* button1Text, const char* button2Text, const char* text,
                             engine::Object* target, engine::SEL_CallFunc first, engine::SEL_CallFunc second);

private:
    // Makes the row's panel and frames it by the row's style, title and flags.
    bool frameEntry(const PanelEntry& entry, const PanelArgs& args);
    engine::Node* layEntry(const PanelEntry& entry, const PanelArgs& args);
    void showStandardPrompt(MessagePrompt* prompt, unsigned int viewId, bool touchOutClose);

    struct Shown {
        std::string title;
        int style = 0;
    };
    std::map<long, engine::RefPtr<StyleCommon>> m_frames;
    std::map<long, engine::SEL_CallFunc> m_openCallbacks;
    std::map<long, void (*)()> m_returnActions;
    std::map<long, engine::RefPtr<ViewCallBackInfo>> m_closeCallbacks;
    std::map<long, Shown> m_shown;
    int m_isShowView = 0;
    bool m_showFunTip = false;
};

// The process's panel manager: the one way to open (open(viewId, args)) and close (close(viewId)) panels.
inline PopUpViewManager* panels() {
    return Singleton<PopUpViewManager>::instance();
}

// The back stack of view ids that gives framed panels their return button.
class PopUpViewManagerEx : public Singleton<PopUpViewManagerEx> {
public:
    void pushView(BaseView* view, int viewId);
    unsigned int getViewCount() const { return static_cast<unsigned int>(m_stack.size()); }
    // Removes the top id and, when one is left, the next one too; the following popView does nothing.
    void popViewBySelf();
    // Unless popped already: removes the top id and the one below and reopens the one below through the
    // panel's return road. With a single id it removes it and reopens nothing.
    void popView(BaseView* view);
    void closeView();
    void removeCurView();
    const std::vector<int>& getStack() const { return m_stack; }

private:
    std::vector<int> m_stack;
    bool m_poppedBySelf = false;
};
