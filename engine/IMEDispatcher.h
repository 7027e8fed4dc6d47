// The keyboard (IME) dispatcher: the clients alive and the one attached, which typed text goes to.
//
// - attach(client): a client not listed, or one that cannot attach, is refused. Attaching the attached
//   client again succeeds with no calls. Otherwise the attached client, if any, must be able to detach;
//   then it is detached (didDetachWithIME) before the new one is attached (didAttachWithIME).
// - detach(client): only the attached client, and only when it can detach; didDetachWithIME follows.
// - Typed text, deletion and the content query go to the attached client; with none they do nothing
//   ("" for the content).
// - Keyboard will/did show/hide go to every listed client, in listing order; a client destroyed or
//   added during the delivery is skipped. The host and game code call them alike.
// The dispatcher holds its clients weakly: a client's destructor unlists it. Main thread only.
#pragma once

#include "engine/IMEDelegate.h"

#include <vector>

namespace engine {

class IMEDispatcher {
public:
    static IMEDispatcher* sharedDispatcher();
    // Forgets every client and the attached one (tests; the clients themselves are left alone).
    static void resetShared();

    bool attachDelegateWithIME(IMEDelegate* delegate);
    bool detachDelegateWithIME(IMEDelegate* delegate);
    IMEDelegate* getAttachedDelegate() const { return m_pAttached; }
    bool isListed(const IMEDelegate* delegate) const;
    unsigned int delegateCount() const { return static_cast<unsigned int>(m_delegates.size()); }

    void dispatchInsertText(const char* text, int length);
    void dispatchDeleteBackward();
    const char* getContentText();

    void dispatchKeyboardWillShow(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidShow(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardWillHide(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidHide(IMEKeyboardNotificationInfo& info);

private:
    friend class IMEDelegate;
    void addDelegate(IMEDelegate* delegate);
    void removeDelegate(IMEDelegate* delegate);
    template <typename Notice> void toEveryClient(Notice notice, IMEKeyboardNotificationInfo& info);

    std::vector<IMEDelegate*> m_delegates;
    IMEDelegate* m_pAttached = nullptr;
};

} // namespace engine
