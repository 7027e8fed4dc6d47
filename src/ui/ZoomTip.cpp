/*
 * Builds a description card from a layout and fills it for goods, a skill, a general, a recharge
 * reward or a sky book. create() runs init() and initView(), which ties the layout's nodes to the
 * members that the fillers write to. The fillers take texts and pictures from their arguments and
 * the shared config objects, then use small show helpers that load a picture and rescale it to its
 * box. Labels and sprites that are null are skipped. The card takes touches itself and leaves its
 * parent when one ends.
 */
#include "ui/ZoomTip.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "config/SkillCfg.h"
#include "core/model/GeneralModel.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TextMetrics.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"

#include <climits>

using namespace engine;

namespace {
constexpr const char* kFace = SystemStyle::kDefFontName;
constexpr DEFCOLOR kNameColour = 32;
constexpr DEFCOLOR kDescriptionColour = 28;
constexpr DEFCOLOR kExtraColour = 1003;
constexpr DEFCOLOR kTypeLineColour = 41;

bool loadSheet(const std::string& sheet) {
    return SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet);
}

void setText(LabelTTF* label, const std::string& text) {
    if (label) label->setString(text.c_str());
}

// Null for an id outside 1 to 4; the caller then leaves the icon as it is.
const char* rechargeFrame(int rewardId) {
    switch (rewardId) {
    case 1:
        return "iconGold.png";
    case 2:
        return "IconJCoin.png";
    case 3:
        return "iconCopper.png";
    case 4:
        return "iconMedals.png";
    default:
        return nullptr;
    }
}
} // namespace

ZoomTip* ZoomTip::create() {
    return engine::create<ZoomTip>(&ZoomTip::init);
}

ZoomTip::~ZoomTip() = default;

bool ZoomTip::init() {
    return Layer::init() && initView();
}

bool ZoomTip::initView() {
    setTouchMode(kTouchesOneByOne);
    setTouchPriority(INT_MIN);
    setTouchEnabled(true);
    const LabelLook extra{15, kExtraColour};
    // The quoted numbers are node names in the layout file, so a change there must be matched
    // here. The four extra lines share one look and stay in order, because setGeneralPath() fills
    // them by index.
    m_pRoot = buildLayout(this, {"ZoomTip",
                                 "skilldes.ccbi",
                                 {
                                     node(m_pIcon, "1"),
                                     label(m_pName, "2", nullptr, {16, kNameColour}),
                                     label(m_pDescription, "3", nullptr, {15, kDescriptionColour}),
                                     label(m_pExtra[0], "4", nullptr, extra),
                                     label(m_pExtra[1], "5", nullptr, extra),
                                     label(m_pExtra[2], "6", nullptr, extra),
                                     label(m_pExtra[3], "7", nullptr, extra),
                                     node(m_pIconBox, "10"),
                                     node(m_pQualityFrame, "12"),
                                     node(m_pFrameBox, "15"),
                                 }});
    return m_pRoot != nullptr;
}

void ZoomTip::scaleIcon() {
    fitWidth(m_pIcon, m_pIconBox);
}

void ZoomTip::scaleQualityFrame() {
    fitWidth(m_pQualityFrame, m_pFrameBox);
}

// Rescaling has to follow the load, since a new picture can change the content width. A picture
// 160 wide in a box 80 wide gets scale 0.5.
void ZoomTip::showIconFile(const std::string& file) {
    if (!m_pIcon) return;
    m_pIcon->initWithFile(file);
    scaleIcon();
}

void ZoomTip::showIconFrame(const std::string& frame) {
    if (!m_pIcon) return;
    m_pIcon->initWithSpriteFrameName(frame);
    scaleIcon();
}

void ZoomTip::showQualityFrame(const std::string& frame) {
    if (!m_pQualityFrame) return;
    m_pQualityFrame->initWithSpriteFrameName(frame);
    scaleQualityFrame();
}

void ZoomTip::setPropInfo(int goodsType) {
    PathManager* paths = Singleton<PathManager>::instance();
    // Leaves before anything is written, so a failed sheet load keeps the card's previous content.
    if (!loadSheet(paths->getIconsFile())) return;
    showIconFile(paths->getGoodsFilePath(goodsType));
    LanguageManager* texts = ::texts();
    setText(m_pName, texts->getPropNameByType(goodsType));
    setText(m_pDescription, texts->getGoodsDesByGoodsType(goodsType));
    // Goods are looked up as award class 2. Without a row the name keeps its colour and the frame
    // its picture; icon and texts are already set.
    if (AwardConfig* award = goods()->getAwardConfigByClassAndType(2, goodsType)) {
        if (m_pName) style()->setColor(m_pName, award->getAwardQualityColor());
        showQualityFrame(award->getAwardBgFrameName());
    }
}

// Fills the card for a skill; the general goes to the text lookup for the description. Colour and
// frame both follow the skill's quality, unlike the goods fillers, which read them from an award
// row.
void ZoomTip::setSkillInfo(int skillId, GeneralModel* general) {
    LanguageManager* texts = ::texts();
    SkillCfg* skills = Singleton<SkillCfg>::instance();
    SystemStyle* style = ::style();
    const std::string description = texts->getSkillDescribeByType1(skillId, general, "");
    const std::string icon = ResourcePath::resourcePath("skill/" + skills->getSkillIcon(skillId, ".jpg"));
    const std::string name = texts->getSkillNameByType(skillId);
    const int quality = skills->getSkillQuality(skillId);

    showIconFile(icon);
    if (m_pName) {
        m_pName->setString(name.c_str());
        style->setColor(m_pName, style->getQualityDefColor(quality));
    }
    setText(m_pDescription, description);

    // Done once per card: the line is a child of the name label, and repeating the block would
    // push the name up again.
    if (m_pName && !m_pTypeLine) {
        m_pTypeLine = LabelTTF::create("", kFace, static_cast<float>(style->getFontSize14()));
        if (m_pTypeLine) {
            style->setDefaultFont(m_pTypeLine, static_cast<float>(style->getFontSize14()), kTypeLineColour,
                                  kFace);
            m_pName->addChild(m_pTypeLine);
            m_pTypeLine->ignoreAnchorPointForPosition(false);
            m_pTypeLine->setAnchorPoint(Point(0, 0));
            // One character's height of the name's face and size: the name moves up by it, the type
            // line sits that far below the name's lower left corner.
            const float h = measureText("测", style->getDefaultFont(),
                                        static_cast<float>(static_cast<int>(m_pName->getFontSize())),
                                        kTextAlignmentCenter, Size(-1, -1))
                                .height;
            const SkillInfoS info = skills->getSkillInfo(skillId);
            // The attack type picks the text: type 2 reads the key "skillType2".
            const std::string key = "skillType" + std::to_string(info.attackType);
            m_pTypeLine->setString(texts->getCCStringByKeyChar(key.c_str(), nullptr, nullptr).c_str());
            m_pName->setPosition(m_pName->getPosition() + Point(0, h));
            // The line is placed in the name's own space, so it moves with the name. With h = 20
            // the name rises by 20 and the line starts at y = -20.
            m_pTypeLine->setPosition(Point(0, -h));
        }
    }
    // The frame picture is named by sprite frame, so its sheet must be loaded first. A failed load
    // skips only the frame.
    if (loadSheet(Singleton<PathManager>::instance()->getIconsFile()))
        showQualityFrame(PathManager::getPropQualityUnselected(quality));
}

void ZoomTip::setGeneralPath(Array* texts, int goodsType) {
    // Gives an empty string for a missing array, an index past its end or an object that is not a
    // String, so a short array clears the remaining labels instead of failing.
    auto text = [texts](unsigned int i) -> std::string {
        if (!texts || i >= texts->count()) return std::string();
        auto* s = dynamic_cast<String*>(texts->objectAtIndex(i));
        return s ? s->getCString() : std::string();
    };
    for (unsigned int i = 0; i < 4; ++i)
        setText(m_pExtra[i], text(i));
    setText(m_pName, text(4));
    GoodsConfig* goods = ::goods();
    // Kept in a counted reference, so the row outlives this call; a later call replaces it, with
    // null when the type is unknown.
    m_pGoodsRow = goods->getPropConfigByType(goodsType);
    if (m_pGoodsRow)
        showIconFile(
            Singleton<PathManager>::instance()->getGeneralLogoFile(m_pGoodsRow->getResultValue(), false));
    if (AwardConfig* award = goods->getAwardConfigByClassAndType(2, goodsType))
        showQualityFrame(award->getAwardBgFrameName());
}

// Picks the icon by reward class, while name and description come straight from the caller. A
// class without a case keeps the old icon but still gets its texts, and its colour and frame if an
// award row exists.
void ZoomTip::setFirstRechargeTip(int rewardClass, int rewardId, const std::string& name,
                                  const std::string& description) {
    PathManager* paths = Singleton<PathManager>::instance();
    switch (rewardClass) {
    case 2:
        showIconFile(paths->getGoodsFilePath(rewardId));
        break;
    case 1:
        showIconFile(paths->getEqueipFilePath(rewardId));
        break;
    case 3:
        // The frame is tested first, so an unknown reward id does not load the sheet at all.
        if (const char* frame = rechargeFrame(rewardId); frame && loadSheet(paths->getComponentSkinFile()))
            showIconFrame(frame);
        break;
    case 4:
        if (loadSheet(paths->getBaoxiangFile())) showIconFrame("honor.png");
        break;
    default:
        break;
    }
    setText(m_pName, name);
    setText(m_pDescription, description);
    if (AwardConfig* award = goods()->getAwardConfigByClassAndType(rewardClass, rewardId)) {
        if (m_pName) style()->setColor(m_pName, award->getAwardQualityColor());
        showQualityFrame(award->getAwardBgFrameName());
    }
}

// Icon, frame, name and colour all come from the award row of class 9 and stay unchanged without
// one. The description is looked up separately and is set either way.
void ZoomTip::setSkyBook(int skyBookId) {
    if (AwardConfig* award = goods()->getAwardConfigByClassAndType(9, skyBookId)) {
        showIconFile(award->getAwardIconPath());
        showQualityFrame(award->getAwardBgFrameName());
        setText(m_pName, award->getAwardName());
        if (m_pName) style()->setColor(m_pName, award->getAwardQualityColor());
    }
    setText(m_pDescription, texts()->getSkillDesc(skyBookId));
}

void ZoomTip::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

bool ZoomTip::ccTouchBegan(Touch*, Event*) {
    // Claims the touch wherever it begins, with no box test, so a tap outside the card also closes
    // it.
    return true;
}

// Moving does nothing: dragging neither shifts nor closes the card.
void ZoomTip::ccTouchMoved(Touch*, Event*) {}

void ZoomTip::ccTouchEnded(Touch*, Event*) {
    // Removal can drop the last reference to the card, so no member may be used after this call.
    removeFromParentAndCleanup(true);
}
