// EquipCellbyInheritance: a slot cell of the inheritance panel: the look of EquipCell ("equipCell.ccbi")
// with drag and drop. The piece is dragged out of the cell onto the panel's pass-on box or receive box;
// the cell checks the drop, puts back the piece that side held, records the choice (BuildListModel and
// UniversalBackpackModel), has the model work out the value passed on and the level reached, and fills
// the preview.
//
// Rules:
// - A drag starts only on a cell that holds a piece and while no other drag runs (the model's flag, shared
//   with the bag picker); the cell is empty during the drag and a picture follows the finger.
// - The drop is decided by the last point of the drag in the drop root, the pass-on box tested first; a
//   box's edge is inside. A piece at +0 is refused as pass-on ("notChuanCheng"), one at the table's
//   highest level or above as receiving ("ChuanChengMax"); refused or dropped elsewhere, it shows again.
// - A side's kept id (BuildListModel's Chuan/Cheng equipment id) is the worn piece that side holds, so a
//   later choice puts that very piece back; a worn piece clears the picker's bag choice of its side.
// - The level text is the plain number, empty at 0; an id without a record shows an empty slot.
// - Every drag end, a cancelled one too, turns the exchange button back on and clears the drag flag.
// - Destroying a cell resets the whole inheritance choice.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"
#include "inventory/views/EquipCellLook.h"
#include "ui/NodeProperty.h"

#include <string>

namespace engine {
class LabelTTF;
class Scale9Sprite;
class Sprite;
} // namespace engine
class EquipModel;
class XButton;

class EquipCellbyInheritance : public engine::Layer {
public:
    static constexpr int kLabelColour = 39;

    // The ids shared by every inheritance cell: the drag under way, the last piece a cell placed on
    // either side.
    struct Temp {
        int dragged = 0;
        int lastChuan = 0;
        int lastCheng = 0;
    };
    static Temp temp;

    static EquipCellbyInheritance* create(int part, int initial, engine::Object* target,
                                          engine::SEL_CallFuncO selector);
    bool initCell(int part, int initial, engine::Object* target, engine::SEL_CallFuncO selector);
    ~EquipCellbyInheritance() override;

    void updataCell(int equipId);
    void unselected();
    void selectedCell();
    int getEquipId() const { return m_cellValue; }

    // Partners.
    void setAnel(engine::Node* dropRoot) { m_dropRoot = dropRoot; }
    void setChuan(engine::Node* box, engine::Sprite* picture);
    void setCheng(engine::Node* box, engine::Sprite* picture);
    void setEquipNameAndTip(engine::LabelTTF* name, engine::LabelTTF* tip);
    void setEquipAddNum(engine::LabelTTF* oldNumber, engine::LabelTTF* newNumber, engine::Sprite* arrow);
    void setXBut(XButton* button);
    void setTouchEnd(bool on) { setTouchEnabled(on); }
    void updateBackPackDate(const std::string& side);

    // Targeted and swallowing at the panel grade (PanelTouch::follow in init).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    virtual engine::Sprite* getcellBg() const { return m_look.background(); }
    virtual void setcellBg(engine::Sprite* node) { m_look.setBackground(node); }
    virtual engine::Sprite* getequipLogo() const { return m_look.icon(); }
    virtual void setequipLogo(engine::Sprite* node) { m_look.setIcon(node); }
    virtual engine::Scale9Sprite* getselectedBg() const { return m_look.frame(); }
    virtual void setselectedBg(engine::Scale9Sprite* node) { m_look.setFrame(node); }
    virtual engine::LabelTTF* getstrengthenTxt() const { return m_look.level(); }
    virtual void setstrengthenTxt(engine::LabelTTF* node) { m_look.setLevel(node); }
    virtual engine::Node* getpanel() const { return m_look.root(); }
    virtual void setpanel(engine::Node* node) { m_look.setRoot(node); }
    VELMO_NODE_PROPERTY(engine::Sprite, mequipLogo1, m_pLogo1)
    VELMO_NODE_PROPERTY(engine::LabelTTF, strengthenTxt1, m_pLevel1)

    int getEquipType() const { return m_equipType; }
    int getPart() const { return m_part; }
    int getMaxLevel() const { return m_maxLevel; }
    engine::Sprite* getDragPicture() const { return m_pDrag.get(); }
    const EquipCellLook& look() const { return m_look; }

private:
    engine::Point inDropRoot(engine::Touch* touch) const;
    void dropPicture();
    // The dragged piece back in the cell, the picture gone.
    void restore();
    void refreshPanel();
    void dropPassOn(EquipModel* piece);
    void dropReceiving(EquipModel* piece);

    EquipCellLook m_look;
    engine::RefPtr<engine::Sprite> m_pLogo1;
    engine::RefPtr<engine::LabelTTF> m_pLevel1;
    engine::Object* m_pTarget = nullptr;
    engine::SEL_CallFuncO m_selector = nullptr;
    int m_cellValue = 0;
    engine::RefPtr<engine::Sprite> m_pDrag;
    engine::WeakPtr<engine::Node> m_dropRoot;
    engine::WeakPtr<engine::Node> m_chuanBox;
    engine::WeakPtr<engine::Node> m_chengBox;
    engine::Point m_lastPoint;
    engine::WeakPtr<engine::Sprite> m_chuanPicture;
    engine::WeakPtr<engine::Sprite> m_chengPicture;
    int m_part = 0;
    engine::WeakPtr<engine::LabelTTF> m_name;
    engine::WeakPtr<engine::LabelTTF> m_oldNumber;
    engine::WeakPtr<engine::LabelTTF> m_newNumber;
    engine::WeakPtr<engine::Sprite> m_arrow;
    int m_maxLevel = 0;
    engine::WeakPtr<XButton> m_button;
    int m_equipType = 0;
    bool m_dragging = false;
};
