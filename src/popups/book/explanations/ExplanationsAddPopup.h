// The frame of the forms that fill in a new mark of the user's own. Below the header stands a column of captioned
// fields, and at the bottom the save button.
//
// A form raises `SAVE` once it has started to close, and `CANCEL` from its close button. When it refuses a file or a
// save it raises `ERROR` with a `MessagePayload`, and stays open as it was. Each showing starts with empty fields.
#pragma once

#include "filesystem/FileBrowser.h"
#include "popups/book/explanations/ExplanationsPopup.h"

namespace tavelo {

class TaveloEvent;
class TextInput;

class ExplanationsAddPopup : public ExplanationsPopup {
    Q_OBJECT

protected:
    /// How a file is picked and taken in.
    struct FilePick {
        QList<FileFilter> filters; ///< None offers every file.
        /// `FileBrowser::browseForFile`, or its scrambling twin.
        decltype(&FileBrowser::browseForFile) browse = &FileBrowser::browseForFile;
        /// Sees the chosen file before anything is copied. It gives nothing to take the file, or the word of the
        /// message that refuses it; an empty word refuses it without a message.
        std::function<std::optional<QString>(const QString& path)> refusal{};
    };

    /// The words are keys of the word list. The information line stands in the header, before the close button.
    explicit ExplanationsAddPopup(const char* titleWord, const char* infoWord = nullptr);

    /// A caption, and below it an icon and a field of one line that takes the rest of the width.
    TextInput* addField(const char* captionWord, StyleName icon);
    /// The same with a field that only shows a file's path, and the button that lets the user pick one. `chosen` hears
    /// of a file that has been taken, and copied into the user's folder of the book; the field shows it by then.
    TextInput* addFileField(const char* captionWord, StyleName icon, FilePick pick,
                            std::function<void(const PickedFile&)> chosen);
    /// The lowest of the fields, for what a form puts below them.
    DisplayObject* lastField() const { return _lastField; }
    DisplayObject* saveButton() const;

    /// Starts to close, and then raises `event`.
    void answer(const TaveloEvent& event);
    /// Raises `ERROR` with the text of that word.
    void refuse(const QString& word);

    /// Empties the fields. It runs each time the form joins the stage.
    virtual void clear();
    virtual void save() = 0;

private:
    struct Row {
        LayoutGroup* row;
        DisplayObject* badge;
    };

    /// A caption, and below it a row with the icon at its start.
    Row addRow(const char* captionWord, StyleName icon);
    void pickFile(TextInput* field, const FilePick& pick, const std::function<void(const PickedFile&)>& chosen);

    DisplayObject* _lastField;
    Button* _save;
    QList<TextInput*> _fields;
    /// Tells an answer of the file dialog that the form has been closed and shown again since it was asked.
    int _showing = 0;
};

} // namespace tavelo
