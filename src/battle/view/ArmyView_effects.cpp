// ArmyView's effect sprites: healing, bleeding, burning, the hand-up cast, the special effects that follow
// the buff list and the special-skill icon row.
#include "battle/view/ArmyView.h"
#include "battle/view/BattleFrames.h"
#include "battle/view/DisplayEffectManage.h"
#include "engine/RemoveSelf.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "resources/PathManager.h"

using namespace engine;

namespace {

// For sprites that nobody looks up again. Lacking a tag of their own, several can overlap and each
// goes when its frames end.
constexpr int kNoTag = -1;
// These ids serve both as entries of the buff list and as child tags on the icon node.
constexpr int kQiangxi = 604;
constexpr int kTieBi = 605;
constexpr int kCaoChuanA = 636;
constexpr int kCaoChuanB = 637;

std::string attackSheet(const std::string& name) {
    return Singleton<PathManager>::instance()->getBattleAttackEff(name);
}

std::string battleSheet(const std::string& name) {
    return Singleton<PathManager>::instance()->getBattleFile(name);
}

// The anchor of the hand-up effect by face 1-8; other faces take the middle.
Point handUpAnchor(int face) {
    static const Point anchors[] = {Point(0.55f, 0.3f),  Point(0.65f, 0.3f), Point(0.5f, 0.5f),
                                    Point(0.46f, 0.48f), Point(0.5f, 0.3f),  Point(0.5f, 0.25f),
                                    Point(0.55f, 0.33f), Point(0.62f, 0.3f)};
    // The table starts at face 1, so face 5 reads entry 4, which is (0.5, 0.3).
    return face >= 1 && face <= 8 ? anchors[face - 1] : Point(0.5f, 0.5f);
}

bool has(Node* parent, int tag) {
    // A null parent counts as not having the child, so playSkillEff's checks also work on a view
    // without a skill node.
    return parent && parent->getChildByTag(tag);
}

} // namespace

Sprite* ArmyView::playFrames(const std::string& sheet, const char* pattern, int last, int loops,
                             const Point& anchor, float scale, Node* parent, int tag) {
    // Tested before the sheet is loaded, so a view without the node costs nothing.
    if (!parent) return nullptr;
    BattleFrames::loadSheet(sheet);
    Sprite* sprite = BattleFrames::spriteOfFrame(BattleFrames::format(pattern, 1));
    sprite->setAnchorPoint(anchor);
    sprite->setScale(scale);
    parent->addChild(sprite, 0, tag);
    // A missing frame keeps its time: the sprite goes when its frames' time is over.
    FiniteTimeAction* frames = BattleFrames::play(sprite, pattern, 1, last, kEffectDelay, loops);
    // Only a counted run ends by removing its sprite: 12 frames at 0.1 s last 1.2 s. A looping
    // sprite stays until someone removes it by its tag.
    if (loops >= 1) sprite->runAction(Sequence::create({frames, RemoveSelf::create(true)}));
    return sprite;
}

void ArmyView::removeEff(Node* node) {
    if (!node) return;
    // Actions are stopped first because removal may release the last reference, after which the
    // node must not be touched.
    node->stopAllActions();
    node->removeFromParentAndCleanup(true);
}

void ArmyView::playAddBloodEff(bool looping) {
    // Both forms carry kTagHeal, so while a single heal stands playSkillEff does not start the
    // looping one; a later update does.
    playFrames(attackSheet("addBloodEff.plist"), "andBloodEff%d.png", 12, looping ? 0 : 1, Point(0.5f, 0.4f),
               1, m_skillNode, kTagHeal);
}

void ArmyView::playStillSubBlood(int kind) {
    // Kind 2 loops as steady bleeding and other kinds play once as a burst. Their tags differ, so
    // both can stand at the same time.
    const bool looping = kind == 2;
    playFrames(attackSheet("jianxue.plist"), "jianxue_%d.png", 12, looping ? 0 : 1, Point(0.5f, 0.4f), 1,
               m_skillNode, looping ? kTagBleeding : kTagBleedBurst);
}

void ArmyView::playSubBlood() {
    // Nine frames, 0.9 s; without a tag of its own, a second hit can show over the first.
    playFrames(attackSheet("jizhongxue.plist"), "jizhong_%d.png", 9, 1, Point(0.5f, 0.5f), 1.4f, m_skillNode,
               kNoTag);
}

void ArmyView::playBurning() {
    playFrames(attackSheet("zuoShao.plist"), "zuoshao_%d.png", 12, 0, Point(0.5f, 0.4f), 1, m_skillNode,
               kTagBurning);
}

void ArmyView::playHandUpEff(int effect, int face) {
    m_face = face;
    // Built in two steps so that the frame placeholder is left alone: effect 3 gives "handUp_3_"
    // and then "handUp_3_%d.png".
    const std::string pattern = BattleFrames::format("handUp_%d_", effect) + "%d.png";
    playFrames(attackSheet(BattleFrames::format("handEff%d.plist", effect)), pattern.c_str(), 11, 1,
               handUpAnchor(face), 1.3f, this, kNoTag);
    updatePosByFace(face);
}

void ArmyView::playGiddy() {
    if (DisplayEffectManage* effects = DisplayEffectManage::getShare())
        effects->showSkillEspecialEffect(m_skillNode, kTagGiddy);
}

void ArmyView::stopGiddy() {
    if (m_skillNode) m_skillNode->removeChildByTag(kTagGiddy, true);
}

void ArmyView::playStuntIcon(int id, const char* sheet, const char* pattern) {
    // Without this test a repeated id would get a second icon and a second entry in
    // m_runningSpecials.
    if (!m_pStuntIconNode || has(m_pStuntIconNode, id)) return;
    playFrames(battleSheet(sheet), pattern, 12, 0, Point(0.5f, 0.5f), 1, m_pStuntIconNode, id);
    m_runningSpecials.push_back(id);
    // Sorted after the icon is added, because its place depends on how many there are.
    sortStuntIcon();
}

void ArmyView::playSkillEff(int id) {
    // Recorded ids are those whose sprite now stands; one-shots (2, 3, 7) are never recorded.
    auto record = [this](Node* parent, int tag, int which) {
        // Looks for the sprite instead of assuming it. If nothing was made, for lack of a node or
        // an effect manager, the id stays unrecorded and the next update tries again.
        if (has(parent, tag)) m_runningSpecials.push_back(which);
    };
    switch (id) {
    case kTagGiddy:
        if (has(m_skillNode, kTagGiddy)) return;
        playGiddy();
        record(m_skillNode, kTagGiddy, id);
        return;
    case 2:
    case 3:
        if (has(m_skillNode, id)) return;
        // Fifteen frames at 0.1 s, so the trap stands 1.5 s and then removes itself.
        playFrames(battleSheet(id == 2 ? "jueji/TrapEffect_J_106.plist" : "jueji/TrapEffect_J_105.plist"),
                   id == 2 ? "J_106_T_%02d.png" : "J_105_T_%02d.png", 15, 1, Point(0.5f, 0.5f), 1.5f,
                   m_skillNode, id);
        return;
    case kTagHeal:
        if (has(m_skillNode, id)) return;
        playAddBloodEff(true);
        record(m_skillNode, id, id);
        return;
    case kTagBleeding:
        if (has(m_skillNode, id)) return;
        playStillSubBlood(2);
        record(m_skillNode, id, id);
        return;
    case kTagBurning:
        if (has(m_skillNode, id)) return;
        playBurning();
        record(m_skillNode, id, id);
        return;
    case kTagBleedBurst:
        if (has(m_skillNode, id)) return;
        playStillSubBlood(1);
        return;
    case kQiangxi:
        playStuntIcon(id, "jueji/juejiQiangxi.plist", "juejiEff_qiangxi_%d.png");
        return;
    case kTieBi:
        playStuntIcon(id, "jueji/juejiTieBi.plist", "juejiEff_Tiebi_%d.png");
        return;
    case kCaoChuanA:
    case kCaoChuanB: {
        if (!m_pStuntIconNode || has(m_pStuntIconNode, id)) return;
        // The pair shares one icon: the other one's icon takes this id.
        if (Node* other = m_pStuntIconNode->getChildByTag(id == kCaoChuanA ? kCaoChuanB : kCaoChuanA)) {
            other->setTag(id);
            return;
        }
        playStuntIcon(id, "jueji/caoChuan.plist", "juejiEff_caoChuan_%d.png");
        return;
    }
    case kHeldTipEffect:
        if (has(m_skillNode, kHeldTipId)) return;
        if (DisplayEffectManage* effects = DisplayEffectManage::getShare())
            effects->showEffectTextTip(m_skillNode, kHeldTipId, true);
        // The list knows this effect as 10000 but its node carries tag 23. The tag is what gets
        // checked and the id is what gets stored, so that updataSpecialEff can match it.
        record(m_skillNode, kHeldTipId, id);
        return;
    default:
        return;
    }
}

// Removes sprites only; updataSpecialEff has already taken the id out of m_runningSpecials.
// One-shots fall through to the default and end by themselves.
void ArmyView::stopSkillEff(int id) {
    switch (id) {
    case kTagGiddy:
        stopGiddy();
        return;
    case kTagHeal:
    case kTagBleeding:
    case kTagBurning:
        if (m_skillNode) m_skillNode->removeChildByTag(id, true);
        return;
    case kHeldTipEffect:
        if (m_skillNode) m_skillNode->removeChildByTag(kHeldTipId, true);
        return;
    case kQiangxi:
    case kTieBi:
    case kCaoChuanA:
    case kCaoChuanB:
        if (!has(m_pStuntIconNode, id)) return;
        m_pStuntIconNode->removeChildByTag(id, true);
        // The icons that remain close the gap and are centred again.
        sortStuntIcon();
        return;
    default:
        return;
    }
}

void ArmyView::sortStuntIcon() {
    Array* icons = m_pStuntIconNode ? m_pStuntIconNode->getChildren() : nullptr;
    const unsigned int n = icons ? icons->count() : 0;
    // A row of more than four icons is left where it stands.
    if (n == 0 || n > 4) return;
    for (unsigned int i = 0; i < n; ++i) {
        auto* icon = static_cast<Node*>(icons->objectAtIndex(i));
        // Three icons go to -70, 0 and 70, and two to -35 and 35. The halving is done in float, or
        // two icons would lose their half step.
        const float x = (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * kStuntIconStep;
        icon->setPosition(Point(x, 0));
    }
}
