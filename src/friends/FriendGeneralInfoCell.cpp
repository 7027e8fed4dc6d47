/*
 * Shows one general of a friend in a strip cell. initView binds the layout and sets the fonts but
 * loads no data; updateInfo fetches the general by position, and selectBg switches the highlight.
 * The owner calls updateInfo before it reads getGeneral, which is how it decides whether the cell
 * is the selected one.
 */
#include "friends/FriendGeneralInfoCell.h"

#include "core/model/GeneralModel.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "friends/model/FriendModelList.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/ParticleController.h"
#include "ui/base/SystemStyle.h"

#include <string>

using namespace engine;

FriendGeneralInfoCell* FriendGeneralInfoCell::create(int index, bool flag) {
    return engine::create<FriendGeneralInfoCell>(&FriendGeneralInfoCell::initView, index, flag);
}

bool FriendGeneralInfoCell::initView(int, bool) {
    if (!CellView::init()) return false;
    using C = FriendGeneralInfoCell;
    // The quoted numbers are the layout's names for the nodes; each must stay paired with the
    // setter of the matching type.
    build({"FriendGeneralInfoCell",
           "FriendGeneralInfoCell.ccbi",
           {node(this, &C::setlogoSprie, "0"), label(this, &C::setnameText, "1"),
            label(this, &C::setlevel, "2"), node(this, &C::setlogoBgSprie, "3"),
            node(this, &C::setlogoSelectBgSprie, "4")}});
    SystemStyle* style = ::style();
    if (LabelTTF* name = getnameText())
        style->setDefaultFont(name, style->getLabelDefaultFontSize(), 28, "FZZhunYuan-M02S");
    if (LabelTTF* level = getlevel())
        style->setDefaultFont(level, static_cast<float>(style->getLevelFontSize()), 41, "FZZhunYuan-M02S");
    if (Node* frame = getlogoSelectBgSprie()) frame->setVisible(false);
    return true;
}

// May run again on the same cell with another index. If the list has no general there, the held
// one becomes null while the old head, name and level stay on screen.
void FriendGeneralInfoCell::updateInfo(int index) {
    m_pGeneral = Singleton<FriendModelList>::instance()->getFriendGeneralInfo(std::to_string(index));
    if (!m_pGeneral) return;
    const int type = m_pGeneral->getGeneralType();
    if (LabelTTF* name = getnameText()) name->setString(texts()->getGeneralNameByType(type).c_str());
    if (Sprite* logo = getlogoSprie())
        logo->initWithFile(Singleton<PathManager>::instance()->getGeneralLogoFile(type, false));
    if (LabelTTF* level = getlevel()) level->setString(std::to_string(m_pGeneral->getGeneralLevel()).c_str());
}

void FriendGeneralInfoCell::selectBg(bool selected) {
    Node* frame = getlogoSelectBgSprie();
    if (frame) frame->setVisible(selected);
    // The old effect goes first, so selecting twice never stacks two. The pointer is cleared
    // because the removal may free the effect.
    if (m_pSelectEffect) {
        m_pSelectEffect->removeFromParentAndCleanup(true);
        m_pSelectEffect = nullptr;
    }
    if (!selected) return;
    m_pSelectEffect = Singleton<ParticleController>::instance()->createCellSelectedEffect();
    if (!m_pSelectEffect) return;
    // Sits half a unit below the frame's position: a frame at (40, 40) puts the effect at (40,
    // 39.5).
    if (frame) m_pSelectEffect->setPosition(frame->getPosition() - Point(0, 0.5f));
    m_pSelectEffect->setScale(0.98f);
    addChild(m_pSelectEffect);
}
