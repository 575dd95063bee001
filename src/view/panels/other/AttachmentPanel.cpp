/*
 * Lays out the six kinds of attachment in two rows of three, each button with its word and its
 * event.
 */
#include "view/panels/other/AttachmentPanel.h"

#include "view/panels/base/Cells.h"

namespace tavelo {

AttachmentPanel::AttachmentPanel(int topButtons, int widthButtons) : BasePanel(topButtons, widthButtons) {
    // Both rows share `_kinds`, so the six buttons form one group across the rows. The returned
    // buttons are dropped, as the panel has no later use for them.
    const auto addRow = [this](std::initializer_list<Choice> choices) { addChoiceRow(*this, _kinds, choices); };
    addRow({
        {TaveloTheme::ATTACH_DOCUMENT_BUTTON, "button_attach_document",
         TaveloEvent(TaveloEvent::ADD_DOCUMENT_ANNOTATION)},
        {TaveloTheme::ATTACH_LINK_BUTTON, "button_attach_link", TaveloEvent(TaveloEvent::ADD_LINK_ANNOTATION)},
        {TaveloTheme::ATTACH_YOUTUBE_BUTTON, "button_attach_youtube", TaveloEvent(TaveloEvent::ADD_YOUTUBE_ANNOTATION)},
    });
    addRow({
        {TaveloTheme::ATTACH_PHOTO_BUTTON, "button_attach_photo", TaveloEvent(TaveloEvent::ADD_PHOTO_ANNOTATION)},
        {TaveloTheme::ATTACH_VIDEO_BUTTON, "button_attach_video", TaveloEvent(TaveloEvent::ADD_VIDEO_ANNOTATION)},
        {TaveloTheme::ATTACH_AUDIO_BUTTON, "button_attach_audio", TaveloEvent(TaveloEvent::ADD_AUDIO_ANNOTATION)},
    });
}

} // namespace tavelo
