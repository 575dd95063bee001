// The forms of the marks that are only text: a web link, and a YouTube video. Each has two fields, takes what is typed
// as it is, and refuses nothing; its owner reads the fields when it hears `SAVE`.
#pragma once

#include "popups/book/explanations/ExplanationsAddPopup.h"

namespace tavelo {

class ExplanationsAddTextPopup : public ExplanationsAddPopup {
    Q_OBJECT

protected:
    /// Keys of the word list.
    struct Words {
        const char* title;
        const char* info; ///< Null for none.
        const char* first;
        const char* second;
    };

    explicit ExplanationsAddTextPopup(const Words& words);

    QString first() const;
    QString second() const;

private:
    void save() override;

    TextInput* _first;
    TextInput* _second;
};

class ExplanationsAddLinkPopup : public ExplanationsAddTextPopup {
    Q_OBJECT

public:
    ExplanationsAddLinkPopup();

    QString url() const { return first(); }
    QString description() const { return second(); }
};

class ExplanationsAddYoutubePopup : public ExplanationsAddTextPopup {
    Q_OBJECT

public:
    ExplanationsAddYoutubePopup();

    QString id() const { return first(); }
    QString caption() const { return second(); }
};

} // namespace tavelo
