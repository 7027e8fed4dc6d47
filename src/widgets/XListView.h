// XListView: a row of pages (any nodes a panel builds), one per cell of an inner XListViewMenu,
// horizontal (mode 0) or vertical (1), with a fixed number of pages in view. It reports the current
// page, taps (selected callback) and scrolls to a page (scroll callback), and calls the scroll-update
// callback with a page each time a cell is built for it.
//
// Every page change rebuilds the (empty) page-point menu, locks sliding with fewer than two pages and
// unlocks it with more, and reloads the inner list on the next scheduler tick. Pages are held while in
// the list. Callback targets are not owned (calls to a dead one are dropped). Page and page-point
// indexes out of range are ignored. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/ListView.h"
#include "widgets/XUIlayerBase.h"

#include <array>
#include <string>
#include <vector>

class XListViewMenu;

enum XListViewMode {
    kXListViewModeLeft = 0,
    kXListViewModeTop = 1,
    kXListViewModeRight = 2,
    kXListViewModeBottom = 3,
};

class XListView : public XUIlayerBase, public engine::ListViewDelegate {
public:
    static constexpr int kPagePointCount = 20;
    static constexpr float kPagePointPadding = 10;

    static XListView* create(int mode);
    bool initWithMode(int mode);

    void addPage(engine::Node* node, int index = -1);
    void removePage(engine::Node* node);
    void clearPage();
    engine::Node* getPageNode(int index) const;
    std::vector<engine::Node*> getAllPage() const;
    int getCurPageIndex();
    engine::Node* getCurPageNode();

    void setViewCellNum(int n);
    void setPadding(float padding);
    float getPadding() const { return m_fPadding; }
    void setListViewContentSize(const engine::Size& size);

    void setScrollEnable(bool enable);
    void setSelectedCallback(engine::Object* target, engine::SEL_CallFunc selector);
    void setScrollCallback(engine::Object* target, engine::SEL_CallFunc selector);
    void setScrollUpdateCallBack(engine::Object* target, engine::SEL_CallFuncO selector);

    void gotoPrevPage();
    void gotoNextPage();
    void gotoLastPage();
    void gotoPointWhichNode(int index);
    void gotoPointWhichNodeWihtOutAai(int index);

    void setSelectForeground(const std::string& sheet, const std::string& frameName);
    void setPagePointVisible(bool visible);
    void setPagePointOffset(int offset);

    void AddMenu(engine::Layer* menu);
    void RemoveMenu(engine::Layer* menu);
    void ReomveAllMenu();

    void reloadList(float dt);

    virtual int getListViewScrollMode() const { return m_nScrollMode; }
    virtual void setListViewScrollMode(int mode) { m_nScrollMode = mode; }
    virtual XListViewMode getListViewMode() const { return m_nListViewMode; }
    virtual void setListViewMode(XListViewMode mode) { m_nListViewMode = mode; }
    virtual int getPageCount() const { return m_nPageCount; }
    virtual void setPageCount(int count) { m_nPageCount = count; }
    virtual engine::Size getViewSize() const { return m_viewSize; }
    virtual void setViewSize(const engine::Size& size) { m_viewSize = size; }
    virtual engine::Layer* getMenu() const { return m_pMenu.get(); }
    virtual void setMenu(engine::Layer* menu) { m_pMenu = menu; }
    virtual XListViewMenu* getListView() const;
    virtual void setListView(XListViewMenu* list);
    virtual engine::Node* getPagePoint(int index) const;
    virtual void setPagePoint(int index, engine::Node* item);

    // The inner list's questions.
    unsigned int listViewNumberOfCells(engine::ListView* list) override;
    engine::ListViewCell* listViewCellForRow(engine::ListView* list, unsigned int row) override;
    void listViewDidClickCellAtRow(engine::ListView* list, unsigned int row) override;
    void listViewDidScrollToRow(engine::ListView* list, unsigned int row) override;

private:
    void rebuild();
    void gotoPage(int index, bool animated);
    int clampedRow(unsigned int row) const;

    std::vector<engine::RefPtr<engine::Node>> m_vPages;
    int m_nPagePointOffset = 0;
    engine::CallFunc m_scrollCallback;
    engine::CallFunc m_selectedCallback;
    engine::CallFuncO m_scrollUpdateCallback;
    bool m_bPagePointVisible = false;
    int m_nCurPageIndex = -1;
    int m_nListDirection = 0;
    float m_fPadding = 0;
    int m_nViewCellNum = 0;
    int m_nScrollMode = 0;
    XListViewMode m_nListViewMode = kXListViewModeBottom;
    int m_nPageCount = 0;
    engine::Size m_viewSize;
    engine::RefPtr<engine::Layer> m_pMenu;
    engine::RefPtr<XListViewMenu> m_pListView;
    std::array<engine::RefPtr<engine::Node>, kPagePointCount> m_pPagePoints;
    std::string m_strSelectFrame;
    std::string m_strSelectPlist;
};
