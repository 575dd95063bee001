// The real application, off screen, in a sandbox, with a service of its own.
#pragma once

#include "MainView.h"
#include "Tavelo.h"
#include "platform/kit/Button.h"
#include "platform/kit/Label.h"
#include "support/Publisher.h"
#include "support/Screen.h"

namespace tavelo {
/// For a failure that names a control by its style.
inline void PrintTo(StyleName style, std::ostream* stream) {
    *stream << style.text();
}
} // namespace tavelo

namespace tavelo::test {

class ApplicationTest : public Sandbox, protected Screen {
protected:
    /// Only begins the start.
    void launch();
    /// Starts, or starts again, and waits for the sign-in form. The window is then 1024 x 768.
    void start();
    /// The same, with these options stored first.
    void start(const QString& theme, const QString& language);

    MainView& root() { return _application->root(); }

    /// The visible objects of a class under `parent`, from back to front.
    template <class T>
    static QList<T*> findAll(const DisplayObject* parent = &stage()) {
        QList<T*> found;
        for (DisplayObject* child : parent->displayChildren()) {
            if (!child->isVisible())
                continue;
            if (T* object = qobject_cast<T*>(child))
                found.append(object);
            found += findAll<T>(child);
        }
        return found;
    }

    // Each gives the frontmost that is visible, or null.
    template <class T>
    static T* find(const std::function<bool(const T&)>& matches = {}) {
        QList<T*> found = findAll<T>();
        found.removeIf([&](const T* object) { return matches && !matches(*object); });
        return found.isEmpty() ? nullptr : found.last();
    }
    static Button* findButton(const QString& label);
    static Button* findButton(StyleName style);
    static Label* findLabel(const QString& text);

    /// Taps the button with that label or style, and lets what follows play out.
    template <class Key>
    void pressButton(const Key& key) const {
        const Button* button = findButton(key);
        ASSERT_TRUE(button) << "there is no button " << testing::PrintToString(key);
        tap(button);
        advance(A_WHILE);
    }

    Publisher publisher{path("publisher")};
    Proxy& proxy = publisher.proxy;
    /// Where the next start looks for the service.
    QString host = proxy.url();
    /// What the next start unscrambles the packages with.
    QByteArray encryptionKey = settings().encryptionKey;
    /// The rest of what the next start is built with.
    BuildSettings build = settings();

private:
    std::optional<Tavelo> _application;
};

} // namespace tavelo::test
