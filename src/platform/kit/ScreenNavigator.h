// Shows one of several screens, each filling it. A screen is made once and keeps its state while another is shown.
#pragma once

#include "platform/display/Tween.h"
#include "platform/kit/FadeTransition.h"
#include "platform/kit/LayoutGroup.h"

namespace tavelo {

class ScreenNavigator : public LayoutGroup {
    Q_OBJECT

public:
    using LayoutGroup::LayoutGroup;

    template <std::derived_from<Control> Screen>
    Screen* addScreen(const QString& id) {
        Screen* screen = make<Screen>();
        screen->setAnchors(Anchors::fill());
        _screens.insert(id, screen);
        return screen;
    }

    void setTransition(FadeTransition transition) { _transition = transition; }

    /// The first screen appears at once. An unknown id changes nothing.
    void showScreen(const QString& id);

private:
    void endTransition();

    QHash<QString, Control*> _screens;
    QString _activeId;
    Control* _leaving = nullptr;
    FadeTransition _transition;
    Tween _fade;
};

} // namespace tavelo
