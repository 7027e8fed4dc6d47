/*
 * Fills one boss card from a LegionBossModel and reports presses of its button to whoever filled
 * it. initView() must have bound the layout's nodes before setInfo() can show anything; nodes the
 * layout lacks are skipped. setInfo() can run repeatedly on the same card, so it sets the name's
 * style and the mark's visibility afresh each time. ClickBtn() uses the target, selector and index
 * that the last setInfo() stored.
 */
#include "legionhall/LegionBoss1Cell.h"

#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "core/model/LegionBossModel.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Value.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"

namespace {
constexpr int kPlainColour = 26;
} // namespace

LegionBoss1Cell* LegionBoss1Cell::create() {
    return engine::create<LegionBoss1Cell>(&LegionBoss1Cell::initView);
}

bool LegionBoss1Cell::initView() {
    if (!CellView::init()) return false;
    engine::Node* root = build({"LegionBoss1Cell",
                                "LegionSelectBossCell.ccbi",
                                {node(m_pPicture, "1"), node(m_pMark, "2"),
                                 label(m_pName, "3", nullptr, {16, 26}), node(m_pButtonPlace, "4")}});
    if (!root) return false;
    if ((m_pButton = XButton::create(text("Open"), this, callfunc_selector(LegionBoss1Cell::ClickBtn), 0, 50,
                                     37, 3, 0))) {
        m_pButton->ignoreAnchorPointForPosition(false); // placed by its centre
        m_pButton->setAnchorPoint(engine::Point(0.5f, 0.5f));
        if (m_pButtonPlace) m_pButton->setPosition(m_pButtonPlace->getPosition());
        root->addChild(m_pButton);
    }
    return true;
}

// Qualities 1 to 5 map to colours 1001 to 1005, so quality 3 takes 1003. For other values the
// label keeps the colour it has.
void LegionBoss1Cell::showNamecolor(engine::LabelTTF* label, int quality) {
    if (!label || quality < 1 || quality > 5) return;
    style()->setColor(label, 1000 + quality);
}

void LegionBoss1Cell::setInfo(int index, engine::Object* target, engine::SEL_CallFuncO selector,
                              LegionBossModel* boss) {
    m_pTarget = target;
    m_selector = selector;
    m_index = index;
    // The callback is already stored here, so without a record the button still reports the new
    // index while the picture and name stay as they were.
    if (!boss) return;
    const int general = boss->getBossGeneralType();
    m_picture = Singleton<PathManager>::instance()->getGeneralRecruitFile(general);
    if (m_pPicture) m_pPicture->initWithFile(m_picture);
    if (m_pName) {
        // The plain style goes on first because showNamecolor() does nothing for a quality outside
        // 1 to 5; a refilled card would otherwise keep the previous boss's colour.
        style()->setDefaultFont(m_pName, style()->getFontSizeOf(16), kPlainColour, "FZZhunYuan-M02S");
        m_pName->setString(texts()->getGeneralNameByType(general).c_str());
        GeneralConfig* config = Singleton<GeneralConfigList>::instance()->getGeneralFromType(general);
        // A general missing from the configuration counts as quality 0 and so keeps the plain
        // colour.
        const int quality = config ? config->getQuality() : 0;
        m_nameColour = quality >= 1 && quality <= 5 ? 1000 + quality : kPlainColour;
        showNamecolor(m_pName, quality);
    }
    if (!m_pMark) return;
    m_pMark->setVisible(true);
    // Killed is tested first, so a boss both opened and killed shows the killed mark.
    const char* frame = boss->getKilled()   ? "alreadySkill.png"
                        : boss->getOpened() ? "alreadyOpen.png"
                                            : nullptr;
    m_markFrame = frame ? frame : "";
    if (!frame) {
        m_pMark->setVisible(false);
        return;
    }
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    // The sheet is loaded before the lookup, since frames are found by name only once they are in
    // the cache.
    cache->addSpriteFramesWithFile(Singleton<PathManager>::instance()->getPListFilePath("boss.plist"));
    if (engine::SpriteFrame* f = cache->spriteFrameByName(frame)) m_pMark->setDisplayFrame(f);
}

void LegionBoss1Cell::ClickBtn() {
    // The target is held weakly: once the panel is gone the pointer is null and the press does
    // nothing.
    engine::Object* target = m_pTarget.get();
    if (!target || !m_selector) return;
    // The index is held for the whole call, and no member is used after it, because the handler
    // may close the panel that this card belongs to.
    engine::RefPtr<engine::Integer> index(engine::Integer::create(m_index));
    (target->*m_selector)(index.get());
}
