// A keyboard (IME) client: what the keyboard dispatcher (engine/IMEDispatcher.h) talks to.
//
// A client is listed with the dispatcher from construction to destruction, so keyboard notices reach
// every client alive; destroying the attached client detaches it without calls. attachWithIME asks the
// dispatcher to make this the one client that typed text goes to (can/did attach and detach below
// decide and report); insertText, deleteBackward and getContentText serve the attached client.
// Main thread only.
#pragma once

#include "engine/Geometry.h"

namespace engine {

struct IMEKeyboardNotificationInfo {
    Rect begin;
    Rect end;
    float duration = 0;
};

class IMEDelegate {
public:
    virtual ~IMEDelegate();
    IMEDelegate(const IMEDelegate&) = delete;
    IMEDelegate& operator=(const IMEDelegate&) = delete;

    // Whether this client is attached afterwards (the dispatcher's rules).
    virtual bool attachWithIME();
    // Whether this client was attached and let go.
    virtual bool detachWithIME();

    virtual bool canAttachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return false; }
    virtual void didDetachWithIME() {}
    // length bytes of text (a shorter text ends at its end).
    virtual void insertText(const char* text, int length) {}
    virtual void deleteBackward() {}
    virtual const char* getContentText() { return ""; }

    virtual void keyboardWillShow(IMEKeyboardNotificationInfo& info) {}
    virtual void keyboardDidShow(IMEKeyboardNotificationInfo& info) {}
    virtual void keyboardWillHide(IMEKeyboardNotificationInfo& info) {}
    virtual void keyboardDidHide(IMEKeyboardNotificationInfo& info) {}

protected:
    IMEDelegate();
};

} // namespace engine
