/*
 * Lays out a grid of icons for the types handed to initData and switches their glow from the
 * player's data. init has to run first, because it builds the layout that supplies the grid node
 * and subscribes the refresh event. Each icon is tagged with its type, and both the first glow
 * pass and later refreshes find it by that tag. A touch outside the panel removes it.
 */
#include "city/FuLiPanel.h"

#include "city/GainGroundCell.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelLayout.h"

namespace {
constexpr const char* kRefreshEvent = "REFRECH_FULI_ICON";
constexpr int kUpperRowCount = 3;
} // namespace

// Any missing level of the nested record gives the unknown state, for which initData leaves the
// icon's glow alone. With the entry present, any IsGet other than 1 counts as waiting.
FuLiPanel::SignIn FuLiPanel::signInState() {
    engine::Dictionary* stored = global()->getSigninInfo();
    auto* signin = stored ? dynamic_cast<engine::Dictionary*>(stored->objectForKey("signin")) : nullptr;
    auto* info = signin ? dynamic_cast<engine::Dictionary*>(signin->objectForKey("SignInfo")) : nullptr;
    // A record without the day's entry says nothing about it.
    if (!info) return kSignInUnknown;
    return ReplyNumber::intOf(info, "IsGet") == 1 ? kSignInTaken : kSignInWaiting;
}

FuLiPanel* FuLiPanel::create() {
    return engine::create<FuLiPanel>(&FuLiPanel::init);
}

bool FuLiPanel::init() {
    if (!BaseView::init()) return false;
    // Modal at the panel priority; a touch outside closes it without being claimed (ccTouchBegan).
    setPanelTouch(PanelTouchMode::Modal);
    build({"FuLiPanel", "FuLiPannel.ccbi", {node(m_pGrid, std::to_string(kGridTag))}});
    on(kRefreshEvent, callfuncO_selector(FuLiPanel::refrechFuli));
    return true;
}

engine::Node* FuLiPanel::getGrid() const {
    return m_pGrid;
}

GainGroundCell* FuLiPanel::getIcon(int type) const {
    engine::Node* grid = getGrid();
    return grid ? dynamic_cast<GainGroundCell*>(grid->getChildByTag(type)) : nullptr;
}

void FuLiPanel::initData(std::vector<int> types) {
    engine::Node* grid = getGrid();
    if (!grid) {
        engine::log("FuLiPanel: the layout has no grid area (tag 1)");
        return;
    }
    const engine::Size area = grid->getContentSize();
    // The grid is three cells wide and two high, so it has room for six icons.
    const engine::Size cell(area.width / 3, area.height / 2);
    float x = 0;
    for (std::size_t i = 0; i < types.size(); ++i) {
        GainGroundCell* icon = GainGroundCell::create(cell);
        if (!icon) continue;
        const int type = types[i];
        icon->setData(type, false, GainGroundCell::kGlowBox);
        // Tagged with its type, so getIcon finds it.
        grid->addChild(icon, 0, type);
        const engine::Size size = icon->getContentSize();
        // The first three icons go in the upper row. With 100 by 100 cells and 80 by 80 icons,
        // index 0 lands at (10, 110) and index 4 at (110, 10).
        const float y = (cell.height - size.height) / 2 + (i < kUpperRowCount ? cell.height : 0);
        icon->setPosition(engine::Point(x + (cell.width - size.width) / 2, y));
        x += cell.width;
        if (i + 1 == kUpperRowCount) x = 0;
    }
    PlayerInfo* player = ::player();
    const SignIn signIn = signInState();
    // Runs after all icons are placed and looks each up by tag, so a type whose icon could not be
    // created is skipped. Types without a case keep the state setData gave them.
    for (int type : types) {
        GainGroundCell* icon = getIcon(type);
        if (!icon) continue;
        switch (type) {
        case 1:
            icon->showShanShuo(player->getFuliYueKa());
            break;
        case 2:
            if (signIn != kSignInUnknown) icon->showShanShuo(signIn == kSignInWaiting);
            break;
        case 4:
            icon->showShanShuo(player->getFuliHongYun() > 0);
            break;
        case 8:
            icon->showShanShuo(player->getCanOpenBaiXiang());
            break;
        case 9:
            icon->showShanShuo(player->getLotteryCanTime() > 0);
            break;
        default:
            break;
        }
    }
}

void FuLiPanel::flashingIcon(int type, bool on) {
    if (GainGroundCell* icon = getIcon(type)) icon->showShanShuo(on);
}

void FuLiPanel::refrechFuli(engine::Object* object) {
    int kind = 0;
    bool glows = false;
    // An event that readFuliIcon does not accept changes no icon, and neither does a type that has
    // no icon in the grid.
    if (PlayerInfo::readFuliIcon(object, kind, glows)) flashingIcon(kind, glows);
}

bool FuLiPanel::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    engine::Node* parent = getParent();
    if (!touch || !parent) return false;
    // The bounding box is in the parent's coordinates, so the touch is converted by the parent and
    // not by the panel.
    if (boundingBox().containsPoint(parent->convertTouchToNodeSpace(touch))) return true;
    // Held until this call returns: the removal may drop the last reference.
    engine::RefPtr<FuLiPanel> hold(this);
    removeFromParentAndCleanup(true);
    return false;
}
