// InternalAffairsPanel: the internal-affairs page of the academy window (view 171, "InternalAffairs.ccbi"):
// one InternalAffairsCell per interior type of the 15110 reply, four rows in view (scrolling from five).
// The page asks 15110 each time it is built; only a flag-1 reply fills the list. Closing it directly
// (not through its tab window) places the guide's achievement hand when "hand5" is done and "hand6" not.
// Its pending request drops when it is closed or destroyed. Main thread only.
#pragma once

#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelTTF;
class Layer;
} // namespace engine
class ZZ_TableView;

class InternalAffairsPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kListType = 15110;
    static constexpr int kVisibleRows = 4;
    static constexpr int kCellTag = 1;
    static constexpr int kWindowViewId = 171;

    // The academy window (171): the study page while a technology is studied, else the interior
    // technologies of the academy building, and this page; on tab startTab (clamped).
    static void showAcademyWindow(int buildingId, int startTab);

    // The value is not used by the page.
    static InternalAffairsPanel* create(int value);
    ~InternalAffairsPanel() override;

    void getInternalAffairsInfo(engine::Object* reply);
    static int getTydeByIndex(int row);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    void onFrameClosed() override;

    ZZ_TableView* getTable() const { return m_pTable; }
    engine::Layer* gettableViewCCLayer() const { return m_pHolder; }
    engine::LabelTTF* geticonText() const { return m_pIconText; }
    engine::LabelTTF* getnameText() const { return m_pNameText; }
    engine::LabelTTF* geteffectText() const { return m_pEffectText; }
    engine::LabelTTF* getstText() const { return m_pStText; }

private:
    bool initView();

    engine::Layer* m_pHolder = nullptr;
    engine::LabelTTF* m_pIconText = nullptr;
    engine::LabelTTF* m_pNameText = nullptr;
    engine::LabelTTF* m_pEffectText = nullptr;
    engine::LabelTTF* m_pStText = nullptr;
    engine::Node* m_pRoot = nullptr;
    ZZ_TableView* m_pTable = nullptr;
};
