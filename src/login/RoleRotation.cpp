/*
 * Turns five role portraits around a ring of five slots by running actions on nodes that belong to
 * a given layout. initRole records the layout positions as the slots, hangs a title and a text box
 * on the portraits and works out the front scale. ChangTo then maps each role to a slot and starts
 * the move, scale and fade together. The turn ends in finish, which is reached through the front
 * title's action sequence. The slot tables are filled once and only read by later turns.
 */
#include "login/RoleRotation.h"

#include "core/MusicController.h"
#include "core/base/StringUtils.h"
#include "engine/Application.h"
#include "engine/CallFuncOAction.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/FadeTo.h"
#include "engine/LabelTTF.h"
#include "engine/MoveTo.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/Value.h"
#include "gems/GrowthProperty.h"
#include "resources/LanguageManager.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"

namespace {
constexpr int kNameColour = 45;
constexpr int kTalentColour = 26;
constexpr float kFrontMargin = 20.0f;

// The remainder in C++ keeps the sign of the left operand, so kRoleCount is added before the
// second remainder. Role 0 with front 3 gives -3, then 2, then slot 2; role 4 with front 3 gives
// 1, then 6, then slot 1.
int slotOf(int role, int front) {
    return ((role - front) % RoleRotation::kRoleCount + RoleRotation::kRoleCount) % RoleRotation::kRoleCount;
}
void setOpacityOf(engine::Node* node, uint8_t opacity) {
    // A node without the opacity interface is left as it is.
    if (auto* rgba = dynamic_cast<engine::RGBAProtocol*>(node)) rgba->setOpacity(opacity);
}
} // namespace

RoleRotation* RoleRotation::create(engine::Node* root, engine::Layer* target) {
    return engine::create<RoleRotation>([root, target](RoleRotation* rotation) {
        // Root and target have to be set before initRole, which starts its search at m_pRoot.
        rotation->m_pRoot = root;
        rotation->m_pTarget = target;
        rotation->engine::Layer::init();
        return rotation->m_bBuilt = rotation->initRole();
    });
}

RoleRotation::RoleRotation() = default;

bool RoleRotation::initRole() {
    m_pContainer = m_pRoot ? dynamic_cast<engine::Sprite*>(m_pRoot->getChildByTag(0)) : nullptr;
    if (!m_pContainer) return false;
    for (int i = 0; i < kRoleCount; ++i) {
        m_portraits[i] = dynamic_cast<engine::Sprite*>(m_pContainer->getChildByTag(i + 1));
        // One missing portrait fails the whole build, so the loops in ChangTo can use the array
        // without null checks.
        if (!m_portraits[i]) return false;
        m_portraits[i]->initWithFile("1024_768/login/role" + std::to_string(i + 1) + ".png");
        // Taken before any turn moves the portrait: where role i stands in the layout becomes slot
        // i, and later turns send other roles there.
        m_slotPositions[i] = m_portraits[i]->getPosition();
        initNameByIcon(i);
        initDesc(i);
    }
    m_pContainer->reorderChild(m_portraits[0], kFrontZ);

    // The front portrait fills the free height above the placeholder, less a margin.
    if (engine::Node* floor = m_pRoot->getChildByTag(2)) {
        floor->setVisible(false);
        const float windowHeight = engine::Director::sharedDirector()->getWinSize().height;
        // The placeholder's y is taken as its centre, so half its height is added to reach its
        // top. With a window of 768, y 100 and height 40, 648 is free; less the margin that is
        // 628, and a portrait 785 high gets scale 0.8.
        const float free = windowHeight - floor->getPositionY() - floor->getContentSize().height / 2;
        const float height = m_portraits[0]->getTextureRect().size.height;
        // An empty texture would divide by zero; the front scale then keeps its default of 1.
        if (height > 0) m_slotScales[0] = (free - kFrontMargin) / height;
    }
    // With role 0 in front, role i sits in slot i, so the tables apply directly. This runs after
    // the front scale is known.
    for (int i = 0; i < kRoleCount; ++i) {
        m_portraits[i]->setScale(m_slotScales[i]);
        m_portraits[i]->setOpacity(m_slotOpacities[i]);
    }
    return true;
}

void RoleRotation::initNameByIcon(int role) {
    engine::Sprite* title = engine::Sprite::create(
        ResourcePath::resourcePath("login/Profession_" + std::to_string(role + 1) + ".png"));
    // An empty sprite stands in for a missing picture, so m_titles never holds null for frontNodes
    // and the end of a turn still has a node to run on.
    if (!title) title = engine::Sprite::create();
    const engine::Size portrait = m_portraits[role]->getContentSize();
    // Puts the title's centre half its height below the portrait's top, so the top edges meet: a
    // portrait 400 high with a title 60 high gives y 370.
    title->setPosition(
        engine::Point(portrait.width / 2, portrait.height - title->getContentSize().height / 2));
    m_portraits[role]->addChild(title);
    m_titles[role] = title;
}

void RoleRotation::initDesc(int role) {
    engine::Scale9Sprite* box = engine::Scale9Sprite::create(ResourcePath::resourcePath("login/rolebox.png"));
    if (!box) box = engine::Scale9Sprite::create();
    if (engine::Application::getTargetPlatform() == engine::kTargetAndroid) {
        m_portraits[role]->addChild(box);
        // The anchor has to count for the position, so that the box's lower left corner sits at x
        // 15.
        box->ignoreAnchorPointForPosition(false);
        box->setAnchorPoint(engine::Point(0, 0));
        box->setPositionX(15);
        const engine::Size picture = box->getOriginalSize();
        // Enlarged from the picture's original size: 200 by 80 becomes 250 by 100.
        box->setPreferredSize(engine::Size(picture.width + 50, picture.height * 1.25f));
    } else {
        box->setPreferredSize(engine::Size(0, 0));
    }
    m_boxes[role] = box;

    // Read after the resize, because the labels are laid out from the box's final size. A box of
    // 250 by 100 gives them an area of 225 by 85.
    const int w = static_cast<int>(box->getContentSize().width);
    const int h = static_cast<int>(box->getContentSize().height);
    SystemStyle* style = ::style();
    auto makeLabel = [&](const std::string& text, int size, int colour) {
        engine::LabelTTF* label =
            engine::LabelTTF::create(text.c_str(), style->getDefFontName().c_str(), static_cast<float>(size),
                                     engine::Size(w * 0.9f, h * 0.85f), engine::kTextAlignmentCenter,
                                     engine::kVerticalTextAlignmentTop);
        style->setDefaultFont(label, static_cast<float>(size), colour, style->getDefFontName().c_str());
        box->addChild(label);
        return label;
    };
    const std::string key = "roleName_" + std::to_string(role + 1);
    const std::string name = texts()->getLanguageByKey(key.c_str(), nullptr, nullptr);
    m_names[role] = makeLabel(name, style->getFontSize25(), kNameColour);
    const float nameHeight =
        StringUtils::getStringSize(name.c_str(), style->getDefaultFont(), style->getFontSize25()).height;
    m_names[role]->setPosition(engine::Point(static_cast<float>(w / 2), nameHeight));

    const std::string talent = GrowthProperty::create()->getGrowthPropertyDesc(1, role + 1);
    m_talents[role] = makeLabel(talent, style->getFontSize22(), kTalentColour);
    const float talentHeight =
        StringUtils::getStringSize(talent.c_str(), style->getDefaultFont(), style->getFontSize22()).height;
    // The talent sits one and two thirds of its own text height below the name: a height of 24
    // gives 24 + 16 = 40.
    m_talents[role]->setPosition(m_names[role]->getPosition() -
                                 engine::Point(0, talentHeight + talentHeight / 1.5f));
}

std::array<engine::Node*, 4> RoleRotation::frontNodes(int role) const {
    return {m_titles[role], m_boxes[role], m_names[role], m_talents[role]};
}

// Brings role index to the front; an index outside 0 to 4 changes nothing. With index 1, role 1
// goes to slot 0, role 2 to slot 1 and role 0 to slot 4.
void RoleRotation::ChangTo(int index, bool first) {
    if (index < 0 || index >= kRoleCount) return;
    for (int i = 0; i < kRoleCount; ++i) {
        const int slot = slotOf(i, index);
        engine::Sprite* portrait = m_portraits[i];
        // A turn still running would pull the portrait towards its old slot; once stopped, the new
        // actions start from wherever it stands now.
        portrait->stopAllActions();
        portrait->runAction(
            engine::Spawn::create(engine::MoveTo::create(m_moveDuration, m_slotPositions[slot]),
                                  engine::ScaleTo::create(m_moveDuration, m_slotScales[slot]),
                                  engine::FadeTo::create(m_moveDuration, m_slotOpacities[slot]), nullptr));
        m_pContainer->reorderChild(portrait, kFrontZ);
        if (i == index) continue; // the front role's nodes fade in below
        for (engine::Node* node : frontNodes(i)) {
            node->stopAllActions();
            // On the first call the nodes vanish at once instead of being seen fading out.
            if (first)
                setOpacityOf(node, 0);
            else
                node->runAction(engine::FadeTo::create(m_moveDuration, 0));
        }
    }
    for (engine::Node* node : frontNodes(index)) {
        node->stopAllActions();
        // The end of the turn hangs on the title alone, so finish runs once and not four times. A
        // new turn stops the actions of every title, so a turn that is cut short never calls
        // finish; the one that replaces it does.
        if (node == m_titles[index])
            node->runAction(engine::Sequence::create(
                engine::FadeTo::create(m_moveDuration, 255),
                engine::CallFuncOAction::create(this, callfuncO_selector(RoleRotation::finish),
                                                engine::Integer::create(index)),
                nullptr));
        else
            node->runAction(engine::FadeTo::create(m_moveDuration, 255));
    }
}

void RoleRotation::finish(engine::Object*) {
    Singleton<MusicController>::instance()->playEffect(kTurnSound);
    // The target is held weakly and may be gone by the time the turn ends.
    if (engine::Layer* target = m_pTarget.get()) target->setTouchEnabled(true);
}
