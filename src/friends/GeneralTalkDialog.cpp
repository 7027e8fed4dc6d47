/*
 * Shows a visited general's name, words and portrait in the middle of the screen until the next
 * touch, wherever it lands. The favour and coins given at creation are only held until then: the
 * touch hides the dialog, writes them to the visit data, announces the change and shows a toast.
 */
#include "friends/GeneralTalkDialog.h"

#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "friends/VisitsController.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"

#include <string>

using namespace engine;

namespace {
constexpr int kTouchAhead = -24;
}

GeneralTalkDialog* GeneralTalkDialog::create(int generalType, int gainFavor, int gainMcoin) {
    return engine::create<GeneralTalkDialog>(&GeneralTalkDialog::initPanel, generalType, gainFavor,
                                             gainMcoin);
}

bool GeneralTalkDialog::initPanel(int generalType, int gainFavor, int gainMcoin) {
    if (!Layer::init()) return false;
    m_favour = gainFavor;
    m_coins = gainMcoin;
    Node* root = buildLayout(this, {"GeneralTalkDialog",
                                    "generalTaskDialog.ccbi",
                                    {label(m_pName, "1", nullptr, {16, 32}),
                                     label(m_pQuote, "2", nullptr, {16, 26}), node(m_pPortrait, "3")},
                                    PanelLayout::Load::Plain,
                                    PanelLayout::Attach::None});
    // Without the layout the dialog is not created; a missing label or portrait only leaves that
    // part out.
    if (!root) return false;
    const Size win = Director::sharedDirector()->getWinSize();
    const Size size = root->getContentSize();
    // Places the layout by its lower left corner: a 400 by 200 layout in a 960 by 640 window goes
    // to (280, 220).
    root->setPosition(Point(win.width / 2 - size.width / 2, win.height / 2 - size.height / 2));
    LanguageManager* texts = ::texts();
    if (m_pName) m_pName->setString(texts->getGeneralNameByType(generalType).c_str());
    if (m_pQuote) m_pQuote->setString(texts->createQuoteByTypeAndId(generalType).c_str());
    if (m_pPortrait) {
        const std::string logo = Singleton<PathManager>::instance()->getGeneralTalkLogo(generalType);
        m_pPortrait->initWithFile(logo.c_str());
    }
    // The layout was loaded with Attach::None, so it is added by hand here.
    addChild(root);
    setContentSize(size);
    PanelTouch::follow(this, kTouchAhead, true);
    setTouchEnabled(true);
    return true;
}

bool GeneralTalkDialog::ccTouchBegan(Touch*, Event*) {
    // Hiding the dialog below may drop the last other reference to it, so this one keeps it alive
    // until the handler returns.
    RefPtr<GeneralTalkDialog> hold(this);
    const int favour = m_favour;
    const int coins = m_coins;
    VisitsController* visits = Singleton<VisitsController>::instance();
    visits->hideGeneralDialog();
    VisitsModel* visit = visits->getVisitsModel();
    const std::string tip =
        panelText("dialogTip", {visit->getNickName(), std::to_string(favour), std::to_string(coins)});
    // Both gains are stored before the event goes out, so that its listeners find the new figures
    // in the visit data.
    visit->setFavorAdd(favour);
    visit->setMcoinAdd(coins);
    GameEventListener::shareGameEventListener()->dispatcherEvent("VISIT_UPDATA_PLAYER_INFO", nullptr);
    toastText(tip);
    return true;
}
