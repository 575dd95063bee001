/*
 * Takes a mark from its placement on the page to its completion or withdrawal. `onAddAnnotation`
 * creates the item, keeps it in `_pending` and opens the popup for its type. That popup's events
 * then either fill the item and hand it to the renderer through `complete`, or drop it through
 * `withdraw`. `_pending` is the state that all handlers share: they act only while it is set and
 * only for the popup it names.
 */
#include "view/MarkMaking.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "model/Annotation.h"
#include "platform/kit/PopUpManager.h"
#include "popups/book/NotePopup.h"
#include "popups/book/explanations/ExplanationsAddFilePopup.h"
#include "popups/book/explanations/ExplanationsAddPhotoPopup.h"
#include "popups/book/explanations/ExplanationsAddTextPopup.h"
#include "popups/system/MessagePopup.h"
#include "theme/TaveloTheme.h"
#include "utils/Global.h"
#include "utils/Localization.h"
#include "view/book/PageRenderer.h"

#include <QJsonArray>

namespace tavelo {
namespace {

constexpr qreal SCALE = TaveloTheme::scale;
constexpr QSizeF FORM_SIZE = QSizeF(1120, 600) * SCALE;
constexpr QSizeF PHOTO_FORM_SIZE = QSizeF(1120, 1400) * SCALE;
constexpr QSizeF NOTE_SIZE = QSizeF(830, 560) * SCALE;

/// A sound or a video names its copy as a media reference, under `key`.
auto mediaMark(const char* key) {
    // The returned function keeps the pointer `key`, not a copy, so the key must outlive the table
    // of forms; the string literals passed below do.
    return [key](AnnotationItem& mark, const TaveloEvent& save) {
        const auto& [caption, file] = save.object<FilePayload>();
        mark.hint = caption;
        // The "|" marks a file of the user's: "song.mp3" is stored as "|song.mp3". The upload in
        // ExplanationFlows reads the same keys and strips that sign, so both places must change
        // together.
        mark.actions = {{"caption", caption}, {key, '|' + file.name}};
    };
}

void show(BaseAnimatedPopup* popup, QSizeF size) {
    PopUpManager::addPopUp(popup, TaveloTheme::DEFAULT_POPUP_OVERLAY_FACTORY);
    popup->setSize(size.width(), size.height());
}

} // namespace

MarkMaking::MarkMaking(DisplayObject& screen, PageRenderer& renderer)
    : _renderer(renderer), _notePopup(screen.make<NotePopup>()), _messagePopup(screen.make<MessagePopup>()) {
    auto* link = screen.make<ExplanationsAddLinkPopup>();
    auto* youtube = screen.make<ExplanationsAddYoutubePopup>();
    auto* photo = screen.make<ExplanationsAddPhotoPopup>();
    // Each entry holds the popup, its size, the hint a mark starts with and the function that
    // fills the mark on saving. Some of these functions read the popup through a captured pointer,
    // others read the payload of the event, so the popups must live as long as the table.
    _forms = {
        {Annotation::TYPE_LINK,
         {link,
          FORM_SIZE,
          {},
          [link](AnnotationItem& mark, const TaveloEvent&) {
              // A link without a description takes its URL as the hint, so the hint is empty only
              // if both are.
              mark.hint = link->description().isEmpty() ? link->url() : link->description();
              mark.actions = {{"url", link->url()}, {"linkTarget", "_blank"}};
          }}},
        {Annotation::TYPE_YOUTUBE,
         {youtube, FORM_SIZE, "Youtube",
          [youtube](AnnotationItem& mark, const TaveloEvent&) {
              mark.hint = youtube->caption();
              mark.actions = {{"id", youtube->id()}, {"caption", youtube->caption()}};
          }}},
        {Annotation::TYPE_FILE,
         {screen.make<ExplanationsAddDocumentPopup>(), FORM_SIZE, "Document",
          [](AnnotationItem& mark, const TaveloEvent& save) {
              const auto& [description, file] = save.object<FilePayload>();
              mark.hint = description;
              // The bare name, without the "|" of sounds and videos; the upload looks for it in
              // this form.
              mark.actions = {{"name", file.name}};
          }}},
        {Annotation::TYPE_AUDIO, {screen.make<ExplanationsAddAudioPopup>(), FORM_SIZE, "Audio", mediaMark("audioURL")}},
        {Annotation::TYPE_VIDEO,
         {screen.make<ExplanationsAddVideoPopup>(), FORM_SIZE, "Video", mediaMark("resourceContent")}},
        {Annotation::TYPE_PHOTO,
         {photo, PHOTO_FORM_SIZE, "Photo",
          [photo](AnnotationItem& mark, const TaveloEvent&) {
              // The hint is left alone, so a photo mark keeps the "Photo" it started with.
              mark.actions = {{"photos", photo->photos()}};
          }}},
    };
    for (const auto& [type, form] : _forms)
        listenTo(form.popup);
    _messagePopup->setTitle(Localization::getWord("config_warning_title"));

    // The note popup is not passed to `listenTo`: closing it is what saves a note, and deleting
    // withdraws it.
    _notePopup->addEventListener(TaveloEvent::CLOSE, this, &MarkMaking::onNoteClose);
    _notePopup->addEventListener(TaveloEvent::DELETE, this, &MarkMaking::withdraw);
    renderer.addEventListener(TaveloEvent::ADD_ANNOTATION_COMPLETE, this, &MarkMaking::onAddAnnotation);
}

void MarkMaking::listenTo(BaseAnimatedPopup* form) {
    form->addEventListener(TaveloEvent::SAVE, this, &MarkMaking::onSave);
    form->addEventListener(TaveloEvent::CANCEL, this, &MarkMaking::withdraw);
    form->addEventListener(TaveloEvent::ERROR, this, &MarkMaking::showRefusal);
}

void MarkMaking::onAddAnnotation(const TaveloEvent& event) {
    const PlacementPayload& placed = event.object<PlacementPayload>();
    const auto item =
        std::make_shared<AnnotationItem>(AnnotationItem{.x = placed.x, .y = placed.y, .type = placed.type});
    if (placed.type == Annotation::TYPE_NOTE) {
        _pending = Pending{item, placed.page, placed.pageNumber, _notePopup};
        openNote(*_pending, placed.text);
        return;
    }
    const auto form = _forms.find(placed.type);
    if (form == _forms.end()) {
        // A type with neither a note nor a form cannot be finished here, so the renderer is told
        // to end the placement.
        _renderer.stopPlaceAnnotation();
        return;
    }
    item->hint = form->second.startingHint;
    _pending = Pending{item, placed.page, placed.pageNumber, form->second.popup};
    show(form->second.popup, form->second.size);
}

void MarkMaking::openNote(const Pending& pending, const std::optional<QString>& text) {
    pending.item->hint = "Note";
    _notePopup->setItem(pending.item);
    _notePopup->setPage(pending.pageNumber);
    show(_notePopup, NOTE_SIZE);
    // Joining the stage gave the popup the text of the mark, which a new one does not have yet.
    if (text && !text->isEmpty())
        _notePopup->setInformation(*text);
}

bool MarkMaking::isFromOpenForm(const TaveloEvent& event) const {
    // Events of a popup that is not the pending one are ignored, as is a second save after
    // `complete` has emptied `_pending`.
    return _pending && event.target() == _pending->form;
}

void MarkMaking::onSave(const TaveloEvent& event) {
    if (!isFromOpenForm(event))
        return;
    // The search needs no check for a miss: the only pending type outside the table is the note,
    // and its popup is not connected to this handler.
    const auto form = _forms.find(_pending->item->type);
    form->second.fill(*_pending->item, event);
    complete();
}

void MarkMaking::onNoteClose(const TaveloEvent& event) {
    if (!isFromOpenForm(event))
        return;
    // The popup has written the text into the mark.
    const AnnotationItemPtr& item = _pending->item;
    // The note in the list shares the item with the mark on the page. `item` refers into
    // `_pending`, so `complete`, which empties that, has to come last.
    Global::notes->addItem(NoteItem{.title = item->hint,
                                    .page = _pending->pageNumber,
                                    .description = item->actions.value("description").toString(),
                                    .annotationItem = item});
    complete();
}

void MarkMaking::withdraw(const TaveloEvent& event) {
    if (!isFromOpenForm(event))
        return;
    _pending.reset();
    _renderer.stopPlaceAnnotation();
}

void MarkMaking::showRefusal(const TaveloEvent& event) {
    if (!isFromOpenForm(event))
        return;
    // `_pending` stays set, so the same form can still be saved or cancelled after the message.
    _messagePopup->setMessage(event.object<MessagePayload>().message);
    PopUpManager::addPopUp(_messagePopup, TaveloTheme::DEFAULT_POPUP_OVERLAY_FACTORY);
}

void MarkMaking::complete() {
    // Callers must have checked that `_pending` is set, as it is dereferenced here. It is emptied
    // before the renderer is called, so an event raised during that call finds nothing pending.
    const Pending pending = *std::exchange(_pending, std::nullopt);
    _renderer.completeAnnotationPlacement(pending.side, pending.item);
}

} // namespace tavelo
