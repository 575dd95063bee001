// The one event class of the application, and every type of event that its parts raise.
#pragma once

#include "platform/display/Event.h"

#include <any>

namespace tavelo {

// The type says what happened, and the payload, if there is one, holds the details. Which struct
// belongs to which type is only a convention between sender and listener: the compiler does not
// check it, and a mismatch shows up when `object` is called.
class TaveloEvent : public Event {
public:
    // The text does not always follow the constant's name: `STOP_CURRENT_TOOL` is "stopTool" and
    // `OPEN_NOTE_POPUP` is "openNoteWindow". Refer to the constants instead of spelling out the
    // text, and give a new type a text that no other has.
    static constexpr EventType UPDATE_MODEL = "updateModel";
    static constexpr EventType UPDATE_VIEW = "updateView";
    static constexpr EventType UPDATE_LEFT_PAGE = "updateLeftPage";
    static constexpr EventType UPDATE_RIGHT_PAGE = "updateRightPage";
    static constexpr EventType CLOSE = "close";
    // The payload depends on the sender: a note popup sends a `NoteDeletePayload`, while
    // `TaveloView` reads a `MarkPayload` from the action manager. A listener must know whom it
    // listens to.
    static constexpr EventType DELETE = "delete";
    // Shared by several forms, with a `FilePayload`, an `UploadPayload` or a `RatingPayload`
    // according to the form.
    static constexpr EventType SAVE = "save";
    static constexpr EventType ERROR = "error";
    static constexpr EventType DOWNLOAD = "download";
    static constexpr EventType CANCEL = "cancel";
    static constexpr EventType BACK = "back";
    static constexpr EventType NEXT_PAGE = "nextPage";
    static constexpr EventType PREVIOUS_PAGE = "previousPage";
    static constexpr EventType DO_CURSOR = "doCursor";
    // The one panel request from the tool column that leaves the tool mode unchanged.
    static constexpr EventType SHOW_SYNCHRONIZE_PANEL = "showSynchronizePanel";
    static constexpr EventType SHOW_CONTENTS = "showContents";
    static constexpr EventType SHOW_PEN = "showPen";
    static constexpr EventType SHOW_ATTACH = "showAttach";
    static constexpr EventType SHOW_MATERIALS = "showMaterials";
    // The bottom bar raises it, and `TaveloView` passes it on after an `EXITING` of its own.
    static constexpr EventType SHOW_BOOKSHELF = "showBookshelf";
    static constexpr EventType SHOW_BLACKBOARD = "showBlackboard";
    static constexpr EventType SHOW_CONFIG = "showConfig";
    // Comes from the bottom bar and from the library panel, and both are answered by the same
    // handler, so both must send a `PagePayload`.
    static constexpr EventType GOTO_PAGE = "gotoPage";
    static constexpr EventType SYNCHRONIZE_DOWNLOAD = "synchronizeDownload";
    static constexpr EventType SYNCHRONIZE_UPLOAD = "synchronizeUpload";
    static constexpr EventType SYNCHRONIZE_DEFAULT = "synchronizeDefault";
    // When two pages are open it carries the first one's number only; the listener adds one for
    // the other.
    static constexpr EventType UPDATE_CURRENT_PAGE = "updateCurrentPage";
    static constexpr EventType UPDATE_MEDIA_PROGRESS = "updateMediaProgress";
    static constexpr EventType UPDATE_MEDIA_VOLUME = "updateMediaVolume";
    static constexpr EventType UPDATE_BOOKMARK_STATE = "updateBookmarkState";
    static constexpr EventType UPDATE_MEDIA_FILTERS = "updateMediaFilters";
    // Does not say which tool is meant: the listener in `TaveloView` asks the tool column for its
    // current one.
    static constexpr EventType CHANGE_TOOL = "changeTool";
    // A listener should ask `hasObject` first, as `TaveloView` does, before it reads the
    // `MarkPayload`.
    static constexpr EventType DO_ACTION = "doAction";
    static constexpr EventType SHOW_HINT = "showHint";
    static constexpr EventType HIDE_HINT = "hideHint";
    static constexpr EventType FULLSCREEN_MODE_CHANGED = "fullscreenModeChanged";
    static constexpr EventType START_SELECTION = "startSelection";
    static constexpr EventType START_UN_SELECTION = "startUnSelection";
    // A request and not a report: the mark is still there when this is raised, and `TaveloView`
    // removes it only if it finds it among the user's own.
    static constexpr EventType DELETE_ANNOTATION = "deleteAnnotation";
    static constexpr EventType CHOOSE_TOOL = "chooseTool";
    static constexpr EventType UN_CHOOSE_TOOL = "unChooseTool";
    static constexpr EventType CHANGE_BOOK = "changeBook";
    static constexpr EventType CLOSE_BOOK = "closeBook";
    static constexpr EventType BOOK_DAMAGED = "bookDamaged";
    static constexpr EventType STOP_CURRENT_TOOL = "stopTool";
    // Each of the three start types is heard twice in `TaveloView`: once to end the tool in use,
    // once to start the new drawing.
    static constexpr EventType START_FREE_DRAWING = "startFreeDrawing";
    static constexpr EventType START_DIRECT_DRAWING = "startDirectDrawing";
    static constexpr EventType START_DELETE_DRAWING = "startDeleteDrawing";
    // The payload's colour is written without an alpha part, so pure red is 0xFF0000.
    static constexpr EventType CHANGE_DRAWING_COLOR = "changeDrawingColor";
    static constexpr EventType CHANGE_DRAWING_BRUSH = "changeDrawingBrush";
    static constexpr EventType CHANGE_CURSOR_DRAWING = "changeCursorDrawing";
    static constexpr EventType CHANGE_CURSOR_DEFAULT = "changeCursorDefault";
    static constexpr EventType CHANGE_CURSOR_PREVIOUS = "changeCursorPrevious";
    static constexpr EventType CHANGE_CURSOR_HAND = "changeCursorHand";
    static constexpr EventType UPDATE_DRAWING_LINES = "updateDrawingLines";
    static constexpr EventType ADD_DRAWING_LINE = "addDrawingLine";
    static constexpr EventType CLEAR_DRAWING_LINES = "clearDrawingLines";
    static constexpr EventType REMOVE_DRAWING_LINES = "removeDrawingLines";
    static constexpr EventType SEARCH = "search";
    static constexpr EventType BEGIN_DRAWING = "beginDrawing";
    static constexpr EventType STOP_DRAWING = "stopDrawing";
    static constexpr EventType BEGIN_SELECTION = "beginSelection";
    // The `SelectionPayload` belongs to a selection that was finished, so `hasObject` should be
    // asked before the text is read.
    static constexpr EventType STOP_SELECTION = "stopSelection";
    // The tool column raises this one, while the attachment panel raises the other kinds that
    // `TaveloView` hands to `startPlacing`.
    static constexpr EventType ADD_NOTE_ANNOTATION = "addNoteAnnotation";
    static constexpr EventType ADD_LINK_ANNOTATION = "addLinkAnnotation";
    static constexpr EventType ADD_YOUTUBE_ANNOTATION = "addYoutubeAnnotation";
    static constexpr EventType ADD_PHOTO_ANNOTATION = "addPhotoAnnotation";
    static constexpr EventType ADD_VIDEO_ANNOTATION = "addVideoAnnotation";
    static constexpr EventType ADD_AUDIO_ANNOTATION = "addAudioAnnotation";
    static constexpr EventType ADD_DOCUMENT_ANNOTATION = "addDocumentAnnotation";
    static constexpr EventType ADD_NOTE_ANNOTATION_DIRECTLY = "addNoteAnnotationDirectly";
    // The place is given in fractions of the page image, so it holds at any zoom: 0.25 across an
    // image 800 wide is 200 from its left edge.
    static constexpr EventType ADD_ANNOTATION_COMPLETE = "addAnnotationComplete";
    static constexpr EventType OPEN_NOTE_POPUP = "openNoteWindow";
    static constexpr EventType ADD_SELECTION_TEXT = "addSelectionText";
    static constexpr EventType ADD_SELECTION_NOTE = "addSelectionNote";
    // Listeners should save while the book is still open, as a change of screen may follow at
    // once.
    static constexpr EventType EXITING = "exiting";
    static constexpr EventType UPDATE_RESIZE = "updateResize";
    static constexpr EventType NET_IO_ERROR = "netIoError";
    static constexpr EventType NET_SECURITY_ERROR = "netSecurityError";
    /// A transfer whose files the device could not store.
    static constexpr EventType NET_DISK_ERROR = "netDiskError";
    static constexpr EventType NET_INVALID_LOGIN = "netInvalidLogin";
    static constexpr EventType NET_AUTHENTICATED = "netAuthenticated";
    static constexpr EventType NET_GET_USER_TYPE = "netGetUserType";
    static constexpr EventType NET_GET_USER_PROFILE = "netGetUserProfile";
    static constexpr EventType NET_GET_AVAILABLE_BOOKS = "netGetAvailableBooks";
    static constexpr EventType NET_CONNECTION_AVAILABLE = "netConnectionAvailable";
    static constexpr EventType NET_CONNECTION_NOT_AVAILABLE = "netConnectionNotAvailable";
    static constexpr EventType NET_GET_EXPLANATIONS = "netGetExplanations";
    static constexpr EventType NET_GET_EXPLANATIONS_CONTENT = "netGetExplanationsContent";
    static constexpr EventType NET_GET_EXPLANATIONS_CONTENT_COMPLETE = "netGetExplanationsContentComplete";
    static constexpr EventType NET_GET_EXPLANATIONS_RATE_COMPLETE = "netGetExplanationsRateComplete";
    static constexpr EventType NET_GET_EXPLANATIONS_INFO_BANNER = "netGetExplanationsInfoBanner";
    static constexpr EventType NET_UPLOAD_EXPLANATIONS = "netUploadExplanations";
    // The payload is optional and its absence has a meaning of its own, a full reload, so test
    // `hasObject` first.
    static constexpr EventType NET_RELOAD_EXPLANATIONS = "netReloadExplanations";
    static constexpr EventType NET_REMOVE_EXPLANATIONS = "netRemoveExplanations";
    static constexpr EventType NET_UPDATE_BOOKSHELF_PAGE_COUNT = "updateBookshelfPageCount";
    static constexpr EventType NET_DOWNLOAD_BOOK = "netDownloadBook";
    static constexpr EventType NET_SHOW_INFO = "netShowInfoBook";
    static constexpr EventType NET_DELETE_BOOK = "netDeleteBook";
    static constexpr EventType NET_UPDATE_BOOK = "netUpdateBook";
    static constexpr EventType NET_BOOK_COMPLETE = "netBookComplete";
    static constexpr EventType NET_BOOK_UPDATE_COMPLETE = "netBookUpdateComplete";
    static constexpr EventType NET_COVER_DOWNLOADED = "netCoverDownloaded";
    /// A cover that did not come, which is no failure of the connection: the book is whole without it.
    static constexpr EventType NET_COVER_FAILED = "netCoverFailed";
    // Despite the field's name, `percent` is a share: half of the files is 0.5 and not 50.
    static constexpr EventType NET_BOOK_PROGRESS = "netBookProgress";
    static constexpr EventType NET_BOOK_DELETED = "netBookDeleted";
    static constexpr EventType NET_BOOK_USER_TYPE_UPDATE = "netBookUserTypeUpdate";
    // Its payload is the `Credentials` record itself, so a listener asks `object` for that type
    // and not for a struct of Payloads.h.
    static constexpr EventType NET_LOGIN = "netLogin";
    static constexpr EventType NET_LOGOUT = "netLogout";
    static constexpr EventType NET_HELP = "netHelp";
    static constexpr EventType NET_HOME = "netHome";
    static constexpr EventType NET_DELETE = "netDelete";
    static constexpr EventType CONFIG_TABLET0 = "configTablet0";
    static constexpr EventType CONFIG_TABLET1 = "configTablet1";
    static constexpr EventType CONFIG_EXPLANATIONS0 = "configExplanations0";
    static constexpr EventType CONFIG_EXPLANATIONS1 = "configExplanations1";
    static constexpr EventType CONFIG_INTERFACE = "configInterface";
    static constexpr EventType CONFIG_INTERFACE_ORANGE = "configInterfaceOrange";
    static constexpr EventType CONFIG_INTERFACE_GREEN = "configInterfaceGreen";
    static constexpr EventType CONFIG_BACKGROUND = "configBackground";
    static constexpr EventType CONFIG_BACKGROUND_WHITE = "configBackgroundWhite";
    static constexpr EventType CONFIG_BACKGROUND_GREY = "configBackgroundGrey";
    static constexpr EventType CONFIG_LANGUAGE = "configLanguage";
    static constexpr EventType CONFIG_ABOUT = "configAbout";
    static constexpr EventType CONFIG_LANGUAGE_OK = "configLanguageOk";

    // A second argument of type `Bubbles` matches this constructor exactly, so it is never wrapped
    // into a `std::any` and mistaken for a payload.
    explicit TaveloEvent(EventType type, Bubbles bubbles = Bubbles::No) : Event(type, bubbles) {}

    /// `object` is one of the structs of Payloads.h.
    TaveloEvent(EventType type, std::any object, Bubbles bubbles = Bubbles::No)
        : Event(type, bubbles), _object(std::move(object)) {}

    /// How a listener for a `TaveloEvent` hears a plain event: as one without a payload.
    explicit TaveloEvent(const Event& plain) : Event(plain) {}

    // False for an event built without a payload, and for one made from a plain `Event`.
    bool hasObject() const { return _object.has_value(); }

    /// Asking for another type than the sender gave is a programming error, and throws.
    template <class Payload>
    const Payload& object() const {
        // The type has to match exactly, as nothing is converted: a stored `int` cannot be read as
        // a `double`. The result refers into this event, so copy whatever must outlive it.
        return std::any_cast<const Payload&>(_object);
    }

private:
    // `std::any` takes only copyable types, so a payload cannot hold a `std::unique_ptr`, for
    // example.
    std::any _object;
};

} // namespace tavelo
