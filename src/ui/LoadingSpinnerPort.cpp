#include "ui/LoadingSpinnerPort.h"

#include "ui/LoadingView.h"

bool LoadingSpinnerPort::isShown() {
    return Singleton<LoadingView>::instance()->loadingIsShow();
}

void LoadingSpinnerPort::show() {
    Singleton<LoadingView>::instance()->showLoading();
}

void LoadingSpinnerPort::close() {
    // A wait that holds the spinner keeps it up past the connection's own.
    Singleton<LoadingView>::instance()->closeUnheld();
}
