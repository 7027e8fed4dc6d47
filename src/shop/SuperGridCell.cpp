/*
 * Draws one goods card, turns it over to show a description and reports a tap on it. initView
 * chooses the layout by kind and records the designed positions; updataCell then stores the index,
 * restores the front face and fills it from a goods row or, for recharge, from a product. The look
 * and back buttons start a turn, and its callback swaps the faces halfway, going by m_showingBack.
 * A touch that ends as a tap calls the stored selector with the index, which is also what the turn
 * uses to find its row again.
 */
#include "shop/SuperGridCell.h"

#include "bridge/ProductManager.h"
#include "bridge/ProductModel.h"
#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "config/SellPropEquipcfg.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/CallFuncNAction.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/OrbitCamera.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "shop/ShopRows.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/ResourcePath.h"
#include "widgets/XCustomButton.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace engine;

namespace {
// The sale types that fillGoods and the turned card tell apart.
constexpr int kEquipment = 1;
constexpr int kGoods = 2;
constexpr int kCopper = 3;
constexpr int kDoubleMarkTag = 22;
constexpr int kLookPriority = -25;
constexpr int kBackPriority = -123;

// The two layouts bind different nodes, so the shared fill and turn code passes null here for
// those the loaded layout lacks.
void show(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
void setText(LabelTTF* label, const std::string& text) {
    if (label) label->setString(text.c_str());
}
// Building a std::string from null is undefined, so null becomes an empty text.
std::string orEmpty(const char* text) {
    return text ? text : "";
}
// The width as drawn, in the parent's units. The scale's sign is dropped because a mirrored node
// has a negative one.
float widthOf(Node* node) {
    return node ? node->getContentSize().width * std::fabs(node->getScaleX()) : 0;
}
} // namespace

SuperGridCell* SuperGridCell::create(Object* target, SEL_CallFuncO selector, int btntag, int kind,
                                     Node* layer) {
    return engine::create<SuperGridCell>(&SuperGridCell::initView, target, selector, btntag, kind, layer);
}

// The listener is removed whatever the kind, though initView adds it for recharge cards alone.
SuperGridCell::~SuperGridCell() {
    GameEventListener::shareGameEventListener()->removeEventListener(this, kRechargeDoubleEvent);
    stopAllActions();
    removeAllChildrenWithCleanup(true);
}

// Below 10000 the number is written out; from there whole ten thousands are counted and the rest
// is dropped, so 25000 gives 2 with the "howwan" text.
std::string SuperGridCell::copperName(int amount) {
    const std::string text =
        amount < 10000 ? std::to_string(amount) : texts()->getOnespellLanguage(amount / 10000, "howwan");
    return texts()->getOnespellStringByLanguage(text, "coindes");
}

bool SuperGridCell::initView(Object* target, SEL_CallFuncO selector, int btntag, int kind, Node* layer) {
    if (!BaseButton::init()) return false;
    m_pTarget = target;
    m_selector = selector;
    m_pHostLayer = layer;
    m_btntag = btntag;
    m_kind = kind;
    setTouchMode(kTouchesOneByOne);
    setTouchPriorityFrom([] { return global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel); });
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // The sheet is loaded ahead of the two buttons, which name their pictures from it.
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath(kSheet));
    const bool mystery = kind == kMysteryKind;
    std::vector<PanelRow> rows = {
        node(m_pNormalbg, "1"),
        node(m_pNormalbg1, "2"),
        node(m_pRgoldicon, "8"),
        label(m_pRMoney, "9", nullptr, mystery ? LabelLook{16, 1006} : LabelLook{16, 32}),
        label(m_pRgetCorper, "10", nullptr, {15, 28}),
        label(m_ppropName, "11", nullptr, {16, 32}),
        label(m_pdiscribe, "13", nullptr, {16, 41}),
        node(m_pmessnode, "14"),
        node(m_previsnode, "15"),
        label(m_ppropbg, "16", nullptr, {16, 32}),
        node(m_pQualityFrame, "17"),
        node(m_ppropicon, "18"),
        node(m_ppropnode, "21"),
    };
    // Rows for the layout about to be loaded: the mystery card has stock and a second price, the
    // other layout has the coin and recharge nodes.
    if (mystery) {
        rows.push_back(node(m_pMysteryGroup, "23"));
        rows.push_back(label(m_pStockCaption, "23/1", "kuncun", {16, 26}));
        rows.push_back(label(m_pDiscountPrice, "23/2", nullptr, {16, 32}));
        rows.push_back(label(m_pAmount, "23/3", nullptr, {14, 41}));
        rows.push_back(label(m_pStock, "23/5", nullptr, {16, 28}));
        rows.push_back(node(m_pStrikeLine, "24"));
    } else {
        rows.push_back(node(m_pgoldicon, "0"));
        rows.push_back(label(m_pcMoney, "4", nullptr, {15, 32}));
        rows.push_back(node(m_pcgoldSprite, "5"));
        rows.push_back(node(m_pcgoldicon, "6"));
        rows.push_back(label(m_pgoldCount, "7", nullptr, {16, 32}));
    }
    m_pRoot = buildLayout(this, {"SuperGridCell", mystery ? "mysteryCell.ccbi" : "marketcell.ccbi", rows,
                                 PanelLayout::Load::Plain, PanelLayout::Attach::None});
    if (!m_pRoot) return false;
    m_pRoot->setTag(kRootTag);
    // The designed sizes and positions are noted once, before a fill moves anything. Fills compute
    // from these values, so refilling a card many times does not add up the shifts.
    if (m_pQualityFrame) m_qualityFrameSize = m_pQualityFrame->getContentSize();
    if (m_pcgoldSprite) m_coinSpritePos = m_pcgoldSprite->getPosition();
    if (m_pgoldCount) m_goldCountPos = m_pgoldCount->getPosition();
    if (m_pcgoldicon) m_goldIconPos = m_pcgoldicon->getPosition();
    if (m_pStockCaption) m_stockCaptionPos = m_pStockCaption->getPosition();
    if (m_pRMoney) m_oriPricePos = m_pRMoney->getPosition();
    if (m_ppropicon) m_ppropicon->setScale(0.5f);

    m_pLookBtn =
        XCustomButton::create(this, callfuncO_selector(SuperGridCell::gotoLookMess), "button_mess.png",
                              "button_mess.png", "button_mess.png", kSheet, kLookPriority);
    if (m_pLookBtn) {
        if (m_pmessnode) m_pLookBtn->setPosition(m_pmessnode->getPosition());
        m_pRoot->addChild(m_pLookBtn);
    }
    m_pBackBtn = XCustomButton::create(this, callfuncO_selector(SuperGridCell::gobackRight), "shop_reves.png",
                                       "shop_reves.png", "shop_reves.png", kSheet, kBackPriority);
    if (m_pBackBtn) {
        if (m_previsnode) m_pBackBtn->setPosition(m_previsnode->getPosition());
        // The back button lies beneath the root's other children, at order -1.
        m_pRoot->addChild(m_pBackBtn, -1);
        m_pBackBtn->setTouchTag(XCustomButton::kTouchTagOutside);
    }
    // Both buttons start off. updataCell turns the look button on for goods, lottery and mystery
    // cards, while a recharge card keeps both off and so offers no turn.
    for (XCustomButton* button : {m_pLookBtn, m_pBackBtn})
        if (button) {
            button->setEnabled(false);
            button->setVisible(false);
        }
    const float factor = Director::sharedDirector()->getContentScaleFactor();
    const Size size = m_pRoot->getContentSize();
    // The card is larger than its root by the content scale factor, which SuperGrid makes up for
    // in the anchor it sets.
    setContentSize(Size(size.width * factor, size.height * factor));
    addChild(m_pRoot);
    // The double mark can change while the card is on screen, so recharge cards listen for the
    // event and need no refill for it.
    if (kind == kRechargeKind)
        GameEventListener::shareGameEventListener()->addEventListener(
            this, callfuncO_selector(SuperGridCell::updateRechargeDoubleIcon), kRechargeDoubleEvent, nullptr);
    return true;
}

Node* SuperGridCell::getRechargeDoubleMark() const {
    return m_pRoot ? m_pRoot->getChildByTag(kDoubleMarkTag) : nullptr;
}

// Also called directly by fillRecharge, where m_btntag already holds the new index. A layout
// without the mark is left alone.
void SuperGridCell::updateRechargeDoubleIcon(Object*) {
    if (Node* mark = getRechargeDoubleMark()) mark->setVisible(player()->isRechargeDouble(m_btntag));
}

// Visibility and enabling change together, so the button of the hidden face cannot be pressed.
void SuperGridCell::setButtonIsVisible(bool look) {
    if (m_pLookBtn) {
        m_pLookBtn->setEnabled(look);
        m_pLookBtn->setVisible(look);
    }
    if (m_pBackBtn) {
        m_pBackBtn->setEnabled(!look);
        m_pBackBtn->setVisible(!look);
    }
}

SellPropEquipcfg* SuperGridCell::rowOf(int index) const {
    return shopRowOf(m_kind, index);
}

// The kind and area passed in are ignored: those given to initView stay in force, so a card cannot
// change its kind by a refill.
void SuperGridCell::updataCell(int index, int, Node*) {
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("icon.plist"));
    // Stored first, because the double mark, the tap and the turned face all read the index from
    // here.
    m_btntag = index;
    show(m_pNormalbg1, true);
    show(m_pdiscribe, false);
    const bool recharge = m_kind == kRechargeKind;
    if (!recharge) show(m_pgoldicon, false);
    for (Node* n :
         {static_cast<Node*>(m_pcMoney), static_cast<Node*>(m_pcgoldicon), static_cast<Node*>(m_pgoldCount)})
        show(n, recharge);
    // Hidden for each goods row; fillGoods shows it again when the row sells copper.
    if (!recharge) show(m_pcgoldSprite, false);
    for (Node* n :
         {static_cast<Node*>(m_pRgoldicon), static_cast<Node*>(m_pRMoney), static_cast<Node*>(m_ppropName)})
        show(n, !recharge);
    show(m_pRgetCorper, false);
    if (!recharge) {
        // A reused card may have shown copper or its back, both of which hide the icon and frame,
        // so they are brought back before the fill.
        show(m_pQualityFrame, true);
        show(m_ppropicon, true);
        if (m_pLookBtn) {
            m_pLookBtn->setVisible(true);
            m_pLookBtn->setEnabled(true);
        }
    }
    if (m_pBackBtn) {
        m_pBackBtn->setVisible(false);
        m_pBackBtn->setEnabled(false);
    }
    if (recharge) {
        fillRecharge(index);
        return;
    }
    SellPropEquipcfg* row = rowOf(index);
    if (!row) return;
    if (m_kind == kMysteryKind)
        fillMystery(row);
    else
        fillGoods(row, m_kind == kLotteryKind);
}

void SuperGridCell::fillRecharge(int index) {
    updateRechargeDoubleIcon();
    // Products and their pictures count from 1: index 0 takes product 1 and "icongold_1.png".
    ProductModel* product = Singleton<ProductManager>::instance()->getProductModelByIndex(index + 1);
    if (!product) return;
    char money[32];
    std::snprintf(money, sizeof money, "%.2f", static_cast<double>(product->getPrice()));
    setText(m_pcMoney, money);
    std::string gold = std::to_string(product->getGoldNum());
    // 60 gold with 6 as a present reads "60(+6)"; with no present it reads "60".
    if (product->getPresentNum() >= 1) gold += "(+" + std::to_string(product->getPresentNum()) + ")";
    setText(m_pgoldCount, gold);
    // Moves count and icon left by one and a half icon widths: a 20 wide icon gives 30, taken from
    // the recorded positions.
    const float shift = 1.5f * widthOf(m_pcgoldicon);
    if (m_pgoldCount) m_pgoldCount->setPosition(Point(m_goldCountPos.x - shift, m_goldCountPos.y));
    if (m_pcgoldicon) m_pcgoldicon->setPosition(Point(m_goldIconPos.x - shift, m_goldIconPos.y));
    setCoinFrame("icongold_" + std::to_string(index + 1) + ".png");
}

// A file that cannot be loaded ends the step before the fit, since there is no new size to fit.
void SuperGridCell::showPicture(const std::string& file) {
    if (!m_ppropicon || !m_ppropicon->initWithFile(file)) return;
    fitWidth(m_ppropicon, m_ppropnode);
}

void SuperGridCell::setQualityFrame(const std::string& frame) {
    // A re-init takes the frame's size; the card keeps its own.
    reframe(m_pQualityFrame, frame, m_qualityFrameSize);
}

// A frame name not in the cache leaves the present picture, and m_coinFrame keeps naming the frame
// last set.
void SuperGridCell::setCoinFrame(const std::string& frame) {
    if (!m_pcgoldSprite) return;
    if (SpriteFrame* picture = SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame)) {
        m_pcgoldSprite->setDisplayFrame(picture);
        m_coinFrame = frame;
    }
}

// Fills price, name and picture by sale type. The price is set for any type, before the type is
// looked at.
void SuperGridCell::fillGoods(SellPropEquipcfg* row, bool lottery) {
    setText(m_pRMoney, std::to_string(global()->getGoldPrice(static_cast<float>(row->getPrice()))));
    const int type = row->getSaleType();
    const int id = row->getGoodsId();
    if (type == kGoods) {
        setText(m_ppropName, texts()->getPropNameByType(id) + "x" + std::to_string(row->getOnceNum()));
        showPicture(ResourcePath::resourcePath("logo/goods/props_" + std::to_string(id) + ".jpg"));
        if (AwardConfig* award = goods()->getAwardConfigByClassAndType(kGoods, id))
            setQualityFrame(award->getAwardBgFrameName());
        return;
    }
    // On a lottery card just the goods type gets a name and picture; other types end with the
    // price.
    if (lottery) return;
    if (type == kEquipment) {
        setText(m_ppropName, texts()->getEquipNameByType(id));
        showPicture(ResourcePath::resourcePath("logo/equip/equip_" + std::to_string(id) + ".jpg"));
    } else if (type == kCopper) {
        // Copper is drawn with the coin sprite in place of the icon and its frame, 15 below the
        // recorded position.
        show(m_ppropicon, false);
        show(m_pQualityFrame, false);
        if (m_pcgoldSprite) {
            m_pcgoldSprite->setVisible(true);
            m_pcgoldSprite->setPosition(Point(m_coinSpritePos.x, m_coinSpritePos.y - 15));
        }
        // The row at position 1 uses picture 1, any other position picture 3.
        setCoinFrame("iconcopper_" + std::to_string(row->getPosition() == 1 ? 1 : 3) + ".png");
        setText(m_ppropName, copperName(row->getOnceNum()));
    }
}

void SuperGridCell::fillMystery(SellPropEquipcfg* row) {
    setText(m_pRMoney, std::to_string(row->getOriPrice()));
    // Measured after the text is set, as the strike line and the discount price both depend on
    // this width.
    const float full = widthOf(m_pRMoney);
    // The line reaches 5 beyond the text's width: a 45 wide price with a 50 wide line gives scale
    // 1. A line of zero width is skipped, as it would be the divisor.
    if (m_pStrikeLine && m_pStrikeLine->getContentSize().width > 0)
        m_pStrikeLine->setScaleX((full + 5) / m_pStrikeLine->getContentSize().width);
    setText(m_pDiscountPrice, std::to_string(global()->getGoldPrice(static_cast<float>(row->getPrice()))));
    // For an original price at x 100 and 45 wide, the discount price goes to 165.
    if (m_pDiscountPrice) m_pDiscountPrice->setPosition(Point(m_oriPricePos.x + full + 20, m_oriPricePos.y));
    if (AwardConfig* award = goods()->getAwardConfigByClassAndType(row->getSaleType(), row->getGoodsId())) {
        setQualityFrame(award->getAwardBgFrameName());
        if (!award->getAwardIconPath().empty()) showPicture(award->getAwardIconPath());
        setText(m_ppropName, award->getAwardName());
    }
    setText(m_pAmount, texts()->getNumIsWan(row->getOnceNum(), 10000));
    // A maximum below 1 shows the fixed "kuncun1" text; otherwise the number left is shown.
    setText(m_pStock, row->getTimesMax() < 1 ? panelText("kuncun1") : std::to_string(row->getTimesRest()));
    // Placed by the caption's drawn width, so a longer caption in another language pushes the
    // number along.
    if (m_pStock)
        m_pStock->setPosition(Point(m_stockCaptionPos.x + widthOf(m_pStockCaption), m_stockCaptionPos.y));
}

// Turns from 0 to 90 degrees, swaps the faces while the card is edge-on and the change cannot be
// seen, then goes on from 270 to 360, which brings the new face up unmirrored.
void SuperGridCell::runTurn() {
    if (!m_pRoot) return;
    m_pRoot->runAction(
        Sequence::create({OrbitCamera::create(kTurnHalf, 0, 90, 0, 90, 0, 0),
                          CallFuncNAction::create(this, callfuncN_selector(SuperGridCell::onCardTurnBack)),
                          OrbitCamera::create(kTurnHalf, 270, 360, 270, 90, 0, 0)}));
}

void SuperGridCell::gotoLookMess(Object*) {
    // A refill puts the front back without touching this flag, so it may still be true from an
    // earlier turn; clearing it makes the coming turn show the back.
    m_showingBack = false;
    runTurn();
}

void SuperGridCell::gobackRight(Object*) {
    // Once the front has been swapped in the flag is false, and further calls do nothing.
    if (m_showingBack) runTurn();
}

// Runs in the middle of a turn. m_showingBack still describes the face being left, so false means
// the back must now be built; each branch sets the flag for the next turn.
void SuperGridCell::onCardTurnBack(Node*) {
    if (!m_showingBack) {
        for (Node* n : {static_cast<Node*>(m_pcgoldSprite), static_cast<Node*>(m_pRgoldicon),
                        static_cast<Node*>(m_pRMoney), static_cast<Node*>(m_ppropName),
                        static_cast<Node*>(m_pNormalbg), static_cast<Node*>(m_pNormalbg1)})
            show(n, false);
        setButtonIsVisible(false);
        show(m_pdiscribe, true);
        show(m_ppropicon, false);
        show(m_pQualityFrame, false);
        if (m_kind == kGoodsKind || m_kind == kLotteryKind) {
            // The row is looked up afresh from the index, so no row pointer is held between fill
            // and turn. Without a row the label keeps its text.
            if (SellPropEquipcfg* row = rowOf(m_btntag)) {
                const int id = row->getGoodsId();
                switch (row->getSaleType()) {
                case kEquipment:
                    setText(m_pdiscribe, texts()->getEquipNameByType(id));
                    break;
                case kGoods:
                    setText(m_pdiscribe, orEmpty(texts()->getGoodsDesByGoodsType(id)));
                    break;
                case kCopper:
                    setText(m_pdiscribe, copperName(row->getOnceNum()));
                    break;
                default:
                    break;
                }
            }
        } else if (m_kind == kMysteryKind) {
            show(m_pMysteryGroup, false);
            show(m_pStrikeLine, false);
            if (SellPropEquipcfg* row = rowOf(m_btntag)) {
                // May be null; the copper case then shows the amount without a name.
                AwardConfig* award =
                    goods()->getAwardConfigByClassAndType(row->getSaleType(), row->getGoodsId());
                switch (row->getSaleType()) {
                // These two types have one fixed text each, whatever the goods id.
                case 10:
                    setText(m_pdiscribe, panelText("baowuProp"));
                    break;
                case 9:
                    setText(m_pdiscribe, panelText("tianshuProp"));
                    break;
                case kCopper:
                    setText(m_pdiscribe, texts()->getNumIsWanNoX(row->getOnceNum(), 100000) +
                                             (award ? award->getAwardName() : std::string()));
                    break;
                default:
                    setText(m_pdiscribe, orEmpty(texts()->getGoodsDesByGoodsType(row->getGoodsId())));
                    break;
                }
            }
        }
        m_showingBack = true;
        return;
    }
    for (Node* n :
         {static_cast<Node*>(m_pRgoldicon), static_cast<Node*>(m_pRMoney), static_cast<Node*>(m_ppropName)})
        show(n, true);
    setButtonIsVisible(true);
    show(m_pdiscribe, false);
    show(m_ppropicon, true);
    show(m_pNormalbg1, true);
    show(m_pQualityFrame, true);
    // The coin is hidden for all kinds first, then the copper case below swaps it back in for icon
    // and frame.
    show(m_pcgoldSprite, false);
    // Limited to the goods kind because fillGoods draws copper there and not on lottery cards.
    if (m_kind == kGoodsKind) {
        SellPropEquipcfg* row = rowOf(m_btntag);
        if (row && row->getSaleType() == kCopper) {
            show(m_ppropicon, false);
            show(m_pQualityFrame, false);
            show(m_pcgoldSprite, true);
        }
    }
    if (m_kind == kMysteryKind) {
        show(m_pMysteryGroup, true);
        show(m_pStrikeLine, true);
    }
    m_showingBack = false;
}

// Tests the background's rectangle in its parent's coordinates. Visibility plays no part, so the
// card still takes taps while its back is up and this sprite is hidden.
bool SuperGridCell::onBackground(Touch* touch) const {
    if (!m_pNormalbg1 || !m_pNormalbg1->getParent()) return false;
    return m_pNormalbg1->boundingBox().containsPoint(
        m_pNormalbg1->getParent()->convertTouchToNodeSpace(touch));
}

void SuperGridCell::pressTo(float scale) {
    // A press animation still running is stopped first; otherwise two would set the scale at once.
    stopActionByTag(kPressAction);
    Action* action = ScaleTo::create(0.1f, scale);
    action->setTag(kPressAction);
    runAction(action);
}

void SuperGridCell::registerWithTouchDispatcher() {
    BaseButton::registerWithTouchDispatcher();
}

bool SuperGridCell::ccTouchBegan(Touch* touch, Event*) {
    if (!takesTouches()) return false;
    // The touch and its starting point are kept for ccTouchEnded, which tells a tap from a drag by
    // them.
    m_pCurrentTouch = touch;
    m_beganPoint = touch->getLocation();
    if (!onBackground(touch)) return false;
    // Starts the press from the normal scale even if an earlier release animation has not
    // finished.
    setScale(m_normalScale);
    pressTo(m_pressedScale);
    return true;
}

void SuperGridCell::ccTouchMoved(Touch*, Event*) {}

void SuperGridCell::ccTouchEnded(Touch* touch, Event*) {
    // Comes before the tests below, so the card returns to its normal scale even when the touch
    // turns out not to be a tap.
    pressTo(m_normalScale);
    if (touch != m_pCurrentTouch) return;
    // Only sideways travel counts, in whole points with the fraction dropped: 12.9 counts as 12. A
    // longer drag is taken as scrolling the list.
    const int travel = std::abs(static_cast<int>(m_beganPoint.x - touch->getLocation().x));
    if (travel > (m_kind == kRechargeKind ? kRechargeTapSlack : kTapSlack)) return;
    if (!onBackground(touch)) return;
    // Keeps the card alive to the end of the method, should a handler called from here release it.
    RefPtr<SuperGridCell> hold(this);
    dispatchTouchExit(touch);
    Node* host = m_pHostLayer.get();
    if (!host) return;
    Rect area = host->boundingBox();
    // boundingBox is in the parent's space but the touch is converted to the host's own, where its
    // corner is at 0, 0. The test refuses taps on a part of the card lying outside the list's
    // area.
    area.origin = Point(0, 0);
    if (!area.containsPoint(host->convertTouchToNodeSpace(touch))) return;
    Object* target = m_pTarget.get();
    // m_noTouch is 1 on the hidden second card of an odd last column, which SuperGrid sets. The
    // index is sent as a new Integer, and a target that has gone gets no call.
    if (target && m_selector && m_noTouch != 1) (target->*m_selector)(Integer::create(m_btntag));
}

// A cancelled touch restores the scale and reports no tap.
void SuperGridCell::ccTouchCancelled(Touch*, Event*) {
    pressTo(m_normalScale);
}
