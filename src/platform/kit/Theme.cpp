#include "platform/kit/Theme.h"

#include "platform/display/Stage.h"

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
    control->_visitingThemes.append(_id);

    for (const StyleName styleName : {control->styleName(), StyleName()}) {
        const auto initializer = _initializers.find(keyFor(control->metaObject()->className(), styleName));
        if (initializer != _initializers.end()) {
            initializer->second(*control);
            return;
        }
    }
}

} // namespace tavelo
