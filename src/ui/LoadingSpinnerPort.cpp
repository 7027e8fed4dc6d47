#include "ui/LoadingSpinnerPort.h"

#include "ui/LoadingView.h"

bool LoadingSpinnerPort::isShown() {
    return Singleton<LoadingView>::instance()->loadingIsShow();
}

void LoadingSpinnerPort::show() {
    Singleton<LoadingView>::instance()->showLoading();
}

void LoadingSpinnerPort::close() {
    Singleton<LoadingView>::instance()->closeLoading();
}
