/*
 * Edits a list of photo rows through one set of fields that always stands for the selected row.
 * `showRow` carries the row into the fields and `editRow` carries a change of the fields back into
 * the row; the two would call each other in turn, so `editRow` writes only real differences.
 * Picked files pass `photoRefusal` before they are copied. `save` turns the rows that have a photo
 * into JSON, which stays readable after the form closes.
 */
#include "popups/book/explanations/ExplanationsAddPhotoPopup.h"

#include "events/TaveloEvent.h"
#include "platform/display/AssetManager.h"
#include "platform/kit/List.h"
#include "platform/kit/TextInput.h"
#include "platform/system/Files.h"
#include "theme/TaveloTheme.h"
#include "view/itemrenderers/ExplanationItemRenderer.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonObject>

namespace tavelo {
namespace {

constexpr qreal SCALE = TaveloTheme::scale;
constexpr qreal MARGIN = 40 * SCALE;
constexpr qreal GAP = 20 * SCALE;
constexpr qreal LIST_HEIGHT = 500 * SCALE;
/// No photo of the allowed size comes near this, and no larger file is read.
constexpr qint64 MAX_PHOTO_BYTES = 10 * 1024 * 1024;
constexpr auto TOO_LARGE = "explanations_image_limit_exceeded_info";

ExplanationItem emptyRow() {
    return {.title = {}, .author = {}, .school = {}, .description = {}};
}

/// Nothing for a photo that may go into the gallery. What is not a picture is refused without a word.
std::optional<QString> photoRefusal(const QString& path) {
    const Result<QByteArray> bytes = files::read(path, MAX_PHOTO_BYTES);
    // A failed read has two meanings: a file over the limit gets the message, while one that
    // cannot be read gets the empty word, which refuses it silently.
    if (!bytes)
        return QFileInfo(path).size() > MAX_PHOTO_BYTES ? TOO_LARGE : QString();

    // The size is read from the header first, so that a huge picture is never decoded.
    QBuffer buffer;
    buffer.setData(*bytes);
    const QSize declared = QImageReader(&buffer).size();
    const auto fits = [](QSize size) {
        return size.width() <= ExplanationsAddPhotoPopup::GALLERY_MAX_SIZE &&
               size.height() <= ExplanationsAddPhotoPopup::GALLERY_MAX_SIZE;
    };
    // Both sides count: 700 x 700 passes, 701 x 10 does not. A header that gives no valid size is
    // not refused here, and the decoded picture decides below.
    if (declared.isValid() && !fits(declared))
        return TOO_LARGE;
    const Result<QImage> image = decodeImage(*bytes);
    if (!image)
        return QString();
    // Checked again on the decoded picture, since the header may have given no size.
    return fits(image->size()) ? std::nullopt : std::optional<QString>(TOO_LARGE);
}

} // namespace

// The initialisers run in the order the members are declared, and each adds its row below the last
// one, so that order is also the order of the fields on the form.
ExplanationsAddPhotoPopup::ExplanationsAddPhotoPopup()
    : ExplanationsAddPopup("explanations_add_photo_title", "explanations_add_photo_info"),
      _title(addField("explanations_add_photo_gallery_name", TaveloTheme::POPUP_EXPLANATIONS_PHOTO_ICON)),
      _file(addFileField("explanations_add_photo_name", TaveloTheme::POPUP_EXPLANATIONS_DOCUMENT_ICON,
                         {{{"Image files", "*.jpg"}}, &FileBrowser::browseForFileEncrypted, photoRefusal},
                         [this](const PickedFile& file) {
                             // The field holds the picked path at this point. `showRow` replaces
                             // it with the name of the copy, so the field shows the same text as
                             // when the row is selected again later.
                             editRow([&](ExplanationItem& row) { row.title = row.author = file.name; });
                             showRow();
                         })),
      _description(addField("explanations_add_photo_description", TaveloTheme::POPUP_EXPLANATIONS_DESCRIPTION_ICON)) {
    auto* buttons = add<LayoutGroup>(StyleName(), Anchors{.top = nextTo(lastField(), GAP), .left = MARGIN});
    buttons->setLayout(VerticalLayout{.gap = GAP});
    buttons->add<Button>(TaveloTheme::POPUP_EXPLANATIONS_PLUS_ICON)
        ->addEventListener(Event::TRIGGERED, this, &ExplanationsAddPhotoPopup::addRow);
    buttons->add<Button>(TaveloTheme::POPUP_EXPLANATIONS_MINUS_ICON)
        ->addEventListener(Event::TRIGGERED, this, &ExplanationsAddPhotoPopup::removeRow);

    // It takes the room down to the save button, and never less than its own height.
    _list = add<List>(TaveloTheme::POPUP_EXPLANATIONS_SEARCH_LIST, Anchors{.top = nextTo(lastField(), GAP),
                                                                           .left = nextTo(buttons, GAP),
                                                                           .right = MARGIN,
                                                                           .bottom = nextTo(saveButton(), GAP)});
    _list->setMinimumSize({0, LIST_HEIGHT});
    // The list and the form share this collection. It is changed in place and never replaced, or
    // the list would go on showing the old one.
    _list->setDataProvider<ExplanationItemRenderer>(_rows);
    _list->addEventListener(Event::CHANGE, this, &ExplanationsAddPhotoPopup::showRow);

    _title->addEventListener(Event::CHANGE, this,
                             [this] { editRow([this](ExplanationItem& row) { row.school = _title->text(); }); });
    _description->addEventListener(Event::CHANGE, this, [this] {
        editRow([this](ExplanationItem& row) { row.description = _description->text(); });
    });
    // Comes last because it needs the fields, the list and its data; it gives the list its first
    // empty row.
    clear();
}

// The base version is not called, since showing an empty row empties all three fields. The direct
// call to `showRow` matters when index 0 was selected already and the list may see no change.
void ExplanationsAddPhotoPopup::clear() {
    _photos = {};
    _rows->replaceAll({emptyRow()});
    _list->setSelectedIndex(0);
    showRow();
}

// A row with author "a.jpg" and school "Lake" becomes {"url": "|a.jpg", "title": "Lake", "desc":
// ""}. Rows without a photo are left out, and if none remains the save is refused and `_photos`
// keeps its earlier value.
void ExplanationsAddPhotoPopup::save() {
    QJsonArray photos;
    for (const ExplanationItem& row : *_rows) {
        // A row without a photo would name no file, and neither the gallery nor an upload could use it.
        if (!row.author.isEmpty())
            photos.append(QJsonObject{{"url", '|' + row.author}, {"title", row.school}, {"desc", row.description}});
    }
    if (photos.isEmpty()) {
        refuse("explanations_no_file_info");
        return;
    }
    // Set before the answer, because the owner reads it while handling `SAVE`.
    _photos = photos;
    answer(TaveloEvent(TaveloEvent::SAVE));
}

int ExplanationsAddPhotoPopup::selectedRow() const {
    return _list->selectedIndex();
}

void ExplanationsAddPhotoPopup::showRow() {
    const int index = selectedRow();
    // Without a selection the index is negative, and the fields are emptied.
    const ExplanationItem row = index >= 0 ? _rows->at(index) : emptyRow();
    // Each of these raises a change, which finds the row as it is already.
    _title->setText(row.school);
    _file->setText(row.author);
    _description->setText(row.description);
}

// Applies the change to a copy of the selected row and stores it only if one of the four texts
// differs. This ends the round that `showRow` starts when its `setText` calls raise changes.
// Without a selection nothing is written.
void ExplanationsAddPhotoPopup::editRow(const std::function<void(ExplanationItem&)>& change) {
    const int index = selectedRow();
    if (index < 0)
        return;
    const auto fields = [](const ExplanationItem& row) {
        return std::tie(row.title, row.author, row.school, row.description);
    };
    ExplanationItem row = _rows->at(index);
    change(row);
    if (fields(row) != fields(_rows->at(index)))
        _rows->setItemAt(index, row);
}

void ExplanationsAddPhotoPopup::addRow() {
    _rows->addItem(emptyRow());
    _list->setSelectedIndex(_rows->size() - 1);
    _list->scrollToIndex(_rows->size() - 1);
    showRow();
}

// The list never stays empty: removing the only row puts a blank one in its place, so there is
// still a row to edit.
void ExplanationsAddPhotoPopup::removeRow() {
    const int index = selectedRow();
    if (index < 0)
        return;
    _rows->removeItemAt(index);
    if (_rows->isEmpty())
        _rows->addItem(emptyRow());
    // The row that moves up is selected, or the new last one: of three rows, removing index 2
    // selects min(2, 1) = 1, and removing index 0 selects 0. As the index may stay the same while
    // the row differs, the fields are refilled directly.
    _list->setSelectedIndex(std::min(index, _rows->size() - 1));
    showRow();
}

} // namespace tavelo
