/*
 * Builds the forms that send one picked file with a caption. A shared base lays out the two fields
 * and keeps the taken file, and the three small classes at the end only supply words, filters and
 * limits through `Kind`. A pick passes the size check, is copied, and reaches `_file` through the
 * callback; `save` then sends it, and `clear` drops it at the next showing.
 */
#include "popups/book/explanations/ExplanationsAddFilePopup.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "platform/kit/TextInput.h"
#include "theme/TaveloTheme.h"

#include <QFileInfo>

namespace tavelo {

ExplanationsAddFilePopup::ExplanationsAddFilePopup(const Kind& kind)
    : ExplanationsAddPopup(kind.title, kind.info),
      _path(addFileField(kind.fileCaption, TaveloTheme::POPUP_EXPLANATIONS_DOCUMENT_ICON, kind.pick,
                         [this](const PickedFile& file) { _file = file; })),
      _description(addField(kind.descriptionCaption, TaveloTheme::POPUP_EXPLANATIONS_DESCRIPTION_ICON)) {}

ExplanationsAddFilePopup::Kind ExplanationsAddFilePopup::mediaKind(const char* title, const char* info,
                                                                   const char* fileCaption,
                                                                   const char* descriptionCaption, FileFilter filter) {
    // A file of exactly 10485760 bytes still passes; one byte more is refused with this word. A
    // path that cannot be examined reports size 0 and passes here, so its failure has to come from
    // the copy.
    const auto tooLarge = [](const QString& path) -> std::optional<QString> {
        if (QFileInfo(path).size() > MAX_MEDIA_SIZE)
            return "explanations_limit_exceeded_info";
        return std::nullopt;
    };
    return {title,
            info,
            fileCaption,
            descriptionCaption,
            {{std::move(filter)}, &FileBrowser::browseForFileEncrypted, tooLarge}};
}

QString ExplanationsAddFilePopup::description() const {
    return _description->text();
}

QString ExplanationsAddFilePopup::url() const {
    return _path->text();
}

// `_file` must go together with the field's text, or a save in the next showing would send the
// file of the last one.
void ExplanationsAddFilePopup::clear() {
    ExplanationsAddPopup::clear();
    _file.reset();
}

// The test is on `_file`, not on the path shown, because `_file` is set only after a copy has
// succeeded. An empty description is sent as it is.
void ExplanationsAddFilePopup::save() {
    if (!_file)
        refuse("explanations_no_file_info");
    else
        answer(TaveloEvent(TaveloEvent::SAVE, FilePayload{description(), *_file}));
}

// The empty `pick` keeps the defaults of `FilePick`: no filter, the plain copy and no check, so a
// document has no size limit here.
ExplanationsAddDocumentPopup::ExplanationsAddDocumentPopup()
    : ExplanationsAddFilePopup({
          .title = "explanations_add_document_title",
          .info = "explanations_add_document_info",
          .fileCaption = "explanations_add_document_name",
          .descriptionCaption = "explanations_add_document_description",
          .pick = {},
      }) {}

ExplanationsAddAudioPopup::ExplanationsAddAudioPopup()
    : ExplanationsAddFilePopup(mediaKind("explanations_add_sound_title", "explanations_add_sound_info",
                                         "explanations_add_sound_name", "explanations_add_sound_description",
                                         {"Audio files", "*.mp3"})) {}

ExplanationsAddVideoPopup::ExplanationsAddVideoPopup()
    : ExplanationsAddFilePopup(mediaKind("explanations_add_video_title", "explanations_add_video_info",
                                         "explanations_add_video_name", "explanations_add_video_description",
                                         {"Video files", "*.flv"})) {}

} // namespace tavelo
