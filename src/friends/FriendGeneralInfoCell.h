// FriendGeneralInfoCell: one head of a friend's generals strip ("FriendGeneralInfoCell"): the general's
// head, name and level from the friend record list's general at a position, and a selection frame with
// the selected-cell effect while chosen. Main thread only.
#pragma once

#include "engine/Object.h"
#include "ui/CellView.h"
#include "ui/NodeProperty.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class GeneralModel;

class FriendGeneralInfoCell : public CellView {
public:
    static FriendGeneralInfoCell* create(int index, bool flag);
    bool initView(int index, bool flag);
    void updateInfo(int index);
    void selectBg(bool selected);

    GeneralModel* getGeneral() const { return m_pGeneral.get(); }
    // The layout's nodes (the head's background and selection frame, the head, name and level); a
    // setter replaces the node held.
    VELMO_NODE_PROPERTY(engine::Node, logoBgSprie, m_pLogoBg)
    VELMO_NODE_PROPERTY(engine::Node, logoSelectBgSprie, m_pLogoSelectBg)
    VELMO_NODE_PROPERTY(engine::Sprite, logoSprie, m_pLogo)
    VELMO_NODE_PROPERTY(engine::LabelTTF, nameText, m_pNameText)
    VELMO_NODE_PROPERTY(engine::LabelTTF, level, m_pLevel)

private:
    engine::RefPtr<GeneralModel> m_pGeneral;
    engine::Sprite* m_pSelectEffect = nullptr;
    engine::Node* m_pLogoBg = nullptr;
    engine::Node* m_pLogoSelectBg = nullptr;
    engine::Sprite* m_pLogo = nullptr;
    engine::LabelTTF* m_pNameText = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
};
