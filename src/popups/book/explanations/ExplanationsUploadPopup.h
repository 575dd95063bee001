// The form with which a teacher shares their own marks: a name, a description, whether the drawings and bookmarks go
// along, and who may see them. It raises `SAVE` with an `UploadPayload`, or `CANCEL`, as it starts to close.
#pragma once

#include "popups/book/explanations/ExplanationsPopup.h"

#include <array>

namespace tavelo {

class TextInput;
class ToggleButton;

class ExplanationsUploadPopup : public ExplanationsPopup {
    Q_OBJECT

public:
    ExplanationsUploadPopup();

private:
    struct Sharing {
        ToggleButton* box;
        QString value; ///< A `SharingType`.
    };

    void clear();
    void choose(const Sharing& chosen);
    /// Nothing happens without a name.
    void onUpload();
    QString sharing() const;

    TextInput* _name;
    TextInput* _description;
    ToggleButton* _includeMarks;
    std::array<Sharing, 3> _sharing;
};

} // namespace tavelo
