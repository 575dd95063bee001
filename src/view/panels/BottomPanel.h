// The bar along the bottom of the reading screen: the way through the pages, the bookmark, the logo, and the buttons of
// the window and the application. `UPDATE_BOOKMARK_STATE`, raised on it, makes its bookmark follow the current page.
#pragma once

#include "platform/kit/LayoutGroup.h"

namespace tavelo {

class BottomPanelPageCounter;
class Button;
class ToggleButton;

class BottomPanel : public LayoutGroup {
    Q_OBJECT

public:
    BottomPanel();

    void setCurrentPage(const QString& pageTitle);
    /// Offers to maximize or to minimize, by the state of the window.
    void updateFullscreen();

private:
    LayoutGroup* addPageButtons();
    LayoutGroup* addApplicationButtons();

    void toggleBookmark();
    void updateBookmarkState();
    void exit();

    BottomPanelPageCounter* _pageCounter;
    ToggleButton* _bookmarkButton;
    Button* _maximizeButton;
    Button* _minimizeButton;
};

} // namespace tavelo
