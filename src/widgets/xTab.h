// xTab: the multi-page panel: a list of page layers shown one at a time in a page holder (z -1) and a
// row of tab buttons (XmyButton, tag = index) along its top edge.
//
// Rules:
// - Pages: initWithLayers appends each page to the page list and auto-releases it, so the tab takes
//   over one reference of every page (a page from a static create needs one extra reference first).
//   Page 0 is shown at once; no callback runs.
// - Tabs: style 1 (any style but 2) runs left to right from x = 90, 8 apart, the lower edge 9 below the
//   top (8.35 on platform tag 1); style 2 hangs from the top edge, neighbours overlapping by 60, the
//   row centred on the window. A tab that cannot be made is left out (its index stays empty).
// - switchTo(i): shows page i, runs the callback registered at position i, marks tab i as current
//   (disabled look); it does all of it even for the shown index. A click on tab i marks it, and when i
//   is not shown, shows page i and runs the callbacks whose target is that page.
// - A switch to an index with no page asserts ("Invalid index in MultiplexLayer switchTo message") and
//   changes nothing: the shown page, the current index and the tab marking stay.
// - showTip asks the ask-before-close callback when its flag is set and answers the flag; close runs
// the
//   close callback. Callback targets are held weakly. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "ui/BaseView.h"
#include "widgets/funObj.h"

#include <memory>
#include <vector>

class XmyButton;

class xTab : public BaseView {
public:
    static constexpr const char* kBadIndexMessage = "Invalid index in MultiplexLayer switchTo message";

    static xTab* create(const engine::Size& size, int style);
    ~xTab() override;

    // Null-terminated lists.
    void initWithLayers(engine::Layer* page, ...);
    void intiLabel(const char* title, ...);
    void addFun(engine::Object* target, engine::SEL_CallFuncO selector, engine::Object* argument);
    void setShowTipFun(engine::Object* target, engine::SEL_CallFuncO selector);
    void setShowTip(bool flag) { m_bShowTip = flag; }
    void setCloseCallBackFun(engine::Object* target, engine::SEL_CallFunc selector);

    void switchTo(int index);
    // The page change alone; false (asserted) for an index with no page.
    bool switchByTag(int index);
    void clickLabelHadler(engine::Object* sender);
    void setAllBtnEnable(bool enabled);
    void setBtnEnableByIndex(int index, bool enabled);

    // Null for an index with no page.
    engine::Layer* getViewByIndex(int index) const;
    XmyButton* getTabBtnByIndex(int index) const;
    // The tab's centre in world space; (0, 0) without one.
    engine::Point getBtnPosByIndex(int index) const;
    int getCurrentIndex() const { return m_currentIndex; }
    int getTabStyle() const { return m_tabStyle; }
    int getButtonCount() const { return m_buttonCount; }
    engine::Layer* getPageHolder() const { return m_pPageHolder; }

    virtual engine::Array* getLayerlist() const { return m_pLayers.get(); }
    virtual void setLayerlist(engine::Array* layers);

    int showTip() override;
    void close() override;

private:
    void setTabStyle(int style, const engine::Size& size);
    void initialization();
    XmyButton* createLabel(const char* title, int index);
    void centreRow(float width, int count);
    void applyLook(XmyButton* button, bool enabled) const;
    unsigned int pageCount() const;

    engine::RefPtr<engine::Array> m_pLayers;
    int m_tabStyle = 1;
    engine::Size m_size;
    std::vector<XmyButton*> m_buttons; // children; null where a tab could not be made
    engine::Point m_rowPos;
    engine::Point m_rowOrigin;
    float m_spacing = 8;
    int m_buttonCount = 0;
    int m_currentIndex = 0;
    std::vector<std::unique_ptr<funObj>> m_funs;
    engine::Layer* m_pPageHolder = nullptr; // a child
    bool m_bShowTip = false;
    engine::CallFuncO m_showTipFun;
    engine::CallFunc m_closeFun;
};
