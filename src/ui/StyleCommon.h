// StyleCommon: the layer the panel manager puts around every panel. Six styles: 0 a framed window from
// "bgpanel.ccbi" with title, close and return buttons; 1 a battle window from "battleWindow.ccbi" over a
// shade; 2 a tip dialog from "tipdlg.ccbi"; 3 a plain holder; 4 a full-screen page with an optional
// title bar; 5 a full-screen page without one.
//
// Rules:
// - initPanel fails when the style cannot be built: the component sheet is missing (styles 0, 2, 4), the
//   layout cannot be read (0, 1, 2) or the style number is outside 0 to 5. The manager then neither adds
//   nor registers the frame, so no empty frame swallows touches. A tagged node or a button that is
//   missing is logged and skipped.
// - The frame claims and swallows every touch at the menu priority of grade 1 plus 1 (the tip dialog at
//   -65535); with touch-outside close on, a touch outside the panel background closes the panel.
// - The close button closes through the manager; the return button calls the custom callback when one
//   is installed (a weak callback: the frame never keeps its target alive), else the manager's return.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
}
class BaseView;
class XCustomButton;

class StyleCommon : public engine::Layer {
public:
    static constexpr int kTipDialogPriority = -65535;
    static constexpr int kBgPanelTag = 1001;

    struct ButtonSet {
        const char* close[3];
        const char* back[3];
    };

    static StyleCommon* create();
    ~StyleCommon() override;

    bool initPanel(BaseView* view, int viewId, const std::string& title, bool showReturn, int styleType,
                   const std::string& titleBgPicture, int titleColour);
    virtual void closePanel(engine::Object* object);
    void toClickReturnBtn();
    void addCustomCallBack(engine::Object* target, engine::SEL_CallFuncO selector, engine::Object* argument);
    void showReturnBtn(bool enabled);
    void isCloseWin(bool enabled);
    void setShowToolBar(bool flag) { m_showToolBar = flag; }
    bool getShowToolBar() const { return m_showToolBar; }
    void setTouchOutClose(bool flag) { m_touchOutClose = flag; }
    bool getTouchOutClose() const { return m_touchOutClose; }
    void closeView();

    BaseView* getView() const { return m_view; }
    int getViewId() const { return m_viewId; }
    int getStyleType() const { return m_styleType; }
    XCustomButton* getCloseBtn() const { return m_closeBtn; }
    XCustomButton* getReturnBtn() const { return m_returnBtn; }
    engine::Node* getPanelBg() const { return m_panelBg; }
    engine::Node* getTitleBg() const { return m_titleBg; }
    engine::LabelTTF* getTitleLabel() const { return m_titleLabel; }
    engine::Point getPanelPos() const { return m_panelPos; }

    engine::Point getCloseBtnPos() const;
    engine::Point getCloseBtnPosAR() const;
    engine::Size getCloseBtnSize() const;
    engine::Point getCloseButtonPos() const;
    engine::Point getStylePosition() const;
    engine::Point getCloseBtnPosition() const;
    engine::Point getTitleBgPosition() const;
    engine::Point getReturnBtnPosition() const;
    engine::Point getTitlePosition() const;
    int getTitleBgOffset() const;

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;

private:
    bool buildFramedWindow(const std::string& title, bool showReturn);
    bool buildBattleWindow(const std::string& title, bool showReturn);
    bool buildTipDialog();
    void buildHolder();
    bool buildFullScreen(const std::string& title, bool showReturn, const std::string& titleBgPicture,
                         int titleColour, bool withTitleBar);
    // Close and return buttons at the positions of the two marker tags of parent.
    void addWindowButtons(const ButtonSet& set, engine::Node* parent, int closeTag, int returnTag,
                          bool showReturn, const char* what);
    // The close buttons' action: closePanel without an argument.
    void closeWithoutSender();
    XCustomButton* makeButton(engine::SEL_CallFunc selector, const char* normal, const char* selected,
                              const char* disabled);

    engine::Node* m_panelBg = nullptr;
    engine::Node* m_titleBg = nullptr;
    engine::Node* m_titleNode = nullptr;
    int m_viewId = 0;
    engine::LabelTTF* m_titleLabel = nullptr;
    BaseView* m_view = nullptr;
    engine::CallFuncO m_callback;
    engine::RefPtr<engine::Object> m_callbackArg;
    XCustomButton* m_returnBtn = nullptr;
    engine::Point m_panelPos;
    int m_styleType = 0;
    bool m_showToolBar = true;
    XCustomButton* m_closeBtn = nullptr;
    bool m_touchOutClose = false;
};
