// The reading screen. It owns the page view, the bars and the panels, and turns what they raise into calls on each
// other. It is built for the first book, and serves every later one.
//
// It raises `EXITING` whenever the user's data should be saved, and `SHOW_BOOKSHELF`.
#pragma once

#include "enum/UIStyle.h"
#include "platform/kit/LayoutGroup.h"
#include "view/book/HintManager.h"
#include "view/book/ToolCursors.h"

namespace tavelo {

class ActionManager;
class AttachmentPanel;
class BlackBoardPopup;
class BottomPanel;
class ExplanationFlows;
class LibraryPanel;
class OptionsPanel;
class PageRenderer;
class PenOptionsPanel;
class SlidingPanel;
class SynchronizePanel;
class TaveloConnection;
class TaveloEvent;
class ToolsPanel;

class TaveloView : public LayoutGroup {
    Q_OBJECT

public:
    TaveloView();

    /// Shows the book that the model has just read, from its covers. The screen is on the stage by then.
    void initNewBook();
    /// Lets go of the book that was shown.
    void destroy();
    /// The shelf's client of the service, which the explanations go through.
    void setConnection(TaveloConnection& connection);

    /// Takes away what that kind of user may not use.
    void setUiStyle(UIStyle style);
    void updateFullscreen();
    void highlightSearch();

private:
    void routeBottomBar();
    void routeTools();
    void routePanels();
    void routePages();

    void toggle(SlidingPanel* panel);
    void hideAllPanels();
    void removeAllTools();
    /// Closes the tools, and has the page view start on the mark that `event` names.
    void startPlacing(const TaveloEvent& event);

    void onGotoPage(const TaveloEvent& event);
    void onCurrentPage(const TaveloEvent& event);
    void onDeleteAnnotation(const TaveloEvent& event);
    void onDoAction(const TaveloEvent& event);
    void onDeleteNote(const TaveloEvent& event);
    void showBlackboard();

    // From back to front: the panels slide out from under the tool column and the bottom bar.
    PageRenderer* _pageRenderer;
    LibraryPanel* _libraryView;
    SynchronizePanel* _synchronizePanel;
    PenOptionsPanel* _penView;
    AttachmentPanel* _attachView;
    OptionsPanel* _configView;
    ToolsPanel* _toolsView;
    BottomPanel* _bottomView;

    ActionManager* _actionManager;
    BlackBoardPopup* _blackboardPopup;
    ExplanationFlows* _explanations;
    HintManager _hintManager{*this};
    ToolCursors _cursors;
    std::optional<UIStyle> _uiStyle;
};

} // namespace tavelo
