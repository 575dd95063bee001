// The forms of the marks that name a file of the user's: a document of any kind, a sound and a video. The user picks
// the file, which is copied at once into the user's folder of the book, and gives it a caption. The sound and the video
// are copied scrambled, as the book's own media are, and may not be larger than `MAX_MEDIA_SIZE`.
//
// A save without a file is refused. `SAVE` carries a `FilePayload`.
#pragma once

#include "popups/book/explanations/ExplanationsAddPopup.h"

namespace tavelo {

class ExplanationsAddFilePopup : public ExplanationsAddPopup {
    Q_OBJECT

public:
    /// In bytes. The copy is made on the interface's thread, and this bounds the time that takes.
    static constexpr qint64 MAX_MEDIA_SIZE = 10 * 1024 * 1024;

    /// The file chosen during this showing, if any.
    const std::optional<PickedFile>& file() const { return _file; }
    QString description() const;
    /// Where the user picked the file.
    QString url() const;

protected:
    struct Kind {
        // Keys of the word list.
        const char* title;
        const char* info;
        const char* fileCaption;
        const char* descriptionCaption;
        FilePick pick;
    };

    explicit ExplanationsAddFilePopup(const Kind& kind);
    /// For the media: a filter, a scrambled copy, and the size limit.
    static Kind mediaKind(const char* title, const char* info, const char* fileCaption, const char* descriptionCaption,
                          FileFilter filter);

private:
    void clear() override;
    void save() override;

    TextInput* _path;
    TextInput* _description;
    std::optional<PickedFile> _file;
};

class ExplanationsAddDocumentPopup : public ExplanationsAddFilePopup {
    Q_OBJECT

public:
    ExplanationsAddDocumentPopup();
};

class ExplanationsAddAudioPopup : public ExplanationsAddFilePopup {
    Q_OBJECT

public:
    ExplanationsAddAudioPopup();
};

class ExplanationsAddVideoPopup : public ExplanationsAddFilePopup {
    Q_OBJECT

public:
    ExplanationsAddVideoPopup();
};

} // namespace tavelo
