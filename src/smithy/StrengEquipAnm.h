// StrengEquipAnm: the smithy's result popup ("StrengEquipAnm.ccbi"): the new item's icon and name with
// a scale-in, a turning glow, a bobbing title, a looping frame animation ("getGeneralPar.plist") and the
// list of what came with it under the "sealedBookaAttribute" title: property skills for kind 1 (an
// evolved piece, rows "StrengEquipAnmCell.ccbi" in the effect's quality colour), book skills for kind 2
// (a trained sealed book, rows "SealedBookAnmCell.ccbi" in colour 1003, title picture
// "sealedBookDesc.png"); another kind leaves the row texts empty.
//
// Rules:
// - It lies on the guide layer under tag 998 (without a guide layer it is not shown) and takes every
//   touch (priority -65535, swallowing).
// - A touch, and the end of each 2 s bob, run the finish callback; when the callback's target has gone
//   the popup takes itself away. Without a callback a touch after the first bob closes it.
// - The list background grows by (rows - 1) x the row height and moves down by half of that.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <string>
#include <vector>

namespace engine {
class Array;
class Dictionary;
class LabelTTF;
class Sprite;
} // namespace engine
class XItemIcon;
class ZZ_TableView;

class StrengEquipAnm : public engine::Layer, public ZZ_TableViewDelegate {
public:
    static constexpr int kTag = 998;
    static constexpr int kTouchPriority = -65535;

    static StrengEquipAnm* create(int kind);
    // Builds the popup of the kind create() was given.
    bool initView();

    void addFuncFinshed(engine::Object* target, engine::SEL_CallFunc action);
    void setEquipLogo(int equipType);
    void setSealedBookLogo(int bookType);
    void setLblSkillDesc(engine::Dictionary* skills);
    void setBookSkillDesc(engine::Array* ids);
    void showSkillDescColor(engine::LabelTTF* label, int quality);
    void AnimationFinsh();
    // Scrolling on, a row per id, reloaded.
    void refreshTableView();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override {}
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    int getKind() const { return m_kind; }
    engine::LabelTTF* getName() const { return m_pNameLabel; }
    const std::vector<int>& getRows() const { return m_rows; }
    // The text label of each row the list shows, in row order.
    std::vector<engine::LabelTTF*> getSkillLines() const;
    ZZ_TableView* getTable() const { return m_pTable; }
    engine::Node* getListBackground() const { return m_pListBackground; }
    int getCellHeight() const { return m_nCellHeight; }
    // The colour id given to row i's text when it was shown (0 when the kind leaves it).
    int getRowColour(std::size_t i) const { return i < m_rowColours.size() ? m_rowColours[i] : 0; }

private:
    void refreshList();
    void buildTable();
    void scaleInIcon();
    std::string rowText(int id) const;
    int rowColour(int id) const;

    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pGlowNode = nullptr;
    engine::Node* m_pBobNode = nullptr;
    engine::LabelTTF* m_pListTitle = nullptr;
    engine::LabelTTF* m_pNameLabel = nullptr;
    engine::Sprite* m_pFrameAnimSprite = nullptr;
    engine::Sprite* m_pTitlePicture = nullptr;
    int m_kind = 0;
    XItemIcon* m_pIcon = nullptr;
    engine::Node* m_pIconSlot = nullptr;
    int m_nCellHeight = 0;
    engine::Node* m_pListBackground = nullptr;
    engine::Node* m_pListArea = nullptr;
    engine::Node* m_pListBox = nullptr;
    ZZ_TableView* m_pTable = nullptr;
    std::vector<int> m_rows;
    std::vector<int> m_rowColours;
    float m_backgroundHeight = 0;
    float m_backgroundY = 0;
    bool m_bobbed = false;
    engine::CallFunc m_finish;
};
