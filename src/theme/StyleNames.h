// The words by which the views ask for a look, by the class of control that each is for. They are used through
// `TaveloTheme`.
#pragma once

#include "platform/kit/StyleName.h"

namespace tavelo {

struct StyleNames {
    // Layout groups
    static constexpr StyleName BUTTON_PANEL{"Tavelo-button-panel"};
    static constexpr StyleName GREEN_PANEL{"Tavelo-green-button-panel"};
    static constexpr StyleName POPUP_LIGHT_BG{"Tavelo-popup-light-bg"};
    static constexpr StyleName POPUP_DARK_BG{"Tavelo-popup-dark-bg"};
    static constexpr StyleName POPUP_LANGUAGE_BG{"Tavelo-popup-language-bg"};
    static constexpr StyleName POPUP_EXPLANATIONS_MAGENTA_DARK_BG{"Tavelo-popup-explanations-magenta-dark-bg"};
    static constexpr StyleName POPUP_EXPLANATIONS_GREY_BG{"Tavelo-popup-explanations-grey-bg"};
    static constexpr StyleName POPUP_EXPLANATIONS_GREY_DARK_BG{"Tavelo-popup-explanations-grey-dark-bg"};
    static constexpr StyleName MATERIAL_FILTER_BAR_BG{"Tavelo-material-filter-bar-bg"};
    static constexpr StyleName MATERIAL_FILTER_SELECT_BAR_BG{"Tavelo-material-filter-select-bar-bg"};
    static constexpr StyleName MATERIAL_FILTER_ITEM_BAR_BG{"Tavelo-material-filter-item-bar-bg"};
    static constexpr StyleName HINT_BG{"Tavelo-hint-bg"};

    // Buttons
    static constexpr StyleName GRAY_BACKGROUND{"Tavelo-gray-background"};
    static constexpr StyleName GREEN_BUTTON{"Tavelo-green-button"};
    static constexpr StyleName NEXT_PAGE_BUTTON{"Tavelo-next-page-button"};
    static constexpr StyleName PREVIOUS_PAGE_BUTTON{"Tavelo-previous-page-button"};
    static constexpr StyleName CONFIG_BUTTON{"Tavelo-config-button"};
    static constexpr StyleName EXIT_BUTTON{"Tavelo-exit-button"};
    static constexpr StyleName MINIMIZE_BUTTON{"Tavelo-minimize-button"};
    static constexpr StyleName MAXIMIZE_BUTTON{"Tavelo-maximize-button"};
    static constexpr StyleName BOOKSHELF_BUTTON{"Tavelo-bookshelf-button"};
    static constexpr StyleName PORTAL_BUTTON{"Tavelo-portal-button"};
    static constexpr StyleName PAGE_COUNTER_BUTTON{"Tavelo-page-counter-button"};
    static constexpr StyleName GO_BUTTON{"Tavelo-go-button"};
    static constexpr StyleName ISSUES_BUTTON{"Tavelo-issues-button"};
    static constexpr StyleName EXAMS_BUTTON{"Tavelo-exams-button"};
    static constexpr StyleName SELECT_TEXT_BUTTON{"Tavelo-select-text-button"};
    static constexpr StyleName SELECT_TEXT_NOTE_BUTTON{"Tavelo-select-text-note-button"};
    static constexpr StyleName SCROLL_BAR_THUMB{"Tavelo-scroll-bar-thumb"};
    static constexpr StyleName POPUP_BUTTON_CLOSE{"Tavelo-popup-button-close"};
    static constexpr StyleName POPUP_BUTTON_SAVE{"Tavelo-popup-button-save"};
    static constexpr StyleName POPUP_BUTTON_CANCEL{"Tavelo-popup-button-cancel"};
    static constexpr StyleName POPUP_BUTTON_PLAY{"Tavelo-popup-button-play"};
    static constexpr StyleName POPUP_BUTTON_STOP{"Tavelo-popup-button-stop"};
    static constexpr StyleName POPUP_BUTTON_VOLUME{"Tavelo-popup-button-volume"};
    static constexpr StyleName POPUP_TIMER_SKIN{"Tavelo-popup-button-timer"};
    static constexpr StyleName POPUP_VOLUME_BG_SKIN{"Tavelo-popup-button-volume-bg"};
    static constexpr StyleName POPUP_VOLUME_FILL_SKIN{"Tavelo-popup-button-volume-fill"};
    static constexpr StyleName POPUP_BUTTON_MAXIMIZE{"Tavelo-popup-button-maximize"};
    static constexpr StyleName POPUP_BUTTON_REMOVE{"Tavelo-popup-button-remove"};
    static constexpr StyleName POPUP_LANGUAGE_ACCEPT_BUTTON{"Tavelo-popup-language-accept-button"};
    static constexpr StyleName POPUP_EXPLANATIONS_SEARCH_BUTTON{"Tavelo-popup-explanations-search-button"};
    static constexpr StyleName POPUP_EXPLANATIONS_CLOSE_BUTTON{"Tavelo-popup-explanations-close-button"};
    static constexpr StyleName POPUP_EXPLANATIONS_DOWNLOAD_BUTTON{"Tavelo-popup-explanations-download-button"};
    static constexpr StyleName POPUP_EXPLANATIONS_UPLOAD_BUTTON{"Tavelo-popup-explanations-upload-button"};
    static constexpr StyleName POPUP_EXPLANATIONS_OK_BUTTON{"Tavelo-popup-explanations-ok-button"};
    static constexpr StyleName POPUP_EXPLANATIONS_DOTS_BUTTON{"Tavelo-popup-explanations-dots-button"};
    static constexpr StyleName POPUP_EXPLANATIONS_DESCRIPTION_ICON{"Tavelo-popup-explanations-description-icon"};
    static constexpr StyleName POPUP_EXPLANATIONS_DOCUMENT_ICON{"Tavelo-popup-explanations-document-icon"};
    static constexpr StyleName POPUP_EXPLANATIONS_DOTS_ICON{"Tavelo-popup-explanations-dots-icon"};
    static constexpr StyleName POPUP_EXPLANATIONS_LINK_ICON{"Tavelo-popup-explanations-link-icon"};
    static constexpr StyleName POPUP_EXPLANATIONS_PHOTO_ICON{"Tavelo-popup-explanations-photo-icon"};
    static constexpr StyleName POPUP_EXPLANATIONS_MINUS_ICON{"Tavelo-popup-explanations-minus-icon"};
    static constexpr StyleName POPUP_EXPLANATIONS_PLUS_ICON{"Tavelo-popup-explanations-plus-icon"};
    static constexpr StyleName POPUP_EXPLANATIONS_DOWNLOAD_AUTHOR_ICON{
        "Tavelo-popup-explanations-download-author-icon"};
    static constexpr StyleName POPUP_EXPLANATIONS_DOWNLOAD_SCHOOL_ICON{
        "Tavelo-popup-explanations-download-school-icon"};
    static constexpr StyleName POPUP_EXPLANATIONS_DOWNLOAD_DESCRIPTION_ICON{
        "Tavelo-popup-explanations-download-description-icon"};
    static constexpr StyleName BOOKSHELF_BUTTON_USER{"Tavelo-bookshelf-button-user"};
    static constexpr StyleName BOOKSHELF_BUTTON_CLOSE{"Tavelo-bookshelf-button-close"};
    static constexpr StyleName BOOKSHELF_BUTTON_LOGIN{"Tavelo-bookshelf-button-login"};
    static constexpr StyleName BOOKSHELF_BUTTON_LOGOUT{"Tavelo-bookshelf-button-logout"};
    static constexpr StyleName BOOKSHELF_BUTTON_HELP{"Tavelo-bookshelf-button-help"};
    static constexpr StyleName BOOKSHELF_BUTTON_HOME{"Tavelo-bookshelf-button-home"};
    static constexpr StyleName BOOKSHELF_BUTTON_DELETE{"Tavelo-bookshelf-button-delete"};
    static constexpr StyleName BOOKSHELF_BUTTON_PORTAL{"Tavelo-bookshelf-button-portal"};
    static constexpr StyleName NET_CONNECTION_PURPLE_BUTTON{"Tavelo-net-connection-purple-button"};
    static constexpr StyleName NET_CONNECTION_ERROR_BUTTON{"Tavelo-net-connection-error-button"};
    static constexpr StyleName NET_CONNECTION_LOGIN_CHECKED_BUTTON{"Tavelo-net-connection-login-checked-button"};
    static constexpr StyleName NET_CONNECTION_LOGIN_UNCHECKED_BUTTON{"Tavelo-net-connection-login-unchecked-button"};
    static constexpr StyleName SEARCH_FIND_BUTTON{"Tavelo-library-search-find-button"};
    static constexpr StyleName SEARCH_CANCEL_BUTTON{"Tavelo-library-search-cancel-button"};

    // Toggle buttons
    static constexpr StyleName BOOKMARKS_BUTTON{"Tavelo-bookmarks-button"};
    static constexpr StyleName SYNCHRONIZE_BUTTON{"Tavelo-synchronize-button"};
    static constexpr StyleName CURSOR_BUTTON{"Tavelo-cursor-button"};
    static constexpr StyleName LIBRARY_BUTTON{"Tavelo-library-button"};
    static constexpr StyleName SELECT_BUTTON{"Tavelo-select-button"};
    static constexpr StyleName UN_SELECT_BUTTON{"Tavelo-un-select-button"};
    static constexpr StyleName PEN_BUTTON{"Tavelo-pen-button"};
    static constexpr StyleName NOTES_BUTTON{"Tavelo-notes-button"};
    static constexpr StyleName ATTACH_BUTTON{"Tavelo-attach-button"};
    static constexpr StyleName TOOLS_BUTTON{"Tavelo-tools-button"};
    static constexpr StyleName SYNCHRONIZE_DOWNLOAD_BUTTON{"Tavelo-synchronize-download-button"};
    static constexpr StyleName SYNCHRONIZE_UPLOAD_BUTTON{"Tavelo-synchronize-upload-button"};
    static constexpr StyleName SYNCHRONIZE_DEFAULT_BUTTON{"Tavelo-synchronize-default-button"};
    static constexpr StyleName ATTACH_DOCUMENT_BUTTON{"Tavelo-attach-document-button"};
    static constexpr StyleName ATTACH_LINK_BUTTON{"Tavelo-attach-link-button"};
    static constexpr StyleName ATTACH_YOUTUBE_BUTTON{"Tavelo-attach-youtube-button"};
    static constexpr StyleName ATTACH_PHOTO_BUTTON{"Tavelo-attach-photo-button"};
    static constexpr StyleName ATTACH_AUDIO_BUTTON{"Tavelo-attach-audio-button"};
    static constexpr StyleName ATTACH_VIDEO_BUTTON{"Tavelo-attach-video-button"};
    static constexpr StyleName LIBRARY_CONTENT_BUTTON{"Tavelo-library-content-button"};
    static constexpr StyleName LIBRARY_MATERIAL_BUTTON{"Tavelo-library-material-button"};
    static constexpr StyleName LIBRARY_TEACHER_BUTTON{"Tavelo-library-teacher-button"};
    static constexpr StyleName LIBRARY_SEARCH_BUTTON{"Tavelo-library-search-button"};
    static constexpr StyleName MATERIAL_MULTIMEDIA_BUTTON{"Tavelo-material-multimedia-button"};
    static constexpr StyleName MATERIAL_NOTES_BUTTON{"Tavelo-material-notes-button"};
    static constexpr StyleName MATERIAL_BOOKMARKS_BUTTON{"Tavelo-material-bookmarks-button"};
    static constexpr StyleName MATERIAL_BACK_BUTTON{"Tavelo-material-back-button"};
    static constexpr StyleName PEN_FREE_BUTTON{"Tavelo-pen-free-button"};
    static constexpr StyleName PEN_FREE_BUTTON2{"Tavelo-pen-free-button2"};
    static constexpr StyleName PEN_DIRECT_BUTTON{"Tavelo-pen-direct-button"};
    static constexpr StyleName PEN_DELETE_BUTTON{"Tavelo-pen-delete-button"};
    static constexpr StyleName PEN_SIZE_BIG_BUTTON{"Tavelo-pen-size-big-button"};
    static constexpr StyleName PEN_SIZE_SMALL_BUTTON{"Tavelo-pen-size-small-button"};
    static constexpr StyleName PEN_SIZE_MIDDLE_BUTTON{"Tavelo-pen-size-middle-button"};
    static constexpr StyleName PEN_COLOR_BLUE_BUTTON{"Tavelo-pen-color-blue-button"};
    static constexpr StyleName PEN_COLOR_GREEN_BUTTON{"Tavelo-pen-color-green-button"};
    static constexpr StyleName PEN_COLOR_RED_BUTTON{"Tavelo-pen-color-red-button"};
    static constexpr StyleName POPUP_LANGUAGE_BUTTON{"Tavelo-popup-language-button"};
    static constexpr StyleName POPUP_EXPLANATIONS_BIG_CHECKBOX{"Tavelo-popup-explanations-big-checkbox"};
    static constexpr StyleName POPUP_EXPLANATIONS_RATE_CHECKBOX{"Tavelo-popup-explanations-rate-checkbox"};
    static constexpr StyleName MATERIAL_FILTER_FILTER_CHECKBOX{"Tavelo-material-filter-filter-checkbox"};
    static constexpr StyleName MATERIAL_FILTER_TYPE_CHECKBOX{"Tavelo-material-filter-type-checkbox"};
    static constexpr StyleName CONFIG_BUTTON_TABLET0{"Tavelo-config-button-tablet-0"};
    static constexpr StyleName CONFIG_BUTTON_TABLET1{"Tavelo-config-button-tablet-1"};
    static constexpr StyleName CONFIG_BUTTON_EXPLANATIONS0{"Tavelo-config-button-explanations-0"};
    static constexpr StyleName CONFIG_BUTTON_EXPLANATIONS1{"Tavelo-config-button-explanations-1"};
    static constexpr StyleName CONFIG_BUTTON_INTERFACE{"Tavelo-config-button-interface"};
    static constexpr StyleName CONFIG_BUTTON_INTERFACE_ORANGE{"Tavelo-config-button-interface-orange"};
    static constexpr StyleName CONFIG_BUTTON_INTERFACE_GREEN{"Tavelo-config-button-interface-green"};
    static constexpr StyleName CONFIG_BUTTON_BACKGROUND{"Tavelo-config-button-background"};
    static constexpr StyleName CONFIG_BUTTON_BACKGROUND_WHITE{"Tavelo-config-button-background-white"};
    static constexpr StyleName CONFIG_BUTTON_BACKGROUND_GRAY{"Tavelo-config-button-background-gray"};
    static constexpr StyleName CONFIG_BUTTON_LANGUAGE{"Tavelo-config-button-language"};
    static constexpr StyleName CONFIG_BUTTON_ABOUT{"Tavelo-config-button-about"};

    // Labels
    static constexpr StyleName BUTTON_LABEL{"Tavelo-button-label"};
    static constexpr StyleName POPUP_TITLE_LABEL{"Tavelo-popup-title-label"};
    static constexpr StyleName POPUP_EXPLANATIONS_TITLE_LABEL{"Tavelo-popup-explanations-title-label"};
    static constexpr StyleName POPUP_EXPLANATIONS_LIST_ITEM_LABEL{"Tavelo-popup-explanations-list-item-label"};
    static constexpr StyleName POPUP_EXPLANATIONS_INFO_LABEL{"Tavelo-popup-explanations-info-label"};
    static constexpr StyleName POPUP_EXPLANATIONS_WHITE_LABEL{"Tavelo-popup-explanations-white-label"};
    static constexpr StyleName POPUP_TITLE_CENTER_LABEL{"Tavelo-popup-title-center-label"};
    static constexpr StyleName POPUP_MESSAGE_LABEL{"Tavelo-popup-message-label"};
    static constexpr StyleName POPUP_PHOTO_TITLE_LABEL{"Tavelo-popup-photo-title-label"};
    static constexpr StyleName BOOK_TITLE_LABEL{"Tavelo-book-title-label"};
    static constexpr StyleName BOOK_DESCRIPTION_LABEL{"Tavelo-book-description-label"};
    static constexpr StyleName POPUP_TIMER_LABEL{"Tavelo-popup-timer-label"};
    static constexpr StyleName POPUP_INFO_LABEL{"Tavelo-popup-info-label"};
    static constexpr StyleName LIBRARY_CONTENTS_TITLE_LABEL{"Tavelo-library-contents-title-label"};
    static constexpr StyleName LIBRARY_CONTENTS_PAGE_LABEL{"Tavelo-library-contents-page-label"};
    static constexpr StyleName LIBRARY_MATERIALS_TITLE_LABEL{"Tavelo-library-materials-title-label"};
    static constexpr StyleName LIBRARY_MATERIALS_DESCRIPTION_LABEL{"Tavelo-library-materials-description-label"};
    static constexpr StyleName LIBRARY_SEARCH_WORD_LABEL{"Tavelo-library-search-word-label"};
    static constexpr StyleName FILTER_TEXT_LABEL{"Tavelo-filter-text-label"};
    static constexpr StyleName FILTER_TYPE_LABEL{"Tavelo-filter-type-label"};
    static constexpr StyleName NET_CONNECTION_ERROR_LABEL{"Tavelo-net-connection-error-label"};
    static constexpr StyleName NET_CONNECTION_ERROR_BUTTON_LABEL{"Tavelo-net-connection-error-button-label"};
    static constexpr StyleName NET_CONNECTION_LOGIN_HEADER_LABEL{"Tavelo-net-connection-login-header-label"};
    static constexpr StyleName NET_CONNECTION_LOGIN_CHECK_BOX_LABEL{"Tavelo-net-connection-login-check-box-label"};
    static constexpr StyleName NET_CONNECTION_LOGIN_MESSAGE_LABEL{"Tavelo-net-connection-login-message-label"};
    static constexpr StyleName NET_CONNECTION_USER_NAME_LABEL{"Tavelo-net-connection-user-name-label"};
    static constexpr StyleName NET_CONNECTION_COPYRIGHT_LABEL{"Tavelo-net-connection-copyright-label"};
    static constexpr StyleName NET_CONNECTION_INFO1_LABEL{"Tavelo-net-connection-info1-label"};
    static constexpr StyleName NET_CONNECTION_INFO2_LABEL{"Tavelo-net-connection-info2-label"};
    static constexpr StyleName NET_CONNECTION_INFO3_LABEL{"Tavelo-net-connection-info3-label"};
    static constexpr StyleName NET_CONNECTION_INFO4_LABEL{"Tavelo-net-connection-info4-label"};
    static constexpr StyleName NET_CONNECTION_INFO5_LABEL{"Tavelo-net-connection-info5-label"};
    static constexpr StyleName NET_CONNECTION_INFO6_LABEL{"Tavelo-net-connection-info6-label"};
    static constexpr StyleName NET_CONNECTION_ACTIVATE_HEADER_LABEL{"Tavelo-net-connection-activate-header-label"};
    static constexpr StyleName NET_CONNECTION_THUMBNAIL_TITLE_LABEL{"Tavelo-net-connection-thumbnail-title-label"};
    static constexpr StyleName NET_CONNECTION_THUMBNAIL_UPDATE_LABEL{"Tavelo-net-connection-thumbnail-update-label"};
    static constexpr StyleName NET_CONNECTION_PROGRESS_HEADER_LABEL{"Tavelo-net-connection-progress-header-label"};
    static constexpr StyleName NET_CONNECTION_PROGRESS_MESSAGE_LABEL{"Tavelo-net-connection-progress-message-label"};
    static constexpr StyleName NET_CONNECTION_PROGRESS_LABEL{"Tavelo-net-connection-progress-label"};
    static constexpr StyleName NET_CONNECTION_SIZE_LABEL{"Tavelo-net-connection-size-label"};
    static constexpr StyleName HINT_LABEL{"Tavelo-hint-label"};

    // Text inputs
    static constexpr StyleName PAGE_COUNTER_INPUT{"Tavelo-page-counter-input"};
    static constexpr StyleName NOTE_POPUP_ONE_LINE_INPUT{"Tavelo-library-note-pupup-one-line-input"};
    static constexpr StyleName SEARCH_ONE_LINE_INPUT{"Tavelo-library-search-one-line-input"};
    static constexpr StyleName POPUP_EXPLANATIONS_SEARCH_LINE_INPUT{"Tavelo-popup-explanations-search-line-input"};
    static constexpr StyleName POPUP_EXPLANATIONS_LINE_INPUT{"Tavelo-popup-explanations-line-input"};
    static constexpr StyleName POPUP_EXPLANATIONS_MULTI_LINE_INPUT{"Tavelo-popup-explanations-multi-line-input"};
    static constexpr StyleName NET_CONNECTION_LOGIN_TEXT_INPUT{"Tavelo-net-connection-login-text-input"};

    // Text areas
    static constexpr StyleName NOTE_POPUP_INPUT{"Tavelo-library-note-pupup-input"};

    // Lists
    static constexpr StyleName CONTENTS_LIST{"Tavelo-contents-list"};
    static constexpr StyleName MULTIMEDIA_LIST{"Tavelo-multimedia-list"};
    static constexpr StyleName BOOKMARKS_LIST{"Tavelo-bookmarks-list"};
    static constexpr StyleName NOTES_LIST{"Tavelo-notes-list"};
    static constexpr StyleName ATTACHMENTS_LIST{"Tavelo-attachments-list"};
    static constexpr StyleName SEARCH_LIST{"Tavelo-search-list"};
    static constexpr StyleName POPUP_EXPLANATIONS_SEARCH_LIST{"Tavelo-popup-explanations-search-list"};

    // Scroll containers
    static constexpr StyleName SCROLL_BAR{"Tavelo-scroll-bar"};

    // Progress bars
    static constexpr StyleName POPUP_PROGRESS_SKIN{"Tavelo-popup-button-progress"};
};

} // namespace tavelo
