// The user's notes. A row opens its mark, if that is still on its page.
#pragma once

#include "theme/TaveloTheme.h"
#include "utils/Global.h"
#include "view/itemrenderers/DescribedItemRenderer.h"
#include "view/panels/library/tabs/ListTab.h"

namespace tavelo {

class NotesTab : public ListTab<NoteItemRenderer, NoteItem> {
    Q_OBJECT

public:
    NotesTab() : ListTab(TaveloTheme::NOTES_LIST) {}

protected:
    void open(const NoteItem& note) override {
        if (const AnnotationItemPtr mark = Global::getUserAnnotationByNoteItem(note))
            doAction(mark);
    }
};

} // namespace tavelo
