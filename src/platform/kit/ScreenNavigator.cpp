#include "platform/kit/ScreenNavigator.h"

namespace tavelo {

void ScreenNavigator::showScreen(const QString& id) {
    Control* screen = _screens.value(id);
    if (!screen || id == _activeId)
        return;
    endTransition();

    _leaving = _screens.value(std::exchange(_activeId, id));
    screen->setTouchable(true);
    addChild(screen);
    if (!_leaving)
        return;
    _leaving->setTouchable(false);
    _fade.start(
        _transition.seconds, _transition.easing, [screen](qreal t) { screen->setOpacity(t); },
        [this] { endTransition(); });
}

void ScreenNavigator::endTransition() {
    _fade.stop();
    if (Control* left = std::exchange(_leaving, nullptr)) {
        _screens.value(_activeId)->setOpacity(1);
        left->removeFromParent();
    }
}

} // namespace tavelo
