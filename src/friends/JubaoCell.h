// JubaoCell: one slot of the treasure-gathering row ("JubaoCell"): the treasure's picture (an empty
// slot's, or the lock of a locked one) scaled to its frame, the quantity, the remaining time or the
// slot's status, the protection mark and the selection frame. It keeps itself current from the bus:
// "JUBAO_UPDATE" shows its slot again, "STOP_JUBAO_MOIVE" for its slot number shows the drawn treasure.
//
// Rules:
// - quantityText: 100,000 or more in ten-thousands ("myriadLabel", one decimal unless a whole number
//   of them); 1 to 99,999 in decimal; nothing below 1.
// - statusText: a confirmed slot shows its time left (hh:mm:ss) while 1 s or more is left, else
//   nothing; an unconfirmed one "notStartJubao" when open, "notOpenCollect" when locked.
// - The selection frame (a nine-slice sprite of the icon sheet, which the cell loads before its layout)
//   shows quality 5's selected or unselected item frame, kept at the layout's size.
// - The cell holds its slot, so a refill of the panel's records never leaves it pointing at a freed
//   one; a cell without a slot ignores the events.
// Main thread only.
#pragma once

#include "core/views/BaseCell.h"
#include "engine/Geometry.h"
#include "engine/Object.h"
#include "friends/model/JubaoModel.h"

#include <string>

namespace engine {
class LabelTTF;
class Node;
class Scale9Sprite;
class Sprite;
} // namespace engine

class JubaoCell : public BaseCell {
public:
    static JubaoCell* create(JubaoModel* slot);
    ~JubaoCell() override;
    bool initCell(JubaoModel* slot);

    static std::string quantityText(int goodsSum);
    static std::string statusText(const JubaoModel& slot);

    void updateCell(JubaoModel* slot = nullptr);
    void refreshCell(engine::Object* = nullptr);
    void stopAnimation(engine::Object* event);
    void showSelected(bool on);

    JubaoModel* getSlot() const { return m_pSlot.get(); }
    engine::Sprite* getPicture() const { return m_pPicture; }
    engine::Scale9Sprite* getSelectFrame() const { return m_pSelect; }
    engine::LabelTTF* getStatusLabel() const { return m_pStatus; }
    engine::Node* getProtectMark() const { return m_pProtect; }
    const std::string& getPictureName() const { return m_pictureName; }

private:
    void showPicture(const std::string& file, bool frame);

    engine::Node* m_pRoot = nullptr;
    engine::Size m_selectSize;
    engine::RefPtr<JubaoModel> m_pSlot;
    engine::Scale9Sprite* m_pSelect = nullptr;
    engine::Sprite* m_pPicture = nullptr;
    engine::Node* m_pPictureFrame = nullptr;
    engine::LabelTTF* m_pQuantity = nullptr;
    engine::LabelTTF* m_pStatus = nullptr;
    engine::Node* m_pProtect = nullptr;
    std::string m_pictureName;
};
