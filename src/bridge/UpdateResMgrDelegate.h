// UpdateResMgrDelegate: the listener of the resource-package updater; every operation does nothing
// here. Called on the main thread.
#pragma once

#include <string>

class UpdateResMgrDelegate {
public:
    enum ErrorCode { kCreateFile = 0, kNetwork = 1, kNoNewVersion = 2, kUncompress = 3 };

    virtual ~UpdateResMgrDelegate() = default;
    virtual void onUpResError(int code) { (void)code; }
    virtual void onUpResDwnLoadingProgress(int percent) { (void)percent; }
    virtual void onUpResUnCompressingProgress(int current, int total) {
        (void)current;
        (void)total;
    }
    virtual void onUpResSuccess(const std::string& number) { (void)number; }
    virtual void onUpPartResSuccess(const std::string& number) { (void)number; }
    virtual void onUpResExit() {}

    // The logged text of an error code ("" for codes outside 0-3).
    static const char* errorText(int code);
};
