/*
 * Runs each test once in the orange theme and once in the green, with the application started
 * anew. Controls are added by style name, and the tests check their skins and text formats or
 * measure the painted pixels. The helpers at the top turn pixels into numbers: contrast for
 * whether something can be read, distance for whether two grounds look different, and groundOf for
 * the colour behind a control's text. Boxes go from stage units to screenshot pixels through
 * inPixels.
 */
#include "platform/kit/List.h"
#include "platform/kit/PopUpManager.h"
#include "platform/kit/ProgressBar.h"
#include "platform/kit/TextInput.h"
#include "platform/kit/ToggleButton.h"
#include "popups/book/MediaControlBar.h"
#include "popups/book/explanations/ExplanationsAddFilePopup.h"
#include "support/ApplicationTest.h"
#include "support/TraceRecorder.h"
#include "theme/TaveloTheme.h"
#include "utils/Global.h"
#include "view/itemrenderers/ContentsItemRenderer.h"
#include "view/itemrenderers/DescribedItemRenderer.h"
#include "view/itemrenderers/ExplanationItemRenderer.h"

#include <QPainter>

namespace tavelo::test {

// The theme knows these only by name.
class SearchItemRenderer : public ItemRenderer {
    Q_OBJECT
};

// It adds nothing to LayoutGroup but a class name of its own, which is enough for a theme that
// goes by the exact class to find no skin for it.
class DerivedPanel : public LayoutGroup {
    Q_OBJECT

public:
    using LayoutGroup::LayoutGroup;
};

namespace {

struct Themes : ApplicationTest, testing::WithParamInterface<const char*> {
    // Wrapping one side in QString compares the text; two bare char pointers would compare
    // addresses.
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

// Relative luminance as the web's accessibility guidelines define it, from 0 for black to 1 for
// white. Each channel is first freed of its sRGB curve, so a channel of 0.5 counts as about 0.21,
// and green weighs most.
double luminance(QColor colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

/// The ratio of luminances, where 21 is black on white and 1 is no contrast.
double contrast(QColor one, QColor other) {
    const double first = luminance(one);
    const double second = luminance(other);
    // The brighter colour goes on top, so the order of the arguments does not matter. The 0.05
    // keeps black from dividing by zero: white against black is 1.05 / 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

/// The lowest contrast between `text` and a pixel of `area`.
double worstContrast(const QImage& image, const QRect& area, QColor text) {
    double worst = 21;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            worst = std::min(worst, contrast(text, image.pixelColor(x, y)));
    }
    return worst;
}

/// The colour that most of the pixels of `area` have: a control's ground, whatever it shows on it.
QColor groundOf(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb most = 0;
    // The start value 0 is fully transparent black. Its count is 0 unless the image holds it, so
    // the first colour met replaces it. Of 500 white and 80 black pixels white wins; a tie falls
    // to the hash's order.
    for (auto each = counts.cbegin(); each != counts.cend(); ++each)
        most = each.value() > counts.value(most) ? each.key() : most;
    return QColor::fromRgb(most);
}

/// How far apart two colours look at a glance: the largest difference of a channel.
int distance(QColor one, QColor other) {
    return std::max({std::abs(one.red() - other.red()), std::abs(one.green() - other.green()),
                     std::abs(one.blue() - other.blue())});
}

/// In the device pixels of a screenshot.
QRect inPixels(const QRectF& box) {
    const qreal ratio = Window::current().devicePixelRatio();
    // The box is rounded outwards: at a ratio of 1, a box from 10.2 to 30.7 becomes pixels 10 to
    // 30, so a sliver of what lies around it can get in.
    return QRectF(box.topLeft() * ratio, box.size() * ratio).toAlignedRect();
}

// The same record stands in both rows and the second is selected, so one list shows a row in each
// of its states.
template <class Row, class Record>
List* listOf(MainView& root, StyleName style, const Record& record) {
    auto* list = root.add<List>(style, Anchors{.top = 0, .left = 0});
    list->setSize(250, 300);
    list->setDataProvider<Row>(makeList<Record>({record, record}));
    list->setSelectedIndex(1);
    return list;
}

TEST_P(Themes, FindEveryTextureThatTheyOrTheViewsName) {
    EXPECT_EQ(TaveloTheme::instance()->missingTextures(), QStringList());
    for (const char* name :
         {"logo", "ostrel_logo", "loading_circle", "bookshelf-left-arrow", "bookshelf-right-arrow", "book_bg",
          "book_white_cover", "book_update_icon", "book_download_icon", "book_delete_icon", "download_image",
          "page_shadow_left", "page_shadow_right", "page_ruler_left", "page_ruler_right"})
        EXPECT_TRUE(texture(name)) << name;

    const auto marks = Global::assetManager->getTextureAtlas("eannotation");
    // Two families, eight words and three endings make 48 names, from "annotation_link" to
    // "eannotation_flash_ruler_right".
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
    // A texture named twice stands for a state without a look of its own: the synchronize button
    // does not change under the mouse, nor the link button when it is selected.
    for (const auto& [style, up, hovered, selected] : toggles) {
        auto* toggle = show<ToggleButton>(style);
        EXPECT_EQ(toggle->currentSkin(), Skin(texture(up))) << up;
        hover(centerOf(toggle));
        EXPECT_EQ(toggle->currentSkin(), Skin(texture(hovered))) << up;
        tap(toggle);
        // The mouse moves off first, for the toggle would otherwise be judged as hovered and
        // selected at once. It also leaves the corner free for the next toggle's up state.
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

// A row's labels grow and shrink with their texts, and a search hit has no title, so each of its text colours has to
// read well on all of the card within the margins, in both states.
TEST_P(Themes, SetTheTextsOfEveryListRowOnACardThatCarriesThem) {
    const QString words = QString("Words that wrap over several lines. ").repeated(6);
    const List* lists[] = {
        listOf<ContentsItemRenderer>(root(), TaveloTheme::CONTENTS_LIST, ContentItem{.title = words, .page = 152}),
        listOf<MaterialsItemRenderer>(root(), TaveloTheme::MULTIMEDIA_LIST, MaterialItem{words, 152, words}),
        listOf<NoteItemRenderer>(root(), TaveloTheme::NOTES_LIST, NoteItem{words, 152, words}),
        listOf<BookmarkItemRenderer>(root(), TaveloTheme::BOOKMARKS_LIST, BookmarkItem{words, 152, words}),
        listOf<tavelo::SearchItemRenderer>(root(), TaveloTheme::SEARCH_LIST, SearchItem{"", 152, "w"}),
        listOf<ExplanationItemRenderer>(root(), TaveloTheme::POPUP_EXPLANATIONS_SEARCH_LIST, ExplanationItem{words}),
    };
    settle();
    constexpr int MARGIN = 5;
    for (const List* list : lists) {
        const QList<ItemRenderer*> rows = list->findChildren<ItemRenderer*>();
        ASSERT_EQ(rows.size(), 2);
        for (const ItemRenderer* row : rows) {
            ASSERT_TRUE(row->background()) << row->metaObject()->className();
            // The background is drawn alone, without the labels, so their ink is not taken for
            // ground. Magenta shows through wherever the skin leaves a hole, and a hole within the
            // margins is then measured like the rest.
            QImage card(row->size().toSize(), QImage::Format_RGB32);
            card.fill(Qt::magenta);
            QPainter painter(&card);
            row->background().draw(painter, card.rect());
            painter.end();
            const QRect inside = card.rect().adjusted(MARGIN, MARGIN, -MARGIN, -MARGIN);
            const QList<Label*> labels = row->findChildren<Label*>();
            ASSERT_FALSE(labels.isEmpty());
            for (const Label* label : labels) {
                // Every pixel within the margins counts, so one patch of the card too close to the
                // text's colour fails the row, even where no letter lies now. 4.5 is the contrast
                // asked of text of normal size.
                EXPECT_GE(worstContrast(card, inside, label->textFormat().color), 4.5)
                    << row->metaObject()->className() << (row->isSelected() ? " selected, " : " up, ")
                    << label->styleName().text();
            }
        }
    }
}

// At 00:00 nothing has played, and only the track tells that the bar is there to be tapped.
TEST_P(Themes, DrawTheWholeTrackOfTheMediaBarAndThePlayedPartApartFromIt) {
    auto* bar = root().add<MediaControlBar>(Anchors{.top = 0, .left = 0});
    bar->setSize(700, 65);
    const ProgressBar* progress = bar->findChild<ProgressBar*>();
    const auto colourOnTrack = [&](qreal x) { return colourAt(pointOn(progress, x, 0.5)); };
    settle();
    // A tenth of the way down lies above the track, so this is the bar's own ground.
    const QColor ground = colourAt(pointOn(progress, 0.5, 0.1));
    for (const qreal x : {0.02, 0.5, 0.98})
        EXPECT_GE(contrast(colourOnTrack(x), ground), 3) << "at " << x;

    // With half played, 0.25 lies in the played part and 0.75 in the rest, which has to keep one
    // colour up to its end.
    bar->setProgress(0.5);
    settle();
    EXPECT_GE(contrast(colourOnTrack(0.25), colourOnTrack(0.75)), 3);
    EXPECT_EQ(colourOnTrack(0.75), colourOnTrack(0.98));
}

// A hit is a word and a page. They stand where a title would, and the card holds no empty band that looks like a
// title that failed to load.
TEST_P(Themes, SetASearchHitsWordAndPageWhereTheEyeLooksFirst) {
    // The qualified name means the application's renderer, since SearchItemRenderer alone is the
    // bare class declared in this namespace.
    const List* list = listOf<tavelo::SearchItemRenderer>(root(), TaveloTheme::SEARCH_LIST, SearchItem{"", 152, "dhe"});
    settle();
    const QImage screen = screenshot();
    const QList<ItemRenderer*> rows = list->findChildren<ItemRenderer*>();
    ASSERT_EQ(rows.size(), 2);
    for (const ItemRenderer* row : rows) {
        SCOPED_TRACE(row->isSelected() ? "selected" : "up");
        // The 5 pixels come off after the conversion, so they are device pixels; they keep the
        // card's edge from counting as ink.
        const QRect card = inPixels(boxOf(row)).adjusted(5, 5, -5, -5);
        const Label* page = nullptr;
        // The page's label is told by its style, and its left edge then splits the card into word
        // and page number.
        for (const Label* label : row->findChildren<Label*>())
            page = label->styleName() == TaveloTheme::LIBRARY_CONTENTS_PAGE_LABEL ? label : page;
        ASSERT_TRUE(page);
        const int pageLeft = inPixels(boxOf(page)).left();
        const QColor ground = groundOf(screen, card);

        // Both begin null, and uniting a null rectangle with a pixel gives that pixel, so each
        // grows to the smallest box around its ink.
        QRect word;
        QRect number;
        QList<bool> inked(card.height(), false);
        for (int y = card.top(); y <= card.bottom(); ++y) {
            for (int x = card.left(); x <= card.right(); ++x) {
                if (contrast(screen.pixelColor(x, y), ground) < 2)
                    continue;
                (x < pageLeft ? word : number) |= QRect(x, y, 1, 1);
                inked[y - card.top()] = true;
            }
        }
        // The longest run of rows without ink: for ink, none, none, ink, none the run goes 0, 1,
        // 2, 0, 1 and the band is 2.
        int emptyBand = 0;
        for (int run = 0; const bool ink : inked)
            emptyBand = std::max(emptyBand, run = ink ? 0 : run + 1);

        ASSERT_FALSE(word.isNull());
        ASSERT_FALSE(number.isNull());
        // On a card 60 pixels high, the word has to be at least 9 high, its centre within 6 of the
        // number's, and no empty band longer than 27.
        EXPECT_LT(word.top(), card.center().y()) << "the word begins in the upper half";
        EXPECT_GE(word.height(), 0.15 * card.height()) << "the word is set large";
        EXPECT_LE(std::abs(word.center().y() - number.center().y()), 0.1 * card.height()) << "the page is level";
        EXPECT_LE(emptyBand, 0.45 * card.height());
    }
}

// The photo form lists its photos beside its fields, and a field that only shows the path of a picked file takes no
// typing: each of the three has a look of its own.
TEST_P(Themes, TellAFieldThatTakesNoTypingFromAnInputAndAnInputFromARow) {
    List* list =
        listOf<ExplanationItemRenderer>(root(), TaveloTheme::POPUP_EXPLANATIONS_SEARCH_LIST, ExplanationItem{"Liqeni"});
    settle();
    QImage screen = screenshot();
    QList<QColor> rowColours;
    for (const ItemRenderer* row : list->findChildren<ItemRenderer*>())
        rowColours.append(groundOf(screen, inPixels(boxOf(row))));
    ASSERT_EQ(rowColours.size(), 2);
    list->removeFromParent();

    auto* form = root().make<ExplanationsAddDocumentPopup>();
    PopUpManager::addPopUp(form, TaveloTheme::DEFAULT_POPUP_OVERLAY_FACTORY);
    form->setSize(560, 300);
    advance(A_WHILE);
    QList<TextInput*> fields = form->findChildren<TextInput*>();
    std::ranges::sort(fields, {}, [](const TextInput* field) { return field->scenePos().y(); });
    ASSERT_EQ(fields.size(), 2);
    ASSERT_FALSE(fields[0]->isEnabled());
    screen = screenshot();
    const QColor path = groundOf(screen, inPixels(boxOf(fields[0])));
    const QColor input = groundOf(screen, inPixels(boxOf(fields[1])));

    EXPECT_GE(distance(path, input), 12);
    for (const QColor row : rowColours) {
        EXPECT_GE(distance(input, row), 12) << qPrintable(row.name());
        EXPECT_GE(distance(path, row), 12) << qPrintable(row.name());
    }
    form->dispose();
}

// The look of a field that only shows what was picked tells the user that typing there is in vain, so no field that
// takes typing may share it.
TEST_P(Themes, GiveNoFieldThatTakesTypingTheGroundOfOneThatTakesNone) {
    // Each field is disposed of after it is measured, so the next stands alone in the same corner.
    const auto groundOfField = [this](StyleName style, bool takesTyping) {
        auto* field = show<TextInput>(style);
        field->setSize(300, 40);
        field->setEnabled(takesTyping);
        settle();
        const QColor ground = groundOf(screenshot(), inPixels(boxOf(field)));
        field->dispose();
        return ground;
    };
    const QColor readOnly = groundOfField(TaveloTheme::POPUP_EXPLANATIONS_LINE_INPUT, false);
    // The line input appears in both roles, so being enabled or not must by itself change its
    // ground.
    for (const StyleName style :
         {TaveloTheme::POPUP_EXPLANATIONS_SEARCH_LINE_INPUT, TaveloTheme::POPUP_EXPLANATIONS_LINE_INPUT,
          TaveloTheme::POPUP_EXPLANATIONS_MULTI_LINE_INPUT, TaveloTheme::NOTE_POPUP_ONE_LINE_INPUT,
          TaveloTheme::SEARCH_ONE_LINE_INPUT, TaveloTheme::NET_CONNECTION_LOGIN_TEXT_INPUT})
        EXPECT_GE(distance(groundOfField(style, true), readOnly), 12) << style.text();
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

    // QFontInfo tells the font that was found, not the one asked for, so a substitute for a
    // missing face would show here.
    const QFontInfo regular(TextFormats::regular(30, 0).font());
    const QFontInfo bold(TextFormats::bold(30, 0).font());
    EXPECT_EQ(regular.family() + '/' + regular.styleName(), "Source Sans 3/Regular");
    EXPECT_EQ(bold.family() + '/' + bold.styleName(), "Source Sans 3/Bold");
}

TEST_P(Themes, GoByTheExactClassAndVisitAControlOnce) {
    const TraceRecorder bare("no skin for style");
    EXPECT_FALSE(show<DerivedPanel>(TaveloTheme::BUTTON_PANEL)->background());
    EXPECT_FALSE(show<LayoutGroup>(TaveloTheme::CONFIG_BUTTON)->background());
    // This renderer is the one declared above, which shares nothing but its name with the
    // application's class, and the name is enough for a skin.
    EXPECT_TRUE(root().add<SearchItemRenderer>()->background());
    EXPECT_EQ(TraceRecorder::take(),
              QStringList({"There is no skin for style Tavelo-button-panel of the class DerivedPanel",
                           "There is no skin for style Tavelo-config-button of the class LayoutGroup"}))
        << "once for each control";

    auto* panel = show<LayoutGroup>(TaveloTheme::BUTTON_PANEL);
    EXPECT_TRUE(panel->background());
    // A skin cleared by hand stays away when the panel comes back to the stage; a second visit by
    // the theme would have put it on again.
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
    // The second theme is made on the same stage while the application's own lives on, and
    // instance gives the newer. The same controls are then drawn over the first ones, and their
    // pixels have to match.
    const TaveloTheme second(stage());
    EXPECT_EQ(TaveloTheme::instance(), &second);
    EXPECT_EQ(look(), withOne);
}

} // namespace
} // namespace tavelo::test

#include "ThemeTest.moc"
