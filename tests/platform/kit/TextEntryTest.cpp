/*
 * Drives text fields through a simulated stage with taps, keys, drags and the clipboard, and
 * checks the text, focus and scroll position that result. The fixture puts two fields 100 apart on
 * an 800 by 600 root, so that a tap at (700, 500) hits neither and takes the focus away. Tests add
 * further fields, a pop-up or an area to the same root.
 */
#include "platform/kit/PopUpManager.h"
#include "platform/kit/TextArea.h"
#include "platform/kit/TextInput.h"
#include "support/Screen.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tavelo::test {
namespace {

struct TextEntry : StageTest {
    QStringList events;
    // The order of these members matters: addInput() uses root, so root has to be initialised
    // before the two fields.
    LayoutGroup* root = stage().add<LayoutGroup>();
    TextInput* first = addInput(0);
    TextInput* second = addInput(100);

    TextEntry() { root->setSize(800, 600); }
    ~TextEntry() override { root->removeFromParent(); }

    TextInput* addInput(qreal top) {
        auto* input = root->add<TextInput>(StyleName(), Anchors{.top = top, .left = 0});
        input->setSize(300, 60);
        return input;
    }
};

TEST_F(TextEntry, TakesKeysInputMethodsSelectionPasteAndUndo) {
    for (const TouchDevice device : {TouchDevice::Mouse, TouchDevice::Finger}) {
        useDevice(device);
        // A field for each device, so that the second pass also starts with an empty text.
        TextInput* input = device == TouchDevice::Mouse ? first : second;
        tap(input);
        type("çaj dhe uj");
        QInputMethodEvent composed;
        composed.setCommitString("ë");
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &composed);
        EXPECT_EQ(input->text(), "çaj dhe ujë");
        EXPECT_TRUE(window.testAttribute(Qt::WA_InputMethodEnabled));

        // 30 is half the field's height and 12 lies within "çaj". Two taps there select the word,
        // and the paste then replaces it alone.
        const QPointF firstWord = boxOf(input).topLeft() + QPointF(12, 30);
        tap(firstWord);
        tap(firstWord);
        desktop.setClipboardText("qumësht");
        pressKey(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(input->text(), "qumësht dhe ujë");
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(input->text(), "çaj dhe ujë");
    }
}

TEST_F(TextEntry, ReportsFocusAndEnterAndLosesTheFocusToATouchElsewhere) {
    for (const EventType type : {TextEditor::FOCUS_IN, TextEditor::FOCUS_OUT, TextInput::ENTER})
        first->addEventListener(type, first, [this, type] { events.append(type.name().data()); });
    first->restrictTo("0-9");
    tap(first);
    // The restriction drops "a", the space and "-", which leaves "12". The "3" below comes after
    // the focus has gone and changes nothing.
    type("1a -2");
    pressKey(Qt::Key_Return);
    tap(QPointF(700, 500));
    type("3");
    EXPECT_EQ(first->text(), "12");
    EXPECT_EQ(events, QStringList({"focusIn", "enter", "focusOut"}));
}

TEST_F(TextEntry, TabReachesOnlyTheFieldsThatATouchCould) {
    addInput(200)->setEnabled(false);
    tap(second);
    pressKey(Qt::Key_Tab);
    EXPECT_TRUE(first->isFocused());

    auto* popUp = root->make<TextInput>();
    popUp->setSize(100, 40);
    PopUpManager::setRoot(root);
    PopUpManager::addPopUp(popUp);
    // Neither "a" nor "b" may reach a field below the pop-up, even after a tap on one. Tab then
    // finds the pop-up's field, so "c" lands there.
    type("a");
    tap(first);
    type("b");
    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_Tab);
    type("c");
    EXPECT_EQ(first->text() + second->text(), "");
    EXPECT_EQ(popUp->text(), "c");
}

TEST_F(TextEntry, AFieldMayBeDestroyedByEnterOrByLosingTheFocus) {
    for (const auto& [input, type] : {std::pair(first, TextInput::ENTER), std::pair(second, TextEditor::FOCUS_OUT)}) {
        const QPointer watched(input);
        // The unique_ptr deletes the field as the listener returns, while the field is still
        // dispatching that very event.
        input->addEventListener(type, input, [&] { const std::unique_ptr<TextInput> doomed(watched); });
        tap(input);
        pressKey(Qt::Key_Return);
        tap(QPointF(700, 500));
        EXPECT_FALSE(watched);
    }
}

TEST_F(TextEntry, AMultilineFieldTakesLineBreaksAndOnlyPlainText) {
    first->makeMultiline();
    tap(first);
    type("a");
    pressKey(Qt::Key_Return);
    auto rich = std::make_unique<QMimeData>();
    rich->setHtml("<img src='x'><b>rich</b>");
    rich->setText("plain");
    // The clipboard takes ownership of the data, hence release().
    QGuiApplication::clipboard()->setMimeData(rich.release());
    pressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(first->text(), "a\nplain");
}

TEST_F(TextEntry, AnAreaFollowsItsCaretAndScrollsByFinger) {
    auto* area = root->add<TextArea>(StyleName(), Anchors{.top = 300, .left = 0});
    area->setSize(200, 100);
    tap(area);
    for (int line = 0; line < 30; ++line)
        pressKey(Qt::Key_Return);
    const qreal end = area->maxScrollPosition().y();
    EXPECT_GT(end, 200);
    EXPECT_NEAR(area->scrollPosition().y(), end, 2);

    useDevice(TouchDevice::Finger);
    // The finger moves down by 380 - 320 = 60, which pulls the content back by as much.
    drag({100, 320}, {100, 380});
    EXPECT_NEAR(area->scrollPosition().y(), end - 60, 2);
}

} // namespace
} // namespace tavelo::test
