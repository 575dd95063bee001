// Shows modal popups over the root view. A popup stays with its owner; its overlay goes when it does.
#pragma once

#include "platform/kit/LayoutGroup.h"

namespace tavelo {

class PopUpManager {
public:
    using OverlayFactory = std::function<std::unique_ptr<DisplayObject>()>;

    PopUpManager() = delete;

    /// `root` has an anchor layout.
    static void setRoot(LayoutGroup* root);

    /// Shows `popUp` above everything else, centred unless it has anchors of its own, over an overlay that takes every
    /// other touch. Without a factory the overlay is invisible. A popup that is already there joins the stage anew.
    /// It is closed by taking it out of its parent.
    static void addPopUp(Control* popUp, const OverlayFactory& overlayFactory = {});

    /// Shows `screen` above the root's other screens, but never above a popup that is open.
    static void addBelowPopUps(DisplayObject* screen);
};

} // namespace tavelo
