#include "support/ApplicationTest.h"

namespace tavelo::test {
namespace {

template <class Control, class Text>
Control* findShowing(const QString& text, Text textOf) {
    for (QGraphicsItem* item : Window::current().scene()->items()) {
        auto* control = qobject_cast<Control*>(item->toGraphicsObject());
        if (control && control->isVisible() && std::invoke(textOf, control) == text)
            return control;
    }
    return nullptr;
}

} // namespace

void ApplicationTest::launch() {
    if (_application)
        Runtime::current().exit();
    _application.reset();
    desktop.exitStatus.reset();
    _application.emplace(Tavelo::Environment{settings(), folders, desktop, WINDOW_OPTIONS});
}

void ApplicationTest::start() {
    launch();
    waitFor([this] { return !Window::current().isCovered() || desktop.exitStatus; });
    EXPECT_EQ(desktop.fatalErrors, QStringList());
    resizeWindow({1024, 768});
}

void ApplicationTest::start(const QString& theme, const QString& language) {
    const QString options = R"({"background": "grey", "tabletMode": 0, "theme": "%1", "language": "%2"})";
    writeFile(folders.config + "/TAVELO_OPTIONS.json", options.arg(theme, language).toUtf8());
    start();
}

Button* ApplicationTest::findButton(const QString& label) {
    return findShowing<Button>(label, &Button::label);
}

Label* ApplicationTest::findLabel(const QString& text) {
    return findShowing<Label>(text, &Label::text);
}

} // namespace tavelo::test
