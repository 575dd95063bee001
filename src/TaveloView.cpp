/*
 * Builds the reading screen and ties its parts together through event listeners. The constructor
 * creates the page view, the panels and the bars, lays them out and runs the route methods, which
 * say what each event leads to. From then on most requests arrive as events, often close the open
 * panels and running tools first, and end in a call on the page view or on a panel. Deleting a
 * mark has to reach the lists behind `Global` as well as the page view. The same view serves one
 * book after another, with `initNewBook` and `destroy` around each.
 */
#include "TaveloView.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "platform/display/Stage.h"
#include "popups/book/ActionManager.h"
#include "popups/book/BlackBoardPopup.h"
#include "theme/TaveloTheme.h"
#include "utils/Global.h"
#include "view/ExplanationFlows.h"
#include "view/MarkMaking.h"
#include "view/ReaderSettings.h"
#include "view/book/PageRenderer.h"
#include "view/panels/BottomPanel.h"
#include "view/panels/ToolsPanel.h"
#include "view/panels/library/LibraryPanel.h"
#include "view/panels/options/OptionsPanel.h"
#include "view/panels/other/AttachmentPanel.h"
#include "view/panels/other/SynchronizePanel.h"
#include "view/panels/pen/PenOptionsPanel.h"

namespace tavelo {

// The `add` calls fix what covers what, from back to front. Members are initialised in the order
// in which the header declares them, whatever is written here, so moving a field there also moves
// its panel in the stack.
TaveloView::TaveloView()
    : LayoutGroup({}, Anchors::fill()), _pageRenderer(add<PageRenderer>()), _libraryView(add<LibraryPanel>(0, 4)),
      _synchronizePanel(add<SynchronizePanel>(0, 3)), _penView(add<PenOptionsPanel>(5, 3)),
      _attachView(add<AttachmentPanel>(7, 3)), _configView(add<OptionsPanel>()), _toolsView(add<ToolsPanel>()),
      _bottomView(add<BottomPanel>()), _actionManager(make<ActionManager>()),
      _blackboardPopup(make<BlackBoardPopup>()) {
    _bottomView->setAnchors({.left = 0, .right = 0, .bottom = 0});
    _toolsView->setAnchors({.top = 0, .left = 0, .bottom = nextTo(_bottomView)});
    _pageRenderer->setAnchors({.top = 0, .left = nextTo(_toolsView), .right = 0, .bottom = nextTo(_bottomView)});
    _libraryView->setAnchor(&Anchors::bottom, nextTo(_bottomView));
    _configView->setAnchors({.right = 0, .bottom = nextTo(_bottomView, _configView->targetBottom())});

    make<ReaderSettings>(*this, *_configView, *_pageRenderer);
    routeBottomBar();
    routeTools();
    routePanels();
    routePages();
    // `_explanations` has no value before this line, while `setConnection` and `destroy` use it
    // without a check. Nothing that runs earlier in the constructor may call them.
    _explanations = make<ExplanationFlows>(*this, *_synchronizePanel, *_pageRenderer, *_libraryView, *_bottomView);
    // There is no stage yet while the view is being built, so the cursors wait for the event.
    addEventListener(Event::ADDED_TO_STAGE, this, [this] { _cursors.listenOn(*stage()); });
}

void TaveloView::initNewBook() {
    // The pages are scaled to the view while they load.
    stage()->validateNow();
    _pageRenderer->loadInitialPages();
    _libraryView->updateDataProviders();
}

// Only the book goes: the panels, their listeners and the explanation flows stay for the next one.
void TaveloView::destroy() {
    _explanations->leaveBook();
    _pageRenderer->destroy();
}

void TaveloView::setConnection(TaveloConnection& connection) {
    _explanations->setConnection(connection);
}

// `_uiStyle` starts empty, and an empty optional differs from every style, so the first call also
// closes the panels. A repeated UI_STUDENT leaves open panels alone, but the style is still handed
// to the three parts below.
void TaveloView::setUiStyle(UIStyle style) {
    // A panel or a tool that the last user left open may not be for this one.
    if (std::exchange(_uiStyle, style) != style) {
        hideAllPanels();
        _pageRenderer->stopPlaceAnnotation();
    }
    _toolsView->setUiStyle(style);
    _libraryView->setUiStyle(style);
    _synchronizePanel->setUiStyle(style);
}

void TaveloView::updateFullscreen() {
    _bottomView->updateFullscreen();
}

void TaveloView::highlightSearch() {
    _pageRenderer->highlightSearch();
}

void TaveloView::routeBottomBar() {
    _bottomView->addEventListener(TaveloEvent::NEXT_PAGE, _pageRenderer, &PageRenderer::nextPage);
    _bottomView->addEventListener(TaveloEvent::PREVIOUS_PAGE, _pageRenderer, &PageRenderer::previousPage);
    _bottomView->addEventListener(TaveloEvent::GOTO_PAGE, this, &TaveloView::onGotoPage);
    _bottomView->addEventListener(TaveloEvent::SHOW_CONFIG, this, [this] { toggle(_configView); });
    _bottomView->addEventListener(TaveloEvent::SHOW_BOOKSHELF, this, [this](const Event& event) {
        // `EXITING` has to go out first, so that the user's data can be saved before anyone reacts
        // to the request for the shelf.
        dispatchEvent(TaveloEvent(TaveloEvent::EXITING));
        dispatchEvent(event);
    });
}

void TaveloView::routeTools() {
    // Registers two listeners for one type: the one that sets the tool mode, then the reaction.
    // `auto` lets the reaction be a lambda or a member function.
    const auto on = [this](EventType type, ToolMode mode, auto reaction) {
        _toolsView->addEventListener(type, this, [this, mode] { _pageRenderer->setToolMode(mode); });
        _toolsView->addEventListener(type, this, reaction);
    };
    on(TaveloEvent::DO_CURSOR, ToolMode::CURSOR, &TaveloView::removeAllTools);
    // Opening a panel does not stop a running drawing or selection, since `toggle` only deals with
    // panels. The entries that start work on the page clear the tools first.
    on(TaveloEvent::SHOW_CONTENTS, ToolMode::CONTENTS, [this] { toggle(_libraryView); });
    on(TaveloEvent::SHOW_PEN, ToolMode::PEN, [this] { toggle(_penView); });
    on(TaveloEvent::SHOW_ATTACH, ToolMode::ATTACH, [this] { toggle(_attachView); });
    on(TaveloEvent::ADD_NOTE_ANNOTATION, ToolMode::ANNOTATION, &TaveloView::startPlacing);
    on(TaveloEvent::START_SELECTION, ToolMode::SELECTION, [this] {
        // This must precede the start: it calls `stopSelectionDrawing`, which would otherwise end
        // the selection that has just begun.
        removeAllTools();
        _pageRenderer->startSelectionDrawing();
    });
    on(TaveloEvent::START_UN_SELECTION, ToolMode::CLEAR_SELECTION, [this] {
        removeAllTools();
        _pageRenderer->startUnSelectionDrawing();
    });
    // These do without the helper: `showBlackboard` sets its mode itself, and the synchronize
    // panel has no `ToolMode`.
    _toolsView->addEventListener(TaveloEvent::SHOW_BLACKBOARD, this, &TaveloView::showBlackboard);
    _toolsView->addEventListener(TaveloEvent::SHOW_SYNCHRONIZE_PANEL, this, [this] { toggle(_synchronizePanel); });
    _toolsView->addEventListener(TaveloEvent::CHANGE_TOOL, this, [this] {
        if (_toolsView->currentTool() != ToolsPanel::PEN_TOOL)
            _pageRenderer->stopDrawing();
    });
}

void TaveloView::routePanels() {
    // The order of the two registrations counts, because `removeAllTools` also calls
    // `stopDrawing`. Run second, it would end the drawing that `start` has begun.
    for (const auto& [type, start] :
         {std::pair(TaveloEvent::START_FREE_DRAWING, &PageRenderer::startFreeDrawing),
          std::pair(TaveloEvent::START_DIRECT_DRAWING, &PageRenderer::startDirectDrawing),
          std::pair(TaveloEvent::START_DELETE_DRAWING, &PageRenderer::startDeleteDrawing)}) {
        _penView->addEventListener(type, this, &TaveloView::removeAllTools);
        _penView->addEventListener(type, _pageRenderer, start);
    }
    // Colour and brush leave the panel open and the drawing mode as it is, unlike the three starts
    // above.
    _penView->addEventListener(TaveloEvent::CHANGE_DRAWING_COLOR, this, [this](const TaveloEvent& event) {
        _pageRenderer->setDrawingColor(event.object<ColorPayload>().color);
    });
    _penView->addEventListener(TaveloEvent::CHANGE_DRAWING_BRUSH, this, [this](const TaveloEvent& event) {
        _pageRenderer->setDrawingBrush(event.object<BrushPayload>().size);
    });

    // One handler does for all kinds, since the event is passed on whole and its type tells the
    // page view what to place.
    for (const EventType type :
         {TaveloEvent::ADD_DOCUMENT_ANNOTATION, TaveloEvent::ADD_LINK_ANNOTATION, TaveloEvent::ADD_YOUTUBE_ANNOTATION,
          TaveloEvent::ADD_PHOTO_ANNOTATION, TaveloEvent::ADD_VIDEO_ANNOTATION, TaveloEvent::ADD_AUDIO_ANNOTATION})
        _attachView->addEventListener(type, this, &TaveloView::startPlacing);

    for (const EventType type :
         {TaveloEvent::SYNCHRONIZE_DOWNLOAD, TaveloEvent::SYNCHRONIZE_UPLOAD, TaveloEvent::SYNCHRONIZE_DEFAULT})
        _synchronizePanel->addEventListener(type, this, &TaveloView::removeAllTools);

    _libraryView->addEventListener(TaveloEvent::GOTO_PAGE, this, &TaveloView::onGotoPage);
    _libraryView->addEventListener(TaveloEvent::DO_ACTION, this, &TaveloView::onDoAction);
    _actionManager->addEventListener(TaveloEvent::DELETE, this, &TaveloView::onDeleteNote);
}

void TaveloView::routePages() {
    _pageRenderer->addEventListener(TaveloEvent::UPDATE_CURRENT_PAGE, this, &TaveloView::onCurrentPage);
    // The bar raises the event again as its own, so its listeners need not know the page view.
    _pageRenderer->addEventListener(TaveloEvent::UPDATE_BOOKMARK_STATE, _bottomView, &BottomPanel::dispatchEvent);
    _pageRenderer->addEventListener(TaveloEvent::DELETE_ANNOTATION, this, &TaveloView::onDeleteAnnotation);
    // Both a tapped icon and a tapped margin mark.
    _pageRenderer->addEventListener(TaveloEvent::DO_ACTION, this, &TaveloView::onDoAction);
    // A mark that has been put down waits for its form.
    make<MarkMaking>(*this, *_pageRenderer);
    _pageRenderer->addEventListener(TaveloEvent::HIDE_HINT, this, [this] { _hintManager.hidePopup(); });
    _pageRenderer->addEventListener(TaveloEvent::SHOW_HINT, this, [this](const TaveloEvent& event) {
        const auto& [item, position] = event.object<HintPayload>();
        _hintManager.showPopup(item, position);
    });
}

// Closing comes first, so that no other panel stays open. `panel` is itself among those told to
// hide, and what `isHided` answers right after that decides whether it is shown.
void TaveloView::toggle(SlidingPanel* panel) {
    hideAllPanels();
    if (panel->isHided())
        panel->show();
}

void TaveloView::hideAllPanels() {
    // The list type is spelled out because the pointers are of different classes and none could be
    // deduced. A new sliding panel has to be entered here, or it stays open when another one
    // opens.
    for (SlidingPanel* panel :
         std::initializer_list<SlidingPanel*>{_libraryView, _synchronizePanel, _penView, _attachView, _configView})
        panel->hide();
}

// The stops are called without asking which tool is active. The tool mode is left as it is; the
// listeners in `routeTools` set it.
void TaveloView::removeAllTools() {
    hideAllPanels();
    _cursors.reset();
    _pageRenderer->stopDrawing();
    _pageRenderer->stopSelectionDrawing();
    _pageRenderer->stopPlaceAnnotation();
}

void TaveloView::startPlacing(const TaveloEvent& event) {
    // Clearing comes first here too, as it calls `stopPlaceAnnotation` and would cancel the
    // placement that the event starts.
    removeAllTools();
    _pageRenderer->dispatchEvent(event);
}

void TaveloView::onGotoPage(const TaveloEvent& event) {
    _pageRenderer->goToPage(event.object<PagePayload>().page);
}

// With one page, 7 of 120 reads "7/120", and 0 or less gives a dash. With two pages the number is
// that of the first: 6 reads "6 - 7", 0 reads "0 - 1", and only a negative number gives a dash.
void TaveloView::onCurrentPage(const TaveloEvent& event) {
    const int page = event.object<PagePayload>().page;
    if (_pageRenderer->pageMode() == PageMode::PAGE_MODE_ONE)
        _bottomView->setCurrentPage(page <= 0 ? "-" : QString("%1/%2").arg(page).arg(Global::MAX_PAGE));
    else
        _bottomView->setCurrentPage(page < 0 ? "-" : QString("%1 - %2").arg(page).arg(page + 1));
}

void TaveloView::onDeleteAnnotation(const TaveloEvent& event) {
    const AnnotationItemPtr& item = event.object<MarkPayload>().item;
    // The book's own marks are not found there, and stay.
    if (Global::removeUserAnnotationFromPage(item->page, item)) {
        _pageRenderer->removeAnnotationItem(item);
        Global::removeNoteItem(item);
    }
}

void TaveloView::onDoAction(const TaveloEvent& event) {
    // The box lies above the popups, and the pointer that would take it away is behind the overlay now.
    _hintManager.hidePopup();
    // The event may come without a mark, and `object` would throw then. The hint is hidden in
    // either case.
    if (event.hasObject())
        _actionManager->takeAction(event.object<MarkPayload>().item);
}

void TaveloView::onDeleteNote(const TaveloEvent& event) {
    const AnnotationItemPtr& item = event.object<MarkPayload>().item;
    // The note's own row: a page may hold several.
    Global::removeNoteItem(item);
    // The result is not asked for here, unlike in `onDeleteAnnotation`: the mark leaves the page
    // view even if the page's list did not hold it.
    Global::removeUserAnnotationFromPage(item->page, item);
    _pageRenderer->removeAnnotationItem(item);
}

void TaveloView::showBlackboard() {
    _pageRenderer->setToolMode(ToolMode::BLACKBOARD);
    // The size is taken at each opening, so the board follows a window that has been resized
    // since.
    _blackboardPopup->setSize(stage()->width(), stage()->height());
    PopUpManager::addPopUp(_blackboardPopup, TaveloTheme::DEFAULT_POPUP_OVERLAY_FACTORY);
}

} // namespace tavelo
