#include "engine/IMEDispatcher.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
// Never destroyed: clients that outlive everything else at exit still unlist themselves safely.
IMEDispatcher* g_dispatcher = nullptr;
} // namespace

IMEDelegate::IMEDelegate() {
    IMEDispatcher::sharedDispatcher()->addDelegate(this);
}

IMEDelegate::~IMEDelegate() {
    IMEDispatcher::sharedDispatcher()->removeDelegate(this);
}

bool IMEDelegate::attachWithIME() {
    return IMEDispatcher::sharedDispatcher()->attachDelegateWithIME(this);
}

bool IMEDelegate::detachWithIME() {
    return IMEDispatcher::sharedDispatcher()->detachDelegateWithIME(this);
}

IMEDispatcher* IMEDispatcher::sharedDispatcher() {
    if (!g_dispatcher) g_dispatcher = new IMEDispatcher();
    return g_dispatcher;
}

void IMEDispatcher::resetShared() {
    IMEDispatcher* d = sharedDispatcher();
    d->m_delegates.clear();
    d->m_pAttached = nullptr;
}

void IMEDispatcher::addDelegate(IMEDelegate* delegate) {
    if (!isListed(delegate)) m_delegates.push_back(delegate);
}

void IMEDispatcher::removeDelegate(IMEDelegate* delegate) {
    if (m_pAttached == delegate) m_pAttached = nullptr;
    std::erase(m_delegates, delegate);
}

bool IMEDispatcher::isListed(const IMEDelegate* delegate) const {
    return delegate && std::find(m_delegates.begin(), m_delegates.end(), delegate) != m_delegates.end();
}

bool IMEDispatcher::attachDelegateWithIME(IMEDelegate* delegate) {
    if (!isListed(delegate)) return false;
    if (delegate == m_pAttached) return true;
    if (m_pAttached && !m_pAttached->canDetachWithIME()) return false;
    if (!delegate->canAttachWithIME()) return false;
    IMEDelegate* old = m_pAttached;
    m_pAttached = delegate;
    if (old) old->didDetachWithIME();
    // The old client's notice may have destroyed the new one.
    if (m_pAttached == delegate) delegate->didAttachWithIME();
    return m_pAttached == delegate;
}

bool IMEDispatcher::detachDelegateWithIME(IMEDelegate* delegate) {
    if (!delegate || delegate != m_pAttached) return false;
    if (!delegate->canDetachWithIME()) return false;
    m_pAttached = nullptr;
    delegate->didDetachWithIME();
    return true;
}

void IMEDispatcher::dispatchInsertText(const char* text, int length) {
    if (!m_pAttached || !text || length <= 0) return;
    int actual = static_cast<int>(strnlen(text, static_cast<std::size_t>(length)));
    if (actual > 0) m_pAttached->insertText(text, actual);
}

void IMEDispatcher::dispatchDeleteBackward() {
    if (m_pAttached) m_pAttached->deleteBackward();
}

const char* IMEDispatcher::getContentText() {
    if (!m_pAttached) return "";
    const char* text = m_pAttached->getContentText();
    return text ? text : "";
}

template <typename Notice>
void IMEDispatcher::toEveryClient(Notice notice, IMEKeyboardNotificationInfo& info) {
    const std::vector<IMEDelegate*> listed = m_delegates;
    for (IMEDelegate* d : listed)
        if (isListed(d)) (d->*notice)(info);
}

void IMEDispatcher::dispatchKeyboardWillShow(IMEKeyboardNotificationInfo& info) {
    toEveryClient(&IMEDelegate::keyboardWillShow, info);
}
void IMEDispatcher::dispatchKeyboardDidShow(IMEKeyboardNotificationInfo& info) {
    toEveryClient(&IMEDelegate::keyboardDidShow, info);
}
void IMEDispatcher::dispatchKeyboardWillHide(IMEKeyboardNotificationInfo& info) {
    toEveryClient(&IMEDelegate::keyboardWillHide, info);
}
void IMEDispatcher::dispatchKeyboardDidHide(IMEKeyboardNotificationInfo& info) {
    toEveryClient(&IMEDelegate::keyboardDidHide, info);
}

} // namespace engine
