#include "platform/kit/Theme.h"

#include "platform/display/Stage.h"
#include "platform/system/Trace.h"

namespace tavelo {
namespace {

int themesMade = 0;

} // namespace

Theme::Theme(Stage& stage) : _id(++themesMade) {
    connect(&stage, &Stage::objectJoined, this, &Theme::visit);
}

Theme::Key Theme::keyFor(std::string_view className, StyleName styleName) {
    if (const size_t scope = className.rfind(':'); scope != std::string_view::npos)
        className.remove_prefix(scope + 1);
    return {className, styleName.text()};
}

void Theme::addInitializer(std::string_view className, StyleName styleName, Initializer<Control> initializer) {
    _initializers.insert_or_assign(keyFor(className, styleName), std::move(initializer));
}

void Theme::visit(DisplayObject* object) {
    auto* control = qobject_cast<Control*>(object);
    if (!control || control->_visitingThemes.contains(_id))
        return;
    const bool isFirstVisit = control->_visitingThemes.isEmpty();
    control->_visitingThemes.append(_id);

    const char* className = control->metaObject()->className();
    const StyleName styleName = control->styleName();
    // A style name that no initializer of the exact class takes would leave the control bare without a word, and a
    // derived class with a Q_OBJECT of its own is the easy way to get there. Every theme of a run registers the same,
    // so the first that visits speaks for all.
    if (const Key key = keyFor(className, styleName);
        styleName != StyleName() && isFirstVisit && !_initializers.contains(key)) {
        qCWarning(trace).noquote() << "There is no skin for style" << QString::fromUtf8(key.second) << "of the class"
                                   << QString::fromUtf8(key.first);
    }

    for (const StyleName style : {styleName, StyleName()}) {
        const auto initializer = _initializers.find(keyFor(className, style));
        if (initializer != _initializers.end()) {
            initializer->second(*control);
            return;
        }
    }
}

} // namespace tavelo
