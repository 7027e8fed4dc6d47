/*
 * Fills one slot of the loss list with a soldier type's name, icon, lost count and technology
 * badge, or with a blank placeholder. The slot index picks a type, and that type is the key into
 * both dictionaries.
 */
#include "arena/BattleReportLossCell.h"

#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"

namespace {
constexpr int kAndroid = 3;
} // namespace

BattleReportLossCell* BattleReportLossCell::create(int) {
    return engine::create<BattleReportLossCell>(&BattleReportLossCell::initView);
}

bool BattleReportLossCell::initView() {
    if (!BaseButton::init()) return false;
    // Only the name label depends on the platform: Android gets an explicit look, the others the
    // default one.
    const bool android = engine::Application::getTargetPlatform() == kAndroid;
    return buildLayout(this, {"BattleReportLossCell",
                              "BattleReportLossCell.ccbi",
                              {node(m_pIcon, "2"), node(m_pFrame, "1"),
                               label(m_pName, "3", nullptr, android ? LabelLook{14, 1002} : LabelLook{}),
                               label(m_pCount, "4", nullptr, {14, 1002}), node(m_pTech, "7"),
                               node(m_pFrameSize, "5"), node(m_pIconSize, "6")}}) != nullptr;
}

void BattleReportLossCell::setInfo(int index, engine::Dictionary* losses, engine::Dictionary* techLevels,
                                   const std::vector<int>& types) {
    PathManager* paths = Singleton<PathManager>::instance();
    const char* sheet = paths->getPListFilePath("icon.plist");
    // Both the badge and the placeholder are frames looked up by name, so without the sheet the
    // slot is left unchanged.
    if (!sheet || !engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet)) return;
    // The list has at least four slots, so with two types the indexes 2 and 3 take the blank
    // branch.
    if (losses && index >= 0 && static_cast<std::size_t>(index) < types.size()) {
        const int type = types[static_cast<std::size_t>(index)];
        // The dictionaries are keyed by text, so type 12 is looked up as "12".
        const std::string key = std::to_string(type);
        if (m_pName) m_pName->setString(texts()->getSoldiersNameByType(type).c_str());
        if (m_pIcon)
            if (const char* path = paths->getSoldierIconPath(type, 1, false)) showPicture(m_pIcon, path);
        if (m_pCount) m_pCount->setString(("x" + std::to_string(ReplyNumber::intOf(losses, key))).c_str());
        const int level = ReplyNumber::intOf(techLevels, key);
        if (m_pTech) {
            // Shown again explicitly, because a reused cell may have been blank and had its badge
            // hidden.
            m_pTech->setVisible(true);
            // The frame number is twice the level: level 3 shows "Level3_6.png", and a type
            // without a level shows "Level3_0.png".
            showFrame(m_pTech, "Level3_" + std::to_string(ReplyNumber::multiply(2, level)) + ".png");
        }
    } else {
        if (m_pName) m_pName->setString("");
        if (m_pCount) m_pCount->setString("");
        showFrame(m_pIcon, "equip_Placeholder.png");
        // No badge on a blank slot.
        if (m_pTech) m_pTech->setVisible(false);
    }
    // Done last and for both branches, since the icon's picture has just changed and its width
    // with it.
    fitWidth(m_pFrame, m_pFrameSize);
    fitWidth(m_pIcon, m_pIconSize);
}
