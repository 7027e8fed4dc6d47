#include "recruit/sealedNewBook.h"

sealedNewBook::sealedNewBook() {
    BaseView::init();
    // The framed panel size until the books join.
    setContentSize(engine::Size(800, 480));
}
