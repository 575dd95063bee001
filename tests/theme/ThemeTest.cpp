#include "platform/kit/List.h"
#include "platform/kit/TextInput.h"
#include "platform/kit/ToggleButton.h"
#include "support/ApplicationTest.h"
#include "support/TraceRecorder.h"
#include "theme/TaveloTheme.h"
#include "utils/Global.h"

namespace tavelo::test {

// The theme knows these only by name.
class SearchItemRenderer : public ItemRenderer {
    Q_OBJECT
};

class DerivedPanel : public LayoutGroup {
    Q_OBJECT

public:
    using LayoutGroup::LayoutGroup;
};

namespace {

struct Themes : ApplicationTest, testing::WithParamInterface<const char*> {
    const bool isOrange = GetParam() == QString("orange");

    Themes() { start(GetParam(), "en"); }

    static Texture texture(const QString& name) {
        return Global::assetManager->getTextureAtlas("atlas")->getTexture(name);
    }

    template <class T>
    T* show(StyleName style) {
        return root().add<T>(style, Anchors{.top = 0, .left = 0});
    }
};

INSTANTIATE_TEST_SUITE_P(, Themes, testing::Values("orange", "green"));

TEST_P(Themes, FindEveryTextureThatTheyOrTheViewsName) {
    EXPECT_EQ(TaveloTheme::instance()->missingTextures(), QStringList());
    for (const char* name :
         {"logo", "ostrel_logo", "loading_circle", "bookshelf-left-arrow", "bookshelf-right-arrow", "book_bg",
          "book_white_cover", "book_update_icon", "book_download_icon", "book_delete_icon", "download_image",
          "page_shadow_left", "page_shadow_right", "page_ruler_left", "page_ruler_right"})
        EXPECT_TRUE(texture(name)) << name;

    const auto marks = Global::assetManager->getTextureAtlas("eannotation");
    for (const QString family : {"annotation_", "eannotation_"}) {
        for (const char* word : {"link", "photo", "text", "video", "youtube", "audio", "file", "flash"}) {
            for (const char* ending : {"", "_ruler_left", "_ruler_right"})
                EXPECT_TRUE(marks->getTexture(family + word + ending)) << qPrintable(family) << word << ending;
        }
    }
}

TEST_P(Themes, GiveEachStateOfAToggleItsTexture) {
    const struct {
        StyleName style;
        const char* up;
        const char* hover;
        const char* selected;
    } toggles[] = {
        {TaveloTheme::PEN_BUTTON, "lapsi_up", "lapsi_over", "lapsi_select"},
        {TaveloTheme::SYNCHRONIZE_BUTTON, "synchronize_up", "synchronize_up", "synchronize_select"},
        {TaveloTheme::ATTACH_LINK_BUTTON, "attach_link_up", "attach_link_over", "attach_link_up"},
        {TaveloTheme::POPUP_EXPLANATIONS_RATE_CHECKBOX, "check_up", "check_up", "check_selected"},
    };
    for (const auto& [style, up, hovered, selected] : toggles) {
        auto* toggle = show<ToggleButton>(style);
        EXPECT_EQ(toggle->currentSkin(), Skin(texture(up))) << up;
        hover(centerOf(toggle));
        EXPECT_EQ(toggle->currentSkin(), Skin(texture(hovered))) << up;
        tap(toggle);
        hover({500, 500});
        EXPECT_EQ(toggle->currentSkin(), Skin(texture(selected))) << up;
    }
}

TEST_P(Themes, DifferOnlyInTheLibrarysColours) {
    auto* tab = show<ToggleButton>(TaveloTheme::LIBRARY_MATERIAL_BUTTON);
    EXPECT_EQ(tab->currentLabelFormat().size, 11);
    tab->setSelected(true);
    EXPECT_EQ(tab->currentLabelFormat().color, QColor(isOrange ? 0xFC711C : 0xFFFFFF));
    EXPECT_EQ(show<Label>(TaveloTheme::LIBRARY_CONTENTS_PAGE_LABEL)->textFormat().color,
              QColor(isOrange ? 0xB3350B : 0x0E4B2A));
    EXPECT_EQ(show<TextInput>(TaveloTheme::SEARCH_ONE_LINE_INPUT)->textFormat().color,
              QColor(isOrange ? 0x000000 : 0xFFFFFF));
}

TEST_P(Themes, SizeButtonsAndSetTextInTheBuiltInFaces) {
    auto* fixed = show<Button>(TaveloTheme::PAGE_COUNTER_BUTTON);
    auto* growing = show<Button>(TaveloTheme::POPUP_EXPLANATIONS_UPLOAD_BUTTON);
    for (Button* button : {fixed, growing})
        button->setLabel("A caption that is far too long");
    EXPECT_EQ(boxOf(fixed).size(), QSizeF(125, 62.5));
    EXPECT_GT(boxOf(growing).width(), 200);
    EXPECT_EQ(boxOf(show<Button>(TaveloTheme::POPUP_EXPLANATIONS_PLUS_ICON)).size(),
              texture("explanations_plus_icon").size() / 2);

    const QFontInfo regular(TextFormats::regular(30, 0).font());
    const QFontInfo bold(TextFormats::bold(30, 0).font());
    EXPECT_EQ(regular.family() + '/' + regular.styleName(), "Source Sans 3/Regular");
    EXPECT_EQ(bold.family() + '/' + bold.styleName(), "Source Sans 3/Bold");
}

TEST_P(Themes, GoByTheExactClassAndVisitAControlOnce) {
    const TraceRecorder bare("no skin for style");
    EXPECT_FALSE(show<DerivedPanel>(TaveloTheme::BUTTON_PANEL)->background());
    EXPECT_FALSE(show<LayoutGroup>(TaveloTheme::CONFIG_BUTTON)->background());
    EXPECT_TRUE(root().add<SearchItemRenderer>()->background());
    EXPECT_EQ(TraceRecorder::take(),
              QStringList({"There is no skin for style Tavelo-button-panel of the class DerivedPanel",
                           "There is no skin for style Tavelo-config-button of the class LayoutGroup"}))
        << "once for each control";

    auto* panel = show<LayoutGroup>(TaveloTheme::BUTTON_PANEL);
    EXPECT_TRUE(panel->background());
    panel->setBackground({});
    panel->removeFromParent();
    root().addChild(panel);
    EXPECT_FALSE(panel->background());
    EXPECT_EQ(TraceRecorder::take(), QStringList());
}

TEST_P(Themes, ASecondThemeChangesNoLook) {
    const auto look = [this] {
        auto* list = show<List>(TaveloTheme::SEARCH_LIST);
        list->setSize(100, 100);
        show<TextInput>(TaveloTheme::POPUP_EXPLANATIONS_MULTI_LINE_INPUT)->setText("Çdo ditë");
        return screenshot().copy(0, 0, 100, 100);
    };
    const QImage withOne = look();
    const TaveloTheme second(stage());
    EXPECT_EQ(TaveloTheme::instance(), &second);
    EXPECT_EQ(look(), withOne);
}

} // namespace
} // namespace tavelo::test

#include "ThemeTest.moc"
