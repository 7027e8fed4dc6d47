/*
 * Opens, frames and closes the game's panels, and keeps the stack of view ids that the way back
 * uses. A view id is looked up in PanelCatalog; its row either lays a node on the pop-up layer,
 * runs its own opener, or makes a panel that PopUpView wraps in a StyleCommon frame. PopUpView
 * pushes the id on the stack in PopUpViewManagerEx and records frame, title and style under it,
 * while runCallBack and the closing methods take them away again. Stack and frame records are
 * separate state, so a change to one path must keep both in step. Panels can call back in here
 * while they close or return, which is why records are erased and references held before such
 * calls.
 */
#include "ui/PopUpViewManager.h"

#include "campaign/CampaignViewIds.h"
#include "city/CityViewIds.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/GuidePort.h"
#include "core/MusicController.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/Scene.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/MessagePrompt.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelLayout.h"
#include "ui/StyleCommon.h"
#include "ui/UiViewIds.h"
#include "ui/base/SystemStyle.h"

#include <optional>
#include <vector>

namespace {
constexpr int kShowSound = 24;
// Has static lifetime because getTitleById returns a reference, which must stay valid for ids that
// are not shown.
const std::string kNoTitle;
const engine::Size kDesignSize(960, 640);

// How a caller's style becomes a frame: the frame style, its title background and whose colour.
struct FrameRow {
    int frame;        // -1: nothing can be built
    const char* bg;   // title background picture
    bool callerColor; // the caller's titleColor instead of 29
    bool forceReturn; // the return button shows whatever the back stack holds
};
constexpr const char* kBg = "fullScreenTitleBg.png";
constexpr const char* kRed = "fullScreenTitleBgRed.png";
constexpr int kDefaultTitleColor = 29;
constexpr int kStyles = 8;

// Rows by caller style 0-7, then the row of any other style; columns: with an open callback, without one
// and without a return target, without one but with a return target.
constexpr FrameRow kWithCallback[kStyles + 1] = {
    {0, kBg, false, false}, {1, kBg, false, false}, {2, kBg, false, false},
    {5, "", false, false},  {4, kBg, false, true},  {4, kRed, true, false},
    {4, "", false, false},  {1, kBg, false, false}, {1, kBg, false, false}};
constexpr FrameRow kNoReturn[kStyles + 1] = {
    {0, kBg, false, false}, {1, kBg, false, false}, {2, kBg, false, false},
    {3, kBg, false, false}, {4, kBg, false, false}, {4, kRed, true, false},
    {4, "", false, false},  {5, "", false, false},  {-1, "", false, false}};
constexpr FrameRow kWithReturn[kStyles + 1] = {
    {0, kBg, false, false}, {1, kBg, false, false}, {2, kBg, false, false},
    {1, kBg, false, false}, {4, kBg, true, false},  {1, kBg, false, false},
    {1, kBg, false, false}, {1, kBg, false, false}, {1, kBg, false, false}};

// Styles outside 0-7, negative ones included, share the last row. Style 9 thus gives frame 1 with
// a callback or a return target, but frame -1 without either, and PopUpView then builds nothing.
const FrameRow& frameRow(const FrameRow (&rows)[kStyles + 1], int style) {
    return rows[(style >= 0 && style < kStyles) ? style : kStyles];
}

// Stretches only roots whose content size is exactly 960x640, the full-screen layouts; smaller
// pieces keep their own scale. The two axes scale independently, so the picture may be distorted
// to fill the window. A null root, from a layout that did not load, is passed over.
void rescaleDesignRoot(engine::Node* root, float sx, float sy) {
    if (!root || root->getContentSize() != kDesignSize) return;
    root->setScaleX(sx);
    root->setScaleY(sy);
}

bool isTaskGuideView(long viewId) {
    return viewId == ViewIds::kWorldMap || viewId == ViewIds::kZhanYi || viewId == ViewIds::kBattleEntry;
}
} // namespace

PopUpViewManager::PopUpViewManager() {
    purgeLayoutLoaders();
}

PopUpViewManager::~PopUpViewManager() = default;

// --- layout files --------------------------------------------------------------------------------------

engine::Node* PopUpViewManager::openCcbiFile(const char* file, const char* className,
                                             engine::NodeLoader* loader, const char* directory) {
    if (!file || !*file) return nullptr;
    // The loader has to be registered before the file is read, since the reader looks up node
    // classes by name while it builds the graph. Without both a loader and a class name nothing is
    // registered and the file is read with the loaders already there.
    if (loader && className && *className)
        engine::NodeLoaderLibrary::sharedNodeLoaderLibrary()->registerNodeLoader(className, loader);
    // A null directory means the standard layout path; an empty string is not null and leaves the
    // file name as it is.
    const std::string path =
        (directory ? std::string(directory) : Singleton<PathManager>::instance()->getCCBIFilePath()) + file;
    engine::Node* root = engine::LayoutReader::create()->readNodeGraphFromFile(path, nullptr);
    // The scale comes from the style's global scale here, whereas openCCBIFile works it out from
    // the window size.
    const engine::Point scale = style()->getGlobalScaleSize();
    rescaleDesignRoot(root, scale.x, scale.y);
    return root;
}

engine::Node* PopUpViewManager::openCCBIFile(const char* file, engine::Object* owner,
                                             engine::LayoutMemberAssigner* assigner) {
    return openCCBIFile(file, engine::Director::sharedDirector()->getWinSize(), owner, assigner);
}

engine::Node* PopUpViewManager::openCCBIFile(const char* file, const engine::Size& size,
                                             engine::Object* owner, engine::LayoutMemberAssigner* assigner) {
    if (!file || !*file) return nullptr;
    engine::Node* root = engine::LayoutReader::create(nullptr, assigner, nullptr, nullptr)
                             ->readNodeGraphFromFile(
                                 Singleton<PathManager>::instance()->getCCBIFilePath() + file, owner, size);
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    // The ratio of window to design size: a 1920x960 window gives 2 across and 1.5 down. It uses
    // the real window even when the caller passed another size for the layout itself.
    rescaleDesignRoot(root, win.width / kDesignSize.width, win.height / kDesignSize.height);
    return root;
}

// Centres a view together with its margins, then steps in by the left and lower margin to reach
// the view itself. With a 960x640 window, a 400x300 view, view offset (10, 20) and right offset
// (30, 40), the whole is 440x360, so the result is (260 + 10, 140 + 20) = (270, 160).
engine::Point PopUpViewManager::getTargetRelativeViewOffset(const engine::Size& size) const {
    SystemStyle* style = ::style();
    const engine::Point o = style->getViewOffset();
    const engine::Point r = style->getViewRightOffset();
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    const float width = size.width + o.x + r.x;
    const float height = size.height + o.y + r.y;
    return engine::Point((win.width - width) / 2 + o.x, (win.height - height) / 2 + o.y);
}

// --- showing -------------------------------------------------------------------------------------------

bool PopUpViewManager::open(int viewId) {
    return open(viewId, PanelArgs{});
}

namespace {
// A copy of viewId's row named args.panel: the row may be replaced while its panel opens.
std::optional<PanelEntry> rowOf(int viewId, const PanelArgs& args) {
    const PanelEntry* row = PanelCatalog::shared().find(viewId, args.panel);
    if (!row) {
        engine::log("PopUpViewManager: no panel for view %d (%s)", viewId, args.panel ? args.panel : "");
        return std::nullopt;
    }
    return *row;
}
} // namespace

// The row decides the way: a layer maker comes before an own opener, and a framed panel is what
// remains. An own opener reports nothing back, so true then only says that it was run.
bool PopUpViewManager::open(int viewId, const PanelArgs& args) {
    const std::optional<PanelEntry> entry = rowOf(viewId, args);
    if (!entry) return false;
    if (entry->layer) return layEntry(*entry, args) != nullptr;
    if (entry->open) {
        entry->open(args);
        return true;
    }
    return frameEntry(*entry, args);
}

// Unlike open, this hands the laid node to the caller and takes only rows with a layer maker;
// other rows are logged and give null.
engine::Node* PopUpViewManager::lay(int viewId, const PanelArgs& args) {
    const std::optional<PanelEntry> entry = rowOf(viewId, args);
    if (!entry) return nullptr;
    if (!entry->layer) {
        engine::log("PopUpViewManager: view %d (%s) is not laid on the pop-up layer", viewId, entry->name);
        return nullptr;
    }
    return layEntry(*entry, args);
}

engine::Node* PopUpViewManager::layEntry(const PanelEntry& entry, const PanelArgs& args) {
    engine::Node* layer = global()->getPopupLayer();
    // Only rows marked orRunningScene may fall back to the scene; for others a missing pop-up
    // layer means the panel is not made at all.
    if (!layer && entry.orRunningScene) layer = engine::Director::sharedDirector()->getRunningScene();
    if (!layer) {
        engine::log("PopUpViewManager: no pop-up layer for view %d (%s)", entry.viewId, entry.name);
        return nullptr;
    }
    // The caller's tag and its rule for a node already under that tag both override the row's.
    // Kept leaves the old node and returns null, so open reports false; Replaced removes it first;
    // any other rule puts the new node beside it.
    const std::optional<int> tag = args.tag ? args.tag : entry.layerTag;
    if (tag) {
        const LayerUnder under = args.under.value_or(entry.under);
        if (under == LayerUnder::Kept && layer->getChildByTag(*tag)) return nullptr;
        if (under == LayerUnder::Replaced) layer->removeChildByTag(*tag, true);
    }
    engine::Node* panel = entry.layer(args);
    if (!panel) {
        engine::log("PopUpViewManager: the panel of view %d (%s) cannot be made", entry.viewId, entry.name);
        return nullptr;
    }
    // The row's z order is applied only together with a tag; an untagged panel goes in with the
    // layer's default order.
    if (tag)
        layer->addChild(panel, entry.layerZ, *tag);
    else
        layer->addChild(panel);
    return panel;
}

bool PopUpViewManager::frame(int viewId, const PanelArgs& args) {
    const std::optional<PanelEntry> entry = rowOf(viewId, args);
    return entry && frameEntry(*entry, args);
}

bool PopUpViewManager::frameEntry(const PanelEntry& entry, const PanelArgs& args) {
    const int viewId = entry.viewId;
    if (entry.page) {
        engine::log("PopUpViewManager: view %d (%s) is a page of a tab window, never opened alone", viewId,
                    entry.name);
        return false;
    }
    BaseView* panel = entry.make ? entry.make(args) : nullptr;
    if (!panel) {
        engine::log("PopUpViewManager: the panel of view %d (%s) cannot be made", viewId, entry.name);
        return false;
    }
    // Keeps the new panel alive through PopUpView, which can return without attaching it to a
    // frame; the comparison after that call still needs the pointer.
    engine::RefPtr<BaseView> hold(panel);
    PopUpOptions options;
    // A title from the caller wins over the row's language key; with neither, the default of
    // PopUpOptions stays.
    if (!args.title.empty())
        options.title = args.title;
    else if (entry.titleKey)
        options.title = texts()->getLanguageByKey(entry.titleKey, nullptr, nullptr);
    options.style = entry.frameStyle;
    // The flags are joined, so a caller can add a flag to those of the row but cannot switch one
    // off.
    const unsigned flags = entry.flags | args.flags;
    options.touchOutClose = (flags & PanelEntry::kTouchOutClose) != 0;
    options.hideReturn = (flags & PanelEntry::kHideReturn) != 0;
    options.showToolBar = (flags & PanelEntry::kNoToolBar) == 0;
    // The colour reaches the frame only through table rows with callerColor set, such as style 5
    // without a return target; elsewhere the default colour is used.
    if (entry.titleColour > 0) options.titleColor = entry.titleColour;
    options.openCallback = entry.back;
    options.returnAction = args.returnAction;
    options.returnViewId = args.returnViewId;
    options.returnArg1 = args.returnArg1;
    PopUpView(panel, static_cast<unsigned int>(viewId), options);
    // PopUpView returns nothing and may have turned the panel down, for instance because this view
    // is already on top. The hook therefore runs only if the panel now registered under the id is
    // this very one.
    if (entry.shown && getPanelById(viewId) == panel) entry.shown(panel, args);
    return true;
}

// Goes through four stages: refuse or clear an earlier showing of the id, push it on the back
// stack, choose a frame row and way back, then build, place and record the frame. The push comes
// before the build because the number of stacked views decides on the return button, so a failed
// build has to undo it.
void PopUpViewManager::PopUpView(BaseView* view, unsigned int viewId, const PopUpOptions& options) {
    const std::string& title = options.title;
    const engine::SEL_CallFunc openCallback = options.openCallback;
    const int returnViewId = options.returnViewId;
    const int returnArg1 = options.returnArg1;
    const int style = options.style;
    engine::Object* const target = options.target;
    const int titleColor = options.titleColor;
    const long id = static_cast<long>(viewId);
    // Asking again for the view shown last does nothing, and the panel passed in is not used.
    // removeViewById sets m_isShowView to 0, so after a closing the same id gets past this check.
    if (static_cast<int>(viewId) == m_isShowView) return;
    if (!view) {
        engine::log("PopUpViewManager: no panel for view %u", viewId);
        return;
    }
    engine::RefPtr<BaseView> hold(view);
    // An older frame of this id, below the top: it goes first, unless its panel refuses.
    if (m_frames.count(id)) {
        removeViewById(id, false, false, true);
        if (m_frames.count(id)) {
            engine::log("PopUpViewManager: view %u stays open; not shown again", viewId);
            return;
        }
    }

    Global* global = ::global();
    engine::Layer* popup = global->getPopupLayer();
    if (popup && getShowFunTip()) {
        popup->removeChildByTag(kFunctionTipTag, true);
        setShowFunTip(false);
    }
    cityPort().removeAllButtomMenuItem();

    PopUpViewManagerEx* stack = Singleton<PopUpViewManagerEx>::instance();
    stack->pushView(view, static_cast<int>(viewId));
    // The new id is already counted: the first view gives 1 and no return button, the second gives
    // 2 and shows it.
    bool showReturn = !options.hideReturn && stack->getViewCount() > 1;
    Singleton<MusicController>::instance()->playEffect(kShowSound);

    engine::RefPtr<StyleCommon> frame(StyleCommon::create());
    const FrameRow* row = nullptr;
    // Ways back in order of precedence: a return action, an open callback, then a return view id.
    // Only the one chosen is stored, and runCallBack later tries them in the same order.
    if (options.returnAction || openCallback) {
        if (options.returnAction)
            m_returnActions[id] = options.returnAction;
        else
            m_openCallbacks[id] = openCallback;
        row = &frameRow(kWithCallback, style);
        // Overrides both hideReturn and the stack count; only style 4 with a callback has this
        // set.
        if (row->forceReturn) showReturn = true;
    } else if (returnViewId < 1) {
        row = &frameRow(kNoReturn, style);
    } else {
        if (style == 0)
            view->setReturnViewId(static_cast<int>(viewId), returnViewId, returnArg1, 1, nullptr);
        else
            view->setReturnViewId(static_cast<int>(viewId), returnViewId, returnArg1, 0, target);
        row = &frameRow(kWithReturn, style);
    }
    // The id is written into the panel before initPanel, so it is already there while the frame is
    // being built around it.
    if (ViewBase* info = view->getViewBaseInfo()) info->viewId = static_cast<int>(viewId);

    // A row with frame -1 stops here before initPanel is called. row is never null, as each branch
    // above sets it.
    const bool built = frame && row->frame >= 0 &&
                       frame->initPanel(view, static_cast<int>(viewId), title, showReturn, row->frame,
                                        row->bg, row->callerColor ? titleColor : kDefaultTitleColor);
    if (!built) {
        engine::log("PopUpViewManager: the frame of view %u (style %d) cannot be built", viewId, style);
        // Takes back what was stored for this id and the stack entry pushed above; otherwise the
        // next view would count a view that never appeared and offer a way back to it.
        m_openCallbacks.erase(id);
        m_returnActions.erase(id);
        stack->removeCurView();
        return;
    }
    frame->setTouchOutClose(options.touchOutClose);
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    const engine::Size size = frame->getContentSize();
    // Half of the space left over on each axis: an 800x500 frame in a 960x640 window goes to (80,
    // 70).
    frame->setPosition(engine::Point((win.width - size.width) / 2, (win.height - size.height) / 2));
    if (popup)
        popup->addChild(frame.get());
    else if (engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene())
        scene->addChild(frame.get());

    // Recorded only after a successful build, so the look-ups by id find finished frames and the
    // same-id check at the top is not set by a failed one.
    m_frames[id] = frame;
    m_shown[id] = Shown{title, style};
    m_isShowView = static_cast<int>(viewId);
    frame->setShowToolBar(options.showToolBar);
}

void PopUpViewManager::PopUpFullScreen(BaseView* view, unsigned int viewId, int style, bool showToolBar,
                                       bool hideReturn) {
    PopUpOptions options;
    options.style = style;
    options.showToolBar = showToolBar;
    options.hideReturn = hideReturn;
    PopUpView(view, viewId, options);
}

void PopUpViewManager::PopUpBattleView(BaseView* view, const std::string& title, unsigned int viewId,
                                       int returnViewId, engine::Object* target,
                                       engine::SEL_CallFunc openCallback) {
    PopUpOptions options;
    options.title = title;
    options.openCallback = openCallback;
    options.returnViewId = returnViewId;
    options.style = 1;
    options.target = target;
    PopUpView(view, viewId, options);
}

// --- closing -------------------------------------------------------------------------------------------

void PopUpViewManager::removeViewById(long viewId, bool restoreToolBar, bool clearCache,
                                      bool dropCloseCallback) {
    // An id without a frame changes nothing except m_isShowView, so closing a view twice does no
    // harm to the other records.
    auto it = m_frames.find(viewId);
    if (it == m_frames.end()) {
        m_isShowView = 0;
        return;
    }
    // These references keep frame and panel alive after the map entry is erased, through closeView
    // and the close callback below.
    engine::RefPtr<StyleCommon> frame = it->second;
    engine::RefPtr<BaseView> panel(frame->getView());
    // A nonzero showTip means the panel refuses to close: frame and callbacks stay and the tool
    // bar is not brought back. m_isShowView is still reset below, so a later PopUpView for this id
    // gets as far as trying to remove the frame again.
    if (panel && panel->showTip() != 0) {
        restoreToolBar = false;
    } else {
        // Erased before the event and closeView, so code they run that asks for this id finds it
        // gone, and a nested removal returns early instead of closing the frame twice.
        m_frames.erase(it);
        m_shown.erase(viewId);
        GameEventListener::shareGameEventListener()->dispatcherEvent("CLOSE_PANEL", nullptr);
        frame->closeView();
        m_openCallbacks.erase(viewId);
        m_returnActions.erase(viewId);
        auto record = m_closeCallbacks.find(viewId);
        if (record != m_closeCallbacks.end()) {
            // Held by reference and looked up again after run(), because the callback may erase or
            // replace the record and leave the iterator invalid.
            engine::RefPtr<ViewCallBackInfo> info = record->second;
            info->run();
            // The callback may have put a new record under this id: that one stays.
            auto now = m_closeCallbacks.find(viewId);
            if (dropCloseCallback && now != m_closeCallbacks.end() && now->second == info)
                m_closeCallbacks.erase(now);
        }
    }
    m_isShowView = 0;
    if (restoreToolBar) {
        cityPort().showSelectedBuildToolBar();
    }
    if (clearCache) global()->clearUnusedCache();
}

// Leaves the whole pop-up chain: the back stack is emptied, so no earlier view can be returned to,
// and the guide is updated for the views that concern it.
void PopUpViewManager::closeView(long viewId, bool restoreToolBar, bool clearCache) {
    Singleton<PopUpViewManagerEx>::instance()->closeView();
    removeViewById(viewId, restoreToolBar, clearCache, true);
    PanelcloseCallBack(viewId);
}

// Takes only the top id off the back stack, so the views below it can still be returned to; the
// guide is not told.
void PopUpViewManager::closeCurView(long viewId, bool restoreToolBar, bool clearCache) {
    Singleton<PopUpViewManagerEx>::instance()->removeCurView();
    removeViewById(viewId, restoreToolBar, clearCache, true);
}

void PopUpViewManager::PanelcloseCallBack(long viewId) {
    if (!isTaskGuideView(viewId)) return;
    guidePort().removeAndUpdate();
}

// Takes the way back from a view. The first of return action, open callback and return view id
// that is set is used; with none of them, popView reopens the view below on the stack.
void PopUpViewManager::runCallBack(long viewId) {
    auto it = m_frames.find(viewId);
    if (it == m_frames.end() || !it->second->getView()) return;
    // Frame, panel and both callbacks are copied out first, since what runs below may close this
    // view and erase its map entries.
    engine::RefPtr<StyleCommon> frame = it->second;
    engine::RefPtr<BaseView> panel(frame->getView());
    auto cb = m_openCallbacks.find(viewId);
    const engine::SEL_CallFunc callback = cb == m_openCallbacks.end() ? nullptr : cb->second;
    auto action = m_returnActions.find(viewId);
    void (*const returnAction)() = action == m_returnActions.end() ? nullptr : action->second;
    PopUpViewManagerEx* stack = Singleton<PopUpViewManagerEx>::instance();
    if (returnAction) {
        // The stack is popped before the action runs, so a view the action opens pushes itself on
        // a stack already cleared of this pair. From [5, 9], leaving 9 empties the stack, and
        // reopening 5 gives [5] rather than [5, 9, 5].
        stack->popViewBySelf();
        returnAction();
    } else if (callback) {
        stack->popViewBySelf();
        (panel.get()->*callback)();
    } else if (panel->getReturnViewId() >= 1) {
        stack->popViewBySelf();
        panel->returnPreView();
    }
    // Called on every path: after popViewBySelf it only clears the mark, otherwise it does the
    // return itself. Skipping it would leave the mark set and make the next plain return do
    // nothing.
    stack->popView(panel.get());
}

// Closes all frames without asking their panels through showTip, and drops the close callbacks
// without running them. The local vector keeps the frames alive once the maps are empty.
void PopUpViewManager::removeAllView() {
    // Forgotten before any frame closes, so a panel's close() finds nothing left to run.
    std::vector<engine::RefPtr<StyleCommon>> frames;
    for (auto& [id, frame] : m_frames)
        frames.push_back(frame);
    m_frames.clear();
    m_shown.clear();
    m_closeCallbacks.clear();
    m_openCallbacks.clear();
    m_returnActions.clear();
    m_isShowView = 0;
    Singleton<PopUpViewManagerEx>::instance()->closeView();
    for (const auto& frame : frames)
        frame->closeView();
}

// --- look-ups ------------------------------------------------------------------------------------------

StyleCommon* PopUpViewManager::getViewById(long viewId) const {
    auto it = m_frames.find(viewId);
    return it == m_frames.end() ? nullptr : it->second.get();
}

// Returns a copy, so a caller can close views while going through the ids.
std::vector<long> PopUpViewManager::getViewIds() const {
    std::vector<long> ids;
    for (const auto& [id, frame] : m_frames)
        ids.push_back(id);
    return ids;
}

BaseView* PopUpViewManager::getPanelById(long viewId) const {
    StyleCommon* frame = getViewById(viewId);
    return frame ? frame->getView() : nullptr;
}

XCustomButton* PopUpViewManager::getSystemCloseBtn(long viewId) const {
    StyleCommon* frame = getViewById(viewId);
    return frame ? frame->getCloseBtn() : nullptr;
}

void PopUpViewManager::setCloseBtnEntouchByViewId(long viewId, bool enabled) {
    if (StyleCommon* frame = getViewById(viewId)) frame->isCloseWin(enabled);
}

// The reference points into the record of the view and is valid only until that view is closed; a
// caller that closes it must copy the title first.
const std::string& PopUpViewManager::getTitleById(long viewId) const {
    auto it = m_shown.find(viewId);
    return it == m_shown.end() ? kNoTitle : it->second.title;
}

int PopUpViewManager::getStyleById(long viewId) const {
    auto it = m_shown.find(viewId);
    return it == m_shown.end() ? -1 : it->second.style;
}

// --- callbacks -----------------------------------------------------------------------------------------

void PopUpViewManager::addCloseViewCallBack(long viewId, engine::Object* object,
                                            engine::SEL_CallFuncO function, engine::Object* data) {
    // A new record replaces the earlier one of the same id; when none can be created the earlier
    // one stays. No frame needs to be open yet.
    if (ViewCallBackInfo* info = ViewCallBackInfo::create(object, function, data))
        m_closeCallbacks[viewId] = info;
}

void PopUpViewManager::removeCloseViewCallBack(long viewId) {
    m_closeCallbacks.erase(viewId);
}

void PopUpViewManager::removeAllCloseCallBack() {
    m_closeCallbacks.clear();
}

ViewCallBackInfo* PopUpViewManager::getCloseViewCallBack(long viewId) const {
    auto it = m_closeCallbacks.find(viewId);
    return it == m_closeCallbacks.end() ? nullptr : it->second.get();
}

void PopUpViewManager::setBackFun(long viewId, engine::Object* object, engine::SEL_CallFuncO function,
                                  engine::Object* data) {
    // Goes straight to the open frame and is not remembered, so it has an effect only after
    // PopUpView has shown the view.
    if (StyleCommon* frame = getViewById(viewId)) frame->addCustomCallBack(object, function, data);
}

// --- standard prompts ----------------------------------------------------------------------------------

void PopUpViewManager::showStandardPrompt(MessagePrompt* prompt, unsigned int viewId, bool touchOutClose) {
    if (!prompt) {
        engine::log("PopUpViewManager: the prompt of view %u cannot be built", viewId);
        return;
    }
    PopUpView(prompt, viewId,
              {.title = texts()->getLanguageByKey("tipTitle", nullptr, nullptr),
               .style = 2,
               .touchOutClose = touchOutClose});
}

void PopUpViewManager::showGoldNotEnough() {
    auto* prompt = engine::create<MessagePrompt>(MessagePrompt::kGoldShortage, 88, 0);
    showStandardPrompt(prompt, ViewIds::kGoldNotEnough, false);
}

void PopUpViewManager::showGoodsNotEnough(int16_t promptType, int value, engine::Object* target,
                                          engine::SEL_CallFunc first, engine::SEL_CallFunc second,
                                          engine::SEL_CallFunc third) {
    // promptType is cast without a range check, so the caller must pass a value of
    // MessagePrompt::message.
    showStandardPrompt(MessagePrompt::create(static_cast<MessagePrompt::message>(promptType), value, target,
                                             first, second, "", third),
                       ViewIds::kGoodsNotEnough, false);
}

void PopUpViewManager::showWorkerNotEnough(engine::Object* target, engine::SEL_CallFunc first,
                                           engine::SEL_CallFunc second) {
    showStandardPrompt(
        MessagePrompt::create(MessagePrompt::kNoFreeWorker, 0, target, first, second, "", nullptr),
        ViewIds::kWorkerNotEnough, false);
}

void PopUpViewManager::showBuyWorderPanel() {
    auto* prompt = engine::create<MessagePrompt>(MessagePrompt::kBuyWorker, 0, 0);
    showStandardPrompt(prompt, ViewIds::kBuyWorker, false);
}

void PopUpViewManager::showPayGoldMsg(int value, engine::Object* target, engine::SEL_CallFunc first,
                                      engine::SEL_CallFunc second, const std::string& text,
                                      MessagePrompt::message promptType) {
    showStandardPrompt(MessagePrompt::create(promptType, value, target, first, second, text, nullptr),
                       ViewIds::kPayGold, false);
}

void PopUpViewManager::showMessagePrompt(const std::string& text, engine::Object* target,
                                         engine::SEL_CallFunc first, engine::SEL_CallFunc second, int value) {
    showStandardPrompt(
        MessagePrompt::create(MessagePrompt::kPlainMessage, value, target, first, second, text, nullptr),
        ViewIds::kMessagePrompt, false);
}

void PopUpViewManager::showTitleBtnMessage(const char* button1Text, const char* button2Text, const char* text,
                                           engine::Object* target, engine::SEL_CallFunc first,
                                           engine::SEL_CallFunc second) {
    // Created bare, without target or callbacks, because showTipBtnMessage sets these together
    // with the button texts. Unlike the other prompts here, it also closes on a touch outside.
    MessagePrompt* prompt =
        MessagePrompt::create(MessagePrompt::kPlainMessage, 0, nullptr, nullptr, nullptr, "", nullptr);
    if (prompt) prompt->showTipBtnMessage(button1Text, button2Text, text, target, first, second);
    showStandardPrompt(prompt, ViewIds::kTitleBtnMessage, true);
}

// --- the back stack ------------------------------------------------------------------------------------

void PopUpViewManagerEx::pushView(BaseView*, int viewId) {
    // Only the id is stored, not the panel, so the stack keeps no view alive and may hold the same
    // id more than once.
    m_stack.push_back(viewId);
    engine::log("PopUpViewManagerEx: viewCount0 = %d", static_cast<int>(m_stack.size()));
}

void PopUpViewManagerEx::popViewBySelf() {
    // Removes the current id and the one below it, as the caller goes back by its own means: [1,
    // 2, 3] becomes [1]. Either step is skipped on an empty stack, and the mark tells the
    // following popView to leave the stack alone.
    if (!m_stack.empty()) m_stack.pop_back();
    if (!m_stack.empty()) m_stack.pop_back();
    m_poppedBySelf = true;
}

// Goes back one view unless popViewBySelf has already done so. With [4, 7] both ids are taken off,
// and the panel of 7 is given 4 as its return target; when 4 opens again it pushes itself, so the
// stack ends as [4].
void PopUpViewManagerEx::popView(BaseView* view) {
    if (!m_poppedBySelf && !m_stack.empty()) {
        const int top = m_stack.back();
        m_stack.pop_back();
        // With the one id alone there is nothing below it to reopen.
        if (!m_stack.empty()) {
            const int below = m_stack.back();
            m_stack.pop_back();
            if (view) {
                // Keeps the panel alive while returnPreView runs, as going back may close it.
                engine::RefPtr<BaseView> hold(view);
                view->setReturnViewId(top, below, 0, 1, nullptr);
                view->returnPreView();
            }
        }
    }
    // Cleared on each call, so one popViewBySelf covers exactly one popView.
    m_poppedBySelf = false;
    engine::log("PopUpViewManagerEx: viewCount1 = %d", static_cast<int>(m_stack.size()));
}

void PopUpViewManagerEx::closeView() {
    m_stack.clear();
    engine::log("PopUpViewManagerEx: viewCount2 = %d", static_cast<int>(m_stack.size()));
}

void PopUpViewManagerEx::removeCurView() {
    if (m_stack.empty()) return;
    m_stack.pop_back();
    engine::log("PopUpViewManagerEx: viewCount3 = %d", static_cast<int>(m_stack.size()));
}
