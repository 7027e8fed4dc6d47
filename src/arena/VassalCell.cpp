/*
 * Builds one list row from a layout file and fills it from a vassal record. The two buttons call
 * methods of the cell, which hand the row number on to the target and selectors given at creation.
 * That number comes from updateNameIcon, so a cell used for another row must be filled again
 * before its buttons report the right one.
 */
#include "arena/VassalCell.h"

#include "arena/model/MyVassalModel.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Value.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"
#include "widgets/XCustomButton.h"

#include <string>

VassalCell* VassalCell::create(int index, int flag, engine::Object* target, engine::SEL_CallFuncO collect,
                               engine::SEL_CallFuncO release) {
    return engine::create<VassalCell>(&VassalCell::initView, index, flag, target, collect, release);
}

bool VassalCell::initView(int, int, engine::Object* target, engine::SEL_CallFuncO collect,
                          engine::SEL_CallFuncO release) {
    if (!CellView::init()) return false;
    m_collect = engine::CallFuncO(target, collect);
    m_release = engine::CallFuncO(target, release);
    engine::Node* root =
        build({"VassalCell",
               "MyVassalCell.ccbi",
               {node(m_pHeadSprite, "0"), label(m_pLevel, "1", nullptr, {16, 41}),
                label(m_pName, "2", nullptr, {16, 28}), label(m_pCoin, "3", nullptr, {16, 28}),
                label(m_pJcoin, "4", nullptr, {16, 28}), node(m_pIconNode, "7"), node(m_pPaytributeNode, "8"),
                node(m_pReleaseNode, "9")}});
    if (!root) return false;
    const bool phone = engine::Application::getTargetPlatform() == 4;
    struct Button {
        engine::SEL_CallFunc selector;
        const char* frame;
        engine::Node* place;
    };
    // Each button copies the position of its place node but is added to the root. Positions count
    // from the parent, so the places have to share the root's coordinate space. A button that
    // can't be created is skipped and the cell still succeeds.
    for (const Button& b :
         {Button{callfunc_selector(VassalCell::PayTribute), "listButton_takegoods.png", m_pPaytributeNode},
          Button{callfunc_selector(VassalCell::ReleasePay), "listButton_release.png", m_pReleaseNode}}) {
        XCustomButton* button =
            XCustomButton::create(this, b.selector, b.frame, b.frame, b.frame, "component.plist", 0);
        if (!button) continue;
        if (b.place) button->setPosition(b.place->getPosition());
        if (phone) {
            // Its resting scale too, or a touch leaves it back at 1.
            button->setScale(1.3f);
            button->setDefaultScale(1.3f);
        }
        root->addChild(button);
    }
    return true;
}

void VassalCell::updateNameIcon(MyVassalModel* record, int rowIndex) {
    // Stored before the null check: a null record leaves the old texts and portrait but still
    // moves the buttons to the new row.
    m_row = rowIndex;
    if (!record) return;
    // Icon 7 loads "logo/player/playerLogo_7.jpg". The fit comes after the load because it must
    // work on the new picture's size, and it is left out when loading fails.
    if (m_pHeadSprite && m_pHeadSprite->initWithFile(ResourcePath::resourcePath(
                             "logo/player/playerLogo_" + std::to_string(record->getUserIcon()) + ".jpg"))) {
        fitWidth(m_pHeadSprite, m_pIconNode);
    }
    updateNameAndLv(record);
}

// Refreshes the texts alone, leaving portrait and row as they are, so it also serves when just the
// level or tribute has changed.
void VassalCell::updateNameAndLv(MyVassalModel* record) {
    if (!record) return;
    if (m_pName) m_pName->setString(record->getUserName().c_str());
    if (m_pLevel) m_pLevel->setString(std::to_string(record->getUserLevel()).c_str());
    if (m_pCoin) m_pCoin->setString(std::to_string(record->getGcoin()).c_str());
    if (m_pJcoin) m_pJcoin->setString(std::to_string(record->getJcoin()).c_str());
}

void VassalCell::PayTribute() {
    // The callback takes an object, so the row travels boxed as an Integer. Row 0 is valid; a
    // negative row keeps the button silent.
    if (m_row >= 0) m_collect.invoke(engine::Integer::create(m_row));
}

void VassalCell::ReleasePay() {
    if (m_row >= 0) m_release.invoke(engine::Integer::create(m_row));
}
