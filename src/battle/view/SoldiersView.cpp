/*
 * Builds a formation's sprites in one batch, then re-dresses them each time its face or state
 * changes. The init calls store type, face and state and rebuild the batch through initView, which
 * shows only still frames; updateByFaceAndState then sets frames, places and flips and starts the
 * animation. It draws on two caches, the layout of the last face used and one look per state, and
 * it skips a stand that is already showing. A batch must exist before an update shows anything, so
 * one of the init calls comes first.
 */
#include "battle/view/SoldiersView.h"

#include "battle/rules/ArmyModel.h"
#include "battle/scenes/BattleGlobal.h"
#include "battle/view/ArmyView.h"
#include "battle/view/BattleFrames.h"
#include "core/views/CommonFunc.h"
#include "engine/Animate.h"
#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "resources/PathManager.h"

#include <cstdio>
#include <vector>

namespace {
// Draws nothing of its own (what it shows are its children): skipped by the visit when they are too.
[[maybe_unused]] const bool kSoldiersViewDrawless =
    (engine::Node::declareDrawless(typeid(SoldiersView)), true);
} // namespace

using namespace engine;

namespace {
bool mirroredType(int type) {
    return type == 102 || type == 105;
}

// Patterns with two placeholders use only the first type and face; the walk and strike patterns
// use both pairs. Their "%%d" comes out as "%d", left for the frame number: type 102, face 2 gives
// "B_102_W_2/B_102_W_2_%d.png".
std::string frameName(const char* pattern, int type, int face) {
    return BattleFrames::formatInts(pattern, {type, face, type, face}, 96);
}

// The formation's animation, run on its first soldier: each frame it shows there, every other soldier
// shows at once. The soldiers walk and strike in step, as one animation a soldier started together
// would have them, for one action a formation instead of one a soldier.
class FormationAnimate : public Animate {
public:
    // The followers are held weakly, so a soldier destroyed while the animation runs is skipped
    // instead of being touched after its end.
    static FormationAnimate* create(Animation* animation, std::vector<WeakPtr<Sprite>> followers) {
        FormationAnimate* a = engine::create<FormationAnimate>(&Animate::initWithAnimation, animation);
        if (a) a->m_followers = std::move(followers);
        return a;
    }
    // The base class picks the frame for the leader; comparing the index before and after means
    // the followers are set only when the picture changes, not at every tick. A negative index
    // means no frame has been shown yet.
    void update(float progress) override {
        const int before = getCurrentFrameIndex();
        Animate::update(progress);
        const int now = getCurrentFrameIndex();
        if (now == before || now < 0 || !dynamic_cast<Sprite*>(getTarget())) return;
        SpriteFrame* frame = getAnimation()->getFrames()[static_cast<std::size_t>(now)].get();
        for (const WeakPtr<Sprite>& follower : m_followers)
            if (Sprite* soldier = follower.get()) soldier->setDisplayFrame(frame);
    }

private:
    std::vector<WeakPtr<Sprite>> m_followers;
};
} // namespace

SoldiersView* SoldiersView::create() {
    return engine::create<SoldiersView>();
}

bool SoldiersView::init() {
    return Node::init();
}

int SoldiersView::getSoldierCount() const {
    return m_pBatch && m_pBatch->getChildren() ? static_cast<int>(m_pBatch->getChildren()->count()) : 0;
}

// State 2 returns the face untouched because walking picks its pictures in updateByFaceAndState.
// The result also chooses the table entry, so a mirrored formation takes its places from the
// replacement face.
int SoldiersView::faceTransform(int face) const {
    if (!mirroredType(m_soldierType) || m_state == 2) return face;
    return ArmyView::getGeneralMirrorFace(face);
}

// Tests the face asked for, not the transformed one: after faceTransform the number no longer
// tells whether a flip is needed.
bool SoldiersView::isMirror() const {
    return mirroredType(m_soldierType) && m_state != 2 && m_face >= 4 && m_face <= 6;
}

// Type 2 is looked up as "B_002". The key buffer holds any int, and an entry that is not a
// dictionary counts as missing.
Dictionary* SoldiersView::entryOf(int soldierType) {
    char key[16];
    std::snprintf(key, sizeof key, "B_%03d", soldierType);
    Dictionary* table = Singleton<BattleGlobal>::instance()->getSoldierPosConfig();
    return table ? dynamic_cast<Dictionary*>(table->objectForKey(key)) : nullptr;
}

SoldiersView::Placement SoldiersView::Placement::of(Dictionary* face) {
    auto value = [face](const char* key) { return face ? face->valueForKey(key)->intValue() : 0; };
    Placement p;
    p.initX = value("initX");
    p.offsetColX = value("offsetColX");
    p.offsetRowX = value("offsetRowX");
    p.initY = value("initY");
    p.offsetColY = value("offsetColY");
    p.offsetRowY = value("offsetRowY");
    return p;
}

Point SoldiersView::Placement::at(int i, int row) const {
    if (row < 1) row = 1;
    const int line = i / row;
    const int k = i % row;
    return Point(static_cast<float>(initX + line * offsetColX + k * offsetRowX),
                 static_cast<float>(initY + line * offsetColY + k * offsetRowY));
}

Point SoldiersView::positionOf(int i, int row, Dictionary* face) {
    return Placement::of(face).at(i, row);
}

// Takes the face after faceTransform. The soldier count and row belong to the type's entry, while
// the offsets belong to the face's. On false, count and row are left as the caller set them.
bool SoldiersView::layoutOf(int face, int& count, int& row, Dictionary*& faceEntry) const {
    Dictionary* entry = entryOf(m_soldierType);
    faceEntry = entry ? dynamic_cast<Dictionary*>(entry->objectForKey(std::to_string(face))) : nullptr;
    if (!faceEntry) {
        engine::log("SoldiersView: soldier type %d has no place for face %d", m_soldierType, face);
        return false;
    }
    count = entry->valueForKey("showSum")->intValue();
    if (count < 0) count = 0;
    if (count > kMostSoldiers) {
        engine::log("SoldiersView: soldier type %d asks for %d soldiers, %d are drawn", m_soldierType, count,
                    kMostSoldiers);
        count = kMostSoldiers;
    }
    row = entry->valueForKey("row")->intValue();
    if (row < 1) row = 1;
    return true;
}

// Because the kept layout holds a reference to its table, the address compared here cannot have
// been reused by a newer table.
const SoldiersView::Layout* SoldiersView::layoutFor(int face) {
    Dictionary* table = Singleton<BattleGlobal>::instance()->getSoldierPosConfig();
    if (table && m_layout.table.get() == table && m_layout.soldierType == m_soldierType &&
        m_layout.face == face)
        return &m_layout;
    // Cleared before reading, so a failed read leaves a null table that matches nothing and the
    // next call tries again.
    m_layout = Layout();
    Dictionary* faceEntry = nullptr;
    int count = 0, row = 1;
    if (!layoutOf(face, count, row, faceEntry)) return nullptr;
    m_layout.table = table;
    m_layout.soldierType = m_soldierType;
    m_layout.face = face;
    m_layout.count = count;
    m_layout.row = row;
    m_layout.placement = Placement::of(faceEntry);
    return &m_layout;
}

// Only the path is remembered per type; the sheet itself is asked for at every call.
bool SoldiersView::loadSheet() {
    if (m_sheetType != m_soldierType) {
        m_sheetPath = Singleton<PathManager>::instance()->getSoldiersPlist(m_soldierType);
        m_sheetType = m_soldierType;
    }
    if (BattleFrames::loadSheet(m_sheetPath)) return true;
    engine::log("资源加载失败");
    return false;
}

void SoldiersView::initWithTypeFaceAndState(int soldierType, int face, int state) {
    m_soldierType = soldierType;
    m_face = face;
    m_state = state;
    initView();
}

void SoldiersView::initWithArmyModel(ArmyModel* model, int state) {
    if (model) initWithTypeFaceAndState(model->getSoldierType(), model->getArmyDirection(), state);
}

void SoldiersView::updateArmyModel(ArmyModel* model) {
    if (model) initWithTypeFaceAndState(model->getSoldierType(), model->getArmyDirection(), m_state);
}

// A sheet that fails to load leaves the old batch standing, but a missing layout is found after
// the old batch is gone and leaves the formation empty. Soldiers get the standing picture even in
// a walking state until updateByFaceAndState runs.
void SoldiersView::initView() {
    m_shownStand = ShownStand();
    if (!loadSheet()) return;
    if (m_pBatch) {
        m_pBatch->removeFromParentAndCleanup(true);
        m_pBatch = nullptr;
    }
    const int f = faceTransform(m_face);
    int count = 0, row = 1;
    Dictionary* faceEntry = nullptr;
    if (!layoutOf(f, count, row, faceEntry)) return;
    m_soldiers.clear();
    m_pBatch = SpriteBatchNode::create(Singleton<PathManager>::instance()->getSoldiersImage(m_soldierType),
                                       kCapacity);
    if (!m_pBatch) return;
    const std::string still = frameName("B_%03d_S_%d.png", m_soldierType, f);
    const Placement placement = Placement::of(faceEntry);
    for (int i = 0; i < count; ++i) {
        Sprite* soldier = Sprite::createWithSpriteFrameName(still);
        if (!soldier) continue;
        soldier->setScale(1);
        if (mirroredType(m_soldierType)) soldier->setFlipX(isMirror());
        soldier->setPosition(placement.at(i, row));
        m_pBatch->addChild(soldier, 0, kSpriteTagBase + i);
        // Growing to i + 1 keeps each index in step with its tag: a sprite that could not be made
        // leaves an empty slot instead of shifting the later ones.
        m_soldiers.resize(static_cast<std::size_t>(i) + 1);
        m_soldiers[static_cast<std::size_t>(i)] = WeakPtr<Sprite>(soldier);
    }
    addChild(m_pBatch);
}

// A state outside 1-3 keeps the current one. State and face are stored before the batch and sheet
// are checked, so the getters report them even when nothing is drawn, and faceTransform and
// isMirror below depend on them. For a moving state, loops below 1 repeats without end.
void SoldiersView::updateByFaceAndState(int face, int state, int loops) {
    if (face < 0 || face > 8) return;
    if (state >= 1 && state <= 3) m_state = state;
    m_face = face;
    if (!m_pBatch || !loadSheet()) return;
    const int f = faceTransform(face);
    const Layout* layout = layoutFor(f);
    if (!layout) return;
    const int count = layout->count;
    const int row = layout->row;
    const bool walking = m_state == 2;
    const bool moving = walking || m_state == 3;
    // Only the pictures change here: walking at face 5 shows the pictures of face 2 but keeps the
    // places of face 5.
    const int pictureFace = walking && m_face != 2 && m_face != 6 ? 2 : f;
    const Look& look = lookFor(f, pictureFace, walking, moving, loops);
    SpriteFrame* still = look.still.get();
    Animation* animation = look.animation.get();
    const Placement& placement = layout->placement;
    // A stand asked for again, with nothing shown since, would show what the soldiers show already.
    const ShownStand stand{
        look.key.generation, still,    layout->table.get(), layout->soldierType, layout->face,
        isMirror(),          m_pBatch, getSoldierCount()};
    // A default key marks a look with something missing; it is not skipped, so its frames are
    // looked up again each time.
    const bool kept = !moving && still && look.key != LookKey();
    if (kept && m_shownStand == stand) return;
    // Forgotten before any sprite is touched, so that after a walk or strike the next stand is
    // applied in full and stops the animation.
    m_shownStand = ShownStand();
    Sprite* leader = nullptr;
    std::vector<WeakPtr<Sprite>> followers;
    followers.reserve(count > 1 ? static_cast<std::size_t>(count - 1) : 0);
    for (int i = 0; i < count; ++i) {
        Sprite* soldier = soldierAt(i);
        if (!soldier) continue;
        // Stopped on every soldier, not just the first, and before the still frame is set, so no
        // earlier animation can draw over it.
        soldier->stopActionByTag(kActionTag);
        if (still) soldier->setDisplayFrame(still);
        soldier->setPosition(placement.at(i, row));
        if (mirroredType(m_soldierType)) soldier->setFlipX(isMirror());
        // The leader is the first soldier found, which need not be sprite 0 if that one is
        // missing.
        if (!leader)
            leader = soldier;
        else
            followers.emplace_back(soldier);
    }
    if (kept && leader) m_shownStand = stand;
    if (!leader || !animation) return;
    ActionInterval* animate = FormationAnimate::create(animation, std::move(followers));
    if (animate && loops < 1) animate = RepeatForever::create(animate);
    if (!animate) return;
    // Tagged after the wrapping, since stopActionByTag must find the action that was actually run,
    // which is the outer one when repeating.
    animate->setTag(kActionTag);
    leader->runAction(animate);
}

// Tries the remembered sprite first, but trusts it only while it is still in this batch under its
// tag; otherwise the batch is searched. Null when there is no batch.
Sprite* SoldiersView::soldierAt(int i) const {
    const std::size_t at = static_cast<std::size_t>(i);
    Sprite* soldier = at < m_soldiers.size() ? m_soldiers[at].get() : nullptr;
    // The batch's first child of that tag, as a look-up by tag would give it.
    if (soldier && soldier->getParent() == m_pBatch &&
        m_pBatch->getChildByTag(kSpriteTagBase + i) == static_cast<Node*>(soldier))
        return soldier;
    return m_pBatch ? dynamic_cast<Sprite*>(m_pBatch->getChildByTag(kSpriteTagBase + i)) : nullptr;
}

// Each state has one slot, so the returned reference shows other contents once the same state is
// asked for with another key.
const SoldiersView::Look& SoldiersView::lookFor(int f, int pictureFace, bool walking, bool moving,
                                                int loops) {
    Look& look = m_looks[walking ? 1 : moving ? 2 : 0];
    // The generation is read before the frames are looked up, for the comparison at the end. Loops
    // counts as 0 for a stand, so stands asked for with -1 and 1 share one look.
    const LookKey key{SpriteFrameCache::changeGeneration(), m_soldierType,     f, pictureFace,
                      walking ? 2 : moving ? 3 : 1,         moving ? loops : 0};
    if (look.key == key) return look;
    look = Look();
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    bool whole = true;
    if (moving) {
        const std::string pattern =
            frameName(walking ? "B_%03d_W_%d/B_%03d_W_%d_%%d.png" : "B_%03d_A_%d/B_%03d_A_%d_%%d.png",
                      m_soldierType, pictureFace);
        // A moving look uses its sixth frame as the still, which the soldiers show until the
        // animation sets its own.
        look.still = cache->spriteFrameByName(BattleFrames::formatInts(pattern.c_str(), {6}, 96));
        look.animation = CommonFunc::createAnimation(pattern.c_str(), 1, 6, loops, kFrameDelay);
        whole = look.animation && look.animation->getFrameCount() == 6;
    } else {
        look.still = cache->spriteFrameByName(frameName("B_%03d_S_%d.png", m_soldierType, f));
    }
    whole = whole && look.still;
    // Kept only whole and while the looks-up ran without changing the cache.
    if (whole && SpriteFrameCache::changeGeneration() == key.generation) look.key = key;
    return look;
}

// The state is set here as well because updateByFaceAndState returns early on a face outside 0-8;
// the state then changes though the picture does not.
void SoldiersView::standByFace(int face) {
    m_state = 1;
    updateByFaceAndState(face, 1, -1);
}

// As with standing, the state becomes walking even for a face that is refused; the -1 makes the
// walk repeat until another update stops it.
void SoldiersView::changeStateToWalk(int face) {
    m_state = 2;
    updateByFaceAndState(face, 2, -1);
}
