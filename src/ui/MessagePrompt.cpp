/*
 * Builds a confirmation prompt whose wording, price and buttons depend on its type. The type,
 * value and text are stored first; initView then reads the layout, binds its nodes, adds the
 * buttons and composes the message, working out the gold cost and whether the player can pay it.
 * Two calls turn a finished prompt into a variant by hiding the standard buttons and adding titled
 * ones: showTipBtnMessage and notResourcesShowInfo. The second also turns touches on, so that a
 * touch outside the frame closes the view. Nodes the layout lacks stay null, and the steps that
 * need them are skipped.
 */
#include "ui/MessagePrompt.h"

#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/StringUtils.h"
#include "core/model/BuildListModel.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/UiViewIds.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr const char* kSheet = "component.plist";
constexpr int kTextColour = 28;
constexpr int kMessageLabelTag = 6;

std::string replaced(const char* key) {
    return texts()->getLanguageByKeyReplaceArray(key, nullptr);
}

// A node missing under a missing parent is not logged again.
template <class T = engine::Node> T* taggedAs(engine::Node* parent, int tag) {
    return parent ? layoutChild<T>(parent, tag, MessagePrompt::kLayoutFile) : nullptr;
}

engine::Node* tagged(engine::Node* parent, int tag) {
    return taggedAs(parent, tag);
}

void hide(engine::Node* node) {
    if (node) node->setVisible(false);
}

void setText(engine::LabelTTF* label, const std::string& value) {
    if (label) label->setString(value.c_str());
}

// Asks about the label itself. initPromptText relies on this when it collects the labels after
// hiding the container they sit in.
bool shown(const engine::LabelTTF* label) {
    return label && label->isVisible();
}

// The width of the label's text as the style sheet's default face renders it.
int measure(const engine::LabelTTF* label) {
    // Measures with the style sheet's default font and size, whatever the label itself is set to,
    // and cuts the width to a whole number. A missing label counts as 0 wide.
    if (!label) return 0;
    SystemStyle* style = ::style();
    return static_cast<int>(StringUtils::getStringSize(label->getString(), style->getDefaultFont(),
                                                       static_cast<int>(style->getLabelDefaultFontSize()))
                                .width);
}

// A missing dictionary gives 0, and so does text that does not start with a number; the
// kNoFreeWorker case reads an id of 0 as no building.
unsigned long parseUnsigned(const engine::Dictionary* d, const char* key) {
    return d ? std::strtoul(d->valueForKey(key)->getCString(), nullptr, 10) : 0;
}
} // namespace

MessagePrompt* MessagePrompt::create(message type, int value, engine::Object* target,
                                     engine::SEL_CallFunc okSelector, engine::SEL_CallFunc cancelSelector,
                                     const std::string& text, engine::SEL_CallFunc shortageSelector) {
    return engine::create<MessagePrompt>([&](MessagePrompt* p) {
        return p->init(type, value, target, okSelector, cancelSelector, text, shortageSelector);
    });
}

MessagePrompt::MessagePrompt() {
    m_pTipTarget = nullptr;
}

MessagePrompt::MessagePrompt(int type, int value, int buildingId)
    : m_nType(type), m_nValue(value), m_nBuildingId(buildingId) {
    // initView reads the type and the value, so both are set in the initialiser list before it
    // runs.
    initView();
}

MessagePrompt::~MessagePrompt() = default;

bool MessagePrompt::init(message type, int value, engine::Object* target, engine::SEL_CallFunc okSelector,
                         engine::SEL_CallFunc cancelSelector, const std::string& text,
                         engine::SEL_CallFunc shortageSelector) {
    m_pOkButton = nullptr;
    m_pCancelButton = nullptr;
    m_pTarget = target;
    m_okSelector = okSelector;
    m_cancelSelector = cancelSelector;
    m_shortageSelector = shortageSelector;
    m_nType = type;
    m_nValue = value;
    m_strText = text;
    m_nBuildingId = 0;
    // The fields above are filled before initView, which picks the buttons and the wording from
    // them. A missing layout does not make init fail: the prompt then exists without content, and
    // m_pRootNode is null.
    if (!BaseView::init()) return false;
    initView();
    return true;
}

// --- building the view -------------------------------------------------------------------------------

void MessagePrompt::initView() {
    setTouchMode(engine::kTouchesOneByOne);
    // Set before addButtons, which passes this priority on to the buttons.
    setTouchPriority(PanelTouch::priority() + kPriorityOffset);
    // The layout's icons are frames of the component sheet.
    Singleton<PathManager>::instance()->getComponentSkinFile();
    // Attach::None leaves the root outside the tree; it is added at the end of this method, once
    // it is filled.
    m_pRootNode = buildLayout(
        this, {.panel = "MessagePrompt", .file = kLayoutFile, .attach = PanelLayout::Attach::None});
    if (!m_pRootNode) {
        engine::log("MessagePrompt: no layout %s", kLayoutFile);
        return;
    }
    // The order matters from here: the buttons are placed at the markers bound here, initLogo
    // moves the OK button, and initPromptText writes into the bound labels.
    bindNodes();
    addButtons();
    setContentSize(m_pRootNode->getContentSize());
    initLogo();
    initPromptText();
    addChild(m_pRootNode.get());
}

void MessagePrompt::bindNodes() {
    engine::Node* root = m_pRootNode.get();
    container = tagged(root, 0);
    if (container) {
        // With the anchor at the lower left corner and in use, setPositionX places the container's
        // left edge, which the centring in initPromptText counts on.
        container->ignoreAnchorPointForPosition(false);
        container->setAnchorPoint(engine::Point(0, 0));
    }
    cancelNode = tagged(root, 5);
    okNode = tagged(root, 4);
    OkUseProp = tagged(root, 7);
    OkPurchase = tagged(root, 8);
    m_pFrameNode = tagged(root, 9);
    NodeGiveOk = tagged(root, 20);
    NodeGiveCancel = tagged(root, 21);

    // Tags are looked up per parent: tag 0 under the root is the container, tag 0 inside the
    // container is useText. Without a container the seven lookups below give null and log nothing
    // more.
    engine::Node* box = container.get();
    useText = taggedAs<engine::LabelTTF>(box, 0);
    goldText = taggedAs<engine::LabelTTF>(box, 1);
    buyText = taggedAs<engine::LabelTTF>(box, 2);
    copperText = taggedAs<engine::LabelTTF>(box, 3);
    SystemStyle* style = ::style();
    for (engine::LabelTTF* label : {useText.get(), goldText.get(), buyText.get(), copperText.get()}) {
        if (!label) continue;
        style->setDefaultFont(label, -1, kTextColour, kFace);
        // Clears any text the layout brought along, so a label that is not filled later stays
        // empty.
        label->setString("");
    }
    GoldSprite = taggedAs<engine::Sprite>(box, 4);
    copperSprite = taggedAs<engine::Sprite>(box, 5);
    JconSprite = taggedAs<engine::Sprite>(box, 6);
}

void MessagePrompt::addButtons() {
    auto place = [this](XCustomButton* button, engine::Node* marker, const char* name) -> XCustomButton* {
        if (!button) {
            engine::log("MessagePrompt: the %s button cannot be built", name);
            return nullptr;
        }
        button->setButtonPriority(getTouchPriority(), false);
        button->ignoreAnchorPointForPosition(false);
        button->setAnchorPoint(engine::Point(0.5f, 0.5f));
        // Without its marker the button is still added, at its default position.
        if (marker) button->setPosition(marker->getPosition());
        m_pRootNode->addChild(button);
        return button;
    };
    // A gold shortage offers nothing to decline, so m_pCancelButton stays null for it and later
    // code has to check for that.
    if (m_nType != kGoldShortage)
        m_pCancelButton = place(XCustomButton::create(this, callfunc_selector(MessagePrompt::toClickCancel),
                                                      "tipconcalbtn.png", "tipconcalbtn.png",
                                                      "tipconcalbtn.png", kSheet, getTouchPriority()),
                                cancelNode.get(), "cancel");
    m_pOkButton =
        place(XCustomButton::create(this, callfunc_selector(MessagePrompt::toClickOk), "tipsurebtn.png",
                                    "tipsurebtnOver.png", "tipsurebtn.png", kSheet, getTouchPriority()),
              okNode.get(), "OK");
}

void MessagePrompt::initLogo() {
    if (m_nType == kGoldShortage) {
        hide(m_pCancelButton.get());
        // The button's anchor is its centre, so half the root's width centres it.
        if (m_pOkButton) m_pOkButton->setPositionX(m_pRootNode->getContentSize().width / 2);
    }
    // Hidden for every type; the gold icon is the one initPromptText places.
    hide(copperSprite.get());
    hide(JconSprite.get());
}

void MessagePrompt::initPromptText() {
    const float rootWidth = m_pRootNode->getContentSize().width;
    PlayerInfo* player = ::player();
    Global* global = ::global();
    std::string coinName = text("coin1");
    const std::string useLabel = text("useLabel");
    // Starts as false, so the gold shortage, which returns early, leaves it so. The other types
    // raise it once the cost is covered or needs no gold.
    m_bGoldEnough = false;
    setText(useText.get(), "");

    auto addGoldIcon = [this] {
        if (!GoldSprite) return;
        // The icon goes to the right end of the text measured so far and then widens the line:
        // after 120 of text, an icon 30 wide stands at 120 and the line becomes 150.
        GoldSprite->setPositionX(static_cast<float>(m_nLineWidth));
        m_nLineWidth = static_cast<int>(m_nLineWidth + GoldSprite->getContentSize().width);
    };

    if (m_nType == kGoldShortage) {
        if (useText) {
            // Limits the text to 80% of the root's width; the height of the box is kept.
            useText->setDimensions(engine::Size(0.8f * rootWidth, useText->getDimensions().height));
            setText(useText.get(), replaced("goldNotEnoughTxt"));
        }
        m_nLineWidth = measure(useText.get());
        addGoldIcon();
        for (engine::Node* node :
             {static_cast<engine::Node*>(goldText.get()), static_cast<engine::Node*>(buyText.get()),
              static_cast<engine::Node*>(copperText.get()), static_cast<engine::Node*>(copperSprite.get()),
              static_cast<engine::Node*>(JconSprite.get())})
            hide(node);
        // Centres text and icon together: a line of 150 in a root 400 wide starts at 125.
        if (container) container->setPositionX((rootWidth - m_nLineWidth) * 0.5f);
        return;
    }

    setText(useText.get(), replaced("useLabel"));
    if (m_nType == kPayCopper) coinName = text("coin3");
    m_nLineWidth = measure(useText.get());
    addGoldIcon();
    std::string part1, part2, part3;

    switch (m_nType) {
    case kJCoinShortage:
        composeShortage(player->getJCoin(), 2, part1, part2, part3);
        break;
    case kCopperShortage:
        composeShortage(player->getCopper(), 3, part1, part2, part3);
        break;
    case kNoFreeWorker: {
        engine::Dictionary* shortest = Singleton<BuildListModel>::instance()->getShortestBuilding();
        m_nBuildingId = static_cast<int>(parseUnsigned(shortest, "id"));
        const unsigned long seconds = parseUnsigned(shortest, "time");
        // Returns before any message is composed, so the message label is left as it was.
        if (m_nBuildingId == 0) {
            // Nothing to finish: OK goes ahead at no cost.
            m_nGoldCost = 0;
            m_bGoldEnough = true;
            return;
        }
        m_nGoldCost = global->getQuickenCostGold(static_cast<float>(seconds), kQuickenBuilding);
        part1 = text("notFreeWorker1");
        part2 = text("notFreeWorker2");
        break;
    }
    case kBuyWorker:
        m_nGoldCost = global->getGoldPrice(
            static_cast<float>(getBuyWorkerCost(static_cast<int16_t>(player->getWorkerTotal()))));
        part1 = text("buyWorkerTxt");
        break;
    case kPayGold:
    case kPayCopper:
        // For these two types the caller names the amount itself. With kPayCopper it is copper,
        // although the field is called m_nGoldCost.
        m_nGoldCost = m_nValue;
        part1 = m_strText;
        break;
    default:
        break;
    }

    setText(goldText.get(), std::to_string(m_nGoldCost));
    // For kPayCopper this compares gold with a copper amount, but the result does not matter to
    // m_bGoldEnough: the branch below sets it as well.
    if (player->getGold() >= m_nGoldCost) {
        if (goldText) style()->setDefaultFont(goldText.get(), -1, kTextColour, kFace);
        m_bGoldEnough = true;
    } else if (m_nType == kPayCopper) {
        // Its copper is checked on OK.
        m_bGoldEnough = true;
    } else if (goldText) {
        goldText->setFontFillColor(engine::Color3B(255, 0, 0));
    }
    setText(buyText.get(), part1);
    setText(copperText.get(), part2);

    std::string line = useLabel + std::to_string(m_nGoldCost) + coinName + part1;
    // Here part2 stays out of the line. It reaches the message through copperText, which is made
    // visible so that the loop further down picks it up. The other types append part2 and part3
    // directly.
    if (m_nType == kNoFreeWorker) {
        if (copperText) copperText->setVisible(true);
    } else {
        line += part2 + part3;
    }
    setText(useText.get(), line);

    engine::LabelTTF* label = getMessageLabel();
    if (label) label->setHorizontalAlignment(engine::kTextAlignmentCenter);
    // The finished message goes into a label directly under the root, so the container with its
    // separate parts is no longer needed on screen.
    hide(container.get());
    if (label)
        style()->setDefaultFont(label, static_cast<float>(style()->getFontSize17()), kTextColour, kFace);

    // Read back from the label, so without useText the message starts empty.
    std::string message = useText ? useText->getString() : "";
    for (engine::LabelTTF* part : {goldText.get(), buyText.get(), copperText.get()})
        if (shown(part)) message += part->getString();
    // A plain message replaces everything composed above with the caller's text, and m_bGoldEnough
    // is raised whatever the player owns.
    if (m_nType == kPlainMessage) {
        message = m_strText;
        if (label) label->setHorizontalAlignment(engine::kTextAlignmentLeft);
        m_bGoldEnough = true;
    }
    setText(label, message);
}

void MessagePrompt::composeShortage(int64_t held, int coinType, std::string& part1, std::string& part2,
                                    std::string& part3) {
    // The text names the exact shortfall, while the price is asked for the rounded one. With a
    // value of 1250 and 1000 held, the message says 250 and the cost is that of 300.
    const int64_t shortfall = static_cast<int64_t>(m_nValue) - held;
    const int64_t rounded = roundUpToHundred(shortfall);
    // Clamped before narrowing, since the 64-bit amount may not fit an int.
    const int price = static_cast<int>(std::clamp<int64_t>(rounded, INT32_MIN, INT32_MAX));
    m_nGoldCost = global()->countGoldBuyResources(price, coinType);
    part1 = text("buyText");
    part2 = std::to_string(shortfall);
    part3 = text(coinType == 2 ? "coin2" : "coin3");
}

int64_t MessagePrompt::roundUpToHundred(int64_t amount) {
    // Towards plus infinity, as ceil(amount / 100.0) * 100 is.
    const int64_t q = amount / 100;
    return (q * 100 < amount ? q + 1 : q) * 100;
}

engine::LabelTTF* MessagePrompt::getMessageLabel() const {
    // This tag 6 is looked up under the root; the container's child with tag 6 is JconSprite.
    // Without a root the result is null and nothing is logged.
    return taggedAs<engine::LabelTTF>(m_pRootNode.get(), kMessageLabelTag);
}

// --- the two variants ----------------------------------------------------------------------------------

void MessagePrompt::showTipBtnMessage(const char* title1, const char* title2, const char* message,
                                      engine::Object* target, engine::SEL_CallFunc selector1,
                                      engine::SEL_CallFunc selector2) {
    m_pTipTarget = target;
    m_tipSelector1 = selector1;
    m_tipSelector2 = selector2;
    // The standard buttons are hidden and also disabled, but stay children of the root.
    for (XCustomButton* button : {m_pOkButton.get(), m_pCancelButton.get()}) {
        if (!button) continue;
        button->setVisible(false);
        button->setEnabled(false);
    }
    if (!m_pRootNode) return;
    const float rootWidth = m_pRootNode->getContentSize().width;
    if (message) {
        if (engine::LabelTTF* label = getMessageLabel()) {
            label->setString(message);
            label->setAnchorPoint(engine::Point(0.5f, 0.5f));
            label->setPositionX(rootWidth / 2);
        }
    }
    auto titled = [this](const char* title, engine::SEL_CallFunc callback, engine::Node* anchor,
                         float side) -> XButton* {
        XButton* button = XButton::create(title, this, callback, 1, 50, 37, 2, 0);
        if (!button) {
            engine::log("MessagePrompt: the titled button %s cannot be built", title);
            return nullptr;
        }
        button->setAnchorPoint(engine::Point(0.5f, 0.5f));
        if (anchor) {
            const engine::Point at = anchor->getPosition();
            // The button's centre is set half its width to the left of the marker and then shifted
            // by side: with the marker at 200, a width of 100 and side -10 it lands at 140.
            button->setPosition(engine::Point(at.x - 0.5f * button->getContentSize().width + side, at.y));
        }
        button->setButtonPriority(getTouchPriority());
        m_pRootNode->addChild(button);
        return button;
    };
    // A null title leaves its button out, so the variant can show one button or two.
    if (title1)
        m_pTipButton1 =
            titled(title1, callfunc_selector(MessagePrompt::tipBtn1Callback), NodeGiveOk.get(), -10);
    if (title2)
        m_pTipButton2 =
            titled(title2, callfunc_selector(MessagePrompt::tipBtn2Callback), NodeGiveCancel.get(), 10);
}

void MessagePrompt::notResourcesShowInfo(int coinType) {
    // Turns on the touches that ccTouchBegan uses to close this variant from outside the frame.
    setTouchEnabled(true);
    for (XCustomButton* button : {m_pOkButton.get(), m_pCancelButton.get()}) {
        if (!button) continue;
        button->setVisible(false);
        button->setEnabled(false);
    }
    const std::string title = texts()->getCCStringByKeyChar("UsePropBtnTile", nullptr, nullptr);
    // Coin types 2 and 3 have a hint of their own; any other type empties the message label.
    const std::string hint = coinType == 3   ? text("buyCopperPromit")
                             : coinType == 2 ? text("buyJconPromit")
                                             : "";
    m_nCoinType = coinType;
    setText(getMessageLabel(), hint);
    XButton* button =
        XButton::create(title, this, callfunc_selector(MessagePrompt::useProp), 1, 50, 37, 2, 0);
    if (!button) {
        engine::log("MessagePrompt: the use-prop button cannot be built");
        return;
    }
    button->setButtonPriority(getTouchPriority());
    m_pTipButton2 = button;
    // The button becomes a child of the marker and is given no position, so it stands relative to
    // the marker's origin. Without the marker it is not added to the tree.
    if (OkPurchase) OkPurchase->addChild(button);
}

// --- touches (the resource-shortage variant only) --------------------------------------------------------

void MessagePrompt::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

bool MessagePrompt::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!m_pFrameNode || !m_pFrameNode->getParent()) return false;
    // The bounding box is in the coordinates of the frame's parent, so the touch is converted
    // through that parent.
    const engine::Point at = m_pFrameNode->getParent()->convertTouchToNodeSpace(touch);
    // A touch inside the frame is not claimed, which leaves it to other handlers.
    if (m_pFrameNode->boundingBox().containsPoint(at)) return false;
    if (!m_pRootNode) return false;
    // Closing the view may release the last other reference, and m_pRootNode is still written
    // afterwards.
    engine::RefPtr<MessagePrompt> hold(this);
    panels()->closeView(shownViewId(ViewIds::kGoodsNotEnough), false, true);
    // With the root cleared, a further touch stops at the check above and does not close a view a
    // second time.
    m_pRootNode = nullptr;
    return true;
}

// Nothing is left to do for a move or an end: the claimed touch has already closed the view when
// it began.
void MessagePrompt::ccTouchMoved(engine::Touch*, engine::Event*) {}

void MessagePrompt::ccTouchEnded(engine::Touch*, engine::Event*) {}
