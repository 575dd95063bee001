#include "platform/kit/PopUpManager.h"

#include "platform/display/Stage.h"

namespace tavelo {
namespace {

QPointer<LayoutGroup> popUpRoot;

/// Covers the root behind one popup, and stretches the factory's picture over it.
class Overlay : public Control {
    Q_OBJECT

public:
    Overlay(Control* popUp, std::unique_ptr<DisplayObject> picture) : Control({}, Anchors::fill()) {
        if (picture) {
            picture->setParent(this);
            addChild(picture.release());
        }
        popUp->addEventListener(Event::REMOVED_FROM_STAGE, this, &Overlay::dispose);
        connect(popUp, &QObject::destroyed, this, &Overlay::dispose);
    }

protected:
    void layout() override {
        for (DisplayObject* picture : displayChildren())
            picture->arrange(rect());
    }

    bool catchesTouch(QPointF) const override { return true; }
};

} // namespace

void PopUpManager::setRoot(LayoutGroup* root) {
    popUpRoot = root;
}

void PopUpManager::addPopUp(Control* popUp, const OverlayFactory& overlayFactory) {
    Q_ASSERT(popUpRoot && popUpRoot->stage());
    popUp->removeFromParent();
    // Keys must not go on into a field that the overlay covers.
    popUpRoot->stage()->clearTextFocus();

    if (popUp->anchors().isEmpty())
        popUp->setAnchors(Anchors::center());
    popUpRoot->add<Overlay>(popUp, overlayFactory ? overlayFactory() : nullptr);
    popUpRoot->addChild(popUp);
}

void PopUpManager::addBelowPopUps(DisplayObject* screen) {
    const QList<DisplayObject*> children = popUpRoot->displayChildren();
    const auto firstOverlay =
        std::ranges::find_if(children, [](DisplayObject* child) { return qobject_cast<Overlay*>(child); });
    popUpRoot->addChild(screen);
    std::for_each(firstOverlay, children.end(), [](DisplayObject* child) { popUpRoot->addChild(child); });
}

} // namespace tavelo

#include "PopUpManager.moc"
