// The form of a new photo gallery of the user's own: a list of photos, each a JPEG of at most `GALLERY_MAX_SIZE` pixels
// a side with a title and a description. A photo is copied, scrambled, into the user's folder of the book as soon as it
// is picked. The owner reads `photos` when it hears `SAVE`.
//
// A row is an `ExplanationItem` whose `title` and `author` hold the name of the photo's copy, `school` its title and
// `description` its description.
#pragma once

#include "model/list/ListItems.h"
#include "platform/kit/ListCollection.h"
#include "popups/book/explanations/ExplanationsAddPopup.h"

#include <QJsonArray>

namespace tavelo {

class List;

class ExplanationsAddPhotoPopup : public ExplanationsAddPopup {
    Q_OBJECT

public:
    static constexpr int GALLERY_MAX_SIZE = 700;

    ExplanationsAddPhotoPopup();

    /// The gallery that the last save made: {url, title, desc} for each row that has a photo, in the list's order.
    const QJsonArray& photos() const { return _photos; }

private:
    void clear() override;
    void save() override;

    int selectedRow() const;
    void showRow();
    void editRow(const std::function<void(ExplanationItem&)>& change);
    void addRow();
    void removeRow();

    SharedList<ExplanationItem> _rows = makeList<ExplanationItem>();
    QJsonArray _photos;
    TextInput* _title;
    TextInput* _file;
    TextInput* _description;
    List* _list;
};

} // namespace tavelo
