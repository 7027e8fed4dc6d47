/*
 * Shows one member of the chat's list: portrait, name, level and rank. init() binds the layout's
 * nodes, and setInfo() looks the member up in the shared rows and writes its fields into whichever
 * nodes were found. Two of the nodes serve only as measures for the width of the frame and the
 * portrait.
 */
#include "legionhall/LegionChatMembersCell.h"

#include "config/base/TableRow.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "net/base/ReplyNumber.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/ResourcePath.h"

using namespace engine;

LegionChatMembersCell* LegionChatMembersCell::create() {
    return engine::create<LegionChatMembersCell>(&LegionChatMembersCell::init);
}

bool LegionChatMembersCell::init() {
    if (!Layer::init()) return false;
    Node* root = buildLayout(
        this, {"LegionChatMembersCell",
               "LegionChatMembersCell.ccbi",
               {node(m_pFrame, "1"), node(m_pPortrait, "2"), label(m_pName, "3", nullptr, {16, 26}),
                label(m_pRank, "4", nullptr, {16, 28}), label(m_pLevel, "5", nullptr, {14, 41}),
                node(m_pFrameWidth, "6"), node(m_pPortraitWidth, "7")}});
    // The cell takes the layout's size; without a layout it is still created, but stays blank.
    if (root) setContentSize(root->getContentSize());
    return true;
}

std::string LegionChatMembersCell::getHead(int icon) {
    // Portraits run from 1 to 5; any other number, such as 9, is logged and gives
    // "playerLogo_1.jpg".
    if (icon < 1 || icon > 5) {
        engine::log("legion chat: portrait %d shown as 1", icon);
        icon = 1;
    }
    return std::string(ResourcePath::getResourcePath("logo/player/")) + "playerLogo_" + std::to_string(icon) +
           ".jpg";
}

void LegionChatMembersCell::setInfo(int index, Dictionary* rows) {
    // Table indexes start at 0 and the keys at "1", so index 0 reads "1". If there is no such
    // member, the row keeps what it showed before.
    TableRow member(TableRow::child(rows, std::to_string(index + 1)));
    if (!member) return;
    m_userId = ReplyNumber::intOf(member.dictionary(), "UserId");
    if (m_pName) m_pName->setString(member.text("NickName").c_str());
    if (m_pLevel)
        m_pLevel->setString(std::to_string(ReplyNumber::intOf(member.dictionary(), "UserLevel")).c_str());
    if (m_pPortrait) {
        m_pPortrait->initWithFile(getHead(ReplyNumber::intOf(member.dictionary(), "UserIcon")));
        // Measured after the new picture is loaded: an image 120 wide in a place 60 wide is scaled
        // by 0.5. The test for a positive width avoids dividing by zero.
        if (m_pPortraitWidth && m_pPortrait->getContentSize().width > 0)
            m_pPortrait->setScale(m_pPortraitWidth->getContentSize().width /
                                  m_pPortrait->getContentSize().width);
    }
    fitWidth(m_pFrame, m_pFrameWidth);
    static const char* const ranks[] = {"colonel", "deputyColonel", "Member"};
    const int type = ReplyNumber::intOf(member.dictionary(), "MemberType");
    // Types count from 1, so type 2 takes the text of "deputyColonel". Any other type leaves the
    // label unchanged.
    if (m_pRank && type >= 1 && type <= 3) m_pRank->setString(panelText(ranks[type - 1]).c_str());
}
