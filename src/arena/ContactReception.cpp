/*
 * Builds a two-field message form and sends what was typed. callFuncSend() checks both fields and
 * passes the request a dictionary that serves twice: as its parameters and as the record of what
 * was sent. getcallFuncSend() gets that dictionary back with the reply and compares it with the
 * fields to decide which to empty.
 */
#include "arena/ContactReception.h"

#include "arena/ArenaViewIds.h"
#include "arena/RankingPanel.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"
#include "ui/xTextField.h"
#include "widgets/XButton.h"

ContactReception* ContactReception::create() {
    return engine::create<ContactReception>(&ContactReception::initView);
}

// Only a failed base or layout makes this fail. The button and the fields may be missing from a
// form that was built, so their getters can return null.
bool ContactReception::initView() {
    if (!BaseView::init()) return false;
    engine::Node* root =
        build({"ContactReception",
               "ContactReception.ccbi",
               {label(m_pSubjectCaption, "1", "EnterProblem", {18, 26}),
                label(m_pDescriptionCaption, "2", "DetailedDescription", {18, 26}), node(m_pSendPlace, "5"),
                node(m_pSubjectPlace, "6"), node(m_pDescriptionPlace, "7")}});
    if (!root) return false;
    // The variable's name already hides the function in its own initializer, so the colons are
    // needed.
    SystemStyle* style = ::style();
    m_pSend = XButton::create(text("mailfasong"), this, callfunc_selector(ContactReception::callFuncSend), 0,
                              50, 49, 1, 0);
    if (m_pSend) {
        if (m_pSendPlace) m_pSend->setPosition(m_pSendPlace->getPosition());
        addChild(m_pSend);
    }
    // Makes a field with the size and position of its layout node. It is added to root, the parent
    // those positions belong to. Without the node, or if creation fails, the result is null.
    auto field = [&](engine::Node* place, int chars, bool wraps) -> xTextField* {
        if (!place) return nullptr;
        xTextField* f =
            xTextField::create("", place->getContentSize(), engine::kTextAlignmentLeft,
                               SystemStyle::kDefFontName, static_cast<float>(style->getFontSize16()), true);
        if (!f) return nullptr;
        f->setInputType(kInputTypeText);
        f->setMaxChar(chars);
        if (wraps) f->setInputMode(kInputModeMultiLine);
        f->setTextColor(style->getColorValue(28));
        f->setPosition(place->getPosition());
        root->addChild(f);
        return f;
    };
    m_pSubject = field(m_pSubjectPlace, kSubjectChars, false);
    m_pDescription = field(m_pDescriptionPlace, kDescriptionChars, true);
    return true;
}

void ContactReception::callFuncSend() {
    // A missing field counts as empty. Past both checks the two pointers are therefore non-null
    // and can be used directly. Blanks are not trimmed, so a single space passes as text.
    auto empty = [](xTextField* f) {
        const char* typed = f ? f->getContentText() : nullptr;
        return !typed || !*typed;
    };
    if (empty(m_pSubject)) {
        toastText(text("TileIsNULL"), kTipSeconds);
        return;
    }
    if (empty(m_pDescription)) {
        toastText(text("DescIsNULL"), kTipSeconds);
        return;
    }
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(m_pSubject->getContentText()), "sub");
    params->setObject(engine::String::create(m_pDescription->getContentText()), "content");
    // The texts sent travel with the request: the player may type on before the answer.
    request(kSendType, params, callfuncO_selector(ContactReception::getcallFuncSend),
            {.data = params, .refusalFade = kTipSeconds});
}

void ContactReception::getcallFuncSend(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    // An accepted reply can still report failure in its body, so a missing body and a "success" of
    // 0 both end here with the fields untouched.
    if (!body || ReplyNumber::intOf(body, "success") == 0) {
        toastText(text("mailfasongshibaiTip"), kTipSeconds);
        return;
    }
    toastText(text("mailSendScee"), kTipSeconds);
    // What was sent goes; a text typed since stays.
    auto* sent = NetReply::dataAs<engine::Dictionary>(reply);
    auto emptyIfSent = [sent](xTextField* field, const char* key) {
        const char* shown = field ? field->getContentText() : nullptr;
        // Each field is judged separately by exact comparison: if "Hello" was sent and the field
        // now reads "Hello!", it stays, while an unchanged description is still emptied.
        if (sent && shown && sent->valueForKey(key)->getString() == shown) field->cleanContent();
    };
    emptyIfSent(m_pSubject, "sub");
    emptyIfSent(m_pDescription, "content");
}

void ContactReception::callBackFun() {
    // Returning to the menu closes this view, so the reference keeps the object alive until the
    // call is done.
    engine::RefPtr<ContactReception> hold(this);
    RankingPanel::returnToMenu(ViewIds::kContactReception);
}
