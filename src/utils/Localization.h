// Every text on screen, from the word list of the language that was chosen at the start.
#pragma once

#include "platform/system/Result.h"

#include <QHash>

namespace tavelo {

class Localization {
public:
    static constexpr QLatin1String ENGLISH{"en"};
    static constexpr QLatin1String ALBANIAN{"al"};

    Localization() = delete;

    /// Takes one of the two lists that are built into the application.
    static Status load(const QString& language = ALBANIAN);
    static Status loadWordList(const QString& document);

    /// Empty for an unknown key. Each value fills the first placeholder such as "{1}" that is left, whatever its digit.
    template <class... Values>
    static QString getWord(const QString& key, const Values&... values) {
        QString text = _words.value(key);
        (fill(text, QString("%1").arg(values)), ...);
        return text;
    }

private:
    static void fill(QString& text, const QString& value);

    static inline QHash<QString, QString> _words;
};

} // namespace tavelo
