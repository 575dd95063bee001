// The base of a theme. It watches the stage and, the first time a control comes under it, runs the initializer that is
// registered for the control's exact class and style name or, failing that, for its exact class alone. A style name
// that no initializer of the exact class takes is written to the trace.
#pragma once

#include "platform/kit/Control.h"

#include <map>

namespace tavelo {

class Theme : public QObject {
    Q_OBJECT

public:
    explicit Theme(Stage& stage);

    template <class T>
    using Initializer = std::function<void(T&)>;

    template <std::derived_from<Control> T>
    void setInitializerForClass(StyleName styleName, Initializer<T> initializer) {
        addInitializer(T::staticMetaObject.className(), styleName,
                       [initializer](Control& control) { initializer(static_cast<T&>(control)); });
    }

    /// For a class that the theme does not include. `className` is without its namespace.
    void setInitializerForClassName(std::string_view className, Initializer<Control> initializer) {
        addInitializer(className, {}, std::move(initializer));
    }

private:
    using Key = std::pair<std::string_view, std::string_view>;

    static Key keyFor(std::string_view className, StyleName styleName);
    void addInitializer(std::string_view className, StyleName styleName, Initializer<Control> initializer);
    void visit(DisplayObject* object);

    const int _id;
    std::map<Key, Initializer<Control>> _initializers;
};

} // namespace tavelo
