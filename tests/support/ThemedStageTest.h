// A stage of 1024 x 768 with the orange theme, the English words and the tiny book open, for views on their own.
#pragma once

#include "events/TaveloEvent.h"
#include "platform/kit/ToggleButton.h"
#include "support/ModelTest.h"
#include "support/Screen.h"
#include "theme/TaveloTheme.h"

namespace tavelo::test {

class ThemedStageTest : public ModelTest, protected Screen {
protected:
    ThemedStageTest();

    /// The visible controls of that style, from the top and then from the left.
    static QList<Control*> controls(StyleName style);
    /// The first of them. There has to be one.
    static Control* control(StyleName style) { return controls(style).at(0); }
    static bool isSelected(StyleName style) { return static_cast<ToggleButton*>(control(style))->isSelected(); }
    /// Taps it, and waits for whatever that sets in motion.
    void choose(StyleName style) const;

    /// From now on these events are recorded when they are heard on `object`.
    void record(DisplayObject* object, std::initializer_list<EventType> types);
    /// The types of the events since the last call, with a space between them.
    QString heard() { return std::exchange(_heard, {}).join(' '); }
    template <class Payload>
    Payload lastPayload() const {
        return _lastEvent.value().object<Payload>();
    }

    AssetManager assets;
    Window window{WINDOW_OPTIONS};
    /// It fills the stage.
    LayoutGroup* root = stage().add<LayoutGroup>();

private:
    void loadAtlas(const QString& imagePath);

    std::optional<TaveloTheme> _theme;
    QStringList _heard;
    std::optional<TaveloEvent> _lastEvent;
};

} // namespace tavelo::test
