#include "smithy/StrengEquipAnm.h"

#include "config/AwardConfig.h"
#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "config/base/TableRow.h"
#include "core/Global.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/CallFuncAction.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/MoveBy.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Value.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XItemIcon.h"

using namespace engine;

namespace {
constexpr int kBookColour = 1003;
constexpr int kBookNameColour = 1005;
constexpr int kTitleColour = 1006;
constexpr int kRowLabelTag = 2;
constexpr int kRowLeadTag = 1;
constexpr float kBobRise = 15;
constexpr float kFrameDelay = 0.07f;
constexpr int kFrames = 12;

const char* rowLayoutOf(int kind) {
    return kind == 1 ? "StrengEquipAnmCell.ccbi" : "SealedBookAnmCell.ccbi";
}
} // namespace

StrengEquipAnm* StrengEquipAnm::create(int kind) {
    StrengEquipAnm* popup = engine::create<StrengEquipAnm>(&StrengEquipAnm::initWithKind, kind);
    Layer* guide = Singleton<Global>::instance()->getGuideLayer();
    if (popup && guide) {
        guide->removeChildByTag(kTag, true);
        guide->addChild(popup, 0, kTag);
    }
    return popup;
}

bool StrengEquipAnm::initWithKind(int kind) {
    if (!Layer::init()) return false;
    m_kind = kind;
    setTouchMode(kTouchesOneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    m_pRoot = buildLayout(this, {"StrengEquipAnm",
                                 "StrengEquipAnm.ccbi",
                                 {
                                     node(m_pGlowNode, "1"),
                                     node(m_pBobNode, "3"),
                                     node(m_pTitlePicture, "3/1"),
                                     label(m_pListTitle, "7"),
                                     label(m_pNameLabel, "6"),
                                     node(m_pFrameAnimSprite, "4"),
                                     node(m_pIconSlot, "9"),
                                     node(m_pListBox, "5"),
                                     node(m_pListBackground, "5/1"),
                                     node(m_pListArea, "5/8"),
                                 },
                                 PanelLayout::Load::Plain,
                                 PanelLayout::Attach::None});
    if (m_pRoot) {
        m_pRoot->setAnchorPoint(Point(0.5f, 0.5f));
        m_pRoot->setPosition(Singleton<Global>::instance()->getScreenCenter());
        setContentSize(m_pRoot->getContentSize());
        addChild(m_pRoot);
    }
    if (m_pIconSlot) {
        m_pIcon = XItemIcon::create();
        if (m_pIcon) m_pIconSlot->addChild(m_pIcon);
    }
    if (kind == 2 && m_pTitlePicture) m_pTitlePicture->initWithSpriteFrameName("sealedBookDesc.png");
    if (m_pListBackground) {
        m_backgroundHeight = m_pListBackground->getContentSize().height;
        m_backgroundY = m_pListBackground->getPositionY();
    }
    if (m_pGlowNode)
        m_pGlowNode->runAction(RepeatForever::create(
            Sequence::create(RotateBy::create(30, 360), RotateBy::create(30, 360), nullptr)));
    if (m_pBobNode)
        m_pBobNode->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(1, Point(0, kBobRise)), MoveBy::create(1, Point(0, -kBobRise)),
            CallFuncAction::create(this, callfunc_selector(StrengEquipAnm::AnimationFinsh)), nullptr)));
    SpriteFrameCache* frames = SpriteFrameCache::sharedSpriteFrameCache();
    if (m_pFrameAnimSprite &&
        frames->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getPListFilePath("getGeneralPar.plist"))) {
        Array* list = Array::create();
        for (int i = 1; i <= kFrames; ++i)
            if (SpriteFrame* frame = frames->spriteFrameByName("getGeneral_" + std::to_string(i) + ".png"))
                list->addObject(frame);
        if (list->count() > 0)
            m_pFrameAnimSprite->runAction(
                RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(list, kFrameDelay))));
    }
    return true;
}

void StrengEquipAnm::addFuncFinshed(Object* target, SEL_CallFunc action) {
    m_finish = CallFunc(target, action);
}

void StrengEquipAnm::showSkillDescColor(LabelTTF* label, int quality) {
    if (!label || quality < 1 || quality > 6) return;
    SystemStyle* style = Singleton<SystemStyle>::instance();
    style->setDefaultFont(label, style->getFontSize16(), 1000 + quality, SystemStyle::kDefFontName);
}

void StrengEquipAnm::scaleInIcon() {
    if (!m_pIconSlot) return;
    m_pIconSlot->setScale(0);
    m_pIconSlot->runAction(
        ScaleTo::create(0.2f, Application::getTargetPlatform() == SystemStyle::kIPad ? 1.5f : 1.2f));
}

void StrengEquipAnm::setEquipLogo(int equipType) {
    GoodsConfig* goods = Singleton<GoodsConfig>::instance();
    EquipConfig* config = goods->getEquipCfgByType(static_cast<unsigned>(equipType));
    const int quality = config ? config->getQuality() : 0;
    if (m_pNameLabel) {
        AwardConfig* award = goods->getAwardConfigByClassAndType(1, equipType);
        m_pNameLabel->setString(award ? award->getAwardName().c_str() : "");
        showSkillDescColor(m_pNameLabel, quality);
    }
    if (m_pIcon) {
        m_pIcon->setSelectBoxColor(quality);
        m_pIcon->setPathstr(Singleton<PathManager>::instance()->getEqueipFilePath(equipType));
    }
    scaleInIcon();
}

void StrengEquipAnm::setSealedBookLogo(int bookType) {
    if (m_pNameLabel) {
        m_pNameLabel->setString(
            Singleton<LanguageManager>::instance()->getSealedBookNameByType(bookType).c_str());
        SystemStyle* style = Singleton<SystemStyle>::instance();
        style->setDefaultFont(m_pNameLabel, style->getFontSize16(), kBookNameColour,
                              SystemStyle::kDefFontName);
    }
    if (m_pIcon) {
        m_pIcon->setPathstr(Singleton<PathManager>::instance()->getSealedBookSkillFilePath(bookType).c_str());
        m_pIcon->setSelectBoxColor(5);
    }
    scaleInIcon();
}

void StrengEquipAnm::setLblSkillDesc(Dictionary* skills) {
    m_rows.clear();
    if (skills && skills->count() > 0) {
        TableRow row(skills);
        for (int k = 1; k <= 3; ++k)
            if (const int id = row.integer("Property" + std::to_string(k)); id > 0) m_rows.push_back(id);
    }
    refreshList();
}

void StrengEquipAnm::setBookSkillDesc(Array* ids) {
    m_rows.clear();
    if (ids)
        for (Object* o : *ids)
            if (auto* id = dynamic_cast<Integer*>(o)) m_rows.push_back(id->getValue());
    refreshList();
}

std::string StrengEquipAnm::rowText(int id) const {
    LanguageManager* texts = Singleton<LanguageManager>::instance();
    if (m_kind == 1) return texts->getEquipPropertDes(id);
    if (m_kind == 2) return texts->getSkillNameByType(id);
    return "";
}

int StrengEquipAnm::rowColour(int id) const {
    if (m_kind == 1) return 1000 + Singleton<GoodsConfig>::instance()->getEquipSkillQuality(id);
    if (m_kind == 2) return kBookColour;
    return 0;
}

void StrengEquipAnm::refreshList() {
    for (Node* row : m_rowNodes)
        row->removeFromParentAndCleanup(true);
    m_rowNodes.clear();
    m_skillLines.clear();
    m_rowColours.clear();
    if (m_pListTitle) {
        m_pListTitle->setString(panelText("sealedBookaAttribute").c_str());
        SystemStyle* style = Singleton<SystemStyle>::instance();
        style->setDefaultFont(m_pListTitle, style->getFontSize16(), kTitleColour, SystemStyle::kDefFontName);
    }
    Node* holder = m_pListBox ? m_pListBox : this;
    const float top = m_pListArea ? m_pListArea->getPositionY() + m_pListArea->getContentSize().height : 0;
    const float left = m_pListArea ? m_pListArea->getPositionX() : 0;
    SystemStyle* style = Singleton<SystemStyle>::instance();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        Node* row = Node::create();
        LabelTTF* line = nullptr;
        Node* lead = nullptr;
        if (!buildLayout(
                row, {"StrengEquipAnmRow",
                      rowLayoutOf(m_kind),
                      {label(line, std::to_string(kRowLabelTag)), node(lead, std::to_string(kRowLeadTag))}}))
            continue;
        if (m_nCellHeight == 0) m_nCellHeight = static_cast<int>(row->getContentSize().height);
        const int colour = rowColour(m_rows[i]);
        if (line) {
            line->setString(rowText(m_rows[i]).c_str());
            if (colour > 0)
                style->setDefaultFont(line, style->getFontSize16(), colour, SystemStyle::kDefFontName);
            if (lead) line->setPositionX(lead->getPositionX() + lead->getContentSize().width);
            m_skillLines.push_back(line);
        }
        m_rowColours.push_back(colour);
        row->setPosition(
            Point(left, top - static_cast<float>((i + 1) * static_cast<std::size_t>(m_nCellHeight))));
        holder->addChild(row);
        m_rowNodes.push_back(row);
    }
    if (m_pListBackground) {
        const int extra = m_rows.empty() ? 0 : (static_cast<int>(m_rows.size()) - 1) * m_nCellHeight;
        m_pListBackground->setContentSize(
            Size(m_pListBackground->getContentSize().width, m_backgroundHeight + static_cast<float>(extra)));
        m_pListBackground->setPositionY(m_backgroundY - static_cast<float>(extra / 2));
    }
}

void StrengEquipAnm::AnimationFinsh() {
    m_bobbed = true;
    if (m_finish.isSet() && !m_finish.invoke()) removeFromParentAndCleanup(true);
}

bool StrengEquipAnm::ccTouchBegan(Touch*, Event*) {
    RefPtr<StrengEquipAnm> hold(this);
    if (m_finish.isSet()) {
        // With its caller gone nothing else would take it away.
        if (!m_finish.invoke()) removeFromParentAndCleanup(true);
    } else if (m_bobbed) {
        removeFromParentAndCleanup(true);
    }
    return true;
}
