// InternalAffairsPanel: the internal-affairs page of the academy window (view 171, "InternalAffairs.ccbi"):
// one InternalAffairsCell per interior type of the 15110 reply, four rows in view (scrolling from five).
// The page asks 15110 each time it is built; only a flag-1 reply fills the list. Closing it directly
// (not through its tab window) places the guide's achievement hand when "hand5" is done and "hand6" not.
// Its pending request drops when it is closed or destroyed; shown again (its tab chosen) while no list
// came and none is asked, it asks again. Main thread only.
#pragma once

#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"
#include "widgets/ZZ_TableViewDelegate.h"

class ZZ_TableView;

class InternalAffairsPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kListType = 15110;
    static constexpr int kVisibleRows = 4;
    static constexpr int kCellTag = 1;

    // The value is not used by the page.
    static InternalAffairsPanel* create(int value);
    ~InternalAffairsPanel() override;

    void getInternalAffairsInfo(engine::Object* reply);
    static int getTydeByIndex(int row);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    void close() override;
    void onEnter() override;

    ZZ_TableView* getTable() const { return m_pTable; }
    // The layout's members (vipText is never bound or shown); each setter keeps the new node and lets go
    // of the old.
    VELMO_NODE_PROPERTY(engine::Layer, tableViewCCLayer, m_pHolder)
    VELMO_NODE_PROPERTY(engine::LabelTTF, iconText, m_pIconText)
    VELMO_NODE_PROPERTY(engine::LabelTTF, nameText, m_pNameText)
    VELMO_NODE_PROPERTY(engine::LabelTTF, effectText, m_pEffectText)
    VELMO_NODE_PROPERTY(engine::LabelTTF, vipText, m_pVipText)
    VELMO_NODE_PROPERTY(engine::LabelTTF, stText, m_pStText)

private:
    bool initView();

    engine::RefPtr<engine::Layer> m_pHolder;
    engine::RefPtr<engine::LabelTTF> m_pIconText;
    engine::RefPtr<engine::LabelTTF> m_pNameText;
    engine::RefPtr<engine::LabelTTF> m_pEffectText;
    engine::RefPtr<engine::LabelTTF> m_pStText;
    engine::RefPtr<engine::LabelTTF> m_pVipText;
    engine::Node* m_pRoot = nullptr;
    ZZ_TableView* m_pTable = nullptr;
    bool m_loaded = false; // a list reply came
};
