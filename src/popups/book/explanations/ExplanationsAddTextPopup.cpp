/*
 * Gives the link and YouTube forms their two text fields and their words. The base form empties
 * the fields at each showing, and `save` sends a bare event, so the texts stay in the fields for
 * the owner to read.
 */
#include "popups/book/explanations/ExplanationsAddTextPopup.h"

#include "events/TaveloEvent.h"
#include "platform/kit/TextInput.h"
#include "theme/TaveloTheme.h"

namespace tavelo {

// `_first` is declared before `_second`, which puts its row on top.
ExplanationsAddTextPopup::ExplanationsAddTextPopup(const Words& words)
    : ExplanationsAddPopup(words.title, words.info),
      _first(addField(words.first, TaveloTheme::POPUP_EXPLANATIONS_LINK_ICON)),
      _second(addField(words.second, TaveloTheme::POPUP_EXPLANATIONS_DESCRIPTION_ICON)) {}

QString ExplanationsAddTextPopup::first() const {
    return _first->text();
}

QString ExplanationsAddTextPopup::second() const {
    return _second->text();
}

// Nothing is checked, so empty fields are saved as well.
void ExplanationsAddTextPopup::save() {
    answer(TaveloEvent(TaveloEvent::SAVE));
}

ExplanationsAddLinkPopup::ExplanationsAddLinkPopup()
    : ExplanationsAddTextPopup({
          .title = "explanations_add_link_title",
          .info = nullptr,
          .first = "explanations_add_link_name",
          .second = "explanations_add_link_description",
      }) {}

ExplanationsAddYoutubePopup::ExplanationsAddYoutubePopup()
    : ExplanationsAddTextPopup({
          .title = "explanations_add_youtube_title",
          .info = "explanations_add_youtube_info",
          .first = "explanations_add_youtube_name",
          .second = "explanations_add_youtube_description",
      }) {}

} // namespace tavelo
